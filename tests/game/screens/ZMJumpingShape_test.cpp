// The jumping shapes: frozen when made, jumping shapeId x 0.4 + 1 s of real time after the screen
// shows, frozen at the start again when it hides.
#include <gtest/gtest.h>

#include "eng/animation.hpp"
#include "eng/time.hpp"
#include "game/screens/ZMJumpingShape.hpp"
#include "support/harness.hpp"

namespace {
// Runs ZMJumpingShape on a hand-made controller and reads the animator's speed, 0 for frozen and 1
// for jumping. The clip lifts localPosition.y from 0 to 10 in one second, so the height shows how
// far a jump has come. Each test makes its shapes, runs a frame, shows them by message or direct
// call, and then lets time pass.
std::shared_ptr<eng::AnimatorController> jump() {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "ShapeJump";
    clip->SetCurve("", "localPosition.y", eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
    eng::AnimatorState idle, state;
    idle.name = "Idle";
    state.name = "ShapeJump";
    state.clip = clip;
    eng::AnimatorLayer layer;
    // Idle comes first and is the state the animator rests in until the jump is played, so a jump
    // that starts too early shows up by name.
    layer.states = {idle, state};
    auto c = std::make_shared<eng::AnimatorController>();
    c->layers.push_back(layer);
    return c;
}

ZMJumpingShape* makeShape(int id) {
    auto* go = eng::GameObject::Create("JumpingShape");
    // Kept inactive until the controller and shapeId are set, so whatever runs on activation finds
    // both.
    go->SetActive(false);
    go->AddComponent<eng::Animator>()->setController(jump());
    auto* s = go->AddComponent<ZMJumpingShape>();
    s->shapeId = id;
    go->SetActive(true);
    return s;
}
} // namespace

TEST(ZMJumpingShape, ShapeTwoJumpsOnePointEightSecondsOfRealTimeAfterTheShow) {
    testing_support::Harness h;
    ZMJumpingShape* s = makeShape(2);
    // 2 x 0.4 + 1 = 1.8 s.
    EXPECT_FLOAT_EQ(s->JumpDelay(), 1.8f);
    EXPECT_FLOAT_EQ(s->animator()->speed, 0.0f);
    h.frame();
    eng::time::setTimeScale(0.0f); // real time: the game's time scale does not hold it back
    s->gameObject().BroadcastMessage("OnScreenShow");
    // 1.7 s stops just short of the 1.8 s delay; the 0.15 s that follow carry it past, to 1.85 s.
    h.seconds(1.7f);
    EXPECT_FLOAT_EQ(s->animator()->speed, 0.0f);
    EXPECT_TRUE(s->animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    h.seconds(0.15f);
    EXPECT_FLOAT_EQ(s->animator()->speed, 1.0f);
    EXPECT_TRUE(s->animator()->GetCurrentAnimatorStateInfo(0).IsName("ShapeJump"));
}

TEST(ZMJumpingShape, TheShapesStartOneAfterTheOther) {
    testing_support::Harness h;
    std::vector<ZMJumpingShape*> shapes;
    for (int i = 0; i < 4; ++i)
        shapes.push_back(makeShape(i));
    h.frame();
    for (auto* s : shapes)
        s->OnScreenShow();
    // -1 marks a shape not yet seen moving. The 200 frames have to outlast the longest delay, 3 x
    // 0.4 + 1 = 2.2 s for shape 3.
    std::vector<int> startFrame(4, -1);
    for (int f = 1; f <= 200; ++f) {
        h.frame();
        for (int i = 0; i < 4; ++i)
            if (startFrame[i] < 0 && shapes[i]->animator()->speed > 0.0f) startFrame[i] = f;
    }
    for (int i = 0; i < 4; ++i)
        ASSERT_GT(startFrame[i], 0) << i;
    const float frame = eng::time::virtualFrameSeconds();
    // A start is noticed only on a whole frame, so a gap can be off by about a frame from the
    // exact 0.4 s.
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(static_cast<float>(startFrame[i] - startFrame[i - 1]) * frame, 0.4f, 1.5f * frame);
}

TEST(ZMJumpingShape, HidingFreezesTheJumpAtItsStart) {
    testing_support::Harness h;
    ZMJumpingShape* s = makeShape(0);
    h.frame();
    s->OnScreenShow();
    // Shape 0 waits 1 s, so at 1.5 s it is half way up, near y = 5, and the return to 0 can be
    // seen.
    h.seconds(1.5f);
    ASSERT_FLOAT_EQ(s->animator()->speed, 1.0f);
    EXPECT_GT(s->transform().localPosition.y, 1.0f);
    s->gameObject().BroadcastMessage("OnScreenHide");
    EXPECT_FLOAT_EQ(s->animator()->speed, 0.0f);
    // The extra frames show that the pose really went back to time 0 and that the frozen jump does
    // not creep on.
    h.frames(3);
    const eng::AnimatorStateInfo info = s->animator()->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("ShapeJump"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_NEAR(s->transform().localPosition.y, 0.0f, 1e-4f);
}
