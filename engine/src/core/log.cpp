// The platform log sink.
#include "eng/log.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace eng::log {

namespace {
// Sends each log line to stderr, a file, an in-memory capture and registered listeners, as far as
// each is switched on. All state sits in one Sink, and write holds its mutex while it outputs and
// captures, then calls the listeners after releasing it.
struct Sink {
    std::mutex m;
    bool echo = true, capturing = false;
    std::ofstream file;
    std::vector<std::string> captured;
    std::map<int, Listener> listeners;
    int nextId = 0;
};
Sink& sink() {
    static Sink s;
    return s;
}
const char* prefix(Level l) {
    switch (l) {
    case Level::Info:
        return "";
    case Level::Warning:
        return "Warning: ";
    case Level::Error:
        return "Error: ";
    }
    return "";
}
} // namespace

void write(Level level, std::string_view line) {
    auto& s = sink();
    std::map<int, Listener> ls;
    {
        std::lock_guard lock(s.m);
        std::string text = std::string(prefix(level)) + std::string(line);
        if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
        // Flushed per line, so the file is up to date even if the process dies right after.
        if (s.file.is_open()) s.file << text << '\n' << std::flush;
        // Captured without the level prefix, unlike the echo and the file.
        if (s.capturing) s.captured.emplace_back(line);
        // Listeners run from a copy outside the lock: std::mutex is not recursive, so one that
        // logs or removes itself would otherwise deadlock.
        ls = s.listeners;
    }
    for (auto& [id, fn] : ls)
        fn(level, line);
}
void info(std::string_view line) { write(Level::Info, line); }
void warning(std::string_view line) { write(Level::Warning, line); }
void error(std::string_view line) { write(Level::Error, line); }

bool toFile(const std::string& path) {
    auto& s = sink();
    std::lock_guard lock(s.m);
    // An ofstream that is already open cannot open another file.
    s.file.close();
    s.file.open(path, std::ios::out | std::ios::trunc);
    if (!s.file.is_open()) {
        // Printed directly because write() would lock the mutex already held here.
        std::fprintf(stderr, "Error: cannot open the log file %s\n", path.c_str());
        return false;
    }
    return true;
}
void setEcho(bool e) { sink().echo = e; }
void startCapture() {
    std::lock_guard lock(sink().m);
    sink().capturing = true;
}
void stopCapture() {
    std::lock_guard lock(sink().m);
    sink().capturing = false;
}
const std::vector<std::string>& captured() { return sink().captured; }
bool capturedContains(std::string_view text) {
    for (auto& l : sink().captured)
        if (l.find(text) != std::string::npos) return true;
    return false;
}
// Echo, the open file and nextId are kept, so a listener id from before the reset is not handed
// out again.
void reset() {
    std::lock_guard lock(sink().m);
    sink().capturing = false;
    sink().captured.clear();
    sink().listeners.clear();
}
void clearCaptured() {
    std::lock_guard lock(sink().m);
    sink().captured.clear();
}
int addListener(Listener l) {
    std::lock_guard lock(sink().m);
    int id = ++sink().nextId;
    sink().listeners[id] = std::move(l);
    return id;
}
void removeListener(int id) {
    std::lock_guard lock(sink().m);
    sink().listeners.erase(id);
}

} // namespace eng::log
