/*
 * Answers every hat question by walking one table in order, built on first use. The unlock flags
 * are not kept in the rows: each query reads them from BRVBasicData. Look-ups return pointers into
 * the table, which are valid only until Setup or ResetStatics clears it. The template look-ups
 * pass the found row, or null, to GetTemplateWithData, which gives an empty path when there is
 * nothing to load.
 */
#include "game/world/ZMHatUnlockManager.hpp"

#include <fmt/format.h>

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZUMI.hpp"

namespace {

// The achievement each hat completes on the platform's game service.
constexpr const char* kVikingAchievement = "zumi.achievement.hat_viking";
constexpr const char* kFezAchievement = "zumi.achievement.hat_fez";
constexpr const char* kFeatherAchievement = "zumi.achievement.hat_feather_headband";
constexpr const char* kCrownAchievement = "zumi.achievement.hat_crown";
constexpr const char* kTofflinAchievement = "zumi.achievement.hat_tofflin";

std::vector<ZMHatUnlockData>& table() {
    static std::vector<ZMHatUnlockData> rows;
    return rows;
}

// The pattern is a run-time string, so fmt checks it only when called and throws if it is
// malformed. "Hats/{0}" with "fez" gives "Hats/fez".
std::string formatted(const std::string& pattern, const std::string& name) {
    return fmt::format(fmt::runtime(pattern), name);
}

} // namespace

ZMHatUnlockData::ZMHatUnlockData(int score_, std::string name_, QXMatchType type_, std::string achievementID,
                                 glm::vec3 position, glm::vec3 rotation)
    : score(score_), name(std::move(name_)), type(type_), m_GooglePlayAchievementID(std::move(achievementID)),
      Position(position), Rotation(eng::eulerToQuat(rotation)) {}

std::string ZMHatUnlockData::UnlockKey() const { return formatted(k_UnlockPrefix, name); }

bool ZMHatUnlockData::IsUnlocked() const { return BRVBasicData::GetBool(UnlockKey(), false); }

void ZMHatUnlockData::IsUnlocked(bool unlocked) const {
    BRVBasicData::SetBool(UnlockKey(), unlocked);
    BRVBasicData::Save();
}

std::string ZMHatUnlockData::GetTemplate() const { return ZMHatUnlockManager::GetTemplateWithData(this); }

void ZMHatUnlockManager::Setup() {
    // Set before the rows are filled because SetAllHatsUnlocked below comes back through
    // hatUnlockData; with the flag still false, that would call Setup again without end.
    setUp_ = true;
    std::vector<ZMHatUnlockData>& rows = table();
    rows.clear();
    const glm::vec3 zero(0.0f);
    // Keep the rows in rising score order: both score look-ups depend on it, and a colour's better
    // hat must come after its lesser one.
    rows.emplace_back(30, "viking", QXMatchType::Green, kVikingAchievement, zero, zero);
    rows.emplace_back(100, "fez", QXMatchType::Yellow, kFezAchievement, zero, zero);
    rows.emplace_back(200, "feather_headband", QXMatchType::Red, kFeatherAchievement, zero, zero);
    rows.emplace_back(500, "crown", QXMatchType::Blue, kCrownAchievement, zero, zero);
    rows.emplace_back(800, "tofflin", QXMatchType::Green, kTofflinAchievement, glm::vec3(0.16f, 0.237f, 0.0f),
                      glm::vec3(358.75f, 1.2f, 355.5f));
    if (ZUMI::Build::ResetHatsEverySession) SetAllHatsUnlocked(false);
}

const std::vector<ZMHatUnlockData>& ZMHatUnlockManager::hatUnlockData() {
    if (!setUp_) Setup();
    return table();
}

// A later match replaces an earlier one: with viking and tofflin both unlocked, Green gets
// tofflin.
const ZMHatUnlockData* ZMHatUnlockManager::GetBestUnlockedForType(QXMatchType type) {
    const ZMHatUnlockData* best = nullptr;
    for (const ZMHatUnlockData& row : hatUnlockData())
        if (row.type == type && row.IsUnlocked()) best = &row;
    return best;
}

// Goes by the stored flags and not by score, so with fez unlocked but viking still locked the
// answer is viking.
const ZMHatUnlockData* ZMHatUnlockManager::GetNextUnlockableHatData() {
    for (const ZMHatUnlockData& row : hatUnlockData())
        if (!row.IsUnlocked()) return &row;
    return nullptr;
}

std::string ZMHatUnlockManager::GetTemplateWithData(const ZMHatUnlockData* row) {
    if (!row) return {};
    std::string path = formatted(k_ResourcePath, row->name);
    if (eng::resources::hasTemplate(path)) return path;
    eng::log::error("ZMHatUnlockManager - no hat model at " + path);
    return {};
}

std::string ZMHatUnlockManager::GetNextUnlockableHatTemplate() {
    return GetTemplateWithData(GetNextUnlockableHatData());
}

// The comparison is strict: a score of 100 passes over fez and gives feather_headband at 200,
// while 800 or more gives nullptr.
const ZMHatUnlockData* ZMHatUnlockManager::GetNextHatUnlockDataWithScore(int score) {
    for (const ZMHatUnlockData& row : hatUnlockData())
        if (row.score > score) return &row;
    return nullptr;
}

std::string ZMHatUnlockManager::GetNextHatTemplateWithScore(int score) {
    return GetTemplateWithData(GetNextHatUnlockDataWithScore(score));
}

// Ignores the unlock flags. A score of 250 reaches the rows at 30, 100 and 200, so the last of
// them, feather_headband, is returned; below 30 the result is nullptr.
const ZMHatUnlockData* ZMHatUnlockManager::GetHatUnlockDataWithScore(int score) {
    const ZMHatUnlockData* reached = nullptr;
    for (const ZMHatUnlockData& row : hatUnlockData())
        if (row.score <= score) reached = &row;
    return reached;
}

std::string ZMHatUnlockManager::GetHatTemplateWithScore(int score) {
    return GetTemplateWithData(GetHatUnlockDataWithScore(score));
}

void ZMHatUnlockManager::SetAllHatsUnlocked(bool unlocked) {
    for (const ZMHatUnlockData& row : hatUnlockData())
        row.IsUnlocked(unlocked);
}

void ZMHatUnlockManager::ResetStatics() {
    // Only the table in memory is dropped; the stored unlock flags stay as they are.
    setUp_ = false;
    table().clear();
}
