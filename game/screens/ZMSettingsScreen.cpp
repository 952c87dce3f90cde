#include "game/screens/ZMSettingsScreen.hpp"

#include <algorithm>
#include <cctype>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "services/publisher/Fernhub.hpp"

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

namespace {
// A page id or user name is one path segment of letters, digits, ".", "_" and "-": nothing that could
// lead the address elsewhere (a "/", "?", "#", "@", a space or a control character).
bool isPageName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// Opens base + name in the browser; a name that is empty or not one plain path segment is one log
// line and nothing opens.
void openProfile(const std::string& base, const std::string& name, const char* what) {
    if (name.empty()) {
        eng::log::warning(std::string("ZMSettingsScreen: no ") + what +
                          " is configured; the link opens nothing");
        return;
    }
    if (!isPageName(name)) {
        eng::log::error(std::string("ZMSettingsScreen: the configured ") + what + " '" + name +
                        "' is not a plain page name; the link opens nothing");
        return;
    }
    (void)eng::app::openURL(base + name);
}
} // namespace

void ZMSettingsScreen::OnFacebookButtonPressed() {
    openProfile(facebookProfileBase, facebookPageId, "Facebook page id");
}
void ZMSettingsScreen::OnTwitterButtonPressed() {
    openProfile(twitterProfileBase, twitterUserName, "Twitter user name");
}
void ZMSettingsScreen::OnLanguageButtonPressed() { ZMSelectLanguageModal::Present(); }
void ZMSettingsScreen::OnMoreGamesPressed() { Fernhub::OpenMoreGames(); }

const eng::MessageTable& ZMSettingsScreen::messageTable() const {
    static const eng::MessageTable table(
        BRVModal::messageTable(), {
                                      {"OnFacebookButtonPressed", &ZMSettingsScreen::OnFacebookButtonPressed},
                                      {"OnTwitterButtonPressed", &ZMSettingsScreen::OnTwitterButtonPressed},
                                      {"OnLanguageButtonPressed", &ZMSettingsScreen::OnLanguageButtonPressed},
                                      {"OnMoreGamesPressed", &ZMSettingsScreen::OnMoreGamesPressed},
                                  });
    return table;
}
