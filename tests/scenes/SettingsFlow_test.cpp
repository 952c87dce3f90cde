// The settings from launch, headless on the virtual clock, pressed as a script presses: Settings in the
// menu opens its modal over the hidden menu, the music switch turns the stored setting off and the next
// game plays no music, the language modal switches to French and the menu reads French, and closing both
// brings the menu back; the back key closes them one by one.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "eng/audio.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/SettingsScenes.hpp"
#include "scenes/SocialContent.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

// The game from launch in English, with its own data folder.
struct Launch : test_player::Launch {
    Launch() : test_player::Launch({.data = "settings-flow", .load = false}) {
        eng::prefs::setString(LocalizationLookup::kLanguageKey, "EN");
        load();
    }
    static ZMMainMenuScreen* menu() { return BRVUI::GetScreen<ZMMainMenuScreen>(); }
    static ZMSettingsScreen* settings() { return BRVUI::GetScreen<ZMSettingsScreen>(); }
    static ZMSelectLanguageModal* language() { return BRVUI::GetScreen<ZMSelectLanguageModal>(); }
    // The text of the first active label of that name.
    static std::string textOf(const std::string& objectName) {
        for (eng::ui::Text* t : eng::FindObjectsOfType<eng::ui::Text>())
            if (t->gameObject().name == objectName) return t->text;
        return "(none)";
    }
    // The caption of the menu's Play button, shown or not.
    static std::string playCaption() {
        for (eng::ui::Text* t : eng::FindObjectsOfType<eng::ui::Text>(true)) {
            eng::Transform* parent = t->transform().parent();
            if (t->gameObject().name == "Caption" && parent && parent->gameObject().name == "Play")
                return t->text;
        }
        return "(none)";
    }
};

TEST(SettingsFlow, FromTheMenuTheMusicSwitchFrenchAndBackToTheMenu) {
    Launch g;
    ASSERT_TRUE(g.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    EXPECT_EQ(Launch::traced("scene load SettingsMenu"), 0) << "loaded when first presented, not before";
    EXPECT_EQ(Launch::playCaption(), "PLAY");

    g.press("Settings");
    ASSERT_TRUE(g.until([] { return test_player::shown(Launch::settings()); }, 2.0f))
        << "Settings opened nothing";
    EXPECT_EQ(Launch::traced("scene load SettingsMenu additive"), 1);
    EXPECT_FALSE(test_player::shown(Launch::menu())) << "the menu hides under the settings";

    // The music switch: the stored setting goes off, on the disk too, and the switch shows it.
    ASSERT_TRUE(ZMSettings::BackgroundMusic());
    g.press(settings_scenes::kMusicToggle);
    EXPECT_FALSE(ZMSettings::BackgroundMusic());
    const nlohmann::json stored = nlohmann::json::parse(g.storedPrefs(), nullptr, false);
    ASSERT_TRUE(stored.is_object()) << g.storedPrefs();
    EXPECT_EQ(stored.value(ZUMI::Setting::BackgroundMusic, nlohmann::json()), nlohmann::json({{"int", 0}}))
        << g.storedPrefs();

    // French from the language modal: the menu's labels read French.
    g.press(settings_scenes::kLanguageButton);
    ASSERT_TRUE(g.until([] { return test_player::shown(Launch::language()); }, 2.0f));
    g.h.seconds(1.0f); // its slide
    g.press(ZMSelectLanguageModal::ButtonName("FR"));
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
    EXPECT_EQ(eng::prefs::getString(LocalizationLookup::kLanguageKey), "FR");
    EXPECT_EQ(Launch::textOf("Title"), "RÉGLAGES") << "the settings card under it reads French at once";

    // Both closed: the menu comes back, in French.
    g.press(settings_scenes::kLanguageClose);
    g.h.seconds(1.0f);
    EXPECT_FALSE(test_player::shown(Launch::language()));
    EXPECT_TRUE(test_player::shown(Launch::settings()));
    // The social sign-in switch at the foot of the list stays off whatever is pressed.
    ToggleButton* connect = nullptr;
    for (ToggleButton* t : eng::FindObjectsOfType<ToggleButton>())
        if (t->gameObject().name == social_content::kConnectToggle) connect = t;
    ASSERT_NE(connect, nullptr) << "the settings carry the connect toggle";
    g.press(social_content::kConnectToggle);
    EXPECT_FALSE(connect->IsOn());

    g.press(settings_scenes::kSettingsClose);
    EXPECT_FALSE(test_player::shown(Launch::settings()));
    EXPECT_TRUE(test_player::shown(Launch::menu()));
    EXPECT_EQ(Launch::playCaption(), "JOUER");

    // The back key closes the language modal first, then the settings.
    g.press("Settings");
    ASSERT_TRUE(test_player::shown(Launch::settings()));
    EXPECT_EQ(Launch::traced("scene load SettingsMenu"), 1) << "kept from its first open";
    g.press(settings_scenes::kLanguageButton);
    g.h.seconds(1.0f);
    ASSERT_TRUE(test_player::shown(Launch::language()));
    eng::input::pressKey(eng::input::Key::Escape);
    g.h.seconds(1.0f);
    EXPECT_FALSE(test_player::shown(Launch::language()));
    EXPECT_TRUE(test_player::shown(Launch::settings()));
    eng::input::pressKey(eng::input::Key::Escape);
    g.h.frames(3);
    EXPECT_FALSE(test_player::shown(Launch::settings()));
    EXPECT_TRUE(test_player::shown(Launch::menu()));

    // With the music off, the game that starts plays none.
    const int musicBefore = Launch::traced("music play");
    g.press("Play");
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    g.h.seconds(3.0f);
    EXPECT_EQ(Launch::traced("music play") - musicBefore, 0);
    EXPECT_EQ(Launch::traced("music background play"), 0);
}

} // namespace
