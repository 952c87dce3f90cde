// The game scene's volcano behind the platform: at game over it sinks to disabledY along the curve the
// transition gives and is switched off; on Play again it is switched on at once and rises back to where
// it stood when created, then calls the transition's completion. Each move has a timer of its own, so a
// rise started during a sink runs alongside it; a rise keeps a running sink from switching it off.
// Depends on: BRVTimer, eng animation (curves).
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "framework/BRVTimer.hpp"

class ZMGameVolcano : public eng::Behaviour {
  public:
    using Callback = std::function<void()>;
    ZMGameVolcano() { setWantsUpdate(false); }
    float disabledY = -140.0f;
    glm::vec3 defaultPosition{0.0f};  // its local position when created
    glm::vec3 disabledPosition{0.0f}; // the default one at disabledY

    void Awake() override;
    // Sinks over duration (curve of the progress) and switches the volcano off at the end.
    void TriggerDisableAnimation(float duration, const eng::AnimationCurve& curve);
    // Switches the volcano on, rises over duration and then calls onComplete (when given).
    void TriggerReturnToGameAnimation(float duration, const eng::AnimationCurve& curve, Callback onComplete);
    // Back at the default position and shown.
    void Reset();

  private:
    void MoveBetween(const glm::vec3& from, const glm::vec3& to, const eng::AnimationCurve& curve, float t);
    int returns_ = 0; // rises started so far: a sink that sees a later rise leaves the volcano on
};
