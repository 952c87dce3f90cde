/*
 * Follows the coin-rush table from file text to formations. CutTableText takes the list out of its
 * {"p":"..."} wrapping, ParseFormationList turns it into flat lists of x, y values, and
 * CreateWithDataList makes a formation of each. Preload and LoadFormations leave the result in a
 * static list, which the loading tests read after pointing the asset folder at the data they need.
 * The last tests go the other way, from a picture to the same flat x, y form.
 */
#include "game/world/ZMCoinRushManager.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "support/harness.hpp"

namespace {

std::string readFile(const std::string& path) {
    // Binary mode keeps line ends as they are on disk, which the comparisons of whole files depend
    // on. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(ZMCoinRushManager, TheCutKeepsTheListWithOrWithoutALineBreak) {
    testing_support::Harness h;
    const std::string list = "[[0,0,1,0,2,0],[5,0,5,1]]";
    // The closing quote and brace may be followed by a line feed, by nothing, or by a carriage
    // return and line feed; the end of the list must survive in all three.
    for (const std::string tail : {"\"}\n", "\"}", "\"}\r\n"}) {
        auto cut = ZMCoinRushManager::CutTableText("{\"p\":\"" + list + tail);
        ASSERT_TRUE(cut);
        // Just the beginning is compared: the cut may carry something after the list, as long as
        // the parser below still accepts it.
        EXPECT_EQ(cut->substr(0, list.size()), list);
        auto parsed = ZMCoinRushManager::ParseFormationList(*cut);
        ASSERT_TRUE(parsed);
        ASSERT_EQ(parsed->size(), 2u);
        auto a = ZMCoinRushFormation::CreateWithDataList((*parsed)[0]);
        auto b = ZMCoinRushFormation::CreateWithDataList((*parsed)[1]);
        EXPECT_EQ(a.Count(), 3);
        // Height is the highest y, not the number of rows: the cells (0,0)(1,0)(2,0) give 0, and
        // (5,0)(5,1) give 1.
        EXPECT_EQ(a.Height(), 0);
        EXPECT_EQ(b.Count(), 2);
        EXPECT_EQ(b.Height(), 1);
    }
}

TEST(ZMCoinRushManager, FormationTexts) {
    auto f = ZMCoinRushFormation::CreateWithDataList({5, 0, 5, 1});
    EXPECT_EQ(f.ToString(), "[ZMCoinRushFormation:2 - (5,0)(5,1)]");
    auto empty = ZMCoinRushFormation::CreateWithDataList({});
    EXPECT_EQ(empty.Count(), 0);
    // With no cells there is no highest row, so the height is -1, one below that of a single row.
    EXPECT_EQ(empty.Height(), -1);
    ZMCoinRushFormation none;
    // A formation that was never given a list counts -1, which keeps it apart from one given an
    // empty list, which counts 0.
    EXPECT_EQ(none.Count(), -1);
    EXPECT_EQ(none.PointsToString(), "[NoPoints]");
}

// One row of the malformed-table test: the raw file text, a fragment the log must contain, and how
// many lists come through the parser. A damaged list can still count, since bad cells are dropped
// and the rest is kept: [[0,0,1],[2,2]] gives 2.
struct BadTable {
    const char* text;
    const char* logged;
    int formations; // -1: no list
};

TEST(ZMCoinRushManager, MalformedTablesAreLoggedAndSkipped) {
    const BadTable cases[] = {
        {"{\"p\":", "too short", -1},
        {"{\"p\":\"{\"a\":1}\"}", "are not a list", -1},
        {"{\"p\":\"[[0,0,1\"}", "cannot be read", -1},
        {"{\"p\":\"[[0,0,1],[2,2]]\"}", "odd count", 2},
        {"{\"p\":\"[[0,0.5,1,1],[2,2]]\"}", "is not a grid cell", 2},
        {"{\"p\":\"[[99,0,1,1]]\"}", "is not a grid cell", 1},
        {"{\"p\":\"[[0,-1,1,1]]\"}", "is not a grid cell", 1},
        {"{\"p\":\"[[0,99999999999,1,1]]\"}", "is not a grid cell", 1},
        {"{\"p\":\"[7,[1,1]]\"}", "is not a list; skipped", 1},
    };
    for (const BadTable& c : cases) {
        // Four rows look for the same fragment, "is not a grid cell", so each row runs under a
        // harness of its own.
        testing_support::Harness h;
        auto cut = ZMCoinRushManager::CutTableText(c.text);
        std::optional<std::vector<std::vector<std::int32_t>>> list;
        // Text that is too short fails at the cut and is never parsed; list then stays unset, just
        // as when the parser refuses it, so -1 covers both stages.
        if (cut) list = ZMCoinRushManager::ParseFormationList(*cut);
        EXPECT_TRUE(h.logged(c.logged)) << c.text;
        if (c.formations < 0) {
            EXPECT_FALSE(list) << c.text;
        } else {
            ASSERT_TRUE(list) << c.text;
            EXPECT_EQ(static_cast<int>(list->size()), c.formations) << c.text;
            // Whatever was dropped, the values left must still pair up as x and y.
            for (const auto& f : *list)
                EXPECT_EQ(f.size() % 2, 0u) << c.text;
        }
    }
}

TEST(ZMCoinRushManager, AnIntegralFloatCountsAsAWholeNumber) {
    testing_support::Harness h;
    // What counts is the value, not the notation: 1.0 is taken as 1, while the 0.5 in the
    // malformed tables is refused.
    auto list = ZMCoinRushManager::ParseFormationList("[[1.0,2]]");
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0], (std::vector<std::int32_t>{1, 2}));
}

TEST(ZMCoinRushManager, TheShippedTableLoads) {
    testing_support::Harness h;
    ZMCoinRushManager::Preload();
    const auto& all = ZMCoinRushManager::CoinRushFormations();
    ASSERT_GE(all.size(), 3u);
    for (const auto& f : all) {
        EXPECT_GT(f.Count(), 0);
        // 166 is the full marker capacity used in the spawner tests, and x from 0 to 14 gives the
        // 15 columns that the texture converter clips to.
        EXPECT_LE(f.Count(), 166);
        for (const BRVPoint& p : f.Points()) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 14);
        }
    }
    // No message with the manager's prefix may appear, so a cell skipped while reading fails the
    // test even if the formations left over look sound.
    EXPECT_FALSE(h.logged("ZMCoinRushManager - "));
}

TEST(ZMCoinRushManager, TheDevelopmentCopyMatchesTheTable) {
    testing_support::Harness h; // the game's own data folder, whatever an earlier test set
    const std::string data = eng::resources::assetFolder();
    // The texts are compared whole, so a change to one table, even in spacing or line ends, has to
    // be made in the other too.
    EXPECT_EQ(readFile(data + "/Data/coinrushpatterns.json"),
              readFile(data + "/Resources/Data/coinrushpatterns.json"));
}

TEST(ZMCoinRushManager, AMissingTableLeavesNoFormations) {
    testing_support::Harness h;
    eng::resources::setAssetFolder(testing_support::tempFolder("norush"));
    ZMCoinRushManager::LoadFormations();
    // A missing table is logged and leaves an empty list, a state the spawner has to cope with.
    EXPECT_TRUE(ZMCoinRushManager::CoinRushFormations().empty());
    EXPECT_TRUE(h.logged("cannot be found"));
}

TEST(ZMCoinRushManager, DevelopmentSaveAndReadRoundTrip) {
    testing_support::Harness h(eng::EngineConfig{.development = true});
    const std::string dir = testing_support::tempFolder("rushdev");
    std::filesystem::create_directories(dir + "/Resources/Data");
    eng::resources::setAssetFolder(dir);
    ZMCoinRushManager::SaveData({{0, 0, 1, 0}, {5, 0, 5, 1}});
    // The saved text is checked to the character: the lists stand as a quoted string inside the
    // object, and a line feed ends the file.
    EXPECT_EQ(readFile(dir + "/Resources/Data/coinrushpatterns.json"), "{\"p\":\"[[0,0,1,0],[5,0,5,1]]\"}\n");
    ZMCoinRushManager::LoadFormations();
    ASSERT_EQ(ZMCoinRushManager::CoinRushFormations().size(), 2u);
    EXPECT_EQ(ZMCoinRushManager::CoinRushFormations()[1].Height(), 1);
}

TEST(ZMCoinRushManager, AnEmptyDevelopmentFileReadsAsOneEmptyFormation) {
    testing_support::Harness h(eng::EngineConfig{.development = true});
    const std::string dir = testing_support::tempFolder("rushdev2");
    std::filesystem::create_directories(dir + "/Resources/Data");
    eng::resources::setAssetFolder(dir);
    // The folder holds no table here. In development mode this gives one formation without cells,
    // where the test of the missing table ends with no formation at all.
    ZMCoinRushManager::LoadFormations();
    ASSERT_EQ(ZMCoinRushManager::CoinRushFormations().size(), 1u);
    EXPECT_EQ(ZMCoinRushManager::CoinRushFormations()[0].Count(), 0);
}

TEST(ZMCoinRushTextureConverter, DarkPixelsColumnByColumnFromTheBottom) {
    testing_support::Harness h;
    eng::render::Texture t(3, 2, {255, 255, 255, 255});
    for (auto [x, y] : {std::pair{0, 0}, {2, 1}, {0, 1}})
        t.SetPixel32(x, y, {0, 0, 0, 255});
    auto points = ZMCoinRushTextureConverter::ConvertTextureToPoints(t);
    // The result follows the picture and not the order of painting: (2,1) was painted second but
    // comes last.
    EXPECT_EQ(ZMCoinRushTextureConverter::ConvertPointsToInlinePointArray(points),
              (std::vector<std::int32_t>{0, 0, 0, 1, 2, 1}));
}

TEST(ZMCoinRushTextureConverter, AWidePictureIsClipped) {
    testing_support::Harness h;
    eng::render::Texture t(17, 1, {0, 0, 0, 255});
    t.name = "wide";
    auto points = ZMCoinRushTextureConverter::ConvertTextureToPoints(t);
    // Columns 0 to 14 are kept and the last two cut off; the picture is neither scaled nor
    // refused.
    EXPECT_EQ(points.size(), 15u);
    EXPECT_TRUE(
        h.logged("Texture[wide] is over the maximum width of 15px - it is 17px wide. It will be clipped"));
}

} // namespace
