// The platform's key/value preference store: int, float and string values per key, held in memory and
// written on save() to prefs.json in the data folder, atomically; the frame loop saves a loaded store
// when the run ends (eng::run), so values set without a save reach the disk at quit. Depends on: nothing.
// File format: a JSON object whose members are "key": {"int": 1}, {"float": 2.5} or {"string": "x"}.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::prefs {

enum class Kind { None, Int, Float, String };

// Reads <folder>/prefs.json. A file that does not parse is logged, kept as prefs.json.bad, and the
// store starts empty; a member of the wrong shape is logged and skipped. Returns false on such damage.
bool load(const std::string& folder);
// The file the store writes ("" before load).
const std::string& filePath();

bool hasKey(std::string_view key);
Kind kindOf(std::string_view key);
// Reads; a missing key or one of another kind gives `def`.
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = "");
void setInt(std::string_view key, int v);
void setFloat(std::string_view key, float v);
void setString(std::string_view key, std::string_view v);
void deleteKey(std::string_view key);
void deleteAll();
std::vector<std::string> keys();
// Writes every value: a temporary file, flushed to disk, renamed over prefs.json. False (and a log
// line) on failure; the old file is then untouched.
bool save();
// Forgets everything in memory (tests).
void reset();

} // namespace eng::prefs
