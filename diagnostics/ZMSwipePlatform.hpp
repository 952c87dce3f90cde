// A swipe-to-turn prototype: a swipe across the screen, snapped to quarter screen widths, turns the
// object about its local Y axis by the matching multiple of 90 degrees, at 540 degrees a second.
// Depends on: BRVMath, BRVEase, BRVDebug, eng core, input and time.
#pragma once

#include "eng/core.hpp"

class ZMSwipePlatform : public eng::Behaviour {
  public:
    float inputDownX = 0.5f; // where the touch began, as a fraction of the screen width
    float spinPerSecond = 540.0f;
    float spinStartPower = 0.0f;
    float spinPower = 0.0f;
    float startRotation = 0.0f;
    float targetRotation = 0.0f;
    bool inputDown = false;

    // The object's local Y Euler angle; setting it sets the local rotation to (0, angle, 0).
    float Angle() const;
    void Angle(float angle);
    // 1 - spinPower / spinStartPower (0 when either is 0), and its back-out easing.
    float SpinProgress() const;
    float EasedSpinProgress() const;

    void Update() override;

  private:
    void OnSwipe(float swipe);
};
