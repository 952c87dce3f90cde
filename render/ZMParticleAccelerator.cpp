#include "render/ZMParticleAccelerator.hpp"

#include "game/core/QXGameManager.hpp"

void ZMParticleAccelerator::Start() {
    eng::Ref<ZMParticleAccelerator> self(this);
    enabledListener_ = QXGameManager::OnGodModeEnabled.add([self] {
        if (auto* a = self.get()) a->SetSpeed(a->activeSpeed);
    });
    disabledListener_ = QXGameManager::OnGodModeDisabled.add([self] {
        if (auto* a = self.get()) a->SetSpeed(a->restSpeed);
    });
}

void ZMParticleAccelerator::OnDestroy() {
    QXGameManager::OnGodModeEnabled.remove(enabledListener_);
    QXGameManager::OnGodModeDisabled.remove(disabledListener_);
}

void ZMParticleAccelerator::SetSpeed(float s) {
    if (auto* ps = GetComponent<eng::ParticleSystem>()) ps->startSpeed = eng::MinMax{s};
}
