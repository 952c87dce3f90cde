// The game's script commands and the runner that interleaves them with the engine's lines.
#include "AppScript.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"

namespace app_script {
namespace {

// The first word of a line and the rest, trimmed.
void split(const std::string& line, std::string& word, std::string& rest) {
    std::istringstream in(line);
    in >> word;
    // On a blank line the first read already fails, so this one leaves the caller's empty string
    // as it is and both results stay "".
    std::getline(in, rest);
    const auto from = rest.find_first_not_of(" \t\r");
    const auto to = rest.find_last_not_of(" \t\r");
    // The trim set includes \r, so in a file with CRLF line ends "dump out.txt\r" still yields
    // "out.txt". A rest made only of blanks has no first character to keep and becomes "".
    rest = from == std::string::npos ? "" : rest.substr(from, to - from + 1);
}

bool gameCommand(const std::string& word, Kind& kind) {
    if (word == "press")
        kind = Kind::Press;
    else if (word == "dump")
        kind = Kind::Dump;
    else if (word == "state")
        kind = Kind::State;
    else
        return false;
    return true;
}

// The engine's lines of one run, kept at their line numbers (the others blank).
struct Block {
    std::vector<std::string> lines;
    bool any = false;
};

bool flush(Block& b, Parsed& p) {
    // A run of only blank lines and # comments makes no step.
    if (!b.any) return true;
    std::string text;
    for (const std::string& l : b.lines)
        text += l + "\n";
    eng::script::Parsed e = eng::script::parse(text);
    if (!e.ok) {
        p.error = e.error;
        return false;
    }
    // The waits that end the run of lines are the runner's: the engine's script counts itself finished
    // once it has begun its last wait, and what comes next must wait for that wait to end.
    std::vector<Step> waits;
    // Only the tail is peeled off; a wait with another engine command after it stays in the Engine
    // step. The tail is read backwards, so each wait goes in at the front to keep the script's
    // order.
    while (!e.commands.empty() && (e.commands.back().op == eng::script::Op::WaitFrames ||
                                   e.commands.back().op == eng::script::Op::WaitSeconds)) {
        // This refers into the vector, so its values must be copied into the step before
        // pop_back() destroys it.
        const eng::script::Command& c = e.commands.back();
        Step w{c.op == eng::script::Op::WaitFrames ? Kind::WaitFrames : Kind::WaitSeconds, c.line, ""};
        w.frames = c.frames;
        w.seconds = c.x;
        waits.insert(waits.begin(), w);
        e.commands.pop_back();
    }
    if (!e.commands.empty()) p.steps.push_back({Kind::Engine, 0, "", 0, 0.0f, std::move(e.commands)});
    p.steps.insert(p.steps.end(), waits.begin(), waits.end());
    // The entries are emptied but not removed: their number must stay equal to the lines read so
    // far, or the next run would be parsed under line numbers that are too low.
    for (std::string& l : b.lines)
        l.clear();
    b.any = false;
    return true;
}

struct Runner {
    std::vector<Step> steps;
    std::size_t next = 0;
    bool engineRunning = false;
    std::string scriptName;
    std::function<void(const std::string&)> screenshot;
    int hook = 0;
    std::string failure;
    long long waitUntilFrame = -1;
    double waitUntilTime = -1.0;
};

Runner& R() {
    static Runner r;
    return r;
}

void fail(const Step& s, const std::string& why) {
    Runner& r = R();
    r.failure = "script " + r.scriptName + " line " + std::to_string(s.line) + ": " + why;
    eng::log::error(r.failure);
    // Moving past the last step keeps the hook from running anything more in frames that still
    // come before the quit takes effect.
    r.next = r.steps.size();
    eng::app::quit();
}

// Whether a wait of the runner or the engine's lines still hold the script.
bool waiting(Runner& r) {
    if (r.engineRunning && !eng::script::finished()) return true;
    r.engineRunning = false;
    if (r.waitUntilFrame >= 0 && eng::time::frameCount() < r.waitUntilFrame) return true;
    // The small tolerance lets a clock that is a rounding error short of the deadline count as
    // having reached it, instead of costing one more frame.
    if (r.waitUntilTime >= 0.0 && eng::time::realtimeSinceStartup() + 1e-6 < r.waitUntilTime) return true;
    r.waitUntilFrame = -1;
    r.waitUntilTime = -1.0;
    return false;
}

void step() {
    Runner& r = R();
    // Game commands in a row run within one frame; the loop leaves only for a wait, for engine
    // lines or for a failure.
    while (r.next < r.steps.size()) {
        if (waiting(r)) return;
        // The index moves on before the step runs, so pendingScreenshotLine() must look at a
        // started Engine step through engineRunning and not through the list.
        const Step& s = r.steps[r.next++];
        switch (s.kind) {
        case Kind::Engine:
            eng::script::start(s.commands, r.screenshot);
            r.engineRunning = true;
            return;
        case Kind::WaitFrames:
            // A wait of 3 begun in frame 10 holds until frame 13. The check at the top of the loop
            // then returns at once, while a wait of 0 lets the next step run in the same frame.
            r.waitUntilFrame = eng::time::frameCount() + s.frames;
            continue;
        case Kind::WaitSeconds:
            r.waitUntilTime = eng::time::realtimeSinceStartup() + s.seconds;
            continue;
        default:
            break;
        }
        std::string why = s.kind == Kind::Press  ? Press(s.arg)
                          : s.kind == Kind::Dump ? Dump(s.arg)
                                                 : State(s.arg);
        if (!why.empty()) return fail(s, why);
    }
}

} // namespace

Parsed parse(const std::string& text) {
    Parsed p;
    Block block;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Every line gets its blank entry first; a game command leaves it blank, so the engine's
        // parser never sees the command but still counts its line.
        block.lines.emplace_back();
        std::string word, rest;
        split(line, word, rest);
        Kind kind = Kind::Engine;
        if (!gameCommand(word, kind)) {
            block.lines.back() = line;
            block.any = block.any || (!word.empty() && word[0] != '#');
            continue;
        }
        if (rest.empty()) {
            p.error = "line " + std::to_string(number) + ": " + word + " needs " +
                      (kind == Kind::Press ? "a NAME" : "a FILE");
            return p;
        }
        // The engine lines gathered so far must become steps before this command does, or it would
        // run ahead of them.
        if (!flush(block, p)) return p;
        p.steps.push_back({kind, number, rest});
    }
    if (!flush(block, p)) return p;
    p.ok = true;
    return p;
}

Parsed parseFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // The engine's reader says why (missing, a folder, unreadable).
        eng::script::Parsed e = eng::script::parseFile(path);
        Parsed p;
        p.error = e.error.empty() ? "cannot read " + path : e.error;
        return p;
    }
    if (std::filesystem::file_size(path, ec) > eng::script::kMaxScriptBytes || ec) {
        Parsed p;
        p.error = "cannot read " + path + ": it is larger than " +
                  std::to_string(eng::script::kMaxScriptBytes >> 20) + " MiB";
        return p;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Copying through rdbuf() does not touch the flags of the file stream, so this catches an open
    // that failed. An empty file passes and parses to a script without steps.
    if (!file && !file.eof()) {
        Parsed p;
        p.error = "cannot read " + path;
        return p;
    }
    return parse(text.str());
}

std::vector<eng::script::Command> engineCommands(const std::vector<Step>& steps) {
    std::vector<eng::script::Command> all;
    // Game commands and the waits split off by flush() have no engine commands and add nothing
    // here.
    for (const Step& s : steps)
        all.insert(all.end(), s.commands.begin(), s.commands.end());
    return all;
}

void start(std::vector<Step> steps, std::string scriptName,
           std::function<void(const std::string&)> screenshot) {
    // Drops the hook, steps and failure of an earlier run; with two hooks, step() would be called
    // twice a frame.
    stop();
    Runner& r = R();
    r.steps = std::move(steps);
    r.scriptName = std::move(scriptName);
    r.screenshot = std::move(screenshot);
    // Before the engine's own script step, so a game command and the engine lines after it keep their order.
    r.hook = eng::addHook(eng::Hook::Platform, step, -200);
}

// The reference is to the runner's own string, which stop() empties, so read it before stopping.
const std::string& failure() { return R().failure; }

int pendingScreenshotLine() {
    const Runner& r = R();
    if (r.engineRunning)
        if (const int line = eng::script::pendingScreenshotLine()) return line;
    for (std::size_t i = r.next; i < r.steps.size(); ++i)
        if (const int line = eng::script::firstScreenshotLine(r.steps[i].commands)) return line;
    return 0;
}

void stop() {
    Runner& r = R();
    // The id must be used before the reset below overwrites it; 0 means no hook was added.
    if (r.hook) eng::removeHook(r.hook);
    r = Runner{};
}

} // namespace app_script
