// The game volcano's sink and rise along the transition's curves, and a rise that overlaps a sink.
#include "game/world/ZMGameVolcano.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

// The harness is the first member because members are built in order, and the game object below is
// already created by its own initialiser.
struct Volcano {
    testing_support::Harness h;
    eng::GameObject* go = eng::GameObject::Create("GameVolcano");
    ZMGameVolcano* volcano = nullptr;
    const eng::AnimationCurve linear = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Volcano() {
        // The position is set before the component is added, because the volcano takes the place
        // it stands in as its default.
        go->transform().localPosition = glm::vec3(2.0f, -20.0f, 3.0f);
        volcano = go->AddComponent<ZMGameVolcano>();
        h.frame();
    }
    glm::vec3 at() const { return go->transform().localPosition; }
};

} // namespace

TEST(ZMGameVolcano, ItKeepsWhereItStoodAndWhereItSinksTo) {
    Volcano v;
    EXPECT_EQ(v.volcano->defaultPosition, glm::vec3(2.0f, -20.0f, 3.0f));
    // The sunken place is 120 below the default, -20 - 120 = -140, with x and z unchanged.
    EXPECT_EQ(v.volcano->disabledPosition, glm::vec3(2.0f, -140.0f, 3.0f));
}

TEST(ZMGameVolcano, ItSinksAlongTheCurveAndIsSwitchedOffAtTheEnd) {
    Volcano v;
    v.volcano->TriggerDisableAnimation(0.5f, v.linear);
    v.h.seconds(0.25f);
    // Halfway from -20 to -140 is -80; the tolerance allows for a frame or so of movement.
    EXPECT_NEAR(v.at().y, -80.0f, 5.0f) << "half way on a straight curve";
    EXPECT_FLOAT_EQ(v.at().x, 2.0f);
    EXPECT_TRUE(v.go->activeSelf());
    v.h.seconds(0.3f);
    EXPECT_EQ(v.at(), glm::vec3(2.0f, -140.0f, 3.0f));
    // It is switched off only when the sink is over; halfway down it was still active.
    EXPECT_FALSE(v.go->activeSelf());
}

TEST(ZMGameVolcano, ItRisesShownAtOnceAndCompletesWhenBack) {
    Volcano v;
    v.volcano->TriggerDisableAnimation(0.5f, v.linear);
    v.h.seconds(0.6f);
    int completed = 0;
    // A curve that holds at the bottom for the first half.
    const eng::AnimationCurve late({{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}});
    v.volcano->TriggerReturnToGameAnimation(1.2f, late, [&] { ++completed; });
    EXPECT_TRUE(v.go->activeSelf());
    v.h.seconds(0.5f);
    // Half a second of 1.2 is about 0.42 of the way, still on the flat part of the curve, so the
    // volcano is shown but has not moved.
    EXPECT_NEAR(v.at().y, -140.0f, 1.0f) << "the curve decides the rise";
    v.h.seconds(0.6f);
    // At 1.1 s the rise is nearly done, but the callback waits for the full 1.2 s and then runs
    // once.
    EXPECT_EQ(completed, 0);
    v.h.seconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(v.at(), glm::vec3(2.0f, -20.0f, 3.0f));
    EXPECT_TRUE(v.go->activeSelf());
}

// A rise started during a sink runs alongside it: the last to finish places the volcano, and the sink's
// end no longer switches off a volcano that is coming back.
TEST(ZMGameVolcano, ARiseDuringASinkKeepsTheVolcanoShownAndTheLastTimerDecides) {
    struct Case {
        float rise;
        float expectedY;
    };
    // The sink ends at 0.5 s. A rise of 1.2 s started at 0.1 s ends at 1.3 s and leaves the
    // volcano at -20. A rise of 0.2 s ends at 0.3 s, so the sink has the last word at -140, yet
    // the volcano stays active.
    for (const Case c : {Case{1.2f, -20.0f}, Case{0.2f, -140.0f}}) {
        Volcano v;
        v.volcano->TriggerDisableAnimation(0.5f, v.linear);
        v.h.seconds(0.1f);
        // The callback may be null, and the rise then ends without calling anything.
        v.volcano->TriggerReturnToGameAnimation(c.rise, v.linear, nullptr);
        v.h.seconds(1.5f);
        EXPECT_TRUE(v.go->activeSelf()) << "rise over " << c.rise;
        EXPECT_FLOAT_EQ(v.at().y, c.expectedY) << "rise over " << c.rise;
    }
}

TEST(ZMGameVolcano, ResetPutsItBackShown) {
    Volcano v;
    v.volcano->TriggerDisableAnimation(0.2f, v.linear);
    v.h.seconds(0.3f);
    ASSERT_FALSE(v.go->activeSelf());
    // The reset takes effect within the call: it is active and back in place without a frame or a
    // curve.
    v.volcano->Reset();
    EXPECT_TRUE(v.go->activeSelf());
    EXPECT_EQ(v.at(), glm::vec3(2.0f, -20.0f, 3.0f));
}

TEST(ZMGameVolcano, ARiseWhoseVolcanoIsGoneStillCompletes) {
    Volcano v;
    int completed = 0;
    v.volcano->TriggerReturnToGameAnimation(0.3f, v.linear, [&] { ++completed; });
    // The volcano is destroyed before the rise has run. The callback still has to come, so that
    // whatever waits for the end of the rise is not left waiting.
    eng::Destroy(v.go);
    v.h.seconds(0.5f);
    EXPECT_EQ(completed, 1);
}
