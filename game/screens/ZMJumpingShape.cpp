/*
 * Keeps a shape's jump animation still by holding the animator's speed at 0, and lets it run from
 * a delayed routine. The show broadcast starts that routine and the hide broadcast stops and
 * rewinds the animation; both are bound by name in the message table.
 */
#include "game/screens/ZMJumpingShape.hpp"

#include "framework/RoutineUtil.hpp"

namespace {
const char* const kShapeJump = "ShapeJump";
}

eng::Animator* ZMJumpingShape::animator() {
    // The lookup is kept after it succeeds; while no animator is found, each call looks again.
    if (!animator_) animator_ = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return animator_.get();
}

void ZMJumpingShape::Awake() {
    if (eng::Animator* a = animator()) a->speed = 0.0f;
}

void ZMJumpingShape::OnScreenShow() { eng::startRoutine(*this, JumpAfterDelay(), "JumpAfterDelay"); }

eng::Routine ZMJumpingShape::JumpAfterDelay() {
    // A shapeId of 2 waits 2 x 0.4 + 1 = 1.8 seconds.
    co_await RoutineUtil::WaitForRealSeconds(JumpDelay());
    if (eng::Animator* a = animator()) {
        a->speed = 1.0f;
        a->Play(kShapeJump, -1, 0.0f);
    }
}

void ZMJumpingShape::OnScreenHide() {
    if (eng::Animator* a = animator()) {
        a->speed = 0.0f;
        a->Play(kShapeJump, -1, 0.0f);
    }
}

const eng::MessageTable& ZMJumpingShape::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnScreenShow", &ZMJumpingShape::OnScreenShow},
                                             {"OnScreenHide", &ZMJumpingShape::OnScreenHide},
                                         });
    return table;
}
