#include "render/ZMParticleAccelerator.hpp"

#include "framework/QXGameManagerHub.hpp"

void ZMParticleAccelerator::Start() {
    eng::Ref<ZMParticleAccelerator> self(this);
    enabledListener_ = QXGameManagerHub::OnGodModeEnabled.add([self] {
        if (auto* a = self.get()) a->SetSpeed(a->activeSpeed);
    });
    disabledListener_ = QXGameManagerHub::OnGodModeDisabled.add([self] {
        if (auto* a = self.get()) a->SetSpeed(a->restSpeed);
    });
}

void ZMParticleAccelerator::OnDestroy() {
    QXGameManagerHub::OnGodModeEnabled.remove(enabledListener_);
    QXGameManagerHub::OnGodModeDisabled.remove(disabledListener_);
}

void ZMParticleAccelerator::SetSpeed(float s) {
    if (auto* ps = GetComponent<eng::ParticleSystem>()) ps->startSpeed = eng::MinMax{s};
}
