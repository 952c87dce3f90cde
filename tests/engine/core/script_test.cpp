// The script language: numbers read without exceptions and within their ranges, refusals naming the line,
// files that are not scripts, stored values written as parsed, and touches held near the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/script.hpp"
#include "support/harness.hpp"

using namespace eng;

TEST(Script, BadOrOutOfRangeNumbersAreRefusedNamingTheLine) {
    struct Case {
        const char* line;
        // Matched as a part of the message, so a case may give just its beginning.
        const char* error; // what the message says after "line 2: "
    };
    // The number 1e-50 is not zero but lies below the smallest float, and is refused rather than
    // rounded to 0. Likewise 1e39 is too large for a float, yet for waits and touches the message
    // names the command's own range.
    const std::vector<Case> cases = {
        {"set k float 1e39", "set float needs a number within the float range"},
        {"set k float -3.5e38", "set float needs a number within the float range"},
        {"set k float 1e-50", "set float needs a number within the float range"},
        {"set k float inf", "set float needs a finite number"},
        {"set k float nan", "set float needs a finite number"},
        {"set k float 0x10", "set float needs a finite number"},
        {"set k int 2147483648", "set int needs a whole number within -2147483648..2147483647"},
        {"set k int 99999999999999999999999", "set int needs a whole number within"},
        {"set k int 1.5", "set int needs a whole number, not '1.5'"},
        {"wait 99999999999", "wait needs 0..2147483647 frames"},
        {"wait -1", "wait needs 0..2147483647 frames"},
        {"wait 1e39s", "wait (seconds) must be within 0..86400"},
        {"wait 100000s", "wait (seconds) must be within 0..86400"},
        {"wait infs", "wait (seconds) needs a number"},
        {"touch down 3.4e38 10", "touch X must be within -16384..32768"},
        {"touch move 1e12 10", "touch X must be within -16384..32768"},
        {"touch up 10 -20000", "touch Y must be within -16384..32768"},
        {"touch down 1e39 10", "touch X must be within"},
        {"touch down nan 10", "touch X needs a number"},
        {"tilt 0 17 0", "tilt Y must be within -16..16"},
        {"tilt 0 0 -1e30", "tilt Z must be within -16..16"},
    };
    for (const auto& c : cases) {
        // The bad line is line 2 (set lines come first, the rest after a first line of its own kind).
        const std::string first = std::string(c.line).rfind("set", 0) == 0 ? "set a int 1\n" : "wait 1\n";
        script::Parsed p;
        // The line after the bad one is valid, so a parser that carried on and reported its last
        // state would be noticed.
        ASSERT_NO_THROW(p = script::parse(first + c.line + "\nquit\n")) << c.line;
        EXPECT_FALSE(p.ok) << c.line;
        EXPECT_EQ(p.error.rfind("line 2: ", 0), 0u) << c.line << " -> " << p.error;
        EXPECT_NE(p.error.find(c.error), std::string::npos) << c.line << " -> " << p.error;
        EXPECT_TRUE(p.commands.empty());
    }
}

TEST(Script, NumbersInRangeAreTakenAsTheirValueSubnormalsIncluded) {
    const auto p = script::parse(
        "set a float 1e-40\nset b float 1e-45\nset c float 1.1754942e-38\nset d float -3.4028235e38\n"
        "set e int -2147483648\nwait 3\nwait 1.5s\ntouch down -16384 32768\ntilt -16 0 16\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.commands.size(), 9u);
    // Compared exactly, not nearly: the parser must arrive at the same float as the compiler does
    // for the literal. A subnormal flushed to zero would fail here.
    EXPECT_EQ(p.commands[0].floatValue, 1e-40f);
    EXPECT_EQ(p.commands[1].floatValue, 1e-45f);
    EXPECT_EQ(p.commands[2].floatValue, 1.1754942e-38f);
    EXPECT_EQ(p.commands[3].floatValue, -3.4028235e38f);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // spelled as a plain negated int literal.
    EXPECT_EQ(p.commands[4].intValue, -2147483647 - 1);
    EXPECT_EQ(p.commands[5].frames, 3);
    // The trailing s picks the seconds form, whose value is kept in x; the plain form above fills
    // frames.
    EXPECT_FLOAT_EQ(p.commands[6].x, 1.5f);
    // The limits themselves are allowed: both ends of the touch range and of the tilt range are
    // taken unchanged.
    EXPECT_EQ(p.commands[7].x, -16384.0f);
    EXPECT_EQ(p.commands[7].y, 32768.0f);
    EXPECT_EQ(p.commands[8].z, 16.0f);
}

TEST(Script, StoredValuesAreWrittenAsParsedWithoutThrowing) {
    testing_support::Harness h;
    prefs::reset();
    // A string value runs to the end of its line, so the space inside it is kept.
    const auto p = script::parse("set tiny float 1e-40\nset big int 2147483647\nset name string two words\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_NO_THROW(script::applySettings(p.commands));
    EXPECT_EQ(prefs::getFloat("tiny"), 1e-40f);
    EXPECT_EQ(prefs::getInt("big"), 2147483647);
    EXPECT_EQ(prefs::getString("name"), "two words");
    prefs::reset();
}

TEST(Script, FilesThatAreNoScriptsAreRefusedWithTheReason) {
    const auto dir = testing_support::tempFolder("script-files");
    struct Case {
        std::string path;
        const char* reason;
    };
    const std::string big = dir + "/big.script";
    {
        std::ofstream out(big, std::ios::binary);
        const std::string line(1023, '#');
        // Each line is 1023 characters and a newline, 1024 bytes. The <= writes one line more than
        // fits: for 16 MiB that is 16385 lines, 1024 bytes over the limit. All are comment lines,
        // so size is the reason for the refusal. The enclosing block closes the stream, so the
        // file is complete before it is parsed.
        for (std::size_t i = 0; i <= script::kMaxScriptBytes / 1024; ++i)
            out << line << '\n';
    }
    const std::vector<Case> cases = {
        {dir, "it is a folder, not a file"},
        {dir + "/missing.script", "No such file or directory"},
        {big, "it is larger than 16 MiB"},
    };
    for (const auto& c : cases) {
        const auto p = script::parseFile(c.path);
        EXPECT_FALSE(p.ok) << c.path;
        // The whole message is compared, path included, so the reasons must match word for word.
        EXPECT_EQ(p.error, "cannot read " + c.path + ": " + c.reason);
    }
}

TEST(Script, FileIsReadWhole) {
    const auto dir = testing_support::tempFolder("script-file-ok");
    // The stream is a temporary, closed at the end of this statement, so all the text is on disk
    // before the file is read.
    std::ofstream(dir + "/ok.script") << "# a run\nwait 2\ntouch down 10 20\nscreenshot a.png\nquit\n";
    const auto p = script::parseFile(dir + "/ok.script");
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.commands.size(), 4u);
    EXPECT_EQ(script::firstScreenshotLine(p.commands), 4);
}

TEST(Script, TouchesFarOffTheScreenAreHeldWithinOneScreenOfItsEdges) {
    testing_support::Harness h(EngineConfig{.screenWidth = 100, .screenHeight = 200});
    // There is no touch up, so the finger is still down when the position is read after three
    // frames.
    const auto p = script::parse("touch down 10 20\nwait 1\ntouch move 32768 -16384\nwait 1\n");
    ASSERT_TRUE(p.ok) << p.error;
    script::start(p.commands);
    h.frames(3);
    ASSERT_EQ(input::touchCount(), 1);
    // x held at 2 x 100, y (top-left origin) held at -200, which is 200 - (-200) from the bottom.
    EXPECT_EQ(input::getTouch(0).position, glm::vec2(200.0f, 400.0f));
    // Logged exactly once, although the touch stays at the held position in the frames that
    // follow.
    EXPECT_EQ(testing_support::countLogged(
                  "Script line 3: touch (32768, -16384) is far off the screen; held at (200, -200)"),
              1);
}

TEST(Script, AScreenshotNotReachedIsPending) {
    testing_support::Harness h;
    const auto p = script::parse("wait 1\nwait 50\nscreenshot late.png\n");
    ASSERT_TRUE(p.ok) << p.error;
    script::start(p.commands);
    // The answer is a line of the script, available as soon as it starts and before any frame has
    // run.
    EXPECT_EQ(script::pendingScreenshotLine(), 3);
    h.frames(3);
    // Three frames do not get past the wait of 50, so the screenshot is still to come.
    EXPECT_EQ(script::pendingScreenshotLine(), 3);
    // Starting an empty script replaces the running one, and 0 then means that no screenshot is
    // pending.
    script::start({});
    EXPECT_EQ(script::pendingScreenshotLine(), 0);
}
