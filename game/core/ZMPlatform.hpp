// The platform end of the early drag-to-rotate control: an angle (the local yaw in degrees) and
// nothing else; the control does the work. Depends on: IPlatformControllable, eng core.
#pragma once

#include "eng/core.hpp"
#include "game/core/IPlatformControllable.hpp"

class ZMPlatform : public eng::Behaviour, public IPlatformControllable {
  public:
    // The local yaw in degrees; setting writes the rotation (0, value, 0).
    float Angle() const;
    void Angle(float value);

    void OnInputDown() override {}
    void OnInputUp() override {}
    void OnDrag(float dragAmount) override { (void)dragAmount; }
};
