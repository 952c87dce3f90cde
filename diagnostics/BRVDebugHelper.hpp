// A placeholder for a handler of the platform's log messages: its creation and its handler do nothing,
// and nothing registers the handler. Depends on: eng core.
#pragma once

#include <string>

#include "eng/core.hpp"

class BRVDebugHelper : public eng::Behaviour {
  public:
    BRVDebugHelper() { setWantsUpdate(false); }
    void Awake() override {}
    // A log message with its stack trace and kind: nothing is done with it.
    void HandleLog(const std::string& logString, const std::string& stackTrace, int type) {
        (void)logString, (void)stackTrace, (void)type;
    }
};
