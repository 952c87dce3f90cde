// The flying mask carrier (pooled: TemplateManager.maskPool): holds the next mask design and, each time
// the shape starts to fall, springs to another preset place; after seven moves (or at game over) it
// flies off. When the shape (not the fireball) touches it, the mask is collected and used. At most one
// carrier is out. Depends on: ZMMask, ZMMaskManager, BRVNumberElastic, TemplatePool,
// BRVGameEventManager, the game manager's events, ball and speed, eng physics/routine.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "eng/physics.hpp"
#include "eng/routine.hpp"
#include "framework/BRVNumberElastic.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/ZMMovingCollectableHub.hpp"

class ZMMask;

class ZMMovingCollectable : public eng::Behaviour,
                            public eng::CollisionListener2D,
                            public ZMMovingCollectableHub,
                            public IMovingTargetMask {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        MaskExists = false;
        MaskCount = 0;
        MaterialIndex = 0;
        maskInstance = nullptr;
    }

    ZMMovingCollectable() { setWantsUpdate(false); }
    // MaskExists, MaskCount, MaterialIndex and ResetMask come from ZMMovingCollectableHub.
    static inline eng::Ref<ZMMovingCollectable> maskInstance;

    eng::Ref<eng::Transform> maskParent;
    std::vector<std::string> maskTemplates; // only the count is used: the number of designs
    eng::Ref<ZMMask> currentMask;
    std::vector<glm::vec2> moveLocations;
    glm::vec2 offscreenPosition{0.0f};
    float zDepth = 0.0f;
    float moveSpeed = 10.0f;
    float minMoveDistance = 5.0f;
    int moveMax = 8;
    glm::vec2 currentPosition{0.0f}, targetPosition{0.0f}, moveStartPosition{0.0f}, deltaPosition{0.0f};
    float moveDuration = 0.0f, moveTimer = 0.0f;
    int moveCounter = 0;
    bool canBeCollected = true;
    bool canMove = true;
    bool destroyOnTargetReached = false;
    std::optional<BRVNumberElastic> spring;

    // Returns the carrier that is out, if any, to its pool at once.
    static void ReturnToPool();
    static void RemoveAll() { ReturnToPool(); }
    // The carrier that is out puts its mask back under its maskParent.
    static void ReattachMask();
    // As the game manager's anchor: a carrier from the mask pool at that place; the carrier's return.
    void SpawnCarrierAt(const glm::vec3& position) override;
    void ReturnCarrierToPool() override { ReturnToPool(); }

    // The carrier's next move, or its leaving on the eighth.
    void HandleOnShapeFall();
    // Flies to the off-screen point and, there, goes back to its pool.
    void Leave();
    // A springy move to the target (an error line when the carrier is not active).
    void MoveToTarget(const glm::vec2& target);
    // A random preset place at least minMoveDistance away (after 999 draws, the last one).
    glm::vec2 RandomMoveLocation(bool requireDistance) const;
    // Stops the move and puts the carrier off screen.
    void Reset(bool);

    eng::Transform* facade() const;
    bool NotAtTargetPosition() const;
    float MoveProgress() const { return moveDuration > 0.0f ? moveTimer / moveDuration : 1.0f; }
    float InverseMoveProgress() const { return 1.0f - MoveProgress(); }
    float MoveAngleProgress() const { return 1.0f - MoveProgress(); }
    float ScaledMoveSpeed() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    void OnSpawn();
    void OnDespawn();
    void OnTargetReached();
    void SetPosition(const glm::vec2& p);
    eng::Routine MoveCycle();
    bool zDepthTaken_ = false;
    eng::Subscription fallListener_, gameOverListener_;
};
