/*
 * Shows the settings in place of the main menu and forwards the buttons to the link, language and
 * publisher services. Showing hides the menu and hiding brings it back, so the two hooks must stay
 * a pair. The message table ties names to the button handlers.
 */
#include "game/screens/ZMSettingsScreen.hpp"

#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "services/Share/BRVOpenURL.hpp"
#include "services/publisher/Fernhub.hpp"

void ZMSettingsScreen::Present() {
    BRVScreen::Present<ZMSettingsScreen>("SettingsMenu", [](BRVScreen* s) {
        if (!s) return;
        s->Show(true);
        if (auto* scroll = s->GetComponentInChildren<eng::ui::ScrollRect>()) {
            // The position is read first so that only its vertical part becomes 1 and the
            // horizontal part is kept.
            glm::vec2 p = scroll->normalizedPosition();
            p.y = 1.0f;
            scroll->setNormalizedPosition(p);
        }
    });
}

void ZMSettingsScreen::OnModalShow() {
    BRVUI::LazySetVisible<ZMMainMenuScreen>(false, true);
    // Records settings as the screen for music toggles; OnModalHide leaves this value in place.
    ZMStats::MusicToggleScreen = ZUMI::Screen::Settings;
}

void ZMSettingsScreen::OnModalHide() { BRVUI::LazySetVisible<ZMMainMenuScreen>(true, true); }

void ZMSettingsScreen::OnFacebookButtonPressed() { BRVOpenURL::OpenFacebookProfile(facebookPageId); }
void ZMSettingsScreen::OnTwitterButtonPressed() { BRVOpenURL::OpenTwitterProfile(twitterUserName); }
void ZMSettingsScreen::OnLanguageButtonPressed() { ZMSelectLanguageModal::Present(); }
void ZMSettingsScreen::OnMoreGamesPressed() { Fernhub::OpenMoreGames(); }

const eng::MessageTable& ZMSettingsScreen::messageTable() const {
    // Built once, on the first call, on top of BRVModal's table so that the modal's own messages
    // stay included. The names are plain strings and do not follow when a method is renamed.
    static const eng::MessageTable table(
        BRVModal::messageTable(), {
                                      {"OnFacebookButtonPressed", &ZMSettingsScreen::OnFacebookButtonPressed},
                                      {"OnTwitterButtonPressed", &ZMSettingsScreen::OnTwitterButtonPressed},
                                      {"OnLanguageButtonPressed", &ZMSettingsScreen::OnLanguageButtonPressed},
                                      {"OnMoreGamesPressed", &ZMSettingsScreen::OnMoreGamesPressed},
                                  });
    return table;
}
