// Where a game component adds its lines to the session's developer log on the device: the log itself
// lives above the game, so the scene hands the component a writer that implements this.
#pragma once

#include <string>

class IDeviceLog {
  public:
    virtual ~IDeviceLog() = default;
    virtual void AddDeviceLog(const std::string& line) = 0;
};
