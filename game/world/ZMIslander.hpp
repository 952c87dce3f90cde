// An islander that hops about its start point by itself: three hops of a second, a unit high, squashed
// thin and tall at the top, each to a random point within `moveRadius` of the start, then a rest of
// `jumpInterval`. The first rest is a random part of that, so islanders do not hop in step.
// Its randomness is its own, seeded from where it stands, so scenery never shifts the game's draws.
// Depends on: BRVMath, eng core/routine/time.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/routine.hpp"

class ZMIslander : public eng::Behaviour {
  public:
    ZMIslander() { setWantsUpdate(false); }
    float jumpDuration = 1.0f;
    float jumpInterval = 4.0f;
    float jumpHeight = 1.0f;
    float jumpScaleX = 0.9f;
    float jumpScaleY = 1.1f;
    int jumpCount = 3;
    float moveRadius = 1.0f;
    float maxJumpDistance = 1.0f;
    glm::vec3 startPosition{0.0f}, jumpStartPosition{0.0f}, targetPosition{0.0f}, currentPosition{0.0f};
    glm::vec3 currentScale{1.0f};
    float jumpTimer = 0.0f;
    int jumpCounter = 0;
    // The islander's own random sequence (0: seeded from its start position when it starts).
    std::uint32_t hopSeed = 0;

    float JumpProgress() const { return jumpTimer / jumpDuration; }
    bool ShouldKeepJumping() const { return jumpCounter < jumpCount; }
    // Starts a hop sequence now.
    void JumpSequence();

    void Start() override;
    void OnEnable() override;

  private:
    bool started_ = false;
    float NextValue(); // uniform in [0, 1]
    glm::vec2 PointInDisc(float r);
    eng::Routine Jumping(float firstRest);
    // One frame of the hop under way.
    void HopStep();
};
