// The script runner: parses the script language and feeds it to input at the start of frames.
#include "eng/script.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/time.hpp"

namespace eng::script {

namespace {

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool number(const std::string& s, float& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool wholeNumber(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

// Parses one line into `c`; returns "" or what is wrong.
std::string parseLine(const std::vector<std::string>& w, Command& c, bool& seenTimed) {
    const std::string& op = w[0];
    auto need = [&](std::size_t n) { return w.size() == n; };
    if (op == "set") {
        if (w.size() < 4) return "set needs KEY int|float|string VALUE";
        if (seenTimed) return "set must come before the first wait or input";
        c.op = Op::Set;
        c.text = w[1];
        c.kind = w[2];
        std::string v = w[3];
        for (std::size_t i = 4; i < w.size(); ++i) v += " " + w[i];
        c.value = v;
        float f;
        int n;
        if (c.kind == "int") {
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return "set int needs a whole number";
        } else if (c.kind == "float") {
            if (!number(v, f)) return "set float needs a number";
        } else if (c.kind != "string") {
            return "set takes int, float or string, not '" + c.kind + "'";
        }
        return "";
    }
    seenTimed = true;
    if (op == "wait") {
        if (!need(2)) return "wait needs N frames or Ss seconds";
        std::string a = w[1];
        if (!a.empty() && a.back() == 's') {
            float s;
            if (!number(a.substr(0, a.size() - 1), s) || s < 0) return "wait needs a non-negative number of seconds";
            c.op = Op::WaitSeconds;
            c.x = s;
            return "";
        }
        if (!wholeNumber(a, c.frames)) return "wait needs a whole number of frames";
        c.op = Op::WaitFrames;
        return "";
    }
    if (op == "touch") {
        if (!need(4)) return "touch needs down|move|up X Y";
        if (w[1] == "down") c.op = Op::TouchDown;
        else if (w[1] == "move") c.op = Op::TouchMove;
        else if (w[1] == "up") c.op = Op::TouchUp;
        else return "touch takes down, move or up, not '" + w[1] + "'";
        if (!number(w[2], c.x) || !number(w[3], c.y)) return "touch needs pixel numbers X Y";
        return "";
    }
    if (op == "tilt") {
        if (!need(4) || !number(w[1], c.x) || !number(w[2], c.y) || !number(w[3], c.z)) return "tilt needs X Y Z";
        c.op = Op::Tilt;
        return "";
    }
    if (op == "key") {
        if (!need(2)) return "key needs a NAME";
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

struct Runner {
    std::vector<Command> commands;
    std::size_t next = 0;
    std::int64_t resumeFrame = 0;   // run again at this frame
    double resumeTime = -1.0;
    std::function<void(const std::string&)> screenshot;
    int hook = 0;
};
std::unique_ptr<Runner>& R() {
    static std::unique_ptr<Runner> r;
    return r;
}

glm::vec2 pixel(const Command& c) { return {c.x, static_cast<float>(input::screenHeight()) - c.y}; }

void step() {
    Runner& r = *R();
    const std::int64_t frame = time::frameCount();
    if (frame < r.resumeFrame) return;
    if (r.resumeTime >= 0.0 && time::realtimeSinceStartup() + 1e-6 < r.resumeTime) return;
    r.resumeTime = -1.0;
    while (r.next < r.commands.size()) {
        const Command& c = r.commands[r.next++];
        switch (c.op) {
        case Op::Set: break;
        case Op::WaitFrames: r.resumeFrame = frame + c.frames; return;
        case Op::WaitSeconds: r.resumeTime = time::realtimeSinceStartup() + c.x; return;
        case Op::TouchDown: input::touchDown(0, pixel(c)); input::mouseMove(pixel(c)); input::mouseButton(0, true); break;
        case Op::TouchMove: input::touchMove(0, pixel(c)); input::mouseMove(pixel(c)); break;
        case Op::TouchUp: input::touchUp(0, pixel(c)); input::mouseMove(pixel(c)); input::mouseButton(0, false); break;
        case Op::Tilt: input::setAcceleration({c.x, c.y, c.z}); break;
        case Op::Key: input::pressKey(input::keyFromName(c.text)); break;
        case Op::Screenshot:
            if (r.screenshot) r.screenshot(c.text);
            else log::error("Script line " + std::to_string(c.line) + ": screenshot needs a window; skipped");
            break;
        case Op::Quit: app::quit(); return;
        }
    }
}

} // namespace

Parsed parse(std::string_view text) {
    Parsed p;
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    bool seenTimed = false;
    while (std::getline(in, line)) {
        ++n;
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

Parsed parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Parsed p;
        p.error = "cannot read " + path;
        return p;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str());
}

void applySettings(const std::vector<Command>& commands) {
    for (const auto& c : commands) {
        if (c.op != Op::Set) continue;
        if (c.kind == "int") prefs::setInt(c.text, std::stoi(c.value));
        else if (c.kind == "float") prefs::setFloat(c.text, std::stof(c.value));
        else prefs::setString(c.text, c.value);
    }
}

void start(std::vector<Command> commands, std::function<void(const std::string&)> screenshot) {
    if (R() && R()->hook) removeHook(R()->hook);
    R() = std::make_unique<Runner>();
    R()->commands = std::move(commands);
    R()->screenshot = std::move(screenshot);
    R()->resumeFrame = time::frameCount() + 1;
    R()->hook = addHook(Hook::Platform, step, -100);
}

bool finished() { return !R() || R()->next >= R()->commands.size(); }

void stop() {
    if (R() && R()->hook) removeHook(R()->hook);
    R().reset();
}

} // namespace eng::script
