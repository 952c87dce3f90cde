#include "render/OmniEmitterPoint.hpp"

#include "render/OmniEmitterManager.hpp"

void OmniEmitterPoint::Emit() { OmniEmitterManager::EmitWithPoint(*this); }

OmniEmitterDataSet* OmniEmitterPoint::dataSet() {
    if (!_hasDataSet) {
        _dataSet = eng::Ref<OmniEmitterDataSet>(GetComponent<OmniEmitterDataSet>());
        _hasDataSet = static_cast<bool>(_dataSet);
    }
    return _dataSet.get();
}

void OmniEmitterPoint::OnEnable() { eng::startRoutine(*this, EmitAfter(delay)); }

// Each wait is its own routine, so enabling again while one is pending starts a second chain.
eng::Routine OmniEmitterPoint::EmitAfter(float wait) {
    co_await eng::seconds(wait);
    if (!enabled()) co_return;
    Emit();
    if (repeat) eng::startRoutine(*this, EmitAfter(interval));
}
