// The lava blobs the volcano spits: a glowing head with a trail, thrown up from a pool, that splash
// when they fall back through the lava surface (a "SplashEffect" burst, in the menu only), sink out of
// sight half a second later and go back to their pool. Also the splash's maker and the blobs' pool.
// Depends on: eng core/particles/routine, PersistentInstance, TemplatePool(Component), OmniEmitterManager.
#pragma once

#include <glm/glm.hpp>

#include "eng/particles.hpp"
#include "eng/routine.hpp"
#include "framework/PersistentInstance.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/TemplatePoolComponent.hpp"

class ZMLavaSpit : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<eng::ParticleSystem> tailSystem; // the trail
    eng::Ref<eng::ParticleSystem> headSystem; // the glowing head
    float splashY = -1000.0f;                 // the world height of the lava surface it splashes through
    float previousY = 999.0f, newY = 999.0f;
    bool exists = true; // live: flying

    // Back to the pool after `delay` seconds of game time, parked far under the surface first.
    void Cleanup(float delay);

    void Start() override;
    void Update() override;
    void OnSpawn();
    void OnDespawn();
    const eng::MessageTable& messageTable() const override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Routine DelayedCleanup(float delay);
};

// Makes the lava splashes: bursts the emitter registered as "SplashEffect".
class ZMLavaSpitParticleManager : public PersistentInstance<ZMLavaSpitParticleManager> {
  public:
    static constexpr const char* kSplashEffect = "SplashEffect";
    // When the manager exists: the splash burst at `position`, turned by Euler angles (-90, -90, 0).
    static void CreateSplash(const glm::vec3& position);
};

// The scene's pool of lava blobs; it has nothing of its own.
class ZMLavaSpitTemplatePool : public TemplatePoolComponent {};
