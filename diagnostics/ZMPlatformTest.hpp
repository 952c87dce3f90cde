// A spinning-platform prototype: the object turns about its local Y axis by a spin power that runs down
// each frame; Space spins it up again. Depends on: eng core, input and time.
#pragma once

#include "eng/core.hpp"

class ZMPlatformTest : public eng::Behaviour {
  public:
    float power = 20.0f;
    float degrade = 0.96f;
    float spinPower = 0.0f;

    // The local Y Euler angle; setting it sets the local rotation to (0, angle, 0).
    float Angle() const;
    void Angle(float angle);

    void Start() override { spinPower = power; }
    void Update() override;
};
