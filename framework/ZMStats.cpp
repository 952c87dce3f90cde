/*
 * Reads and writes the player's statistics straight in BRVBasicData, saving after each write and
 * caching nothing here. A missing number reads as 0, a missing flag as false and a missing version
 * as empty text. The high score alone depends on the mode: HighScore passes to HighScoreTurbo
 * while ZMTurboManager::TurboMode is set.
 */
#include "framework/ZMStats.hpp"

#include "framework/BRVBasicData.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"

namespace {
// Each call saves, so a run of writes costs as many saves.
void storeInt(const std::string& key, int value) {
    BRVBasicData::SetInt(key, value);
    BRVBasicData::Save();
}
} // namespace

bool ZMStats::BeatHighscore() { return BRVBasicData::GetBool(ZUMI::Stat::NewHighScore, false); }
void ZMStats::BeatHighscore(bool value) {
    BRVBasicData::SetBool(ZUMI::Stat::NewHighScore, value);
    BRVBasicData::Save();
}

// Getter and setter test the same flag, so a value reads back as long as the mode stays the same.
int ZMStats::HighScore() {
    if (ZMTurboManager::TurboMode) return HighScoreTurbo();
    return BRVBasicData::GetInt(ZUMI::Stat::HighScore, 0);
}
// Stores the value as given: a lower score replaces a higher one, so the comparison is up to the
// caller.
void ZMStats::HighScore(int value) {
    if (ZMTurboManager::TurboMode)
        HighScoreTurbo(value);
    else
        storeInt(ZUMI::Stat::HighScore, value);
}

int ZMStats::HighScoreTurbo() { return BRVBasicData::GetInt(ZUMI::Stat::HighScoreTurbo, 0); }
void ZMStats::HighScoreTurbo(int value) { storeInt(ZUMI::Stat::HighScoreTurbo, value); }

int ZMStats::CurrentScore() { return BRVBasicData::GetInt(ZUMI::Stat::CurrentScore, 0); }
void ZMStats::CurrentScore(int value) { storeInt(ZUMI::Stat::CurrentScore, value); }

int ZMStats::TotalPointsEarned() { return BRVBasicData::GetInt(ZUMI::Stat::TotalPointsEarned, 0); }
void ZMStats::TotalPointsEarned(int value) { storeInt(ZUMI::Stat::TotalPointsEarned, value); }

int ZMStats::TotalLivesUsed() { return BRVBasicData::GetInt(ZUMI::Stat::TotalLivesUsed, 0); }
void ZMStats::TotalLivesUsed(int value) { storeInt(ZUMI::Stat::TotalLivesUsed, value); }

int ZMStats::LifeModalShowCount() { return BRVBasicData::GetInt(ZUMI::Stat::LifeModalShowCount, 0); }
void ZMStats::LifeModalShowCount(int value) { storeInt(ZUMI::Stat::LifeModalShowCount, value); }

std::string ZMStats::CurrentBundleVersion() {
    return BRVBasicData::GetString(ZUMI::Stat::CurrentBundleVersion, "");
}
void ZMStats::CurrentBundleVersion(const std::string& value) {
    BRVBasicData::SetString(ZUMI::Stat::CurrentBundleVersion, value);
    BRVBasicData::Save();
}
