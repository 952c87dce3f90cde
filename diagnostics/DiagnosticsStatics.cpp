#include "diagnostics/DiagnosticsStatics.hpp"

#include "diagnostics/DeviceLog.hpp"

void ResetDiagnosticsStatics() { BRV::Dbg::DeviceLog::ResetStatics(); }
