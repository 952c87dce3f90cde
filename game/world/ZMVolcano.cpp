/*
 * Sets off the parts of an eruption together when the OnErupt message or a direct call arrives.
 * Particles, debris, sound and camera shake are started and left to run, while the light's flare
 * is held in a timer so that a new eruption can replace it.
 */
#include "game/world/ZMVolcano.hpp"

#include <glm/glm.hpp>

#include "eng/tween.hpp"
#include "framework/BRVEase.hpp"
#include "framework/ZMSoundManager.hpp"
#include "render/BRVPhysicsSpawner.hpp"

void ZMVolcano::OnErupt() {
    for (auto& ps : eruptParticleSystems)
        if (eng::ParticleSystem* p = ps.get()) p->Play();
    if (BRVPhysicsSpawner* spawner = eruptPhysSpawner.get()) spawner->SpawnBurst();
    // An older flare is stopped before a new one starts; otherwise two timers would write
    // different intensities to the same light.
    if (volcanoLightTimer) {
        volcanoLightTimer->Invalidate();
        volcanoLightTimer.reset();
    }
    if (eng::render::Light* light = eruptLight.get()) FlareLight(*light);
    ZMSoundManager::Play(ZMSoundEvent::Menu_Eruption);
    if (eng::GameObject* spin = camSpin.get())
        eng::tween::shakePosition(*spin, glm::vec3(0.4f), {.time = 0.5f});
}

// From 5 down to 1 over a second, easing out, and exactly 1 at the end.
void ZMVolcano::FlareLight(eng::render::Light& light) {
    eng::Ref<eng::render::Light> ref(&light);
    auto lerp = [](float from, float to, float t) { return from + (to - from) * t; };
    volcanoLightTimer = BRVTimer::Create(
        1.0f,
        [ref](BRVTimer&) {
            if (eng::render::Light* l = ref.get()) l->intensity = 1.0f;
        },
        [ref, lerp](BRVTimer& t) {
            // Halfway through, QuadOut gives 0.75, so the intensity is 5 - 0.75 x 4 = 2: most of
            // the fall comes early.
            if (eng::render::Light* l = ref.get())
                l->intensity = lerp(5.0f, 1.0f, BRVEase::QuadOut(t.Progress()));
        },
        std::nullopt, false, this);
}

const eng::MessageTable& ZMVolcano::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(), {{"OnErupt", &ZMVolcano::OnErupt}});
    return table;
}
