/*
 * Sets the particle system's start speed to activeSpeed when god mode is enabled and to restSpeed
 * when it is disabled; until one of these events arrives, the system keeps its own speed.
 */
#include "render/ZMParticleAccelerator.hpp"

#include "framework/QXGameManagerHub.hpp"

void ZMParticleAccelerator::Start() {
    // The callbacks check this reference on each event, so they do nothing once the component is
    // gone.
    eng::Ref<ZMParticleAccelerator> self(this);
    enabledListener_ = eng::subscribe(QXGameManagerHub::OnGodModeEnabled, [self] {
        if (auto* a = self.get()) a->SetSpeed(a->activeSpeed);
    });
    disabledListener_ = eng::subscribe(QXGameManagerHub::OnGodModeDisabled, [self] {
        if (auto* a = self.get()) a->SetSpeed(a->restSpeed);
    });
}

void ZMParticleAccelerator::OnDestroy() {
    enabledListener_.reset();
    disabledListener_.reset();
}

void ZMParticleAccelerator::SetSpeed(float s) {
    if (auto* ps = GetComponent<eng::ParticleSystem>()) ps->startSpeed = eng::MinMax{s};
}
