// The text assets are found from the executable's folder: next to it, else in an install's share/zumi.
#include <gtest/gtest.h>

#include <filesystem>

#include "eng/app.hpp"
#include "support/harness.hpp"

namespace fs = std::filesystem;

// Builds a temporary folder tree for each case, asks findAssetFolder for the data folder as seen
// from its bin folder, and compares the answer with the path the case names. The second test does
// the lookup from the running executable, with and without the folder passed in.
TEST(AssetFolder, FoundNextToTheExecutableElseInTheInstallPrefix) {
    struct Case {
        const char* what;
        bool nextTo, installed;
        const char* found; // relative to the case's folder; "" = none
    };
    const Case cases[] = {
        {"build tree", true, false, "bin/data"},
        {"install", false, true, "share/zumi/data"},
        {"both: the one next to it wins", true, true, "bin/data"},
        {"neither", false, false, ""},
    };
    for (const Case& c : cases) {
        // The flags spell the suffix ("n", "i", "ni" or nothing), so each case gets a folder name
        // of its own.
        const fs::path root = testing_support::tempFolder(std::string("assets-") + (c.nextTo ? "n" : "") +
                                                          (c.installed ? "i" : ""));
        fs::create_directories(root / "bin");
        if (c.nextTo) fs::create_directories(root / "bin" / "data");
        if (c.installed) fs::create_directories(root / "share" / "zumi" / "data");
        // Made canonical because the results are compared as plain strings; an empty found expects
        // an empty string.
        const std::string expected = *c.found ? fs::weakly_canonical(root / c.found).string() : std::string();
        EXPECT_EQ(eng::app::findAssetFolder((root / "bin").string()), expected) << c.what;
    }
}

TEST(AssetFolder, TheTestProgramFindsTheLinkedDataFolder) {
    const std::string exe = eng::app::executableFolder();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(eng::app::findAssetFolder(), eng::app::findAssetFolder(exe));
    EXPECT_FALSE(eng::app::findAssetFolder().empty());
}
