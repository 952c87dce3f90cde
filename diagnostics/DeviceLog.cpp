/*
 * Keeps one log per session number in a shared list and sends new lines to the current session's
 * log. The current log is remembered by pointer and looked up again when the session count
 * changes. The full text of a log is built on demand and reused until a line is added.
 */
#include "diagnostics/DeviceLog.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVDbgUtil.hpp"
#include "framework/BRVNumber.hpp"

namespace BRV::Dbg {

// The logs are held by pointer, so their addresses stay the same when the list grows; the
// remembered current log and the references handed out rely on that.
std::vector<std::unique_ptr<DeviceLog>>& DeviceLog::deviceLogs() {
    static std::vector<std::unique_ptr<DeviceLog>> list;
    return list;
}

DeviceLog& DeviceLog::GetDeviceLog(int sessionId) {
    for (auto& l : deviceLogs())
        if (l->SessionId == sessionId) return *l;
    eng::log::info(fmt::format("GetDeviceLog[{0}] is missing... creating now", sessionId));
    deviceLogs().push_back(std::make_unique<DeviceLog>(sessionId));
    return *deviceLogs().back();
}

void DeviceLog::ResetStatics() {
    deviceLogs().clear();
    _currentSessionId = -1;
    // The list owned this log, so the pointer must go with it or it would dangle.
    _currentDeviceLog = nullptr;
}

DeviceLog& DeviceLog::CurrentDeviceLog() {
    const int n = Analytics::GameSession::TotalSessionCount();
    // Saves the search through the list while the session number stays the same.
    if (n != _currentSessionId || !_currentDeviceLog) {
        _currentSessionId = n;
        _currentDeviceLog = &GetDeviceLog(n);
    }
    return *_currentDeviceLog;
}

DeviceLog* DeviceLog::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return deviceLogs()[static_cast<std::size_t>(index)].get();
}

void DeviceLog::Log(const std::string& log) { CurrentDeviceLog().AddLog(log); }

void DeviceLog::AddLog(const std::string& log) {
    const std::string stamp = BRVNumber::FormattedNumberString(static_cast<double>(eng::time::time()), "N2");
    logs.push_back(Util::WrapTextInTag(stamp, "color", "#ffa500ff") + ": " + log);
    // Lines have to come in through this method: one pushed straight into `logs` would not mark
    // the cached text as stale.
    logStringIsDirty = true;
}

// Session 3 with the lines "a" and "b" gives "Log:3\na\nb\n". The returned reference points at the
// cached text, whose content changes with a later rebuild.
const std::string& DeviceLog::LogString() {
    static const std::string none = "No Logs";
    if (logs.empty()) return none;
    if (logStringIsDirty) {
        _logString = "Log:" + std::to_string(SessionId) + "\n";
        for (const std::string& l : logs)
            _logString += l + "\n";
        logStringIsDirty = false;
    }
    return _logString;
}

} // namespace BRV::Dbg
