// The command line: sane screens, numbers read without exceptions, screenshots within the run, and a
// fuzz over generated command lines (a fixed seed) where nothing throws and every refusal names its word.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/Options.hpp"

namespace {

// A command line in the form main receives it: the program's name first, writable words, and a
// null pointer at the end that argc does not count.
struct Argv {
    std::vector<std::string> words;
    std::vector<char*> ptrs;
    explicit Argv(std::vector<std::string> w) : words(std::move(w)) {
        // The name goes in before the pointers are taken. Inserting later would move the strings,
        // and the pointers in ptrs would no longer lead to them.
        words.insert(words.begin(), "zumi");
        for (auto& s : words)
            ptrs.push_back(s.data());
        ptrs.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(words.size()); }
};

// The words live only until this returns, so the options and the error text must not point into
// them.
std::optional<Options> parse(std::vector<std::string> words, std::string& error) {
    Argv a(std::move(words));
    return parseOptions(a.argc(), a.ptrs.data(), error);
}

} // namespace

TEST(Options, ScreensOutsideTheSaneRangesAreRefused) {
    struct Case {
        const char* screen;
        const char* error;
    };
    // The densities cover the limits of a float: 1e39 is too large for one, 1e-50 too small, and
    // both must end as a range error. Not-a-number counts as a malformed word instead. Where size
    // and density are both out of range, as in the case with density 1, the size is reported. A
    // width with too many digits for an integer is malformed, not out of range.
    const std::vector<Case> cases = {
        {"100x100@inf", "--screen density must be 50..2000 dpi, not '100x100@inf'"},
        {"100x100@1e-38", "--screen density must be 50..2000 dpi, not '100x100@1e-38'"},
        {"100x100@1e-50", "--screen density must be 50..2000 dpi, not '100x100@1e-50'"},
        {"100x100@1e39", "--screen density must be 50..2000 dpi, not '100x100@1e39'"},
        {"100x100@49.9", "--screen density must be 50..2000 dpi"},
        {"100x100@2001", "--screen density must be 50..2000 dpi"},
        {"100x100@nan", "--screen needs WxH@DPI (like 1080x1920@420), not '100x100@nan'"},
        {"2147483647x2147483647@1",
         "--screen width and height must be 16..16384 pixels, not '2147483647x2147483647@1'"},
        {"16385x100@420", "--screen width and height must be 16..16384 pixels"},
        {"100x15@420", "--screen width and height must be 16..16384 pixels"},
        {"99999999999999999999x100@420", "--screen needs WxH@DPI"},
        {"100x100", "--screen needs WxH@DPI"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse({"--headless", "--screen", c.screen}, error)) << c.screen;
        // The table may give just a part of the message, so this searches for it instead of
        // comparing the whole.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.screen << " -> " << error;
    }
}

TEST(Options, ScreensWithinTheRangesAreTaken) {
    std::string error;
    // Both ends of each range are allowed: 16 and 16384 pixels here, 50 dpi here and 2000 below.
    auto o = parse({"--screen", "16x16384@50"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 16);
    EXPECT_EQ(o->height, 16384);
    EXPECT_EQ(o->dpi, 50.0f);
    o = parse({"--screen", "1080x1920@2000"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dpi, 2000.0f);
}

// Frames count from 1, so with --frames 10 a screenshot at 10 is the last one possible and 11 is
// refused.
TEST(Options, AScreenshotAfterTheLastFrameIsRefused) {
    std::string error;
    EXPECT_FALSE(parse({"--frames", "10", "--screenshot", "11:late.png"}, error));
    EXPECT_EQ(error, "--screenshot 11:late.png comes after the last frame (--frames 10)");
    // Either order of the options.
    EXPECT_FALSE(parse({"--screenshot", "20:b.png", "--frames", "5"}, error));
    EXPECT_EQ(error, "--screenshot 20:b.png comes after the last frame (--frames 5)");
    auto o = parse({"--frames", "10", "--screenshot", "10:last.png"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->screenshots.size(), 1u);
    // Without --frames there is no last frame to compare with, so a very large number is accepted.
    EXPECT_TRUE(parse({"--screenshot", "100000:any.png"}, error)) << "no --frames: the run is open-ended";
}

TEST(Options, ASceneOpensOnlyInTheDevelopmentEnvironment) {
    struct Case {
        std::vector<std::string> words;
        const char* error; // "" when the line is taken
    };
    const std::vector<Case> cases = {
        {{"--scene", "DiagnosticsTest"},
         "--scene DiagnosticsTest needs --dev: development scenes open only in the development environment"},
        {{"--headless", "--scene", "PauseToggleTest", "--frames", "5"},
         "--scene PauseToggleTest needs --dev"},
        {{"--dev", "--scene"}, "--scene needs a value"},
        {{"--dev", "--scene", ""}, "--scene needs the name of a development scene, not ''"},
        {{"--dev", "--scene", "DiagnosticsTest"}, ""},
        {{"--scene", "DiagnosticsTest", "--headless", "--dev"}, ""}, // either order
    };
    for (const auto& c : cases) {
        std::string error, line;
        for (const auto& w : c.words)
            line += " " + w;
        const auto o = parse(c.words, error);
        // An empty expected text marks a line that must be accepted. Both such cases name the same
        // scene, which is why one expectation below serves them.
        if (*c.error) {
            EXPECT_FALSE(o) << line;
            EXPECT_NE(error.find(c.error), std::string::npos) << line << " -> " << error;
        } else {
            ASSERT_TRUE(o) << line << " -> " << error;
            EXPECT_EQ(o->scene, "DiagnosticsTest") << line;
            EXPECT_TRUE(o->dev) << line;
        }
    }
    std::string error;
    auto o = parse({"--dev"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "") << "no --scene: the game as it starts";
}

TEST(Options, TheSceneMustBeADevelopmentScene) {
    // The refusal lists these names in the order given here, which the full message below depends
    // on.
    const std::vector<std::string> development = {"PauseToggleTest", "DiagnosticsTest"};
    std::string error;
    auto o = parse({"--dev", "--scene", "DiagnosticsTest"}, error);
    ASSERT_TRUE(o) << error;
    // The parser checks only that --dev is there and that the name is not empty. Whether the scene
    // exists is a separate step, with the list handed in by the caller.
    EXPECT_EQ(checkDevelopmentScene(*o, development), "");
    o->scene = "Main"; // a scene of the table, but one the game itself loads
    EXPECT_EQ(checkDevelopmentScene(*o, development),
              "--scene: there is no development scene 'Main' (there are: PauseToggleTest, DiagnosticsTest)");
    o->scene = "diagnosticstest"; // names are exact
    EXPECT_NE(checkDevelopmentScene(*o, development).find("'diagnosticstest'"), std::string::npos);
    EXPECT_EQ(checkDevelopmentScene(*o, {}),
              "--scene: there is no development scene 'diagnosticstest' (there "
              "are: none)");
    o->scene.clear();
    EXPECT_EQ(checkDevelopmentScene(*o, {}), "") << "without --scene there is nothing to check";
}

namespace {

// Real options stand beside an unknown one and an empty word, so that refusals come up often.
const std::vector<std::string> kOptions = {
    "--headless", "--dev",      "--help",   "--frames",     "--seed",       "--data", "--log", "--script",
    "--trace",    "--platform", "--screen", "--screenshot", "--frobnicate", "-h",     "",      "--scene"};
// Each value suits some option or just misses: numbers too large for 64 bits, sizes at and beyond
// the limits, and frame:file pairs lacking one half. They are paired with options at random, so a
// platform name may follow --frames.
const std::vector<std::string> kValues = {
    "0",
    "1",
    "-1",
    "10",
    "600",
    "1e-40",
    "1e39",
    "inf",
    "nan",
    "18446744073709551616",
    "9223372036854775807",
    "1080x1920@420",
    "100x100@inf",
    "100x100@1e-38",
    "2147483647x2147483647@1",
    "16x16@50",
    "16384x16384@2000",
    "15x15@50",
    "x@",
    "1x",
    "@",
    "5:a.png",
    "0:a.png",
    "-1:a.png",
    "5:",
    ":a.png",
    "99999999999999999999:a.png",
    "desktop",
    "android",
    "ios",
    "dir",
    "DiagnosticsTest",
    "",
};

struct Gen {
    // The fixed seed repeats the same lines on every run with one standard library. Another
    // library may turn the same random numbers into other picks.
    std::mt19937 rng{20260102u};
    // Gives 0 to n - 1. n must be at least 1, since n - 1 would wrap round to the largest size for
    // 0.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    std::string value() {
        // Three times in four a value comes from the table. Otherwise it is 0 to 23 characters
        // from an alphabet of digits and the signs that sizes, densities and screenshots use.
        if (pick(4)) return kValues[pick(kValues.size())];
        std::string s;
        const std::string alphabet = "0123456789x@:.e-+";
        for (std::size_t i = 0, n = pick(24); i < n; ++i)
            s += alphabet[pick(alphabet.size())];
        return s;
    }
    std::vector<std::string> words() {
        std::vector<std::string> w;
        // Up to six options, each followed by a value four times in five whether or not it takes
        // one, so missing and stray values both occur.
        for (std::size_t i = 0, n = pick(7); i < n; ++i) {
            w.push_back(kOptions[pick(kOptions.size())]);
            if (pick(5)) w.push_back(value());
        }
        return w;
    }
};

} // namespace

TEST(OptionsFuzz, GeneratedCommandLinesNeverThrowAndRefusalsNameTheirWord) {
    Gen g;
    int refused = 0, accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        const auto words = g.words();
        std::string line;
        for (const auto& w : words)
            line += " '" + w + "'";
        std::string error;
        std::optional<Options> o;
        // The assignment stands inside the check, so an exception is reported with the line that
        // caused it.
        ASSERT_NO_THROW(o = parse(words, error)) << line;
        if (!o) {
            ++refused;
            // It is enough that one word of the line occurs in the message. An empty word cannot
            // be searched for, as it is found in any text, so its quoted form is looked for.
            bool named = false;
            for (const auto& w : words)
                named = named || error.find(w.empty() ? "''" : w) != std::string::npos;
            EXPECT_TRUE(named) << line << " -> " << error;
            continue;
        }
        ++accepted;
        // From here on, what was accepted must keep the limits whatever the line said. Lines
        // without --screen are included, so the defaults are tested too.
        EXPECT_TRUE(o->width >= kMinScreenPixels && o->width <= kMaxScreenPixels) << line;
        EXPECT_TRUE(o->height >= kMinScreenPixels && o->height <= kMaxScreenPixels) << line;
        EXPECT_TRUE(std::isfinite(o->dpi) && o->dpi >= kMinDpi && o->dpi <= kMaxDpi) << line;
        // -1 is the lowest value allowed, and a negative count means an open-ended run, so the
        // screenshots are compared with the last frame only from 0 up.
        EXPECT_GE(o->frames, -1) << line;
        EXPECT_TRUE(o->scene.empty() || o->dev) << line << ": a scene without --dev";
        for (const auto& s : o->screenshots) {
            EXPECT_GE(s.frame, 1) << line;
            if (o->frames >= 0) {
                EXPECT_LE(s.frame, o->frames) << line;
            }
        }
    }
    // Both results must be frequent in the 4000 rounds. Otherwise a change that refuses or accepts
    // nearly everything would leave half of the checks without work.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}
