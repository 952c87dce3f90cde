// The preference store: kinds, the file format, members kept as they were, refusals at set, escaped log
// lines and the background writer.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/prefs.hpp"
#include "eng/script.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "engine/core/prefs_support.hpp"
#include "support/harness.hpp"

using namespace eng;
using prefs_test::parsed;
using prefs_test::readFile;
using prefs_test::writeFile;

TEST(Prefs, KindsRoundTripThroughTheFile) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-roundtrip");
    ASSERT_TRUE(prefs::load(dir));
    EXPECT_TRUE(prefs::canSave());
    prefs::setInt("__zumi_highscore", 42);
    prefs::setFloat("volume", 2.5f);
    // 1e-40 lies below the smallest normal float, about 1.18e-38, so it survives only if subnormal
    // values are written and read without being flushed to zero.
    prefs::setFloat("tiny", 1e-40f);
    prefs::setString("__CurrentBundleVersion", "2.0");
    ASSERT_TRUE(prefs::save());
    // save() hands the data to the background writer; flush() waits until it is on disk. Parsing
    // the file before that could find it missing or old.
    ASSERT_TRUE(prefs::flush());
    auto j = parsed(dir);
    EXPECT_EQ(j["__zumi_highscore"], nlohmann::json({{"int", 42}}));
    // 2.5 is exact in binary, so the float that was stored and the double in the JSON compare
    // equal.
    EXPECT_EQ(j["volume"], nlohmann::json({{"float", 2.5}}));
    EXPECT_EQ(j["__CurrentBundleVersion"], nlohmann::json({{"string", "2.0"}}));
    // Emptying the store first means that the values read below can come from nowhere but the
    // file.
    prefs::reset();
    ASSERT_TRUE(prefs::load(dir));
    EXPECT_EQ(prefs::getInt("__zumi_highscore"), 42);
    EXPECT_FLOAT_EQ(prefs::getFloat("volume"), 2.5f);
    // Compared exactly, because EXPECT_FLOAT_EQ would accept neighbouring values.
    EXPECT_EQ(prefs::getFloat("tiny"), 1e-40f);
    EXPECT_EQ(prefs::getString("__CurrentBundleVersion"), "2.0");
    // Another kind's read gives the default and leaves the value.
    EXPECT_EQ(prefs::getInt("volume", -1), -1);
    EXPECT_EQ(prefs::kindOf("volume"), prefs::Kind::Float);
    EXPECT_EQ(prefs::getString("missing", "d"), "d");
}

TEST(Prefs, AnyByteStringSurvivesASaveAndALoad) {
    struct Case {
        const char* name;
        std::string value;
        const char* member; // the shape it is written in
    };
    // The last six rows are not valid UTF-8 and can't be a JSON string, so they take the "bytes"
    // shape. For example ED A0 80 would decode to the surrogate U+D800 and F4 90 80 80 to
    // U+110000. The NUL row gives its length, as the literal would otherwise end after "a".
    const std::vector<Case> cases = {
        {"ascii", "plain", "string"},
        {"utf8", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae", "string"},
        {"empty", "", "string"},
        {"nul inside", std::string("a\0b", 3), "string"},
        {"latin-1", "caf\xe9", "bytes"},
        {"ff fe", "\xff\xfe", "bytes"},
        {"cut sequence", "ab\xc3", "bytes"},
        {"surrogate", "\xed\xa0\x80", "bytes"},
        {"overlong", "\xc0\xaf", "bytes"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "bytes"},
    };
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-bytes");
    ASSERT_TRUE(prefs::load(dir));
    // The case's name doubles as its key, so all the values live side by side in one file.
    for (const auto& c : cases)
        prefs::setString(c.name, c.value);
    ASSERT_TRUE(prefs::save());
    ASSERT_TRUE(prefs::flush());
    const auto j = parsed(dir);
    ASSERT_TRUE(j.is_object());
    prefs::reset();
    ASSERT_TRUE(prefs::load(dir));
    for (const auto& c : cases) {
        EXPECT_TRUE(j[c.name].contains(c.member)) << c.name << ": " << j[c.name].dump();
        // The default differs from every value in the table, so a stored empty string can be told
        // from a key that was lost.
        EXPECT_EQ(prefs::getString(c.name, "missing"), c.value) << c.name;
        EXPECT_EQ(prefs::kindOf(c.name), prefs::Kind::String) << c.name;
    }
}

TEST(Prefs, KeysThatAreNotUtf8AndFloatsThatAreNotFiniteAreRefusedAtSet) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-refuse");
    ASSERT_TRUE(prefs::load(dir));
    // Sets a good value first, to show that the refused NaN and infinity leave it alone rather
    // than clear it.
    prefs::setFloat("speed", 1.5f);
    prefs::setInt("bad\xff", 1);
    prefs::setString("caf\xe9", "x");
    prefs::setFloat("speed", std::nanf(""));
    prefs::setFloat("speed", INFINITY);
    EXPECT_EQ(testing_support::countLogged("a key must be UTF-8"), 2);
    EXPECT_EQ(testing_support::countLogged("is not finite"), 2);
    EXPECT_EQ(prefs::keys(), (std::vector<std::string>{"speed"}));
    EXPECT_FLOAT_EQ(prefs::getFloat("speed"), 1.5f);
    ASSERT_TRUE(prefs::save());
    ASSERT_TRUE(prefs::flush());
    // The whole file is compared, so a refused key or value that slipped into it would show up as
    // an extra or changed member.
    EXPECT_EQ(parsed(dir), nlohmann::json({{"speed", {{"float", 1.5}}}}));
}

// Everything the store cannot use stays in the file as it was, through any number of saves.
TEST(Prefs, MembersTheStoreCannotUseAreKeptAsTheyWereAndLoggedOnce) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-shapes");
    // Several numbers are valid JSON but don't fit the kind: 99999999999 is past a 32-bit int's
    // 2147483647, 1e39 is past a float's largest value of about 3.4e38, and 1.0 is not an integer
    // in JSON. "two" names two kinds at once.
    const std::string text =
        R"({"good": {"int": 3}, "bare": 5, "two": {"int": 1, "float": 2}, "kind": {"int": "x"},
        "big": {"int": 99999999999}, "huge": {"int": 18446744073709551615}, "fine": {"string": "ok"},
        "wide": {"float": 1e39}, "low": {"float": -1e39}, "whole": {"int": 1.0}, "hex": {"bytes": "zz"},
        "other": {"colour": "red"}, "list": [1, 2], "nothing": null, "replaced": {"int": 1.5}})";
    writeFile(dir + "/prefs.json", text);
    const auto original = nlohmann::json::parse(text);
    // False here means that some members were unusable. It doesn't stop saving, because those
    // members are carried along and nothing is lost by rewriting the file.
    EXPECT_FALSE(prefs::load(dir));
    EXPECT_TRUE(prefs::canSave());
    // The keys come back sorted, "fine" before "good", although the file has them the other way
    // round.
    EXPECT_EQ(prefs::keys(), (std::vector<std::string>{"fine", "good"}));
    // "replaced" is just as unusable but is left out, because a later step sets a value under its
    // key.
    const std::vector<std::string> odd = {"bare", "two",   "kind", "big",   "huge", "wide",
                                          "low",  "whole", "hex",  "other", "list", "nothing"};
    for (const auto& k : odd) {
        EXPECT_FALSE(prefs::hasKey(k)) << k;
        // The quotes make the search match a whole key, so "low" is not found inside another word.
        EXPECT_EQ(testing_support::countLogged("'" + k + "'"), 1) << k;
    }
    // An out-of-range float gives the caller's default, not infinity or the nearest float.
    EXPECT_EQ(prefs::getFloat("wide", -1.0f), -1.0f);
    prefs::setInt("replaced", 2); // a value set under the key takes the kept member's place
    prefs::setInt("good", 4);
    // The second round saves from a store that was itself loaded from the first round's file, so a
    // member that survives one save but not a reload would be caught.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(prefs::save());
        ASSERT_TRUE(prefs::flush());
        const auto j = parsed(dir);
        for (const auto& k : odd)
            EXPECT_EQ(j[k], original[k]) << k << " in save " << round;
        EXPECT_EQ(j["replaced"], nlohmann::json({{"int", 2}}));
        EXPECT_EQ(j["good"], nlohmann::json({{"int", 4}}));
        prefs::reset();
        // Still false after a reload, because the odd members are still in the file.
        EXPECT_FALSE(prefs::load(dir));
    }
    // Deleting works on a kept member too, even though hasKey() says that there is no such key.
    prefs::deleteKey("bare");
    ASSERT_TRUE(prefs::save());
    ASSERT_TRUE(prefs::flush());
    EXPECT_FALSE(parsed(dir).contains("bare"));
}

TEST(Prefs, KeysAndValuesInLogLinesAreEscaped) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-escape");
    // In a raw string the backslashes reach the JSON parser, which turns them into a real newline,
    // tab and control byte. Unescaped, the first key would start a forged line in the log.
    writeFile(dir + "/prefs.json", R"({"a\nError: forged": 5, "tab\tand\u0001": {"int": "x"}})");
    EXPECT_FALSE(prefs::load(dir));
    prefs::setInt("line\nbreak\xff", 1);
    // Two unusable members and one refused key give at least three lines. Without this check the
    // loop would also pass on an empty log.
    ASSERT_GE(eng::log::captured().size(), 3u);
    for (const auto& l : eng::log::captured()) {
        EXPECT_EQ(l.find('\n'), std::string::npos) << l;
        EXPECT_EQ(l.find('\x01'), std::string::npos) << l;
        EXPECT_EQ(l.find('\xff'), std::string::npos) << l;
    }
    EXPECT_TRUE(h.logged("'a\\nError: forged'"));
    EXPECT_TRUE(h.logged("'tab\\tand\\x01'"));
    EXPECT_TRUE(h.logged("'line\\nbreak\\xff'"));
}

TEST(Prefs, SaveBeforeLoadIsReportedAsFailure) {
    testing_support::Harness h;
    // Drops anything an earlier test loaded, since this test depends on a store that has not been
    // loaded.
    prefs::reset();
    EXPECT_FALSE(prefs::save());
    EXPECT_TRUE(h.logged("before it was loaded"));
}

// Saves go to the writer in order; each durable one leaves a trace line, and the last one always lands.
TEST(Prefs, BackgroundSavesAreWrittenInOrderAndTheLastOneAlwaysLands) {
    testing_support::Harness h;
    trace::keepInMemory(true);
    trace::clear();
    const auto dir = testing_support::tempFolder("prefs-background");
    ASSERT_TRUE(prefs::load(dir));
    // Saves are numbered from 1 and generations from 0, so save 40 carries generation 39. The last
    // two expectations rely on that.
    for (int gen = 0; gen < 40; ++gen) {
        for (int k = 0; k < 50; ++k)
            prefs::setInt("key" + std::to_string(k), gen);
        ASSERT_TRUE(prefs::save());
    }
    ASSERT_TRUE(prefs::flush());
    trace::keepInMemory(false);
    // Holds the save numbers found in the trace. The test doesn't ask for all 40: a save overtaken
    // by a newer one may have no line, as long as the last one does.
    std::vector<int> numbers;
    for (const auto& l : trace::lines()) {
        const auto at = l.find(" prefs saved ");
        if (at == std::string::npos) continue;
        EXPECT_NE(l.find("prefs.json"), std::string::npos) << l;
        // Skips the six characters of "(save "; stoi then stops at the first character that isn't
        // a digit.
        numbers.push_back(std::stoi(l.substr(l.rfind("(save ") + 6)));
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // Sorted and without equal neighbours together mean strictly increasing, so no save was
    // written twice or out of order.
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_EQ(numbers.back(), 40);
    EXPECT_EQ(parsed(dir)["key49"], nlohmann::json({{"int", 39}}));
}

TEST(Prefs, EngineShutdownWaitsForTheLastWrite) {
    const auto dir = testing_support::tempFolder("prefs-shutdown");
    {
        // The harness ends with this inner block. There is no flush() on purpose: its teardown is
        // all that stands between the save and the read below, so it has to wait for the writer.
        testing_support::Harness h;
        ASSERT_TRUE(prefs::load(dir));
        for (int k = 0; k < 200; ++k)
            prefs::setString("key" + std::to_string(k), std::string(100, 'q'));
        ASSERT_TRUE(prefs::save());
    }
    EXPECT_EQ(parsed(dir)["key199"], nlohmann::json({{"string", std::string(100, 'q')}}));
}

TEST(Prefs, AFailedBackgroundWriteIsReportedAndTheOldFileStays) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-fail");
    ASSERT_TRUE(prefs::load(dir));
    prefs::setInt("a", 1);
    ASSERT_TRUE(prefs::save());
    ASSERT_TRUE(prefs::flush());
    // Takes the folder away from under the loaded store, so that the next write has nowhere to go.
    std::filesystem::remove_all(dir);
    prefs::setInt("a", 2);
    // Succeeds because it just hands the data over. The failure happens in the background and
    // comes out at the next flush().
    EXPECT_TRUE(prefs::save());
    EXPECT_FALSE(prefs::flush());
    EXPECT_EQ(testing_support::countLogged("Cannot save the preference store"), 1);
    EXPECT_TRUE(prefs::flush()); // reported once
}

TEST(Prefs, TemporaryFilesLeftByAKilledSaveAreRemovedAtLoad) {
    testing_support::Harness h;
    const auto dir = testing_support::tempFolder("prefs-stale");
    // One leftover has a suffix and one has none; both must go, while the unrelated other.json
    // must stay.
    writeFile(dir + "/prefs.json.tmp.abc123", "{\"half");
    writeFile(dir + "/prefs.json.tmp", "{\"old build");
    writeFile(dir + "/other.json", "{}");
    ASSERT_TRUE(prefs::load(dir));
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.tmp.abc123"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/other.json"));
}

// Every way a run ends saves the store, values written without a save included.
namespace {
// Writes a value without saving when the application quits, as a game's quit handlers do.
class WritesOnQuit : public Behaviour {
  public:
    void OnApplicationQuit() override { prefs::setString("written.at.quit", "yes"); }
};

struct QuitPath {
    const char* name;
    std::function<long long()> run; // ends a run; returns the frames it ran
};
} // namespace

TEST(Prefs, EveryWayARunEndsWritesTheStore) {
    // Each row ends the run differently: by its frame limit, by app::quit() from a hook, or by a
    // script's quit command.
    const std::vector<QuitPath> paths = {
        {"frame-limit", [] { return run(20); }},
        {"app-quit",
         [] {
             const int hook = addHook(Hook::Platform, [] {
                 if (time::frameCount() >= 5) app::quit();
             });
             const long long frames = run(1000);
             // The hook has to go before the next row runs, or it would call app::quit() there as
             // well and hide whether the script ended the run.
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
        prefs::setInt("NewHighScore", 1); // never saved by hand
        GameObject::Create("quitter")->AddComponent<WritesOnQuit>();
        // For the two quitting rows this proves that the quit ended the run, since reaching the
        // limit would return 1000. The first row stops at 20.
        EXPECT_LT(path.run(), 1000) << path.name;
        ASSERT_TRUE(prefs::flush()) << path.name;
        const std::string text = readFile(dir + "/prefs.json");
        ASSERT_FALSE(text.empty()) << path.name << ": no prefs.json after the run";
        auto j = nlohmann::json::parse(text);
        EXPECT_EQ(j["NewHighScore"], nlohmann::json({{"int", 1}})) << path.name;
        // This value is set during the quit callback, so the store must be saved after the
        // callbacks have run. A save made before them would miss it.
        EXPECT_EQ(j["written.at.quit"], nlohmann::json({{"string", "yes"}})) << path.name;
        prefs::reset();
    }
}

TEST(Prefs, ARunWithoutALoadedStoreWritesNothingAndSaysNothing) {
    testing_support::Harness h;
    prefs::reset();
    run(3);
    // Saving an unloaded store logs a complaint, so the save at the end of a run has to be left
    // out when no game loaded the store.
    EXPECT_FALSE(h.logged("The preference store was saved before it was loaded"));
}
