/*
 * Ties the pause screen to the global paused and unpaused events and draws its tips. A pause that
 * comes before loading is kept in displayOnLoad, which OnLoad turns into a late show. An unpause
 * clears it, so a pause that ended before loading shows nothing.
 */
#include "game/screens/ZMPauseScreen.hpp"

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVRandom.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

std::string ZMTips::GetRandomTip() {
    const int n = static_cast<int>(tips.size());
    std::optional<int> exclude;
    // The starting value -1 excludes nothing; after tip 3, index 3 is passed as the one to leave
    // out.
    if (previousTip >= 0 && previousTip < n) exclude = previousTip;
    previousTip = BRVRandom::RandomIndex(n, 0, exclude);
    // The index is used as a subscript next, so one outside the array falls back to tip 0.
    if (previousTip < 0 || previousTip >= n) previousTip = 0;
    return tips[static_cast<std::size_t>(previousTip)];
}

void ZMPauseScreen::OnAwake() {
    // The listeners test this reference on each call, so an event after the screen is gone does
    // nothing.
    eng::Ref<ZMPauseScreen> self(this);
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        if (ZMPauseScreen* s = self.get()) s->OnPause();
    });
    unpausedListener_ = eng::subscribe(BRVGameEventManager::GameUnpaused, [self] {
        if (ZMPauseScreen* s = self.get()) s->OnUnpause();
    });
}

void ZMPauseScreen::OnDestroy() {
    pausedListener_.reset();
    unpausedListener_.reset();
}

void ZMPauseScreen::OnPause() {
    if (IsLoaded()) {
        // Changed before the show, so the screen does not appear with the old tip.
        UpdateTipLabel();
        Show(true);
    } else {
        displayOnLoad = true;
    }
}

void ZMPauseScreen::OnLoad() {
    if (!displayOnLoad) return;
    Show(0.05f, true, true);
    displayOnLoad = false;
}

void ZMPauseScreen::OnUnpause() {
    Hide(true);
    displayOnLoad = false;
}

void ZMPauseScreen::OnShow() {
    ZMStats::MusicToggleScreen = ZUMI::Screen::Pause;
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(this);
}

void ZMPauseScreen::UpdateTipLabel() {
    if (eng::ui::Text* t = tipLabel.get())
        t->text = ZMTips::GetRandomTip();
    else
        eng::log::warning("ZMPauseScreen: no tip label is set; the tip is not shown");
}

const eng::MessageTable& ZMPauseScreen::messageTable() const {
    static const eng::MessageTable table(BRVScreen::messageTable(),
                                         {
                                             {"UpdateTipLabel", &ZMPauseScreen::UpdateTipLabel},
                                         });
    return table;
}
