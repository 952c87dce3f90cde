#include "game/world/ZMIslander.hpp"

#include <algorithm>
#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVMath.hpp"

namespace {
// A uniform point in the disc of radius r (x, z).
glm::vec2 pointInDisc(float r) {
    const float angle = eng::random::value() * BRVMath::PI_2_1;
    const float distance = r * std::sqrt(eng::random::value());
    return {std::cos(angle) * distance, std::sin(angle) * distance};
}
} // namespace

void ZMIslander::Start() {
    startPosition = jumpStartPosition = targetPosition = currentPosition = transform().position();
    started_ = true;
    eng::startRoutine(*this, Jumping(jumpInterval * eng::random::value()), "Jump");
}

// Routines end when the islander's object is switched off; back on, it rests a while and hops again.
void ZMIslander::OnEnable() {
    if (started_) eng::startRoutine(*this, Jumping(jumpInterval * eng::random::value()), "Jump");
}

void ZMIslander::JumpSequence() {
    eng::stopRoutine(*this, "Jump");
    eng::startRoutine(*this, Jumping(0.0f), "Jump");
}

void ZMIslander::HopStep() {
    jumpTimer += eng::time::deltaTime();
    const float t = std::min(JumpProgress(), 1.0f);
    const float arc = BRVMathUtil::GetJumpArc(t, 1.0f);
    currentPosition =
        BRVMath::Lerp(jumpStartPosition, targetPosition, t) + glm::vec3(0.0f, arc * jumpHeight, 0.0f);
    transform().setPosition(currentPosition);
    currentScale = transform().localScale;
    currentScale.x = BRVMath::Lerp(1.0f, jumpScaleX, arc);
    currentScale.y = BRVMath::Lerp(1.0f, jumpScaleY, arc);
    transform().localScale = currentScale;
}

// Rests, then hops jumpCount times and rests jumpInterval, for ever.
eng::Routine ZMIslander::Jumping(float firstRest) {
    if (firstRest > 0.0f) co_await eng::seconds(firstRest);
    while (true) {
        jumpCounter = 0;
        do {
            jumpStartPosition = targetPosition;
            ++jumpCounter;
            jumpTimer = 0.0f;
            const glm::vec2 d = pointInDisc(moveRadius);
            targetPosition = startPosition + glm::vec3(d.x, 0.0f, d.y);
            while (JumpProgress() < 1.0f) {
                HopStep();
                co_await eng::nextFrame();
            }
        } while (ShouldKeepJumping());
        co_await eng::seconds(jumpInterval);
    }
}
