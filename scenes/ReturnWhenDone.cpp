/*
 * Restarts a pooled effect when "OnSpawn" arrives, then checks it each update and hands the object
 * back to TemplatePool once it has played out or outlived maxLifetime.
 */
#include "scenes/ReturnWhenDone.hpp"

#include "eng/particles.hpp"
#include "eng/time.hpp"
#include "framework/TemplatePool.hpp"

void ReturnWhenDone::OnSpawn() {
    age_ = 0.0f;
    if (auto* ps = GetComponent<eng::ParticleSystem>()) {
        ps->Clear();
        ps->Play();
    }
}

const eng::MessageTable& ReturnWhenDone::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ReturnWhenDone::OnSpawn},
                                         });
    return table;
}

void ReturnWhenDone::Update() {
    age_ += eng::time::deltaTime();
    auto* ps = GetComponent<eng::ParticleSystem>();
    // An object without a particle system counts as done and goes back on its first update.
    const bool done = !ps || (!ps->isPlaying() && ps->particleCount() == 0);
    if (done || age_ > maxLifetime) TemplatePool<>::Destroy(&gameObject());
}
