/*
 * Follows each blob from spawn to its fall through the surface and back to the pool. While the
 * exists flag is set, Update compares the last two heights; a downward crossing clears the flag,
 * which makes the splash and the cleanup happen once per flight. Spawning sets the flag and the
 * starting height again.
 */
#include "game/world/ZMLavaSpit.hpp"

#include "eng/time.hpp"
#include "framework/BRVMath.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "render/OmniEmitterManager.hpp"

void ZMLavaSpitParticleManager::CreateSplash(const glm::vec3& position) {
    if (!Exists()) return;
    const glm::quat rotation = eng::eulerToQuat({-90.0f, -90.0f, 0.0f});
    OmniEmitterManager::EmitWithData(kSplashEffect, position, rotation);
}

void ZMLavaSpit::Start() { OnSpawn(); }

void ZMLavaSpit::OnSpawn() {
    // Taken from the real position: the initial 999 would make a blob that starts under the
    // surface look as if it had just fallen through.
    previousY = transform().position().y;
    exists = true;
    eng::ParticleSystem* tail = tailSystem.get();
    // The trail stays off until the first live Update turns it on, so none is emitted at the spawn
    // itself.
    if (tail) tail->emissionEnabled = false;
    for (eng::ParticleSystem* ps : {tail, headSystem.get()})
        if (ps) {
            ps->Clear();
            ps->Play();
        }
}

void ZMLavaSpit::OnDespawn() {
    for (eng::ParticleSystem* ps : {tailSystem.get(), headSystem.get()})
        if (ps) ps->Stop();
    exists = false;
    if (eng::ParticleSystem* tail = tailSystem.get()) tail->emissionEnabled = false;
}

void ZMLavaSpit::Update() {
    if (!exists) return;
    if (eng::ParticleSystem* tail = tailSystem.get()) tail->emissionEnabled = true;
    newY = transform().position().y;
    // Only -1, the way down, counts. With the surface at 0, going from 0.3 to -0.2 splashes, while
    // rising out of the lava does not.
    if (BRVMath::DidTransitionDirection(previousY, newY, splashY) == -1) {
        exists = false;
        if (ZMGameStateManager::GameState() == ZMGameState::Menu && ZMLavaSpitParticleManager::Exists())
            ZMLavaSpitParticleManager::CreateSplash(transform().position());
        Cleanup(0.5f);
    }
    previousY = newY;
}

void ZMLavaSpit::Cleanup(float delay) { eng::startRoutine(*this, DelayedCleanup(delay), "Cleanup"); }

eng::Routine ZMLavaSpit::DelayedCleanup(float delay) {
    co_await eng::seconds(delay);
    // Moved out of sight before the return, which itself waits one more frame's time.
    transform().setPosition({0.0f, splashY - 50.0f, 0.0f});
    TemplatePool<>::Destroy(&gameObject(), eng::time::deltaTime());
}

const eng::MessageTable& ZMLavaSpit::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {{"OnSpawn", &ZMLavaSpit::OnSpawn}, {"OnDespawn", &ZMLavaSpit::OnDespawn}});
    return table;
}

void ZMLavaSpit::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, tailSystem.get() != nullptr, "ZMLavaSpit::tailSystem");
    Require(out, headSystem.get() != nullptr, "ZMLavaSpit::headSystem");
}
