// Scripted input for headless runs: a small line-based language fed to the input model frame by frame.
// Depends on: input, prefs, engine (hooks).
//
//   # a comment                      blank lines are ignored
//   set KEY int|float|string VALUE   a stored value, written before the first frame (before any wait)
//   wait N                           let N frames pass
//   wait Ss                          let S seconds of real time pass (e.g. "wait 1.5s")
//   touch down|move|up X Y           finger 0 at pixel (X, Y), origin at the top left of the screen; X and Y
//                                    within -16384..32768 (a drag may leave the screen; it is held within
//                                    one screen size of the screen's edges)
//   tilt X Y Z                       device acceleration in g, each within -16..16
//   key NAME                         press and release a key (Escape is the back key)
//   screenshot FILE                  write what the window shows (needs a window)
//   quit                             end the run
// Numbers are read without exceptions: one that is malformed or out of range (1e39 as a float, a whole
// number past 32 bits) makes its line an error. Float subnormals (1e-40) are taken as their value.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::script {

enum class Op { Set, WaitFrames, WaitSeconds, TouchDown, TouchMove, TouchUp, Tilt, Key, Screenshot, Quit };

struct Command {
    Op op = Op::Quit;
    int line = 0;
    float x = 0, y = 0, z = 0; // touch pixel / tilt / seconds in x
    int frames = 0;
    std::string text;        // key name, file, or the stored key
    std::string kind, value; // for set
    int intValue = 0;        // set int: the parsed value
    float floatValue = 0;    // set float: the parsed value
};

// The ranges the script accepts.
inline constexpr float kMinTouchPixel = -16384.0f, kMaxTouchPixel = 32768.0f;
inline constexpr float kMaxTilt = 16.0f;
inline constexpr float kMaxWaitSeconds = 86400.0f;

struct Parsed {
    bool ok = false;
    std::string error; // "line N: ..." when not ok
    std::vector<Command> commands;
};

// Parses a whole script; the first bad line makes it fail with a message naming the line.
Parsed parse(std::string_view text);
// Reads and parses a file: "cannot read FILE: reason" when it is missing, a folder, unreadable or larger
// than kMaxScriptBytes.
Parsed parseFile(const std::string& path);
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
// Whether the script asks for a screenshot (the line of the first one; 0 when none).
int firstScreenshotLine(const std::vector<Command>& commands);

// Writes the script's stored values (its leading `set` lines) to the preference store.
void applySettings(const std::vector<Command>& commands);

// Runs the rest of the script from the next frame on. `screenshot` writes a picture to a file.
void start(std::vector<Command> commands, std::function<void(const std::string&)> screenshot = {});
// Whether every command has run.
bool finished();
// The line of the first screenshot the run has not reached yet (0 when none): a run that ends before
// it never wrote that picture.
int pendingScreenshotLine();
// Ends the running script, if any (the engine does at shutdown: a script belongs to one run).
void stop();

} // namespace eng::script
