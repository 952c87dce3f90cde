/*
 * Turns the number of bounces left into a row of lit particle systems. Lights are added as the
 * number falls, and go out through Stop or ClearEffect, which the two game events call.
 */
#include "game/world/ZMMaskCountdownEffect.hpp"

#include <algorithm>

#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXGameManager.hpp"

void ZMMaskCountdownEffect::Awake() {
    eng::Ref<ZMMaskCountdownEffect> self(this);
    gameOverListener_ = eng::subscribe(BRVGameEventManager::GameOver, [self] {
        if (auto* e = self.get()) e->ClearEffect();
    });
    gameEndListener_ = eng::subscribe(QXGameManager::OnGameEnd, [self] {
        if (auto* e = self.get()) e->Stop();
    });
}

void ZMMaskCountdownEffect::OnDestroy() {
    gameOverListener_.reset();
    gameEndListener_.reset();
}

void ZMMaskCountdownEffect::SetBouncesRemaining(int n) {
    // Three bounces left light one, none left light four. Larger numbers give zero, and a shorter
    // array caps the count.
    const int lit = std::clamp(4 - n, 0, static_cast<int>(maskLightEffects.size()));
    // Lights already playing are passed over, so a call on every bounce does not restart them.
    for (int i = 0; i < lit; ++i)
        if (eng::ParticleSystem* ps = maskLightEffects[static_cast<std::size_t>(i)].get();
            ps && !ps->isPlaying())
            ps->Play();
}

void ZMMaskCountdownEffect::Stop() {
    for (auto& r : maskLightEffects)
        if (eng::ParticleSystem* ps = r.get()) ps->Stop();
}

void ZMMaskCountdownEffect::Clear() {
    for (auto& r : maskLightEffects)
        if (eng::ParticleSystem* ps = r.get()) ps->Clear();
}
