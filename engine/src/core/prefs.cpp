// The preference store: values in memory, prefs.json on save, written off the frame by the writer.
#include "eng/prefs.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/prefs_internal.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"

namespace eng::prefs {

namespace {
using namespace detail;

// The one state every function here shares. A key sits in `values` when it can be used, or in
// `kept` as raw JSON when the file held something the store cannot read; `put` and `deleteKey`
// hold it to one of the two. `lockFd` below zero means the folder lock is not held, and `saving`
// decides whether `save` hands anything to the writer.
struct Store {
    Values values;
    Kept kept;
    std::string folder, path;
    int lockFd = -1;
    bool loaded = false, saving = false;
    unsigned long long saves = 0;
};
Store& st() {
    static Store s;
    return s;
}

// Errors from a write surface only when the game next calls `load`, `save`, `flush` or `reset`,
// since those are what drain the writer's messages.
void logWriterMessages() {
    for (const auto& m : writer().takeMessages())
        log::error(m);
}

std::optional<Value> parseInt(const nlohmann::json& x, std::string& why) {
    if (!x.is_number_integer()) {
        why = "an int that is not a whole number";
        return std::nullopt;
    }
    // Unsigned numbers are compared as unsigned first: 18446744073709551615 read as int64 would
    // become -1 and pass the signed range test.
    const bool fits = x.is_number_unsigned()
                          ? x.get<std::uint64_t>() <= INT32_MAX
                          : x.get<std::int64_t>() >= INT32_MIN && x.get<std::int64_t>() <= INT32_MAX;
    if (!fits) {
        why = "an int out of range";
        return std::nullopt;
    }
    return static_cast<int>(x.get<std::int64_t>());
}

std::optional<Value> parseFloat(const nlohmann::json& x, std::string& why) {
    if (!x.is_number()) {
        why = "a float that is not a number";
        return std::nullopt;
    }
    const double d = x.get<double>();
    // The range is checked while still a double, because converting one beyond the float range is
    // undefined. 1e39 is refused here, while a whole number such as 3 is accepted as a float.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
        why = "a float out of the float range";
        return std::nullopt;
    }
    return static_cast<float>(d);
}

// What a member of the file holds, or nothing with `why` set when the store cannot use it.
std::optional<Value> parseMember(const nlohmann::json& v, std::string& why) {
    // The general reason is set first and more exact ones replace it. It also stays set on
    // success, so callers must test the returned value, not `why`.
    why = "not {\"int\"|\"float\"|\"string\": value}";
    if (!v.is_object() || v.size() != 1) return std::nullopt;
    const auto it = v.begin();
    if (it.key() == "int") return parseInt(*it, why);
    if (it.key() == "float") return parseFloat(*it, why);
    if (it.key() == "string" && it->is_string()) return it->get<std::string>();
    std::string bytes;
    // Decoded bytes come back as a std::string, so once loaded they read like any "string" value.
    if (it.key() == "bytes" && it->is_string() && fromHex(it->get_ref<const std::string&>(), bytes))
        return bytes;
    if (it.key() == "bytes") why = "bytes that are not hex";
    return std::nullopt;
}

void readMembers(Store& s, const nlohmann::json& j, bool& clean) {
    constexpr int kLinesShown = 20;
    int unusable = 0;
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string why;
        if (auto v = parseMember(it.value(), why)) {
            s.values.emplace(it.key(), std::move(*v));
            continue;
        }
        // An unusable member goes back out with the next snapshot instead of being lost, until its
        // key is set or deleted.
        s.kept.emplace(it.key(), it.value());
        clean = false;
        // With 25 unusable members, 20 are logged one by one and the line after the loop reports 5
        // more.
        if (++unusable <= kLinesShown)
            log::warning("Keeping the stored value " + printable(it.key()) +
                         " as it is in the file, unused: " + why);
    }
    if (unusable > kLinesShown)
        log::warning("... and " + std::to_string(unusable - kLinesShown) +
                     " more stored values kept as they are, unused");
}

// A damaged prefs.json goes aside under a new name; when it cannot, it must never be overwritten.
void keepDamaged(Store& s, const std::string& why, bool owner) {
    const std::string file = "The preference file " + printable(s.path) + " is damaged (" + why + ")";
    if (!owner) {
        log::error(file + "; left as it is for the game using the folder, starting from defaults");
        return;
    }
    std::string err;
    const std::string kept = keepAside(s.path, err);
    if (kept.empty()) {
        log::error(file + " and could not be kept aside (" + err +
                   "); starting from defaults without saving");
        return;
    }
    log::error(file + "; kept as " + printable(kept) + ", starting from defaults");
    // Saving comes back on only here, after the damaged file has moved out of the way; the other
    // exits leave it off as `readFile` set it.
    s.saving = true;
}

// Returns true only when the folder is owned and no stored member was unusable, or there was no
// file yet. False does not mean saving is off: one bad member gives false with `saving` still
// true.
bool readFile(Store& s, bool owner) {
    const FileRead r = readStore(s.path);
    s.saving = owner;
    if (r.status == FileRead::Missing) return owner; // a first run
    if (r.status == FileRead::Unreadable) {
        s.saving = false;
        log::error("The preference file " + printable(s.path) + " cannot be read (" + r.why +
                   "); running on defaults without saving, the file is left as it is");
        return false;
    }
    nlohmann::json j;
    std::string why = r.why;
    if (r.status == FileRead::Read) {
        // With exceptions turned off, a syntax error yields a discarded value, which is tested
        // next.
        j = nlohmann::json::parse(r.text, nullptr, false);
        if (j.is_discarded())
            why = "not JSON";
        else if (!j.is_object())
            why = "not a JSON object";
    }
    if (!why.empty()) {
        s.saving = false;
        keepDamaged(s, why, owner);
        return false;
    }
    bool clean = owner;
    readMembers(s, j, clean);
    return clean;
}

bool acceptKey(std::string_view key) {
    if (validUtf8(key)) return true;
    log::error("Not storing the key " + printable(key) + ": a key must be UTF-8 text");
    return false;
}
// Dropping the kept entry stops the old unreadable member from travelling in the snapshot beside
// the new value.
void put(std::string_view key, Value v) {
    auto& s = st();
    if (auto it = s.kept.find(key); it != s.kept.end()) s.kept.erase(it);
    s.values.insert_or_assign(std::string(key), std::move(v));
}
} // namespace

bool load(const std::string& folder) {
    auto& s = st();
    writer().flush(); // the last save into the previous folder lands while its lock is held
    logWriterMessages();
    unlockFolder(s.lockFd);
    s = Store{};
    s.folder = folder;
    s.path = folder + "/prefs.json";
    // Set before the folder check, so after a failed load `save` returns false quietly rather than
    // reporting a missing load.
    s.loaded = true;
    if (const std::string problem = checkFolder(folder); !problem.empty()) {
        log::error("The data folder " + printable(folder) + " " + problem +
                   "; running on defaults without saving");
        return false;
    }
    std::string why;
    s.lockFd = lockFolder(folder, why);
    // Without the lock the file is still read, but temp files are left alone, as they may belong
    // to whoever holds the folder.
    const bool owner = s.lockFd >= 0;
    if (!owner)
        log::warning("The data folder " + printable(folder) + " " + why + "; running without saving");
    else
        removeStaleTemps(s.path);
    return readFile(s, owner);
}

const std::string& filePath() { return st().path; }
bool canSave() { return st().saving; }

bool hasKey(std::string_view key) { return st().values.find(key) != st().values.end(); }
Kind kindOf(std::string_view key) {
    auto it = st().values.find(key);
    if (it == st().values.end()) return Kind::None;
    // Relies on `Kind` listing the types in the order of `Value`'s alternatives, one place later:
    // index 0 becomes the kind numbered 1. Reordering either breaks this.
    return static_cast<Kind>(it->second.index() + 1);
}
int getInt(std::string_view key, int def) {
    auto it = st().values.find(key);
    // Types are never converted: a key stored as a float gives `def` here, just as an absent one
    // does.
    if (it == st().values.end() || !std::holds_alternative<int>(it->second)) return def;
    return std::get<int>(it->second);
}
float getFloat(std::string_view key, float def) {
    auto it = st().values.find(key);
    if (it == st().values.end() || !std::holds_alternative<float>(it->second)) return def;
    return std::get<float>(it->second);
}
std::string getString(std::string_view key, std::string_view def) {
    auto it = st().values.find(key);
    if (it == st().values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(def);
    return std::get<std::string>(it->second);
}
void setInt(std::string_view key, int v) {
    if (acceptKey(key)) put(key, v);
}
void setFloat(std::string_view key, float v) {
    if (!acceptKey(key)) return;
    // JSON has no form for infinity or NaN, so they are refused before they reach the store; the
    // old value stays.
    if (!std::isfinite(v)) {
        log::error("Not storing " + printable(key) + ": the float " + std::to_string(v) + " is not finite");
        return;
    }
    put(key, v);
}
void setString(std::string_view key, std::string_view v) {
    if (acceptKey(key)) put(key, std::string(v));
}
void deleteKey(std::string_view key) {
    auto& s = st();
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    // Without this, a deleted key whose member was unusable would return with the next save.
    if (auto it = s.kept.find(key); it != s.kept.end()) s.kept.erase(it);
}
void deleteAll() {
    st().values.clear();
    st().kept.clear();
}
std::vector<std::string> keys() {
    std::vector<std::string> k;
    // Kept members are not listed, in line with `hasKey`, which does not see them either.
    for (auto& [key, v] : st().values)
        k.push_back(key);
    return k;
}

// True means the snapshot was handed to the writer, not that it reached the disk; `flush` reports
// on the writing.
bool save() {
    auto& s = st();
    logWriterMessages();
    if (!s.loaded) {
        log::error("The preference store was saved before it was loaded; nothing written");
        return false;
    }
    if (!s.saving) return false; // why was said once, at load
    writer().submit(Snapshot{s.folder, s.path, s.values, s.kept, ++s.saves, time::frameCount()});
    return true;
}

bool flush() {
    const bool ok = writer().flush();
    logWriterMessages();
    return ok;
}

void reset() {
    // The writer stops before the lock is released, so no write can land in a folder another
    // process may have taken. Afterwards `save` refuses until `load` runs again.
    writer().stop();
    logWriterMessages();
    unlockFolder(st().lockFd);
    st() = Store{};
}

} // namespace eng::prefs
