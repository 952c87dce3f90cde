#include "game/world/ZMIslander.hpp"

#include <algorithm>
#include <cmath>

#include "eng/time.hpp"
#include "framework/BRVMath.hpp"

float ZMIslander::NextValue() {
    // xorshift32: the islander's own sequence, so that its hops never shift the game's seeded draws.
    hopSeed ^= hopSeed << 13;
    hopSeed ^= hopSeed >> 17;
    hopSeed ^= hopSeed << 5;
    return static_cast<float>(hopSeed >> 8) / 16777215.0f;
}

glm::vec2 ZMIslander::PointInDisc(float r) {
    const float angle = NextValue() * BRVMath::PI_2_1;
    const float distance = r * std::sqrt(NextValue());
    return {std::cos(angle) * distance, std::sin(angle) * distance};
}

void ZMIslander::Start() {
    startPosition = jumpStartPosition = targetPosition = currentPosition = transform().position();
    if (hopSeed == 0) { // from where it stands: islanders apart hop apart, and every run alike
        const glm::ivec3 at(glm::round(startPosition * 100.0f));
        const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
        hopSeed = (u(at.x) * 73856093u ^ u(at.y) * 19349663u ^ u(at.z) * 83492791u) | 1u;
    }
    started_ = true;
    eng::startRoutine(*this, Jumping(jumpInterval * NextValue()), "Jump");
}

// Routines end when the islander's object is switched off; back on, it rests a while and hops again.
void ZMIslander::OnEnable() {
    if (started_) eng::startRoutine(*this, Jumping(jumpInterval * NextValue()), "Jump");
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
            const glm::vec2 d = PointInDisc(moveRadius);
            targetPosition = startPosition + glm::vec3(d.x, 0.0f, d.y);
            while (JumpProgress() < 1.0f) {
                HopStep();
                co_await eng::nextFrame();
            }
        } while (ShouldKeepJumping());
        co_await eng::seconds(jumpInterval);
    }
}
