// The platform log: one sink for every line (stderr by default, a file on request, captured in tests).
// Depends on: nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

// Writes one line to the sink. Lines never contain a newline of their own making.
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void write(Level level, std::string_view line);

// Sends lines to a file as well as stderr (false and a line on stderr when it cannot be opened).
bool toFile(const std::string& path);
// Silences stderr (headless runs with --log; tests).
void setEcho(bool toStderr);
// Keeps every line in memory until stopCapture; captured() returns them in order.
void startCapture();
void stopCapture();
const std::vector<std::string>& captured();
// Whether a captured line contains `text`.
bool capturedContains(std::string_view text);
void clearCaptured();
// A listener that sees every line (the on-device log viewer uses it).
using Listener = std::function<void(Level, std::string_view)>;
int addListener(Listener l);
void removeListener(int id);
// Back to the start of a run: not capturing, nothing captured, no listeners (the file and echo stay).
void reset();

} // namespace eng::log
