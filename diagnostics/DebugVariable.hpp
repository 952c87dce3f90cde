// The debug-variable log: one rich-text entry per logged key and value, with the game session, the local
// time and the stack of the caller. Kept in memory only. Depends on: BRV::Dbg::Util, the session counter.
#pragma once

#include <string>
#include <vector>

#include "framework/DebugValue.hpp"

namespace BRV::Dbg {

class Variable {
  public:
    // Adds one entry: key = value, the session, the time and the stack, as rich text.
    static void Log(const std::string& key, const DebugValue& value);

    static inline std::vector<std::string> logs;
    static void ResetStatics() { logs.clear(); }
};

} // namespace BRV::Dbg
