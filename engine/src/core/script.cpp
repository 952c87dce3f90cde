// The script runner: parses the script language and feeds it to input at the start of frames.
#include "eng/script.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/time.hpp"

namespace eng::script {

namespace {

// Turns script text into commands and plays them back as input. parse() checks the whole text
// before anything runs, and the first bad line discards every command. Settings take a separate
// path: applySettings() writes them to prefs, and the runner passes over them. start() stores the
// commands in a Runner and hooks step() into the frame, where it runs commands until a wait, a
// quit or the end. The Runner behind R() holds the position and the current wait between frames.
std::string fmtNumber(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Lets the callers word a number that is too large differently from text that is no number.
enum class Read { Ok, Malformed, OutOfRange };

// A finite float, the whole text; subnormals are their value, and what does not fit a float is out of range.
Read readFloat(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    float v = 0.0f;
    auto r = std::from_chars(b, e, v);
    // The end pointer must match as well: "1e99" is out of range, while "1e99x" is malformed.
    if (r.ec == std::errc::result_out_of_range && r.ptr == e) return Read::OutOfRange;
    // from_chars accepts "inf" and "nan", so finiteness is tested separately. `out` keeps its old
    // value on any failure.
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return Read::Malformed;
    out = v;
    return Read::Ok;
}

// The whole text must be used: "12.5" stops at the point and is malformed.
Read readInt(const std::string& s, int& out) {
    const char* e = s.data() + s.size();
    int v = 0;
    auto r = std::from_chars(s.data(), e, v);
    if (r.ec == std::errc::result_out_of_range && r.ptr == e) return Read::OutOfRange;
    if (r.ec != std::errc() || r.ptr != e) return Read::Malformed;
    out = v;
    return Read::Ok;
}

// "" when `s` is a number within lo..hi (stored in `out`), else what is wrong, for `what`.
std::string numberIn(const std::string& s, float lo, float hi, float& out, const std::string& what) {
    float v = 0.0f;
    const Read r = readFloat(s, v);
    if (r == Read::Malformed) return what + " needs a number, not '" + s + "'";
    // Both bounds are allowed values.
    if (r == Read::OutOfRange || v < lo || v > hi)
        return what + " must be within " + fmtNumber(lo) + ".." + fmtNumber(hi) + ", not '" + s + "'";
    out = v;
    return "";
}

// Needs at least four words, which parseLine has checked.
std::string setLine(const std::vector<std::string>& w, Command& c) {
    c.op = Op::Set;
    c.text = w[1];
    c.kind = w[2];
    // Joins the rest with single spaces, so a string value "a   b" becomes "a b". For int and
    // float a second word makes the value malformed.
    std::string v = w[3];
    for (std::size_t i = 4; i < w.size(); ++i)
        v += " " + w[i];
    c.value = v;
    if (c.kind == "int") {
        const Read r = readInt(v, c.intValue);
        if (r == Read::OutOfRange)
            return "set int needs a whole number within -2147483648..2147483647, not '" + v + "'";
        if (r != Read::Ok) return "set int needs a whole number, not '" + v + "'";
    } else if (c.kind == "float") {
        const Read r = readFloat(v, c.floatValue);
        if (r == Read::OutOfRange)
            return "set float needs a number within the float range (+-3.4e38), not '" + v + "'";
        if (r != Read::Ok) return "set float needs a finite number, not '" + v + "'";
    } else if (c.kind != "string") {
        return "set takes int, float or string, not '" + c.kind + "'";
    }
    return "";
}

// Parses one line into `c`; returns "" or what is wrong.
std::string parseLine(const std::vector<std::string>& w, Command& c, bool& seenTimed) {
    // parse() skips lines without words, so w[0] exists.
    const std::string& op = w[0];
    auto need = [&](std::size_t n) { return w.size() == n; };
    if (op == "set") {
        if (w.size() < 4) return "set needs KEY int|float|string VALUE";
        // Settings are applied ahead of playback, not in step(), so one placed after an input
        // could not take effect at that point. Any other command, even screenshot or quit, closes
        // the settings part.
        if (seenTimed) return "set must come before the first wait or input";
        return setLine(w, c);
    }
    seenTimed = true;
    if (op == "wait") {
        if (!need(2)) return "wait needs N frames or Ss seconds";
        std::string a = w[1];
        // The suffix picks the unit: "2.5s" waits 2.5 seconds, "30" waits 30 frames. A lone "s"
        // leaves empty text, which numberIn rejects.
        if (!a.empty() && a.back() == 's') {
            c.op = Op::WaitSeconds;
            return numberIn(a.substr(0, a.size() - 1), 0.0f, kMaxWaitSeconds, c.x, "wait (seconds)");
        }
        const Read r = readInt(a, c.frames);
        if (r == Read::Malformed) return "wait needs a whole number of frames or Ss seconds, not '" + a + "'";
        if (r == Read::OutOfRange || c.frames < 0) return "wait needs 0..2147483647 frames, not '" + a + "'";
        c.op = Op::WaitFrames;
        return "";
    }
    if (op == "touch") {
        if (!need(4)) return "touch needs down|move|up X Y";
        if (w[1] == "down")
            c.op = Op::TouchDown;
        else if (w[1] == "move")
            c.op = Op::TouchMove;
        else if (w[1] == "up")
            c.op = Op::TouchUp;
        else
            return "touch takes down, move or up, not '" + w[1] + "'";
        std::string err = numberIn(w[2], kMinTouchPixel, kMaxTouchPixel, c.x, "touch X");
        // Y is read only when X was good, so the message names the first bad coordinate.
        return err.empty() ? numberIn(w[3], kMinTouchPixel, kMaxTouchPixel, c.y, "touch Y") : err;
    }
    if (op == "tilt") {
        if (!need(4)) return "tilt needs X Y Z";
        c.op = Op::Tilt;
        std::string err = numberIn(w[1], -kMaxTilt, kMaxTilt, c.x, "tilt X");
        if (err.empty()) err = numberIn(w[2], -kMaxTilt, kMaxTilt, c.y, "tilt Y");
        return err.empty() ? numberIn(w[3], -kMaxTilt, kMaxTilt, c.z, "tilt Z") : err;
    }
    if (op == "key") {
        if (!need(2)) return "key needs a NAME";
        // Unknown names stop the script here, so step() can look the name up again without a
        // check.
        if (input::keyFromName(w[1]) == input::Key::None) return "unknown key '" + w[1] + "'";
        c.op = Op::Key;
        c.text = w[1];
        return "";
    }
    if (op == "screenshot") {
        if (!need(2)) return "screenshot needs a FILE";
        c.op = Op::Screenshot;
        c.text = w[1];
        return "";
    }
    if (op == "quit") {
        if (!need(1)) return "quit takes nothing";
        c.op = Op::Quit;
        return "";
    }
    return "unknown command '" + op + "'";
}

// Playback state of one script. `next` is the first command not yet taken.
struct Runner {
    std::vector<Command> commands;
    std::size_t next = 0;
    std::int64_t resumeFrame = 0; // run again at this frame
    // Negative means no wait in seconds is running.
    double resumeTime = -1.0;
    std::function<void(const std::string&)> screenshot;
    // 0 means no hook is registered.
    int hook = 0;
};
// Null when no script has been started or after stop(); step() relies on it being set.
std::unique_ptr<Runner>& R() {
    static std::unique_ptr<Runner> r;
    return r;
}

// Script pixels (origin top left) to input pixels (origin bottom left), held within one screen size of
// the screen's edges, so a drag far off the screen stays a drag off its edge.
glm::vec2 pixel(const Command& c) {
    // At least 1, so a screen without a size still gives a usable clamp range.
    const float w = static_cast<float>(std::max(1, input::screenWidth()));
    const float h = static_cast<float>(std::max(1, input::screenHeight()));
    // Clamped before the flip, so the warning speaks in script coordinates. On a 100 by 200
    // screen, (350, 50) is held at (200, 50) and returned as (200, 150).
    const glm::vec2 p{std::clamp(c.x, -w, 2.0f * w), std::clamp(c.y, -h, 2.0f * h)};
    if (p.x != c.x || p.y != c.y)
        log::warning("Script line " + std::to_string(c.line) + ": touch (" + fmtNumber(c.x) + ", " +
                     fmtNumber(c.y) + ") is far off the screen; held at (" + fmtNumber(p.x) + ", " +
                     fmtNumber(p.y) + ")");
    return {p.x, h - p.y};
}

// Finger 0 and the mouse at the command's pixel; `button` presses or lets go of the left button.
template <class F> void touch(const Command& c, F&& finger, std::optional<bool> button) {
    const glm::vec2 p = pixel(c);
    finger(p);
    input::mouseMove(p);
    if (button) input::mouseButton(0, *button);
}

// Runs once both waits are over, then takes commands in a row, so inputs without a wait between
// them fall in the same frame.
void step() {
    Runner& r = *R();
    const std::int64_t frame = time::frameCount();
    if (frame < r.resumeFrame) return;
    // The small tolerance keeps rounding from costing an extra frame when the wait is due.
    if (r.resumeTime >= 0.0 && time::realtimeSinceStartup() + 1e-6 < r.resumeTime) return;
    r.resumeTime = -1.0;
    while (r.next < r.commands.size()) {
        // Advanced before the command runs, so a wait is not taken again on resuming.
        const Command& c = r.commands[r.next++];
        switch (c.op) {
        case Op::Set:
            break;
        case Op::WaitFrames:
            // "wait 3" at frame 10 resumes at frame 13. Even "wait 0" returns here, so the
            // following command waits for the next call.
            r.resumeFrame = frame + c.frames;
            return;
        case Op::WaitSeconds:
            r.resumeTime = time::realtimeSinceStartup() + c.x;
            return;
        case Op::TouchDown:
            touch(
                c, [](glm::vec2 p) { input::touchDown(0, p); }, true);
            break;
        case Op::TouchMove:
            touch(
                c, [](glm::vec2 p) { input::touchMove(0, p); }, std::nullopt);
            break;
        case Op::TouchUp:
            touch(
                c, [](glm::vec2 p) { input::touchUp(0, p); }, false);
            break;
        case Op::Tilt:
            input::setAcceleration({c.x, c.y, c.z});
            break;
        case Op::Key:
            input::pressKey(input::keyFromName(c.text));
            break;
        case Op::Screenshot:
            if (r.screenshot)
                r.screenshot(c.text);
            else
                log::error("Script line " + std::to_string(c.line) + ": screenshot needs a window; skipped");
            break;
        case Op::Quit:
            app::quit();
            // Commands after quit stay untaken, so finished() remains false and
            // pendingScreenshotLine() can still report one of them.
            return;
        }
    }
}

} // namespace

// Returns either every command with `ok` set, or an error and no commands.
Parsed parse(std::string_view text) {
    Parsed p;
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    bool seenTimed = false;
    while (std::getline(in, line)) {
        ++n;
        // A hash starts a comment anywhere, even inside a string value. Lines are counted before
        // this, so blank and comment lines keep error numbers true to the text.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto w = words(line);
        if (w.empty()) continue;
        Command c;
        c.line = n;
        std::string err = parseLine(w, c, seenTimed);
        if (!err.empty()) {
            p.error = "line " + std::to_string(n) + ": " + err;
            p.commands.clear();
            return p;
        }
        p.commands.push_back(std::move(c));
    }
    p.ok = true;
    return p;
}

namespace {
// The whole file, or "" and `why` set.
std::string readScript(const std::string& path, std::string& why) {
    // The error_code form reports a failed lookup through `ec` instead of throwing.
    std::error_code ec;
    const auto st = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(st)) {
        why = ec ? ec.message() : "no such file";
        return {};
    }
    if (std::filesystem::is_directory(st)) {
        why = "it is a folder, not a file";
        return {};
    }
    // Cleared so that a non-zero value afterwards does not come from an earlier call.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = errno ? std::strerror(errno) : "it cannot be opened";
        return {};
    }
    std::string text;
    char buf[65536];
    // The last, short read fails but still delivers bytes, hence the gcount test: 70000 bytes
    // arrive as 65536 and then 4464.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        // Tested after each block, so an oversized input is held for at most one block beyond the
        // limit.
        if (text.size() > kMaxScriptBytes) {
            why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
            return {};
        }
    }
    if (in.bad()) why = errno ? std::strerror(errno) : "a read failed";
    return text;
}
} // namespace

Parsed parseFile(const std::string& path) {
    std::string why;
    std::string text = readScript(path, why);
    // `why` decides, not the text: an empty file is a valid script without commands, and a failed
    // read may return part of the text.
    if (!why.empty()) {
        Parsed p;
        p.error = "cannot read " + path + ": " + why;
        return p;
    }
    return parse(text);
}

// 0 means there is none, since lines count from 1.
int firstScreenshotLine(const std::vector<Command>& commands) {
    for (const auto& c : commands)
        if (c.op == Op::Screenshot) return c.line;
    return 0;
}

// Goes in script order, so a later line for the same key and kind is written last.
void applySettings(const std::vector<Command>& commands) {
    for (const auto& c : commands) {
        if (c.op != Op::Set) continue;
        if (c.kind == "int")
            prefs::setInt(c.text, c.intValue);
        else if (c.kind == "float")
            prefs::setFloat(c.text, c.floatValue);
        else
            prefs::setString(c.text, c.value);
    }
}

void start(std::vector<Command> commands, std::function<void(const std::string&)> screenshot) {
    // Without this, replacing a running script would leave two hooks, and step() would be called
    // through both.
    if (R() && R()->hook) removeHook(R()->hook);
    R() = std::make_unique<Runner>();
    R()->commands = std::move(commands);
    R()->screenshot = std::move(screenshot);
    // Nothing plays before the frame count has moved on from the one at which start() was called.
    R()->resumeFrame = time::frameCount() + 1;
    R()->hook = addHook(Hook::Platform, step, -100);
}

// Counts commands taken, not waits served: a script ending in a wait is finished as soon as that
// wait begins.
bool finished() { return !R() || R()->next >= R()->commands.size(); }

int pendingScreenshotLine() {
    if (!R()) return 0;
    for (std::size_t i = R()->next; i < R()->commands.size(); ++i)
        if (R()->commands[i].op == Op::Screenshot) return R()->commands[i].line;
    return 0;
}

// The hook goes before the Runner, because step() dereferences it.
void stop() {
    if (R() && R()->hook) removeHook(R()->hook);
    R().reset();
}

} // namespace eng::script
