// The trace of what the null devices and services did.
#include "eng/trace.hpp"

#include <fstream>
#include <mutex>

#include "eng/time.hpp"

namespace eng::trace {

namespace {
// Lines may come from the store's writer thread as well as the main thread.
struct T {
    std::mutex m;
    std::ofstream file;
    bool memory = false;
    std::vector<std::string> lines;
};
T& t() {
    static T x;
    return x;
}
} // namespace

bool open(const std::string& path) {
    std::lock_guard lock(t().m);
    t().file.close();
    t().file.open(path, std::ios::out | std::ios::trunc);
    return t().file.is_open();
}
void close() {
    std::lock_guard lock(t().m);
    t().file.close();
}
void record(std::string_view category, std::string_view text) {
    recordAt(time::frameCount(), category, text);
}
void recordAt(std::int64_t frame, std::string_view category, std::string_view text) {
    std::lock_guard lock(t().m);
    if (!t().file.is_open() && !t().memory) return;
    std::string line = std::to_string(frame) + " " + std::string(category) + " " + std::string(text);
    if (t().file.is_open()) t().file << line << '\n' << std::flush;
    if (t().memory) t().lines.push_back(std::move(line));
}
void keepInMemory(bool on) {
    std::lock_guard lock(t().m);
    t().memory = on;
}
const std::vector<std::string>& lines() { return t().lines; }
void clear() {
    std::lock_guard lock(t().m);
    t().lines.clear();
}

} // namespace eng::trace
