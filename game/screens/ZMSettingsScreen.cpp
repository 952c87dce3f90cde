#include "game/screens/ZMSettingsScreen.hpp"

#include "eng/ui.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"

void ZMSettingsScreen::Present() {
    BRVScreen::Present<ZMSettingsScreen>("SettingsMenu", [](BRVScreen* s) {
        if (!s) return;
        s->Show(true);
        if (auto* scroll = s->GetComponentInChildren<eng::ui::ScrollRect>()) {
            glm::vec2 p = scroll->normalizedPosition();
            p.y = 1.0f;
            scroll->setNormalizedPosition(p);
        }
    });
}

void ZMSettingsScreen::OnModalShow() {
    BRVUI::LazySetVisible<ZMMainMenuScreen>(false, true);
    ZMStats::MusicToggleScreen = ZUMI::Screen::Settings;
}

void ZMSettingsScreen::OnModalHide() { BRVUI::LazySetVisible<ZMMainMenuScreen>(true, true); }

void ZMSettingsScreen::OnFacebookButtonPressed() { ScreenServices::OpenFacebookProfile(); }
void ZMSettingsScreen::OnTwitterButtonPressed() { ScreenServices::OpenTwitterProfile(); }
void ZMSettingsScreen::OnLanguageButtonPressed() { ZMSelectLanguageModal::Present(); }
void ZMSettingsScreen::OnMoreGamesPressed() { ScreenServices::OpenMoreGames(); }

bool ZMSettingsScreen::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnFacebookButtonPressed")
        OnFacebookButtonPressed();
    else if (op == "OnTwitterButtonPressed")
        OnTwitterButtonPressed();
    else if (op == "OnLanguageButtonPressed")
        OnLanguageButtonPressed();
    else if (op == "OnMoreGamesPressed")
        OnMoreGamesPressed();
    else
        return BRVModal::onMessage(op, arg);
    return true;
}
