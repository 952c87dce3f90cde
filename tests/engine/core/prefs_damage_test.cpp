// The preference store under damage: broken, odd, huge and unreadable files, unusable data folders and a
// second game on the same folder. Nothing damaged is ever overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>

#include "core/prefs_internal.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "engine/core/prefs_support.hpp"
#include "support/harness.hpp"

using namespace eng;
using prefs_test::inChild;
using prefs_test::parsed;
using prefs_test::readFile;
using prefs_test::writeFile;
namespace fs = std::filesystem;

namespace {
// Uses lstat, which doesn't follow links, so a link whose target is missing still counts as
// present.
bool present(const std::string& path) {
    struct stat sb {};
    return ::lstat(path.c_str(), &sb) == 0;
}
// Lines of the captured log that contain `text`.
int linesWith(const std::string& text) { return testing_support::countLogged(text); }

// A child made unprivileged that cannot even reach the test folder (a home folder closed to others).
constexpr int kUnreachable = 97;

// One row of the damage table. In the rows below, an empty `keptAs` goes with `saves` false: a
// store that could not move the damaged file away must not write over it.
struct DamageCase {
    const char* name;
    // Puts the damaged store in place; the other files it makes, with their contents, must stay.
    std::function<std::map<std::string, std::string>(const std::string& dir)> make;
    const char* why;    // what the one log line says
    const char* keptAs; // where the file goes ("" when it must stay where it is)
    bool saves;         // whether the store saves afterwards
};

// The text is captured by value because the returned function runs long after this call has ended.
// The empty map says that no other file has to survive.
std::function<std::map<std::string, std::string>(const std::string&)> text(std::string t) {
    return [t](const std::string& dir) {
        writeFile(dir + "/prefs.json", t);
        return std::map<std::string, std::string>{};
    };
}

const std::vector<DamageCase>& damageCases() {
    // The garbage row's length of 13 takes in the literal's terminating NUL: twelve visible or odd
    // bytes and one zero byte.
    static const std::vector<DamageCase> cases = {
        {"truncated", text(R"({"a": {"int": 1}, "b": {"flo)"), "not JSON", "prefs.json.bad", true},
        {"garbage", text(std::string("\x01\xff\xfe not json", 13)), "not JSON", "prefs.json.bad", true},
        {"not an object", text("[1, 2, 3]"), "not a JSON object", "prefs.json.bad", true},
        {"empty", text(""), "not JSON", "prefs.json.bad", true},
        {"a named pipe",
         [](const std::string& dir) {
             ::mkfifo((dir + "/prefs.json").c_str(), 0644);
             // Opening a pipe for reading normally blocks until a writer appears, so a load that
             // simply opened this path would hang the test.
             return std::map<std::string, std::string>{};
         },
         "a named pipe", "prefs.json.bad", true},
        {"a link to /dev/zero",
         [](const std::string& dir) {
             // /dev/zero never reaches an end, so reading it to the end would never finish. It is
             // the link that gets moved aside, not the device.
             fs::create_symlink("/dev/zero", dir + "/prefs.json");
             return std::map<std::string, std::string>{};
         },
         "a device", "prefs.json.bad", true},
        {"a folder",
         [](const std::string& dir) {
             fs::create_directory(dir + "/prefs.json");
             return std::map<std::string, std::string>{};
         },
         "a folder", "prefs.json.bad", true},
        {"over the size bound",
         [](const std::string& dir) {
             // Two braces and kMaxFileBytes spaces make a file two bytes over the bound. It is
             // valid JSON, so size is the sole reason to refuse it.
             writeFile(dir + "/prefs.json", "{}" + std::string(prefs::detail::kMaxFileBytes, ' '));
             return std::map<std::string, std::string>{};
         },
         "larger than", "prefs.json.bad", true},
        {"a second damaged file",
         [](const std::string& dir) {
             // With .bad and .bad.1 taken, the third damaged file must go to .bad.2 and leave both
             // earlier ones as they are.
             writeFile(dir + "/prefs.json.bad", "first");
             writeFile(dir + "/prefs.json.bad.1", "second");
             writeFile(dir + "/prefs.json", "{third");
             return std::map<std::string, std::string>{{"prefs.json.bad", "first"},
                                                       {"prefs.json.bad.1", "second"}};
         },
         "not JSON", "prefs.json.bad.2", true},
        {"no free name to keep it",
         [](const std::string& dir) {
             std::map<std::string, std::string> others;
             for (int i = 0; i < prefs::detail::kMaxKeptFiles; ++i) {
                 // Gives prefs.json.bad for 0, prefs.json.bad.1 for 1 and so on, until each of the
                 // kMaxKeptFiles names is in use.
                 const std::string name = "prefs.json.bad" + (i == 0 ? "" : "." + std::to_string(i));
                 writeFile(dir + "/" + name, name);
                 others[name] = name;
             }
             writeFile(dir + "/prefs.json", "{kept in place");
             // The damaged file is listed among the survivors, so its content is compared at the
             // end as well.
             others["prefs.json"] = "{kept in place";
             return others;
         },
         "could not be kept aside", "", false},
        {"a symlink loop",
         [](const std::string& dir) {
             // A relative target is resolved from the link's own folder, so this link points at
             // itself.
             fs::create_symlink("prefs.json", dir + "/prefs.json");
             return std::map<std::string, std::string>{};
         },
         "cannot be read", "", false},
        {"a link to a missing file",
         [](const std::string& dir) {
             // The target's folder doesn't exist, as when a disk is not mounted. The link has to
             // stay, since the real file may come back behind it.
             fs::create_symlink(dir + "/unmounted/prefs.json", dir + "/prefs.json");
             return std::map<std::string, std::string>{};
         },
         "cannot be read", "", false},
    };
    return cases;
}
} // namespace

TEST(PrefsDamage, DamagedFilesAreKeptAsideOrLeftAloneAndNeverOverwritten) {
    for (const auto& c : damageCases()) {
        testing_support::Harness h;
        const auto dir = testing_support::tempFolder("prefs-bad");
        const auto others = c.make(dir);
        struct stat before {};
        ::lstat((dir + "/prefs.json").c_str(), &before);
        // load() reports the damage by returning false even where the store can save afterwards,
        // so callers must ask canSave() separately.
        EXPECT_FALSE(prefs::load(dir)) << c.name;
        EXPECT_TRUE(prefs::keys().empty()) << c.name;
        EXPECT_EQ(linesWith(c.why), 1) << c.name;
        EXPECT_EQ(linesWith("prefs.json"), 1) << c.name; // one line, naming the file
        if (*c.keptAs) {
            EXPECT_TRUE(h.logged(std::string("kept as '") + dir + "/" + c.keptAs + "'")) << c.name;
            struct stat kept {};
            ASSERT_EQ(::lstat((dir + "/" + c.keptAs).c_str(), &kept), 0) << c.name;
            // An equal inode number shows a rename. A copy followed by a delete would have
            // produced a new inode.
            EXPECT_EQ(kept.st_ino, before.st_ino) << c.name; // the very file, moved
            EXPECT_FALSE(present(dir + "/prefs.json")) << c.name;
        } else {
            EXPECT_FALSE(h.logged("kept as '")) << c.name;
        }
        EXPECT_EQ(prefs::canSave(), c.saves) << c.name;
        prefs::setInt("x", 1);
        EXPECT_EQ(prefs::save(), c.saves) << c.name;
        // save() leaves the writing to a background writer, so the file may be examined only after
        // flush().
        prefs::flush();
        if (c.saves) {
            EXPECT_EQ(parsed(dir)["x"], nlohmann::json({{"int", 1}})) << c.name;
        } else {
            struct stat after {};
            ASSERT_EQ(::lstat((dir + "/prefs.json").c_str(), &after), 0) << c.name;
            // The same inode is still under the original name, so the refused save neither
            // replaced the entry nor renamed a new file over it.
            EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        }
        for (const auto& [name, content] : others)
            EXPECT_EQ(readFile(dir + "/" + name), content) << c.name << ": " << name;
        prefs::reset();
        // The log counts above expect exactly one line per case, so lines must not carry over into
        // the next one.
        eng::log::clearCaptured();
    }
}

TEST(PrefsDamage, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-denied");
    writeFile(dir + "/prefs.json", R"({"coins": {"int": 500}})");
    ::chmod((dir + "/prefs.json").c_str(), 0);
    ::chmod(dir.c_str(), 0777);
    // A forked child inherits the parent's memory, so the store is emptied first and the child
    // starts from nothing.
    prefs::reset();
    const int code = inChild(
        [&] {
            // The user nobody may lack search permission on a parent folder. That says nothing
            // about the store, so it gets a code of its own and ends in a skip.
            if (::access(dir.c_str(), X_OK) != 0) return kUnreachable;
            // Expectations that fail in a child would not reach the parent's test result, so each
            // check returns a different number and the exit code tells which one failed.
            if (prefs::load(dir)) return 1;
            if (prefs::canSave() || prefs::hasKey("coins")) return 2;
            if (testing_support::countLogged("cannot be read (Permission denied)") != 1) return 3;
            prefs::setInt("coins", 0);
            if (prefs::save()) return 4;
            prefs::reset();
            return 0;
        },
        true);
    ::chmod((dir + "/prefs.json").c_str(), 0644);
    if (code == kUnreachable) GTEST_SKIP() << "the test folder cannot be reached by the user nobody";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(parsed(dir)["coins"], nlohmann::json({{"int", 500}}));
    // The folder was open to everyone, so the child could have renamed the file. It stays because
    // an unreadable file is left where it is, unlike a damaged one.
    EXPECT_FALSE(present(dir + "/prefs.json.bad"));
}

TEST(PrefsDamage, AnUnusableDataFolderIsSaidInOneLineAndNothingIsWritten) {
    struct Case {
        const char* name;
        std::function<std::string(const std::string& base)> make; // gives the data folder
        const char* why;
    };
    const std::vector<Case> cases = {
        {"a file",
         [](const std::string& base) {
             writeFile(base + "/data", "mine");
             return base + "/data";
         },
         "is a file, not a folder"},
        {"a symlink loop",
         [](const std::string& base) {
             fs::create_symlink(base + "/loop", base + "/loop");
             return base + "/loop";
         },
         "is a symlink loop"},
        {"not creatable",
         [](const std::string& base) {
             // A path below a regular file can't become a folder for any user, so this case also
             // holds when the tests run as root.
             writeFile(base + "/file", "mine");
             return base + "/file/data";
         },
         "cannot be created"},
    };
    for (const auto& c : cases) {
        testing_support::Harness h;
        const auto base = testing_support::tempFolder("prefs-folder");
        const std::string folder = c.make(base);
        EXPECT_FALSE(prefs::load(folder)) << c.name;
        EXPECT_EQ(linesWith("The data folder"), 1) << c.name;
        EXPECT_EQ(linesWith(c.why), 1) << c.name;
        EXPECT_TRUE(h.logged("without saving")) << c.name;
        EXPECT_FALSE(prefs::canSave()) << c.name;
        prefs::setInt("x", 1);
        EXPECT_FALSE(prefs::save()) << c.name;
        // The refused save queued nothing, so there is no failed write for flush() to report.
        EXPECT_TRUE(prefs::flush()) << c.name;
        // The single line comes from load(). Setting a value, the refused save and the flush add
        // none.
        EXPECT_EQ(eng::log::captured().size(), 1u) << c.name;
        // Just the first case creates base/data; for the others this is false and the check is
        // skipped.
        if (fs::is_regular_file(base + "/data")) {
            EXPECT_EQ(readFile(base + "/data"), "mine");
        }
        prefs::reset();
        eng::log::clearCaptured();
    }
}

TEST(PrefsDamage, AFolderThatIsNotWritableIsSaidAtLoad) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-readonly");
    ::chmod(dir.c_str(), 0555);
    prefs::reset();
    const int code = inChild(
        [&] {
            if (::access(dir.c_str(), X_OK) != 0) return kUnreachable;
            // There is no prefs.json here at all, so a load that fails does so because of the
            // folder's permissions.
            if (prefs::load(dir)) return 1;
            if (prefs::canSave() || prefs::save()) return 2;
            const char* line = "is not writable (Permission denied); running on defaults without saving";
            if (testing_support::countLogged(line) != 1) return 3;
            return 0;
        },
        true);
    ::chmod(dir.c_str(), 0755);
    if (code == kUnreachable) GTEST_SKIP() << "the test folder cannot be reached by the user nobody";
    EXPECT_EQ(code, 0);
}

// The folder's lock is held for the life of the store: a second game reads but never writes.
TEST(PrefsDamage, ASecondGameOnTheSameFolderSaysSoAndRunsWithoutSaving) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-second");
    ASSERT_TRUE(prefs::load(dir));
    prefs::setInt("coins", 7);
    ASSERT_TRUE(prefs::save());
    // Puts the 7 on disk before the fork, so the child has a finished file to load.
    ASSERT_TRUE(prefs::flush());
    const int code = inChild([&] {
        // The child starts with a copy of the parent's captured lines. Without clearing them, the
        // count of one below would include lines that aren't its own.
        eng::log::clearCaptured();
        if (prefs::load(dir)) return 1;
        // The load returned false, yet the values are readable: a second game loses saving, not
        // its settings.
        if (prefs::canSave() || prefs::getInt("coins") != 7) return 2;
        if (eng::log::captured().size() != 1) return 3;
        if (!eng::log::capturedContains("is in use by another ZUMI; running without saving")) return 4;
        prefs::setInt("coins", 0);
        if (prefs::save()) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(parsed(dir)["coins"], nlohmann::json({{"int", 7}}));
    // Once the first one lets go, the folder is free again.
    prefs::reset();
    // Turns success into exit code 0, so a child that loads and may save gives the expected 0.
    EXPECT_EQ(inChild([&] { return prefs::load(dir) && prefs::canSave() ? 0 : 1; }), 0);
}
