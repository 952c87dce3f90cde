// The settings from launch, headless on the virtual clock, pressed as a script presses: Settings in the
// menu opens its modal over the hidden menu, the music switch turns the stored setting off and the next
// game plays no music, the language modal switches to French and the menu reads French, and closing both
// brings the menu back; the back key closes them one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppScript.hpp"
#include "eng/audio.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/SceneTable.hpp"
#include "scenes/SettingsScenes.hpp"
#include "scenes/SocialContent.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "support/harness.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

struct Launch {
    std::string data = testing_support::tempFolder("settings-flow"); // before the harness that uses it
    testing_support::Harness h;

    Launch() : h(config(data)) {
        eng::trace::keepInMemory(true);
        (void)eng::prefs::load(data);
        eng::prefs::setString(LocalizationLookup::kLanguageKey, "EN");
        zumi::registerScenes();
        eng::scene::load(zumi::firstScene());
    }
    ~Launch() { eng::trace::keepInMemory(false); }
    static eng::EngineConfig config(const std::string& folder) {
        eng::EngineConfig c;
        c.dataFolder = folder;
        return c;
    }
    bool until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            h.frame();
        }
        return done();
    }
    void press(const std::string& name) {
        ASSERT_EQ(app_script::Press(name), "") << name;
        h.frames(3);
    }
    static int traced(const std::string& text) {
        const auto& lines = eng::trace::lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    std::string storedPrefs() const {
        (void)eng::prefs::flush();
        std::ifstream in(std::filesystem::path(data) / "prefs.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool shown(BRVScreen* s) { return test_player::shown(s); }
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
    ASSERT_TRUE(g.until([] { return Launch::shown(Launch::settings()); }, 2.0f)) << "Settings opened nothing";
    EXPECT_EQ(Launch::traced("scene load SettingsMenu additive"), 1);
    EXPECT_FALSE(Launch::shown(Launch::menu())) << "the menu hides under the settings";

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
    ASSERT_TRUE(g.until([] { return Launch::shown(Launch::language()); }, 2.0f));
    g.h.seconds(1.0f); // its slide
    g.press(ZMSelectLanguageModal::ButtonName("FR"));
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
    EXPECT_EQ(eng::prefs::getString(LocalizationLookup::kLanguageKey), "FR");
    EXPECT_EQ(Launch::textOf("Title"), "RÉGLAGES") << "the settings card under it reads French at once";

    // Both closed: the menu comes back, in French.
    g.press(settings_scenes::kLanguageClose);
    g.h.seconds(1.0f);
    EXPECT_FALSE(Launch::shown(Launch::language()));
    EXPECT_TRUE(Launch::shown(Launch::settings()));
    // The social sign-in switch at the foot of the list stays off whatever is pressed.
    ToggleButton* connect = nullptr;
    for (ToggleButton* t : eng::FindObjectsOfType<ToggleButton>())
        if (t->gameObject().name == social_content::kConnectToggle) connect = t;
    ASSERT_NE(connect, nullptr) << "the settings carry the connect toggle";
    g.press(social_content::kConnectToggle);
    EXPECT_FALSE(connect->IsOn());

    g.press(settings_scenes::kSettingsClose);
    EXPECT_FALSE(Launch::shown(Launch::settings()));
    EXPECT_TRUE(Launch::shown(Launch::menu()));
    EXPECT_EQ(Launch::playCaption(), "JOUER");

    // The back key closes the language modal first, then the settings.
    g.press("Settings");
    ASSERT_TRUE(Launch::shown(Launch::settings()));
    EXPECT_EQ(Launch::traced("scene load SettingsMenu"), 1) << "kept from its first open";
    g.press(settings_scenes::kLanguageButton);
    g.h.seconds(1.0f);
    ASSERT_TRUE(Launch::shown(Launch::language()));
    eng::input::pressKey(eng::input::Key::Escape);
    g.h.seconds(1.0f);
    EXPECT_FALSE(Launch::shown(Launch::language()));
    EXPECT_TRUE(Launch::shown(Launch::settings()));
    eng::input::pressKey(eng::input::Key::Escape);
    g.h.frames(3);
    EXPECT_FALSE(Launch::shown(Launch::settings()));
    EXPECT_TRUE(Launch::shown(Launch::menu()));

    // With the music off, the game that starts plays none.
    const int musicBefore = Launch::traced("music play");
    g.press("Play");
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    g.h.seconds(3.0f);
    EXPECT_EQ(Launch::traced("music play") - musicBefore, 0);
    EXPECT_EQ(Launch::traced("music background play"), 0);
}

} // namespace
