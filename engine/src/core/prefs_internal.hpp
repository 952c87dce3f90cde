// The preference store's inner parts: the values as held in memory, the data folder and its file, and the
// background writer. Only prefs*.cpp include this.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng::prefs::detail {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
// Members of the file the store cannot use, exactly as they were read: written back unchanged.
using Kept = std::map<std::string, nlohmann::json, std::less<>>;

// --- Text (prefs_text.cpp) ---
bool validUtf8(std::string_view s);
// A key, value or path as it may go into a log line: quoted, with line breaks, control characters,
// quotes and bytes that are not UTF-8 escaped, and cut after 120 bytes.
std::string printable(std::string_view s);
std::string toHex(std::string_view bytes);
// False when `hex` is not an even run of hex digits.
bool fromHex(std::string_view hex, std::string& out);

// --- The data folder and prefs.json (prefs_folder.cpp) ---
// The largest prefs.json read; a bigger one is kept aside like a damaged one.
constexpr std::size_t kMaxFileBytes = 4u << 20;
// How many damaged files are kept (prefs.json.bad, prefs.json.bad.1, ...) before keeping fails.
constexpr int kMaxKeptFiles = 100;
// Temporary files of a save are named <file><kTempSuffix>XXXXXX.
constexpr const char* kTempSuffix = ".tmp.";

// Makes the folder when missing. "" when it can hold the store, else what is wrong with it.
std::string checkFolder(const std::string& folder);
// The advisory lock held on the folder for the life of the store: an fd, or -1 with `why` set (what is
// wrong with the folder, as "is in use by another ZUMI").
int lockFolder(const std::string& folder, std::string& why);
void unlockFolder(int fd);

struct FileRead {
    enum Status { Missing, Read, Unreadable, Damaged } status = Missing;
    std::string text; // Read: the contents
    std::string why;  // Unreadable, Damaged: what is wrong
};
FileRead readStore(const std::string& path);
// Moves a damaged store to the first free name of prefs.json.bad, prefs.json.bad.1, ...: the name used,
// or "" with `why` set when it could not be kept.
std::string keepAside(const std::string& path, std::string& why);
// Temporary files left by a save that was killed (the caller holds the folder's lock).
void removeStaleTemps(const std::string& path);

// --- Writing (prefs_writer.cpp) ---
// The file's text for these values: UTF-8 strings as {"string": s}, other strings as {"bytes": hex}.
std::string serialize(const Values& values, const Kept& kept);
// A unique temporary file, written and flushed, renamed over `path`, then the folder flushed. False with
// `why` set on failure (the old file is then untouched and the temporary file removed).
bool writeDurably(const std::string& folder, const std::string& path, const std::string& text,
                  std::string& why);

struct Snapshot {
    std::string folder, path;
    Values values;
    Kept kept;
    unsigned long long number = 0; // the store's count of saves
    std::int64_t frame = 0;        // the frame of the save (the writer thread never reads the clock)
};

// Writes snapshots in order on its own thread. A snapshot submitted while another waits replaces it.
// Failures are not logged from the thread: they wait in messages() for the main thread.
class Writer {
  public:
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();
    void submit(Snapshot s);
    // Waits until nothing is pending or being written; whether every write since the last flush succeeded.
    bool flush();
    // Flushes and ends the thread (a later submit starts it again).
    void stop();
    std::vector<std::string> takeMessages();

  private:
    void run();
    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::optional<Snapshot> pending_;
    bool busy_ = false, stopping_ = false, allOk_ = true;
    std::vector<std::string> messages_;
    std::thread thread_;
};
// The process's writer (a child made by fork() gets a fresh one: the parent's thread is not in it).
Writer& writer();

} // namespace eng::prefs::detail
