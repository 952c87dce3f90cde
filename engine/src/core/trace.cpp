// The trace of what the null devices and services did.
#include "eng/trace.hpp"

#include <fstream>

#include "eng/time.hpp"

namespace eng::trace {

namespace {
struct T {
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
    t().file.close();
    t().file.open(path, std::ios::out | std::ios::trunc);
    return t().file.is_open();
}
void close() { t().file.close(); }
void record(std::string_view category, std::string_view text) {
    if (!t().file.is_open() && !t().memory) return;
    std::string line = std::to_string(time::frameCount()) + " " + std::string(category) + " " + std::string(text);
    if (t().file.is_open()) t().file << line << '\n' << std::flush;
    if (t().memory) t().lines.push_back(std::move(line));
}
void keepInMemory(bool on) { t().memory = on; }
const std::vector<std::string>& lines() { return t().lines; }
void clear() { t().lines.clear(); }

} // namespace eng::trace
