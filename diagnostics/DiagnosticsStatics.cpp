#include "diagnostics/DiagnosticsStatics.hpp"

#include "diagnostics/BRVGizmos.hpp"
#include "diagnostics/DeviceLog.hpp"

void ResetDiagnosticsStatics() {
    BRV::Dbg::DeviceLog::ResetStatics();
    BRVGizmos::ResetStatics();
}
