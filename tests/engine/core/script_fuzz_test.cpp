// The script parser over generated scripts (a fixed seed): nothing escapes as an exception, every refusal
// names the first bad line, and whatever is accepted is within the ranges the runner relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "eng/prefs.hpp"
#include "eng/script.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Values on and around the limits, such as 16 and 16.0001 for tilt or 32768 and 32769 for touches,
// with exponents too large or too small for a float and malformed text.
const std::vector<std::string> kNumbers = {
    "0",
    "1",
    "-1",
    "42",
    "540",
    "1e-40",
    "1e-45",
    "1.1754942e-38",
    "1e-46",
    "1e-50",
    "1e39",
    "-1e39",
    "3.4e38",
    "3.4028236e38",
    "1e12",
    "inf",
    "-inf",
    "nan",
    "0x10",
    "+1",
    "1.5",
    "2147483647",
    "2147483648",
    "-2147483649",
    "99999999999999999999999",
    "1e",
    "--1",
    ".",
    "-0",
    "16",
    "16.0001",
    "32768",
    "32769",
    "-16384",
    "-16385",
    "86400",
};
// The order matters: Gen::line takes its touch action from indices 7 to 9, which are down, move
// and up. A word inserted before them would quietly change what that case generates.
const std::vector<std::string> kWords = {
    "set", "wait",  "touch",  "tilt",   "key",   "screenshot", "quit", "down", "move",    "up",
    "int", "float", "string", "Escape", "Space", "shot.png",   "#",    "k",    "sideways"};

struct Gen {
    // The seed fixes the engine's sequence, but the standard leaves the distribution's algorithm
    // open, so another standard library may generate different scripts.
    std::mt19937 rng{20260101u};
    // Needs n of at least 1. With 0 the unsigned n - 1 wraps around to the largest value, and the
    // index returned would be out of bounds.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    std::string number() {
        if (pick(4) == 0) { // random digits and signs
            std::string s;
            const std::string alphabet = "0123456789.e-+x";
            for (std::size_t i = 0, n = 1 + pick(30); i < n; ++i)
                s += alphabet[pick(alphabet.size())];
            return s;
        }
        return kNumbers[pick(kNumbers.size())];
    }
    std::string token() { return pick(2) ? number() : kWords[pick(kWords.size())]; }
    std::string line() {
        static const std::vector<std::string> good = {
            "wait 3",      "wait 0.5s", "touch down 10 20", "touch up 540 1920", "tilt 0 0 -1", "key Escape",
            "# a comment", "",          "screenshot a.png"};
        // Four of the twelve outcomes give a well-formed line, five give a known command or raw
        // bytes, and the remaining three fall to default. The share of good lines lets some whole
        // scripts be accepted, since a single bad line refuses a script.
        switch (pick(12)) {
        case 8:
        case 9:
        case 10:
        case 11:
            return good[pick(good.size())];
        case 0:
            return "set k " + std::string(pick(2) ? "float " : "int ") + number();
        case 1:
            return "wait " + number() + (pick(2) ? "s" : "");
        case 2:
            return "touch " + kWords[7 + pick(3)] + " " + number() + " " + number();
        case 3:
            return "tilt " + number() + " " + number() + " " + number();
        case 4: { // random bytes
            std::string s;
            for (std::size_t i = 0, n = pick(40); i < n; ++i) {
                const char b = static_cast<char>(pick(256));
                s += b == '\n' ? ' ' : b; // one line stays one line
            }
            return s;
        }
        // One to five unrelated tokens, which mixes commands with wrong arguments, missing ones
        // and too many.
        default: {
            std::string s;
            for (std::size_t i = 0, n = 1 + pick(5); i < n; ++i)
                s += (i ? " " : "") + token();
            return s;
        }
        }
    }
};

std::string join(const std::vector<std::string>& lines, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += lines[i] + "\n";
    return s;
}

// NaN and the infinities fail whatever the bounds are.
bool within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// What the runner relies on for an accepted command.
void expectSane(const script::Command& c) {
    switch (c.op) {
    case script::Op::TouchDown:
    case script::Op::TouchMove:
    case script::Op::TouchUp:
        EXPECT_TRUE(within(c.x, script::kMinTouchPixel, script::kMaxTouchPixel) &&
                    within(c.y, script::kMinTouchPixel, script::kMaxTouchPixel));
        break;
    case script::Op::Tilt:
        EXPECT_TRUE(within(c.x, -script::kMaxTilt, script::kMaxTilt) &&
                    within(c.y, -script::kMaxTilt, script::kMaxTilt) &&
                    within(c.z, -script::kMaxTilt, script::kMaxTilt));
        break;
    case script::Op::WaitSeconds:
        EXPECT_TRUE(within(c.x, 0.0f, script::kMaxWaitSeconds));
        break;
    case script::Op::WaitFrames:
        EXPECT_GE(c.frames, 0);
        break;
    case script::Op::Set:
        // The int and string kinds are not checked here; a float could still hold a NaN or an
        // infinity, so it is.
        if (c.kind == "float") {
            EXPECT_TRUE(std::isfinite(c.floatValue));
        }
        break;
    default:
        break;
    }
}

} // namespace

TEST(ScriptFuzz, GeneratedScriptsNeverThrowAndRefusalsNameTheFirstBadLine) {
    testing_support::Harness h;
    Gen g;
    int refused = 0, accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> lines;
        for (std::size_t i = 0, n = 1 + g.pick(6); i < n; ++i)
            lines.push_back(g.line());
        script::Parsed p;
        ASSERT_NO_THROW(p = script::parse(join(lines, lines.size()))) << join(lines, lines.size());
        if (p.ok) {
            ++accepted;
            for (const auto& c : p.commands)
                expectSane(c);
            // Empties the store so that each accepted script is applied on its own, without values
            // from earlier rounds.
            prefs::reset();
            ASSERT_NO_THROW(script::applySettings(p.commands)) << join(lines, lines.size());
            continue;
        }
        ++refused;
        // "line N: ...", with the lines before N accepted and line N the first refused.
        ASSERT_EQ(p.error.rfind("line ", 0), 0u) << p.error;
        const std::size_t n = std::stoul(p.error.substr(5));
        ASSERT_GE(n, 1u);
        ASSERT_LE(n, lines.size()) << p.error;
        EXPECT_TRUE(script::parse(join(lines, n - 1)).ok) << join(lines, n);
        EXPECT_EQ(script::parse(join(lines, n)).error, p.error);
    }
    prefs::reset();
    // The generator reaches both sides.
    EXPECT_GT(accepted, 300);
    // Both floors keep the test from passing emptily: if a change to the generator made nearly all
    // of the 3000 scripts fall on one side, the checks of the other would hardly run.
    EXPECT_GT(refused, 100);
}
