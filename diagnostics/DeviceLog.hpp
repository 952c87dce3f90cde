// The in-memory developer log of each game session (numbered by the stored session count): lines
// stamped with the game clock. Depends on: BRV::Dbg::Util, the analytics session counter.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace BRV::Dbg {

class DeviceLog {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    explicit DeviceLog(int sessionId) : SessionId(sessionId) {}

    // Adds the line to the log of the current session.
    static void Log(const std::string& log);
    // The log of the session whose number the stored session count holds now.
    static DeviceLog& CurrentDeviceLog();
    // The log of that session, made when missing.
    static DeviceLog& GetDeviceLog(int sessionId);
    static int Count() { return static_cast<int>(deviceLogs().size()); }
    // The log at that place in creation order, or none.
    static DeviceLog* At(int index);

    // "<game time, two decimals, coloured>: text".
    void AddLog(const std::string& log);
    // "No Logs", or "Log:<session>\n" and every line followed by "\n".
    const std::string& LogString();

    int SessionId = 0;
    std::vector<std::string> logs;

  private:
    static std::vector<std::unique_ptr<DeviceLog>>& deviceLogs();
    static inline int _currentSessionId = -1;
    static inline DeviceLog* _currentDeviceLog = nullptr; // owned by deviceLogs()
    bool logStringIsDirty = true;
    std::string _logString;
};

} // namespace BRV::Dbg
