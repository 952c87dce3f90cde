/*
 * Reads and writes the local yaw; a write also sets pitch and roll to zero.
 */
#include "game/core/ZMPlatform.hpp"

float ZMPlatform::Angle() const { return transform().localEulerAngles().y; }

void ZMPlatform::Angle(float value) { transform().localRotation = eng::eulerToQuat({0.0f, value, 0.0f}); }
