// A target that glides sideways across the play area from one end of its path to the other and is
// removed after three hits; every hit shakes the game camera and shows a hit effect from a small pool.
// Nothing in the game's own flow makes one: it works placed in a scene or taken from a pool.
// Depends on: TemplatePool, BRVPhysicsSpawner, BRVRandom, QXGameCamera, QXGameManager, eng core/time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/TemplatePool.hpp"

class BRVPhysicsSpawner;

class ZMMovingTarget : public eng::Behaviour, public eng::CollisionListener2D, public ReferenceCensus {
  public:
    int hitPoints = 3;
    int currentHitPoints = 99;
    float leftX = -12.0f, rightX = 12.0f;
    float moveSpeedPerSecond = 1.0f;
    glm::vec3 startPosition{0.0f}, currentPosition{0.0f};
    float targetX = 0.0f;
    std::string onHitEffect; // the hit effect's template
    TemplatePool<eng::ParticleSystem>::Ptr onHitEffectPool;
    eng::Ref<BRVPhysicsSpawner> deathCoinSpawner;

    // Sets the height it glides at from the next frame on.
    void SetY(float y) { currentPosition.y = y; }
    // One hit: shake, effect, and removal 0.1 s after the last hit point.
    void TakeDamage();
    // The spawn step (also the pool's "OnSpawn").
    void OnSpawn();

    void UnsetReferences(std::vector<std::string>& out) const override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    const eng::MessageTable& messageTable() const override;

  private:
    bool removing_ = false;
};
