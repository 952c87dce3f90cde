// The base of everything the bouncing shape picks up by touch: a trigger contact becomes a collect (or,
// when the ball shows the fireball, a burn and a silent removal), and collecting and removing each run
// three steps with the owner (an ICollectResponder) told in the middle one. A collectable is collected
// or removed at most once per spawn. Depends on: eng core/physics, the game manager's ball.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/physics.hpp"

class ZMCollectable;

// The owner of collectables: told when one was collected or removed without being collected.
class ICollectResponder {
  public:
    virtual ~ICollectResponder() = default;
    virtual void OnCollected(ZMCollectable* collectable) = 0;
    // removeEffect: the removal is shown (a coin that expired), not a burn or a take-back.
    virtual void OnRemoved(ZMCollectable* collectable, bool removeEffect) = 0;
};

class ZMCollectable : public eng::Behaviour, public eng::CollisionListener2D {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { collectableCounter = 0; }

    ZMCollectable();

    std::string onCollectEffect; // optional effect template, copied where the collectable was collected
    ICollectResponder* responder = nullptr;
    eng::Ref<eng::Component> responderOwner; // the responder's component, when it is one (checked before use)
    std::int32_t collectableId = 0;
    static inline std::int32_t collectableCounter = 0;

    // -1, 0 or 1 by creation order; a missing other gives 1.
    virtual int CompareTo(const ZMCollectable* other) const;
    // Base: the collect effect.
    virtual void OnCollect() { CreateOnCollectEffect(); }
    // Base: destroys the object.
    virtual void OnCollectComplete();
    // Base: a copy of onCollectEffect at the collectable's position, when it is set.
    virtual void CreateOnCollectEffect();
    virtual void OnRemove() {}
    virtual void OnRemoveComplete() {}
    virtual void OnBurn() {}

    // OnCollect, the responder's OnCollected, OnCollectComplete.
    void Collect();
    // OnRemove, the responder's OnRemoved, OnRemoveComplete.
    void Remove(bool removeEffect);
    // Sets the responder (a component responder is also watched, so a destroyed one is not called).
    void SetResponder(ICollectResponder* r);
    // Whether this spawn was already collected or removed.
    bool IsSpent() const { return spent_; }

    // The shape touched it: a burn when the ball shows the fireball, else a collect.
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    const eng::MessageTable& messageTable() const override;

  protected:
    // "OnSpawn": the collectable can be taken again. Declines the message, so that a subclass's own
    // answer (or none) counts.
    bool OnSpawn();
    ICollectResponder* LiveResponder() const;
    // The ball's current shape is the fireball (false without a game manager).
    static bool BallIsFireball();

  private:
    bool spent_ = false;
    bool hasResponderOwner_ = false;
};

// A spawn place: a position, whether it is taken, and what stands there. Nothing in the game makes one.
struct ZMSpawnSpot {
    glm::vec3 position{0.0f};
    bool occupied = false;
    ZMCollectable* collectable = nullptr;
    ZMSpawnSpot() = default;
    explicit ZMSpawnSpot(const eng::Transform& t) : position(t.position()) {}
};
