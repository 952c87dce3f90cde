// A trail that sweeps between two local positions, one way and then back the other, easing in.
// Depends on: eng routine, BRVEase.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/routine.hpp"

class ZMSwipeEffect : public eng::Behaviour {
  public:
    glm::vec3 leftPosition{0.0f}, rightPosition{0.0f};
    float swipeDuration = 0.3f;
    bool swipeLeft = false; // the direction of the next sweep (false: left to right)
    float swipeTimer = 0.0f;
    bool isSwiping = false;
    glm::vec3 startPosition{0.0f}, endPosition{0.0f};
    bool test = false; // a developer switch: the next frame clears it and swipes

    float SwipeProgress() const { return swipeDuration > 0.0f ? swipeTimer / swipeDuration : 1.0f; }
    // One sweep to the other side; nothing while a sweep runs.
    void Swipe();

    void Update() override;
    void OnDisable() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine Sweep();
};
