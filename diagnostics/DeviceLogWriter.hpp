// Hands the lines of a game component to the session's device log (for components that sit below the
// diagnostics and see the log only as an IDeviceLog). Depends on: DeviceLog, IDeviceLog.
#pragma once

#include "diagnostics/DeviceLog.hpp"
#include "eng/core.hpp"
#include "game/core/IDeviceLog.hpp"

class DeviceLogWriter : public eng::Behaviour, public IDeviceLog {
  public:
    void AddDeviceLog(const std::string& line) override { BRV::Dbg::DeviceLog::Log(line); }
};
