#include "scenes/ReturnWhenDone.hpp"

#include "eng/particles.hpp"
#include "eng/time.hpp"
#include "framework/TemplatePool.hpp"

bool ReturnWhenDone::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnSpawn") {
        age_ = 0.0f;
        if (auto* ps = GetComponent<eng::ParticleSystem>()) {
            ps->Clear();
            ps->Play();
        }
        return true;
    }
    return eng::Behaviour::onMessage(op, arg);
}

void ReturnWhenDone::Update() {
    age_ += eng::time::deltaTime();
    auto* ps = GetComponent<eng::ParticleSystem>();
    const bool done = !ps || (!ps->isPlaying() && ps->particleCount() == 0);
    if (done || age_ > maxLifetime) TemplatePool<>::Destroy(&gameObject());
}
