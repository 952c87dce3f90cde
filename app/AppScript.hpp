// The script of a run with the game's own commands among the engine's: `press NAME`, `dump FILE` and
// `state FILE` run in order between the engine's lines (see the README's script section).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/script.hpp"

namespace app_script {

enum class Kind { Engine, WaitFrames, WaitSeconds, Press, Dump, State };

struct Step {
    Kind kind = Kind::Engine;
    int line = 0;
    std::string arg;                            // the name or file of a game command
    int frames = 0;                             // WaitFrames
    float seconds = 0.0f;                       // WaitSeconds (real time)
    std::vector<eng::script::Command> commands; // the engine's lines of an Engine step
};

struct Parsed {
    bool ok = false;
    std::string error; // "line N: ..." or "cannot read FILE: ..."
    std::vector<Step> steps;
};

// Splits a script into the engine's runs of lines and the game's commands; the engine parses its own
// lines (an error names the line of the whole script).
Parsed parse(const std::string& text);
Parsed parseFile(const std::string& path);
// Every engine command of the script, in order.
std::vector<eng::script::Command> engineCommands(const std::vector<Step>& steps);

// Runs the steps from the next frame on; a failing game command ends the run (failure() says why).
void start(std::vector<Step> steps, std::string scriptName,
           std::function<void(const std::string&)> screenshot = {});
// The first failure of a game command ("" when none).
const std::string& failure();
// The line of the first screenshot not taken yet, in the running engine lines or the ones to come.
int pendingScreenshotLine();
void stop();

// The game commands themselves (also for tests): "" when done, else what went wrong.
std::string Press(const std::string& name);
std::string Dump(const std::string& file);
std::string State(const std::string& file);
// The `name = value` lines of `state`.
std::string StateLines();

} // namespace app_script
