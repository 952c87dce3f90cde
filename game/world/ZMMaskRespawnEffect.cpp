/*
 * Runs a pooled effect from spawn to despawn. OnSpawn starts the particles at openScale,
 * ScaleToFrom animates the scale on a single reused timer, and OnDespawn stops both. The quit
 * listener lives from Awake to OnDestroy, so it isn't tied to a single spawn.
 */
#include "game/world/ZMMaskRespawnEffect.hpp"

#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/TemplatePool.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/ParticleRealtimeAnimator.hpp"

void ZMMaskRespawnEffect::Awake() {
    eng::Ref<ZMMaskRespawnEffect> self(this);
    quitListener_ = eng::subscribe(QXGameManager::OnPreGameQuit, [self] {
        if (auto* e = self.get()) TemplatePool<>::Destroy(&e->gameObject(), 0.0f);
    });
}

void ZMMaskRespawnEffect::OnDestroy() {
    quitListener_.reset();
    if (scaleTimer) scaleTimer->Invalidate();
}

void ZMMaskRespawnEffect::ScaleToFrom(float from, float to, float duration) {
    // The end callback sets `to` itself, so the final size doesn't hang on the last progress step.
    // For Close(), halfway gives Lerp(1, 0.22, 0.5) = 0.61.
    BRVTimer::Reuse(
        scaleTimer, duration, [this, to](BRVTimer&) { transform().localScale = glm::vec3(to); },
        [this, from, to](BRVTimer& t) {
            transform().localScale = glm::vec3(BRVMath::Lerp(from, to, BRVEase::QuadInOut(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMMaskRespawnEffect::OnSpawn() {
    for (auto& r : particleSystems)
        if (ParticleRealtimeAnimator* a = r.get()) a->Play();
    transform().localScale = glm::vec3(openScale);
}

void ZMMaskRespawnEffect::OnDespawn() {
    // Stopped before the scale is reset: a closing timer still running would shrink the pooled
    // object again.
    if (scaleTimer) scaleTimer->Invalidate();
    for (auto& r : particleSystems)
        if (ParticleRealtimeAnimator* a = r.get()) a->Kill();
    transform().localScale = glm::vec3(openScale);
}

const eng::MessageTable& ZMMaskRespawnEffect::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMMaskRespawnEffect::OnSpawn},
                                             {"OnDespawn", &ZMMaskRespawnEffect::OnDespawn},
                                         });
    return table;
}
