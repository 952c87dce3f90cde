#include "diagnostics/DiagnosticsStatics.hpp"

#include "diagnostics/DeviceLog.hpp"
#include "diagnostics/GlobalData.hpp"

void ResetDiagnosticsStatics() {
    BRV::Dbg::DeviceLog::ResetStatics();
    GlobalData::ResetStatics();
}
