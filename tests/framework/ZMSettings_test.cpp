/*
 * Checks the static settings and statistics that are kept as keys in eng::prefs. Values are
 * compared in three places: through the getter, in memory through eng::prefs, and in the file
 * through onDisk, which flushes first. The difference matters because reading a missing setting
 * stores its default in memory, while a setter also saves it.
 */
#include "framework/ZMSettings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "eng/prefs.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "support/harness.hpp"

namespace {

class ZMSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::tempFolder("settings");
        eng::EngineConfig cfg;
        cfg.dataFolder = dir;
        // Built here and not as a plain member because its config needs the folder, which must be
        // set before the engine starts and the prefs are loaded.
        h = std::make_unique<testing_support::Harness>(cfg);
        ASSERT_TRUE(eng::prefs::load(dir));
    }
    // The value of a key in the file on disk (null when missing).
    nlohmann::json onDisk(const std::string& key) {
        eng::prefs::flush(); // saves are written in the background
        std::ifstream in(std::filesystem::path(dir) / "prefs.json");
        if (!in) return nullptr;
        // With exceptions off, a broken file parses to a discarded value, which is no object, so
        // the result is null as for a missing key. A stored value is itself an object, with its
        // content under "int" or "string".
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object() || !j.contains(key)) return nullptr;
        return j[key];
    }
    std::string dir;
    std::unique_ptr<testing_support::Harness> h;
};

TEST_F(ZMSettingsTest, SoundEffectsDefaultsTrueUnflushedAndSetSaves) {
    EXPECT_TRUE(ZMSettings::SoundEffects());
    // The read above has put the default into memory; -1 would mean that the key is still missing.
    // The file lacks it even after a flush, until the setter saves.
    EXPECT_EQ(eng::prefs::getInt("__zumi_sfx", -1), 1);
    EXPECT_TRUE(onDisk("__zumi_sfx").is_null());
    ZMSettings::SoundEffects(false);
    EXPECT_EQ(onDisk("__zumi_sfx")["int"], 0);
    EXPECT_FALSE(ZMSettings::SoundEffects());
}

// Getter and setter share one name in the tested classes; the pointer types here pick the right
// overload.
struct BoolSetting {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool def;
};

TEST_F(ZMSettingsTest, EveryBoolSettingHasItsKeyAndDefaultAndSaves) {
    const BoolSetting cases[] = {
        {"__zumi_sfx", ZMSettings::SoundEffects, ZMSettings::SoundEffects, true},
        {"__zumi_bgm", ZMSettings::BackgroundMusic, ZMSettings::BackgroundMusic, true},
        {"__zumi_first_play", ZMSettings::FirstPlay, ZMSettings::FirstPlay, true},
        {"__zumi_cwfb", ZMSettings::ConnectedWithFacebookForFreeLife,
         ZMSettings::ConnectedWithFacebookForFreeLife, false},
        {"__zumi_new_highscore", ZMStats::BeatHighscore, ZMStats::BeatHighscore, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), c.def);
        EXPECT_EQ(eng::prefs::getInt(c.key, -1), c.def ? 1 : 0);
        // Writes the opposite of the default, so a setter that did nothing would show.
        c.set(!c.def);
        EXPECT_EQ(onDisk(c.key)["int"], c.def ? 0 : 1);
        EXPECT_EQ(c.get(), !c.def);
    }
}

struct IntStat {
    const char* key;
    int (*get)();
    void (*set)(int);
};

TEST_F(ZMSettingsTest, EveryIntStatisticHasItsKeyAndSaves) {
    const IntStat cases[] = {
        {"__zumi_highscore", ZMSettings::HighScore, ZMSettings::HighScore},
        {"__zumi_current_score", ZMStats::CurrentScore, ZMStats::CurrentScore},
        {"__zumi_total_points_earned", ZMStats::TotalPointsEarned, ZMStats::TotalPointsEarned},
        {"total_lives_used", ZMStats::TotalLivesUsed, ZMStats::TotalLivesUsed},
        {"life_modal_show_count", ZMStats::LifeModalShowCount, ZMStats::LifeModalShowCount},
    };
    // Values run from 11 to 15, one per key. As each getter must still read 0 before its own set,
    // two statistics sharing a key would be noticed.
    int v = 11;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        EXPECT_TRUE(eng::prefs::hasKey(c.key));
        c.set(v);
        EXPECT_EQ(onDisk(c.key)["int"], v);
        EXPECT_EQ(c.get(), v);
        ++v;
    }
}

TEST_F(ZMSettingsTest, BundleVersionIsAStringDefaultEmpty) {
    EXPECT_EQ(ZMStats::CurrentBundleVersion(), "");
    ZMStats::CurrentBundleVersion("2.0");
    EXPECT_EQ(onDisk("__CurrentBundleVersion")["string"], "2.0");
}

TEST_F(ZMSettingsTest, MusicToggleLogsOnlyOnChangeButAlwaysSaves) {
    ZMStats::MusicToggleScreen = "pause";
    // Nothing changes, so no event is logged, yet the key reaches the file. The count of 0 needs a
    // counter that starts the test at zero.
    ZMSettings::BackgroundMusic(true); // same as the default
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, 0);
    EXPECT_EQ(onDisk("__zumi_bgm")["int"], 1);
    ZMSettings::BackgroundMusic(false);
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "MusicToggle");
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation["screen"], "pause");
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation["enabled"], false);
    EXPECT_EQ(onDisk("__zumi_bgm")["int"], 0);
}

TEST_F(ZMSettingsTest, GameCenterAlwaysReadsTrue) {
    // The setter stores 0 as usual; it is the getter that ignores the stored value.
    ZMSettings::GameCenter(false);
    EXPECT_TRUE(ZMSettings::GameCenter());
    EXPECT_EQ(eng::prefs::getInt("__zumi_gamecenter", -1), 0);
}

TEST_F(ZMSettingsTest, TurboHighScoreIsKeptApart) {
    ZMStats::HighScore(20);
    // TurboMode selects the key that ZMStats::HighScore reads and writes, so 20 and 50 live side
    // by side. It is static, hence the switch back before the end.
    ZMTurboManager::TurboMode = true;
    EXPECT_EQ(ZMStats::HighScore(), 0);
    ZMStats::HighScore(50);
    EXPECT_EQ(eng::prefs::getInt("__zumi_highscore_turbo"), 50);
    EXPECT_EQ(eng::prefs::getInt("__zumi_highscore"), 20);
    ZMTurboManager::TurboMode = false;
    EXPECT_EQ(ZMStats::HighScore(), 20);
    EXPECT_EQ(ZMSettings::HighScore(), 20);
}

TEST_F(ZMSettingsTest, ResetLeavesTurboHighScore) {
    ZMSettings::BackgroundMusic(false);
    ZMSettings::SoundEffects(false);
    ZMSettings::FirstPlay(false);
    ZMSettings::HighScore(30);
    ZMTurboManager::TurboMode = true;
    ZMStats::HighScore(70);
    ZMTurboManager::TurboMode = false;
    // Taken after the music was turned off, so the difference of one is the event from Reset
    // alone.
    const int eventsBefore = BRV::Analytics::Manager::eventsLogged;
    ZMSettings::Reset();
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, eventsBefore + 1); // music came back on
    EXPECT_EQ(onDisk("__zumi_bgm")["int"], 1);
    EXPECT_EQ(onDisk("__zumi_sfx")["int"], 1);
    EXPECT_EQ(onDisk("__zumi_first_play")["int"], 1);
    EXPECT_EQ(onDisk("__zumi_highscore")["int"], 0);
    EXPECT_EQ(onDisk("__zumi_highscore_turbo")["int"], 70);
}

TEST_F(ZMSettingsTest, SessionContextStartsAsTheGameSessionActions) {
    EXPECT_EQ(ZMStats::SessionStartAction, "play");
    EXPECT_EQ(ZMStats::SessionEndAction, "complete");
    EXPECT_EQ(ZMStats::SessionDeathAction, "wrong_platform");
    EXPECT_EQ(ZMStats::FacebookLoginScreen, "");
}

} // namespace
