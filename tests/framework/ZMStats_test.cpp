// The stored high scores: one property over the normal and the turbo key, chosen by the turbo flag at
// the moment of the call, each saved at once and read back after a reload of the store.
#include <gtest/gtest.h>

#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"
#include "support/harness.hpp"

TEST(ZMStats, TurboAndNormalHighScoresUseTheirOwnKeys) {
    struct Case {
        bool turbo;
        int written;
        int normal, turboKey;
    };
    const Case cases[] = {{true, 50, 7, 50}, {false, 60, 60, 3}};
    for (const Case& c : cases) {
        testing_support::Harness h;
        BRVBasicData::SetInt(ZUMI::Stat::HighScore, 7);
        BRVBasicData::SetInt(ZUMI::Stat::HighScoreTurbo, 3);
        ZMTurboManager::TurboMode = c.turbo;
        ZMStats::HighScore(c.written);
        EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScore, -1), c.normal) << c.turbo;
        EXPECT_EQ(BRVBasicData::GetInt(ZUMI::Stat::HighScoreTurbo, -1), c.turboKey) << c.turbo;
        EXPECT_EQ(ZMStats::HighScore(), c.written);
        ZMTurboManager::TurboMode = !c.turbo;
        EXPECT_EQ(ZMStats::HighScore(), c.turbo ? 7 : 3) << "the other mode reads its own record";
    }
    ZMTurboManager::TurboMode = false;
}

TEST(ZMStats, AHighScoreIsOnDiskOnceSaved) {
    testing_support::Harness h;
    const std::string dir = testing_support::tempFolder("zmstats-durable");
    ASSERT_TRUE(eng::prefs::load(dir));
    ZMStats::HighScore(41);
    ZMTurboManager::TurboMode = true;
    ZMStats::HighScore(12);
    ZMTurboManager::TurboMode = false;
    ASSERT_TRUE(eng::prefs::flush());
    eng::prefs::reset();
    ASSERT_TRUE(eng::prefs::load(dir));
    EXPECT_EQ(ZMStats::HighScore(), 41);
    ZMTurboManager::TurboMode = true;
    EXPECT_EQ(ZMStats::HighScore(), 12);
    ZMTurboManager::TurboMode = false;
    eng::prefs::reset();
}
