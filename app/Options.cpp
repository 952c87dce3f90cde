// Option parsing: every option is checked, and an unknown or malformed one is an error.
#include "Options.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {
template <class T> bool toNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12a" is refused, as are "" and " 12". A number too large
    // for T fails through ec, and an unsigned T takes no minus sign.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// "" or what is wrong with WxH@DPI.
std::string parseScreen(const std::string& v, Options& o) {
    const std::string form = "--screen needs WxH@DPI (like 1080x1920@420), not '" + v + "'";
    auto x = v.find('x'), at = v.find('@');
    if (x == std::string::npos || at == std::string::npos || at < x) return form;
    // Read wider than the int they end up in, so 99999999999 gets the message about the pixel
    // range and not the one about the form.
    long long w = 0, h = 0;
    float dpi = 0.0f;
    // For "1080x1920@420" x is 4 and at is 9: the width is the 4 characters from 0, the height the
    // 9 - 4 - 1 = 4 characters from 5, and the density all from 10 on.
    const bool sized = toNumber(v.substr(0, x), w) && toNumber(v.substr(x + 1, at - x - 1), h);
    const std::string d = v.substr(at + 1);
    auto r = std::from_chars(d.data(), d.data() + d.size(), dpi);
    // A density too large for a float, like 1e999, is still well formed and is refused further
    // down with the range message. An empty one fails here, with an error that is neither of these
    // two.
    const bool dense =
        r.ptr == d.data() + d.size() && (r.ec == std::errc() || r.ec == std::errc::result_out_of_range);
    // "nan" reads as a valid float, so it is turned away by hand; "inf" goes on to the range
    // check.
    if (!sized || !dense || (r.ec == std::errc() && std::isnan(dpi))) return form;
    if (w < kMinScreenPixels || w > kMaxScreenPixels || h < kMinScreenPixels || h > kMaxScreenPixels)
        return "--screen width and height must be " + std::to_string(kMinScreenPixels) + ".." +
               std::to_string(kMaxScreenPixels) + " pixels, not '" + v + "'";
    if (r.ec != std::errc() || !(dpi >= kMinDpi && dpi <= kMaxDpi))
        return "--screen density must be " + std::to_string(static_cast<int>(kMinDpi)) + ".." +
               std::to_string(static_cast<int>(kMaxDpi)) + " dpi, not '" + v + "'";
    // The options change only after every check has passed, and the range check makes the
    // narrowing to int lossless.
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    o.dpi = dpi;
    return "";
}

// "" or the first --screenshot that the run would never reach.
std::string shotsWithinFrames(const Options& o) {
    // A negative count means no limit was given, so any frame may still be reached.
    if (o.frames < 0) return "";
    for (const auto& s : o.screenshots)
        if (s.frame > o.frames)
            return "--screenshot " + std::to_string(s.frame) + ":" + s.file +
                   " comes after the last frame (--frames " + std::to_string(o.frames) + ")";
    // The last frame itself is allowed: with --frames 100 a shot at 100 passes and one at 101 is
    // refused.
    return "";
}
} // namespace

bool isPlatform(const std::string& name) {
    for (const char* p : kPlatforms)
        if (name == p) return true;
    return false;
}

const char* usage() {
    return "usage: zumi [--headless] [--frames N] [--seed N] [--data DIR] [--log FILE] [--script FILE]\n"
           "            [--trace FILE] [--screen WxH@DPI] [--screenshot FRAME:FILE] [--dev]\n"
           "            [--scene NAME] [--platform editor|ios|android] [--help]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it again as an option. Where an option is repeated the last value stands, except
        // for --screenshot, which adds up.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--dev")
            o.dev = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Below zero is refused because -1 is the stored mark for no limit; 0 is accepted.
            if (!toNumber(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, o.seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            // Kept apart from the value, since 0 is a seed a user may ask for; main picks its own
            // seed only when this is false.
            o.seedGiven = true;
        } else if (a == "--data") {
            if (!value(o.data)) return std::nullopt;
        } else if (a == "--log") {
            if (!value(o.log)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--platform") {
            if (!value(o.platform)) return std::nullopt;
            if (!isPlatform(o.platform)) {
                error = "--platform takes editor, ios or android, not '" + o.platform + "'";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
            // An empty name is how the options say that no scene was asked for, so passing one
            // would otherwise be ignored without a word.
            if (o.scene.empty()) {
                error = "--scene needs the name of a development scene, not ''";
                return std::nullopt;
            }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (error = parseScreen(v, o); !error.empty()) return std::nullopt;
            // In a window main hands the size and density to the engine only when this is set; a
            // headless run uses them, or their defaults, in any case.
            o.screenGiven = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            // The first colon splits, so the file name may hold more of them: "120:a:b.png" is
            // frame 120 and file "a:b.png".
            auto colon = v.find(':');
            Options::Shot s{};
            if (colon == std::string::npos || !toNumber(v.substr(0, colon), s.frame) || s.frame < 1 ||
                colon + 1 >= v.size()) {
                error = "--screenshot needs FRAME:FILE (like 120:shot.png), not '" + v + "'";
                return std::nullopt;
            }
            s.file = v.substr(colon + 1);
            o.screenshots.push_back(s);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checks that involve two options wait until all are read, so their order on the command line
    // does not matter.
    if (error = shotsWithinFrames(o); !error.empty()) return std::nullopt;
    if (!o.scene.empty() && !o.dev) {
        error = "--scene " + o.scene +
                " needs --dev: development scenes open only in the development environment";
        return std::nullopt;
    }
    return o;
}

std::string checkDevelopmentScene(const Options& o, const std::vector<std::string>& developmentScenes) {
    if (o.scene.empty()) return "";
    // Collected during the search so that a miss can list the names that would have worked. The
    // scene table is filled only after the engine is set up, which is why parseOptions() does not
    // do this check.
    std::string names;
    for (const std::string& s : developmentScenes) {
        if (s == o.scene) return "";
        names += (names.empty() ? "" : ", ") + s;
    }
    return "--scene: there is no development scene '" + o.scene +
           "' (there are: " + (names.empty() ? "none" : names) + ")";
}
