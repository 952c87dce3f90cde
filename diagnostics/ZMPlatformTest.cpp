#include "diagnostics/ZMPlatformTest.hpp"

#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVMath.hpp"

float ZMPlatformTest::Angle() const { return transform().localEulerAngles().y; }

void ZMPlatformTest::Angle(float angle) { transform().setLocalEulerAngles({0.0f, angle, 0.0f}); }

void ZMPlatformTest::Update() {
    if (eng::input::getKeyDown(eng::input::Key::Space)) spinPower = power;
    if (std::fabs(spinPower) <= 0.1f) return;
    Angle(Angle() + spinPower * eng::time::deltaTime());
    // The run-down is a fixed step a frame, not scaled by the frame time.
    const float step = degrade * power;
    spinPower = std::fabs(spinPower) <= step ? 0.0f : spinPower - std::copysign(step, spinPower);
}
