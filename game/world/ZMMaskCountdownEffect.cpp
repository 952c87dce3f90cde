#include "game/world/ZMMaskCountdownEffect.hpp"

#include <algorithm>

#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXGameManager.hpp"

void ZMMaskCountdownEffect::Awake() {
    eng::Ref<ZMMaskCountdownEffect> self(this);
    gameOverListener_ = BRVGameEventManager::GameOver.add([self] {
        if (auto* e = self.get()) e->ClearEffect();
    });
    gameEndListener_ = QXGameManager::OnGameEnd.add([self] {
        if (auto* e = self.get()) e->Stop();
    });
}

void ZMMaskCountdownEffect::OnDestroy() {
    BRVGameEventManager::GameOver.remove(gameOverListener_);
    QXGameManager::OnGameEnd.remove(gameEndListener_);
}

void ZMMaskCountdownEffect::SetBouncesRemaining(int n) {
    const int lit = std::clamp(4 - n, 0, static_cast<int>(maskLightEffects.size()));
    for (int i = 0; i < lit; ++i)
        if (eng::ParticleSystem* ps = maskLightEffects[static_cast<std::size_t>(i)].get(); ps && !ps->isPlaying()) ps->Play();
}

void ZMMaskCountdownEffect::Stop() {
    for (auto& r : maskLightEffects)
        if (eng::ParticleSystem* ps = r.get()) ps->Stop();
}

void ZMMaskCountdownEffect::Clear() {
    for (auto& r : maskLightEffects)
        if (eng::ParticleSystem* ps = r.get()) ps->Clear();
}
