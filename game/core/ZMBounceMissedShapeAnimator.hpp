// The fly-off of a missed shape's copy: an arc up and away over 0.7 s, spinning, then a callback.
// Depends on: BRVTimer, eng core.
#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "framework/BRVTimer.hpp"

class ZMBounceMissedShapeAnimator : public eng::Behaviour {
  public:
    BRVTimerPtr animationTimer;
    glm::vec3 startPosition{0.0f};
    glm::vec3 moveAmount{-10.0f, 0.0f, -3.0f};
    std::optional<glm::quat> startRotation;
    std::function<void()> onComplete;

    ZMBounceMissedShapeAnimator() { setWantsUpdate(false); }
    void Start() override;
    void OnDestroy() override;
    // Flies from its start (turned back to the rotation of its first run) and calls back at the end.
    void Run(std::function<void()> callback);
    // Removes the copy now, or at the end of a running flight (without the first callback).
    void Remove();

  private:
    void EnsureStarted();
    bool started_ = false;
};
