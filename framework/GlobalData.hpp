// The diagnostics log store: log lines and two-form log entries fed by the logging facade, read by the
// developer log viewer. One lazily made instance; never cleared. Depends on: nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One log entry with a short and a long rendering of the same value.
class BRVLogObject {
  public:
    BRVLogObject(std::string shortLog_, std::string longLog_)
        : shortLog(std::move(shortLog_)), longLog(std::move(longLog_)) {}
    void SetExpanded(bool e) { expanded = e; }
    bool GetExpanded() const { return expanded; }
    // The long rendering when expanded, else the short one.
    const std::string& GetLog() const { return expanded ? longLog : shortLog; }
    const std::string& GetLog(bool e) const { return e ? longLog : shortLog; }

    std::string shortLog;
    std::string longLog;
    bool expanded = false;
};

class GlobalData {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // The single instance, made on first use.
    static GlobalData& Instance();
    // Appends the line (and makes it the last log string, with a line break).
    static void AppendLog(const std::string& log);
    // Adds one entry; without a long form the short text serves as both.
    static void AddAdvLog(const std::string& shortLog, std::optional<std::string> longLog = std::nullopt);
    // The log lines, or nullptr before any instance was made (does not make one).
    static const std::vector<std::string>* GetLogs();
    static std::vector<BRVLogObject>& GetLogObjects();
    static void Init(float startTime) { (void)startTime; }
    // The last line appended, followed by a line break ("" at first).
    static inline std::string lastLog;

    std::vector<std::string> logList;
    std::vector<BRVLogObject> logObjects;

  private:
    static GlobalData*& instancePtr();
};
