// The platform's key/value preference store: int, float and string values per key, held in memory and
// written on save() to prefs.json in the data folder, atomically and durably, by a background writer; the
// frame loop saves a loaded store when the run ends (eng::run), so values set without a save reach the disk
// at quit. Depends on: nothing. File format: a JSON object whose members are "key": {"int": 1},
// {"float": 2.5} or {"string": "x"}; a string that is not UTF-8 is written as {"bytes": "<hex of its
// bytes>"}.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng::prefs {

enum class Kind { None, Int, Float, String };

// Reads <folder>/prefs.json and holds an advisory lock on the folder until the next load or reset.
// Returns false (with one log line per problem) on any damage; the store then starts from defaults:
// - a folder that is a file, a symlink loop, not creatable or not writable: no saving;
// - a folder another process has locked (a second game): its values are read, no saving;
// - a prefs.json that cannot be read: left as it is, no saving;
// - a prefs.json that does not parse, is not a regular file or is larger than the bound: moved to the
//   first free name of prefs.json.bad, prefs.json.bad.1, ... (no saving when that fails);
// - a member the store cannot use (wrong shape, a float out of range): kept as it was and written back.
bool load(const std::string& folder);
// The file the store writes ("" before load).
const std::string& filePath();
// Whether save() writes (loaded, and nothing above forbids it).
bool canSave();

bool hasKey(std::string_view key);
Kind kindOf(std::string_view key);
// Reads; a missing key or one of another kind gives `def`.
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.0f);
std::string getString(std::string_view key, std::string_view def = "");
// A key that is not UTF-8, or a float that is not finite, is refused with a log line (the store is
// unchanged). A string value may hold any bytes.
void setInt(std::string_view key, int v);
void setFloat(std::string_view key, float v);
void setString(std::string_view key, std::string_view v);
// Also forgets a member kept from the file under that key.
void deleteKey(std::string_view key);
void deleteAll();
std::vector<std::string> keys();
// Copies every value and hands the copy to the background writer (a save still waiting is replaced), which
// writes a unique temporary file, flushes it, renames it over prefs.json and flushes the folder, then
// records the trace line "prefs saved <file> (save <n>)". False when nothing will be written (before load,
// or when saving is off); a failed write is logged at the next save, flush or load, and the old file stays.
bool save();
// Waits for the last save to be on disk (engine shutdown calls it); whether every write since the last
// flush succeeded.
bool flush();
// Waits for the writer, releases the folder and forgets everything in memory (tests).
void reset();

} // namespace eng::prefs
