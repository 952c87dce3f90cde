/*
 * Builds a multi-line text from a key, a value and the circumstances of the call, and appends it
 * to a list that grows until ResetStatics.
 */
#include "diagnostics/DebugVariable.hpp"

#include "diagnostics/LocalClock.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVDbgUtil.hpp"
#include "framework/DateTimeRange.hpp"

namespace BRV::Dbg {

void Variable::Log(const std::string& key, const DebugValue& value) {
    std::string entry = Util::GetRichText(DebugValue(key)) + " = " + Util::GetRichText(value);
    entry += Util::GetRichText(DebugValue(std::string("\nGameSession: ")));
    entry += Util::GetRichText(DebugValue(Analytics::GameSession::TotalSessionCount()));
    entry += "\nTime: " + DateTimeRange::Format(LocalClock::Now());
    // The stack is taken during the call itself, so it still contains whoever logged the value.
    entry += "\nStackTrace:\n" + Util::GetStackTrace(true);
    logs.push_back(std::move(entry));
}

} // namespace BRV::Dbg
