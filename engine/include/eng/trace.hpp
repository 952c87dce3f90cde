// The trace: one line per thing the null devices did (sounds, scene loads, service calls), for outside
// checks of a scripted run. Depends on: nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::trace {

// Starts writing lines to a file (false when it cannot be opened).
bool open(const std::string& path);
void close();
// Records "<frame> <category> <text>" when tracing (to a file or in memory).
void record(std::string_view category, std::string_view text);
// As record, with the frame given: for other threads, which must not read the frame clock.
void recordAt(std::int64_t frame, std::string_view category, std::string_view text);
// Keeps lines in memory as well (tests).
void keepInMemory(bool on);
const std::vector<std::string>& lines();
void clear();

} // namespace eng::trace
