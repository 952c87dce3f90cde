// Option parsing: every option is checked, and an unknown or malformed one is an error.
#include "Options.hpp"

#include <charconv>
#include <cstring>

namespace {
template <class T> bool toNumber(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool parseScreen(const std::string& v, Options& o) {
    auto x = v.find('x'), at = v.find('@');
    if (x == std::string::npos || at == std::string::npos || at < x) return false;
    return toNumber(v.substr(0, x), o.width) && toNumber(v.substr(x + 1, at - x - 1), o.height) &&
           toNumber(v.substr(at + 1), o.dpi) && o.width > 0 && o.height > 0 && o.dpi > 0;
}
} // namespace

const char* usage() {
    return "usage: zumi [--headless] [--frames N] [--seed N] [--data DIR] [--log FILE] [--script FILE]\n"
           "            [--trace FILE] [--screen WxH@DPI] [--screenshot FRAME:FILE] [--dev]\n"
           "            [--platform desktop|android] [--help]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, o.frames) || o.frames < 0) { error = "--frames needs a whole number, not '" + v + "'"; return std::nullopt; }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!toNumber(v, o.seed)) { error = "--seed needs a whole number, not '" + v + "'"; return std::nullopt; }
            o.seedGiven = true;
        } else if (a == "--data") { if (!value(o.data)) return std::nullopt; }
        else if (a == "--log") { if (!value(o.log)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--trace") { if (!value(o.trace)) return std::nullopt; }
        else if (a == "--platform") {
            if (!value(o.platform)) return std::nullopt;
            if (o.platform != "desktop" && o.platform != "android") { error = "--platform takes desktop or android"; return std::nullopt; }
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseScreen(v, o)) { error = "--screen needs WxH@DPI (like 1080x1920@420), not '" + v + "'"; return std::nullopt; }
            o.screenGiven = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            auto colon = v.find(':');
            Options::Shot s{};
            if (colon == std::string::npos || !toNumber(v.substr(0, colon), s.frame) || s.frame < 1 || colon + 1 >= v.size()) {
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
    return o;
}
