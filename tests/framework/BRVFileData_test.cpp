/*
 * Checks a JSON-backed key/value store against the real file system, comparing what sits in memory
 * with the bytes on disk. The fixture starts an engine harness on a temporary data folder with a
 * Resources subfolder, where the store resolves its file names. From there the tests cover
 * creation, saving and reloading, typed reads, and two cases in which no dictionary is available.
 */
#include "framework/BRVFileData.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "eng/app.hpp"
#include "support/harness.hpp"

namespace {

// Binary mode keeps line ends untranslated, so the comparisons see the exact bytes. A file that
// can't be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class BRVFileDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = testing_support::tempFolder("filedata");
        eng::EngineConfig cfg;
        cfg.dataFolder = dir;
        h = std::make_unique<testing_support::Harness>(cfg);
        eng::app::setDataFolder(dir);
        std::filesystem::create_directories(std::filesystem::path(dir) / "Resources");
    }
    std::string dir;
    std::unique_ptr<testing_support::Harness> h;
};

TEST_F(BRVFileDataTest, MissingFileIsCreatedWithAnEmptyObject) {
    BRVFileData f("formations.json");
    EXPECT_EQ(f.fullFilePath, (std::filesystem::path(dir) / "Resources" / "formations.json").string());
    EXPECT_EQ(readAll(f.fullFilePath), "{}");
    ASSERT_TRUE(f.dataDictionary.has_value());
    EXPECT_TRUE(f.dataDictionary->empty());
    EXPECT_TRUE(h->logged("BRVFileData - No File exists at '" + f.fullFilePath + "', creating it..."));
}

// The second save replaces the old content, and overwriting "p" keeps its place ahead of "n". The
// new object g reads 3 back from disk, not from f's memory.
TEST_F(BRVFileDataTest, SaveWritesCompactJsonAndALineEnd) {
    BRVFileData f("a.json");
    f.Set("p", "x");
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(readAll(f.fullFilePath), "{\"p\":\"x\"}\n");
    f.Set("n", 3);
    f.Set("p", "y");
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(readAll(f.fullFilePath), "{\"p\":\"y\",\"n\":3}\n");
    BRVFileData g("a.json");
    EXPECT_EQ(g.Get("n", 0), 3);
}

TEST_F(BRVFileDataTest, TypedGettersSetMissingDefaultsInMemory) {
    BRVFileData f("t.json");
    EXPECT_EQ(f.GetInt("i", 4), 4);
    EXPECT_TRUE(f.dataDictionary->contains("i"));
    // The default stored for "i" stays in memory until Save, so the file still holds the empty
    // object.
    EXPECT_EQ(readAll(f.fullFilePath), "{}");
    f.Set("half", 2.5);
    EXPECT_EQ(f.GetInt("half", 0), 2); // halves go to the even neighbour
    f.Set("half3", 3.5);
    EXPECT_EQ(f.GetInt("half3", 0), 4);
    f.Set("z", 0.0);
    EXPECT_FALSE(f.GetBool("z", true));
    f.Set("nz", 0.25);
    EXPECT_TRUE(f.GetBool("nz", false));
    EXPECT_FLOAT_EQ(f.GetFloat("nz", 0.0f), 0.25f);
    f.Set("s", "text");
    EXPECT_EQ(f.GetInt("s", 9), 9); // not a number: logged, default
}

TEST_F(BRVFileDataTest, NonObjectDocumentIsAbsentAndTheIndexerGuards) {
    {
        // The inner block closes the stream, which flushes the array to disk before the
        // constructor reads it.
        std::ofstream out(std::filesystem::path(dir) / "Resources" / "arr.json");
        out << "[1,2,3]";
    }
    BRVFileData f("arr.json");
    EXPECT_FALSE(f.dataDictionary.has_value());
    EXPECT_TRUE(f["x"].is_null());
    f.SetIndexed("x", 1);
    EXPECT_TRUE(f["x"].is_null());
    EXPECT_EQ(f.Get("x", 5), 5);
    // With no dictionary Save refuses, so the unreadable-as-object file keeps its content.
    EXPECT_FALSE(f.Save());
    EXPECT_EQ(readAll(f.fullFilePath), "[1,2,3]");
}

TEST_F(BRVFileDataTest, MissingResourcesFolderLogsAndStaysEmpty) {
    std::filesystem::remove_all(std::filesystem::path(dir) / "Resources");
    BRVFileData f("none.json");
    EXPECT_FALSE(f.dataDictionary.has_value());
    EXPECT_TRUE(h->logged("BRVFileData - could not create"));
}

} // namespace
