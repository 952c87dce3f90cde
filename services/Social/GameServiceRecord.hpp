// One JSON object kept in a file of the desktop game service's folder: read once, written atomically
// and durably (a unique temporary file, flushed, renamed over the file, the folder flushed), so a crash
// or a kill leaves the old record or the new one, never a mix. A damaged file (not JSON, not an object,
// too large) gets one log line and is kept aside under the first free name <file>.bad, <file>.bad.1, ...;
// the record then starts empty. When the file cannot be read or kept aside, or the folder cannot be
// used, the record is not written at all, so nothing saved before is lost.
// Depends on: nlohmann-json, eng log.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class GameServiceRecord {
  public:
    // Reads <folder>/<fileName>, creating the folder when it is missing.
    GameServiceRecord(const std::string& folder, const std::string& fileName);

    // The record's members (an object).
    nlohmann::json& Document() { return document_; }
    const nlohmann::json& Document() const { return document_; }
    // Writes the record; false, with one log line, when it is not written (the old file stays).
    [[nodiscard]] bool Save();
    // Whether Save writes.
    bool CanSave() const { return canSave_; }
    const std::string& Path() const { return path_; }

    // Files above this size are not read as records.
    static constexpr std::size_t kMaxBytes = 1u << 20;

  private:
    void Load();
    void KeepAside(const std::string& why);

    std::string folder_;
    std::string path_;
    nlohmann::json document_ = nlohmann::json::object();
    bool canSave_ = false;
};
