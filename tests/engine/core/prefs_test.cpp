// The preference store: kinds, the file format, atomic saves and damaged files.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/prefs.hpp"
#include "eng/script.hpp"
#include "eng/time.hpp"
#include "eng/random.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST(Prefs, KindsRoundTripThroughTheFile) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-roundtrip");
    ASSERT_TRUE(prefs::load(dir));
    prefs::setInt("__zumi_highscore", 42);
    prefs::setFloat("volume", 2.5f);
    prefs::setString("__CurrentBundleVersion", "2.0");
    ASSERT_TRUE(prefs::save());
    auto j = nlohmann::json::parse(readFile(dir + "/prefs.json"));
    EXPECT_EQ(j["__zumi_highscore"], nlohmann::json({{"int", 42}}));
    EXPECT_EQ(j["volume"], nlohmann::json({{"float", 2.5}}));
    EXPECT_EQ(j["__CurrentBundleVersion"], nlohmann::json({{"string", "2.0"}}));
    prefs::reset();
    ASSERT_TRUE(prefs::load(dir));
    EXPECT_EQ(prefs::getInt("__zumi_highscore"), 42);
    EXPECT_FLOAT_EQ(prefs::getFloat("volume"), 2.5f);
    EXPECT_EQ(prefs::getString("__CurrentBundleVersion"), "2.0");
    // Another kind's read gives the default and leaves the value.
    EXPECT_EQ(prefs::getInt("volume", -1), -1);
    EXPECT_EQ(prefs::kindOf("volume"), prefs::Kind::Float);
    EXPECT_EQ(prefs::getString("missing", "d"), "d");
}

TEST(Prefs, DamagedFilesAreKeptAsideAndTheStoreStartsFromDefaults) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"truncated", R"({"a": {"int": 1}, "b": {"flo)"},
        {"garbage", std::string("\x01\xff\xfe not json", 13)},
        {"not an object", R"([1, 2, 3])"},
        {"empty", ""},
    };
    for (const auto& [name, text] : cases) {
        testing_support::Harness h;
        const auto dir = testing_support::tempFolder(std::string("prefs-bad-") + name);
        writeFile(dir + "/prefs.json", text);
        EXPECT_FALSE(prefs::load(dir)) << name;
        EXPECT_TRUE(prefs::keys().empty()) << name;
        EXPECT_EQ(readFile(dir + "/prefs.json.bad"), text) << name;
        EXPECT_TRUE(h.logged("prefs.json.bad")) << name;
        prefs::setInt("x", 1);
        EXPECT_TRUE(prefs::save()) << name;
        prefs::reset();
    }
}

TEST(Prefs, MembersOfTheWrongShapeAreSkippedAndTheRestKept) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-shapes");
    writeFile(dir + "/prefs.json",
              R"({"good": {"int": 3}, "bare": 5, "two": {"int": 1, "float": 2}, "kind": {"int": "x"},
                  "big": {"int": 99999999999}, "fine": {"string": "ok"}})");
    EXPECT_FALSE(prefs::load(dir));
    EXPECT_EQ(prefs::keys(), (std::vector<std::string>{"fine", "good"}));
    EXPECT_TRUE(h.logged("'bare'"));
    EXPECT_TRUE(h.logged("'big'"));
}

TEST(Prefs, SaveBeforeLoadIsReportedAsFailure) {
    testing_support::Harness h;
    prefs::reset();
    EXPECT_FALSE(prefs::save());
    EXPECT_TRUE(h.logged("before it was loaded"));
}

// A writer killed at random moments must leave either the old or the new file, always parseable.
namespace {
// Writes a value without saving when the application quits, as a game's quit handlers do.
class WritesOnQuit : public Behaviour {
  public:
    void OnApplicationQuit() override { prefs::setString("written.at.quit", "yes"); }
};

struct QuitPath {
    const char* name;
    std::function<long long()> run;   // ends a run; returns the frames it ran
};
} // namespace

TEST(Prefs, EveryWayARunEndsWritesTheStore) {
    const std::vector<QuitPath> paths = {
        {"frame-limit", [] { return run(20); }},
        {"app-quit",
         [] {
             const int hook = addHook(Hook::Platform, [] {
                 if (time::frameCount() >= 5) app::quit();
             });
             const long long frames = run(1000);
             removeHook(hook);
             return frames;
         }},
        {"script-quit",
         [] {
             auto p = script::parse("wait 3\nquit\n");
             EXPECT_TRUE(p.ok) << p.error;
             script::start(std::move(p.commands));
             return run(1000);
         }},
    };
    for (const auto& path : paths) {
        testing_support::Harness h;
        const auto dir = testing_support::tempFolder(std::string("prefs-at-quit-") + path.name);
        ASSERT_TRUE(prefs::load(dir));
        prefs::setInt("NewHighScore", 1);   // never saved by hand
        GameObject::Create("quitter")->AddComponent<WritesOnQuit>();
        EXPECT_LT(path.run(), 1000) << path.name;
        const std::string text = readFile(dir + "/prefs.json");
        ASSERT_FALSE(text.empty()) << path.name << ": no prefs.json after the run";
        auto j = nlohmann::json::parse(text);
        EXPECT_EQ(j["NewHighScore"], nlohmann::json({{"int", 1}})) << path.name;
        EXPECT_EQ(j["written.at.quit"], nlohmann::json({{"string", "yes"}})) << path.name;
        prefs::reset();
    }
}

TEST(Prefs, ARunWithoutALoadedStoreWritesNothingAndSaysNothing) {
    testing_support::Harness h;
    prefs::reset();
    run(3);
    EXPECT_FALSE(h.logged("The preference store was saved before it was loaded"));
}

TEST(Prefs, SaveKilledAtRandomMomentsNeverLeavesABrokenFile) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-kill");
    eng::random::seed(7);
    for (int round = 0; round < 50; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            prefs::reset();
            prefs::load(dir);
            for (int gen = 0;; ++gen) {
                for (int k = 0; k < 300; ++k) prefs::setString("key" + std::to_string(k), std::string(40, 'a' + gen % 26));
                prefs::setInt("generation", gen);
                prefs::save();
            }
        }
        usleep(static_cast<useconds_t>(200 + eng::random::range(0, 20000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string text = readFile(dir + "/prefs.json");
        if (text.empty()) continue;   // killed before the first rename
        auto j = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "round " << round;
        ASSERT_TRUE(j.contains("generation")) << "round " << round;
    }
}
