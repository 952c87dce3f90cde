/*
 * Passes one reset call on to the diagnostics classes named here; a class with statics of its own
 * needs its line added.
 */
#include "diagnostics/DiagnosticsStatics.hpp"

#include "diagnostics/ActivityTracker.hpp"
#include "diagnostics/BRVGizmos.hpp"
#include "diagnostics/DebugLines.hpp"
#include "diagnostics/DebugVariable.hpp"
#include "diagnostics/DeviceLog.hpp"

void ResetDiagnosticsStatics() {
    BRV::Dbg::DeviceLog::ResetStatics();
    BRVGizmos::ResetStatics();
    BRV::Dbg::Variable::ResetStatics();
    ActivityTracker::ResetStatics();
    DebugLines::ResetStatics();
}
