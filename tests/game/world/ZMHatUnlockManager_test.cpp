// The hat table: its rows in order with their keys, the stored flags, which hat a colour wears and which
// is next to unlock, and the look-ups by score.
#include "game/world/ZMHatUnlockManager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZUMI.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"

namespace {

using M = ZMHatUnlockManager;

// Visits the rows in table order, whatever the order of the names, and passes over a name that no
// row has. The rows are const because unlocking writes the stored flag, not the row.
void unlock(std::initializer_list<const char*> names) {
    for (const ZMHatUnlockData& row : M::hatUnlockData())
        for (const char* n : names)
            if (row.name == n) row.IsUnlocked(true);
}

// Turns a null row into "none", so that a look-up that finds nothing can be compared as text like
// the others.
std::string nameOf(const ZMHatUnlockData* row) { return row ? row->name : "none"; }

TEST(ZMHatUnlockManager, TheTableHoldsTheFiveHatsInOrderWithTheirScoresColoursAndKeys) {
    testing_support::Harness h;
    const auto& rows = M::hatUnlockData();
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::tuple<int, std::string, QXMatchType>> want = {
        {30, "viking", QXMatchType::Green},          {100, "fez", QXMatchType::Yellow},
        {200, "feather_headband", QXMatchType::Red}, {500, "crown", QXMatchType::Blue},
        {800, "tofflin", QXMatchType::Green},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].score, std::get<0>(want[i]));
        EXPECT_EQ(rows[i].name, std::get<1>(want[i]));
        EXPECT_EQ(rows[i].type, std::get<2>(want[i]));
        EXPECT_EQ(rows[i].UnlockKey(), "__zumi_hatunlocked_" + rows[i].name);
        EXPECT_FALSE(rows[i].m_GooglePlayAchievementID.empty());
        EXPECT_FALSE(rows[i].IsUnlocked()) << "a hat starts locked";
    }
    EXPECT_NE(rows[0].m_GooglePlayAchievementID, rows[4].m_GooglePlayAchievementID);
    EXPECT_EQ(rows[4].Position, glm::vec3(0.16f, 0.237f, 0.0f));
    const glm::quat r = rows[4].Rotation, e = eng::eulerToQuat({358.75f, 1.2f, 355.5f});
    // A quaternion and its negative describe the same rotation, so the size of the dot product is
    // compared with 1 rather than the components.
    EXPECT_NEAR(std::abs(glm::dot(r, e)), 1.0f, 1e-5f);
    // Shows that the row really carries a turn: these small angles give a dot product of about
    // 0.999 with the identity, which the tolerance of 1e-5 above would tell apart.
    EXPECT_NE(std::abs(glm::dot(r, glm::quat(1, 0, 0, 0))), 1.0f);
}

TEST(ZMHatUnlockManager, AnUnlockIsStoredUnderItsKeyAndSavedAtOnce) {
    testing_support::Harness h;
    // Gives the store a folder of this test's own, so the file read back below holds nothing from
    // elsewhere.
    ASSERT_TRUE(eng::prefs::load(testing_support::tempFolder("hat-unlock-saved")));
    const ZMHatUnlockData& fez = M::hatUnlockData()[1];
    fez.IsUnlocked(true);
    EXPECT_TRUE(BRVBasicData::GetBool("__zumi_hatunlocked_fez", false));
    EXPECT_TRUE(fez.IsUnlocked());
    ASSERT_TRUE(eng::prefs::flush());
    std::ifstream file(eng::prefs::filePath());
    const std::string onDisk((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(onDisk.find("__zumi_hatunlocked_fez"), std::string::npos) << "the store is saved at once:\n"
                                                                        << onDisk;
    fez.IsUnlocked(false);
    // The fallback is the opposite of the expected value here and in the check after the unlock,
    // so a missing key would fail the test instead of passing by default.
    EXPECT_FALSE(BRVBasicData::GetBool("__zumi_hatunlocked_fez", true));
}

TEST(ZMHatUnlockManager, TheStoredFlagIsTheOnlyStateAndSurvivesANewSetUp) {
    testing_support::Harness h;
    // The flag is written straight to the store, past the table's rows. The crown is still found
    // after the statics are reset, so the look-up must read the store and not a remembered copy.
    BRVBasicData::SetBool("__zumi_hatunlocked_crown", true);
    M::ResetStatics();
    EXPECT_EQ(nameOf(M::GetBestUnlockedForType(QXMatchType::Blue)), "crown");
}

// One case: the hats to unlock, in the order they are unlocked, the colour asked about, and the
// name of the row expected, with "none" for a null row.
struct Wearing {
    std::vector<const char*> unlocked;
    QXMatchType type;
    const char* worn;
};

// Green has two rows, viking first and tofflin last. Unlocking them in either order gives tofflin,
// so the place in the table decides and not the time of the unlock. Fire has no row, so it wears
// nothing even with all five unlocked.
TEST(ZMHatUnlockManager, AColourWearsItsLastUnlockedRowInTableOrder) {
    const std::vector<Wearing> cases = {
        {{"viking", "tofflin"}, QXMatchType::Green, "tofflin"},
        {{"tofflin", "viking"}, QXMatchType::Green, "tofflin"},
        {{"viking"}, QXMatchType::Green, "viking"},
        {{"viking"}, QXMatchType::Red, "none"},
        {{"fez", "crown"}, QXMatchType::Blue, "crown"},
        {{}, QXMatchType::Yellow, "none"},
        {{"viking", "fez", "feather_headband", "crown", "tofflin"}, QXMatchType::Fire, "none"},
    };
    for (const Wearing& c : cases) {
        // Each case needs a fresh harness: with tofflin still unlocked from the first two cases,
        // the third would give tofflin instead of viking.
        testing_support::Harness h;
        // One call for each name keeps the listed order; a single call with both names would
        // unlock them in table order.
        for (const char* n : c.unlocked)
            unlock({n});
        EXPECT_EQ(nameOf(M::GetBestUnlockedForType(c.type)), c.worn) << static_cast<int>(c.type);
    }
}

TEST(ZMHatUnlockManager, TheNextHatIsTheFirstLockedRowWhateverTheRowsAfterIt) {
    testing_support::Harness h;
    EXPECT_EQ(nameOf(M::GetNextUnlockableHatData()), "viking");
    unlock({"fez", "crown", "tofflin"});
    EXPECT_EQ(nameOf(M::GetNextUnlockableHatData()), "viking");
    // With viking added, rows 0, 1, 3 and 4 are unlocked, and the gap at row 2 is the next hat
    // even though later rows are already open.
    unlock({"viking"});
    EXPECT_EQ(nameOf(M::GetNextUnlockableHatData()), "feather_headband");
    M::SetAllHatsUnlocked(true);
    EXPECT_EQ(M::GetNextUnlockableHatData(), nullptr);
    M::SetAllHatsUnlocked(false);
    EXPECT_EQ(nameOf(M::GetNextUnlockableHatData()), "viking");
}

// No hat is unlocked here, so the score alone decides. The next row needs a score strictly above
// the given one, while a reached row may equal it: 30 gives fez as next and viking as reached, and
// 800 leaves no next row.
TEST(ZMHatUnlockManager, TheLookUpsByScore) {
    testing_support::Harness h;
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        // score, next row above it, best row reached
        {0, "viking", "none"},    {29, "viking", "none"},
        {30, "fez", "viking"},    {250, "crown", "feather_headband"},
        {800, "none", "tofflin"}, {5000, "none", "tofflin"},
    };
    for (const auto& [score, next, reached] : cases) {
        EXPECT_EQ(nameOf(M::GetNextHatUnlockDataWithScore(score)), next) << score;
        EXPECT_EQ(nameOf(M::GetHatUnlockDataWithScore(score)), reached) << score;
    }
}

TEST(ZMHatUnlockManager, EachRowFindsItsModelAndAMissingModelGivesNoTemplate) {
    testing_support::Harness h;
    EXPECT_EQ(M::GetTemplateWithData(nullptr), "");
    // This must come before the templates are registered. The next locked row is viking, so the
    // look-up finds a row but no model, logs the path it tried and returns an empty string.
    EXPECT_EQ(M::GetNextUnlockableHatTemplate(), "") << "no model is registered yet";
    EXPECT_TRUE(h.logged("no hat model at Hats/viking"));
    hat_scenery::RegisterHatTemplates();
    for (const ZMHatUnlockData& row : M::hatUnlockData())
        EXPECT_EQ(row.GetTemplate(), "Hats/" + row.name);
    // A score of 100 is fez's own threshold, so the next row is the one at 200. The score of 10
    // below is under viking's 30, so no row is reached and there is no template.
    EXPECT_EQ(M::GetNextHatTemplateWithScore(100), "Hats/feather_headband");
    EXPECT_EQ(M::GetHatTemplateWithScore(10), "");
}

TEST(ZMHatUnlockManager, TheResetBuildFlagLocksEveryHatAtSetUp) {
    testing_support::Harness h;
    M::SetAllHatsUnlocked(true);
    M::ResetStatics();
    // The flag is raised after ResetStatics and still takes effect, so the set-up must run at the
    // next use of the table. Raising it after that first use would come too late for this check.
    ZUMI::Build::ResetHatsEverySession = true;
    EXPECT_EQ(nameOf(M::GetNextUnlockableHatData()), "viking");
    for (const ZMHatUnlockData& row : M::hatUnlockData())
        EXPECT_FALSE(row.IsUnlocked());
}

TEST(ZMHatUnlockManager, WithoutTheResetFlagTheStoredHatsStayAtSetUp) {
    testing_support::Harness h;
    M::SetAllHatsUnlocked(true);
    M::ResetStatics();
    EXPECT_EQ(M::GetNextUnlockableHatData(), nullptr);
}

} // namespace
