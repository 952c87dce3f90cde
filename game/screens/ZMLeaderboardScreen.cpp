/*
 * Runs the leaderboard dialog's show and hide work. Showing empties the list, refreshes the
 * labels, hides the main menu and cuts the other screens off from events, then prepares the
 * content; hiding gives the menu and the events back. The two hooks must stay a pair, or the menu
 * stays hidden and the other screens stay dead after the dialog closes.
 */
#include "game/screens/ZMLeaderboardScreen.hpp"

#include <vector>

#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BVUIWidget.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

void ZMLeaderboardScreen::Present() {
    BRVScreen::Present<ZMLeaderboardScreen>(kSceneName, [](BRVScreen* s) {
        if (s) s->Show(false);
    });
}

void ZMLeaderboardScreen::ClearLeaderboard() {
    eng::ui::Image* container = listContainer.get();
    if (!container) return;
    eng::GameObject& root = container->gameObject();
    // The search can also return a widget on the container's own object, so that object is left
    // out; destroying it would take the list's parent away.
    for (BRV::UI::BVUIWidget* widget : root.GetComponentsInChildren<BRV::UI::BVUIWidget>(true))
        if (&widget->gameObject() != &root) eng::Destroy(&widget->gameObject());
}

void ZMLeaderboardScreen::OnModalShow() {
    ClearLeaderboard();
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    BRVUI::LazyGet<ZMMainMenuScreen>([](BRVScreen* menu) { menu->Hide(true); });
    // Passing this dialog exempts it from the switch-off, so its own buttons go on working.
    BRVUI::SetScreenEventsEnabled(false, this);
    if (BRVComponentAnimator* animator = contentAnimator.get()) animator->Run();
    // Only the vertical position is set, 1 being the top; the horizontal one is kept.
    if (auto* scroll = gameObject().GetComponentInChildren<eng::ui::ScrollRect>())
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, 1.0f});
}

void ZMLeaderboardScreen::OnModalHide() {
    BRVUI::LazyGet<ZMMainMenuScreen>([](BRVScreen* menu) { menu->Show(true); });
    BRVUI::SetScreenEventsEnabled(true, this);
}

void ZMLeaderboardScreen::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, listContainer.get(), "ZMLeaderboardScreen::listContainer");
    Require(out, title.get(), "ZMLeaderboardScreen::title");
    Require(out, contentAnimator.get(), "ZMLeaderboardScreen::contentAnimator");
}

const eng::MessageTable& ZMLeaderboardScreen::messageTable() const {
    static const eng::MessageTable table(
        BRVModal::messageTable(), {
                                      {"UpdateLeaderboard", &ZMLeaderboardScreen::UpdateLeaderboard},
                                      {"OnGameCenterPressed", &ZMLeaderboardScreen::OnGameCenterPressed},
                                      {"OnInvitePressed", &ZMLeaderboardScreen::OnInvitePressed},
                                  });
    return table;
}
