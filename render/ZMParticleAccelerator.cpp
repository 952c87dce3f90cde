#include "render/ZMParticleAccelerator.hpp"

#include "game/core/QXGameManager.hpp"

void ZMParticleAccelerator::Start() {
    eng::Ref<ZMParticleAccelerator> self(this);
    enabledListener_ = eng::subscribe(QXGameManager::OnGodModeEnabled, [self] {
        if (auto* a = self.get()) a->SetSpeed(a->activeSpeed);
    });
    disabledListener_ = eng::subscribe(QXGameManager::OnGodModeDisabled, [self] {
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
