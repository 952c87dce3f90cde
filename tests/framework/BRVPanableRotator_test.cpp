// The island's drag rotator on the virtual clock: a drag's turn, the glide after release, the idle spin,
// the angle a new rotator faces, modal dialogs, and the state-bound switch that turns it off in play.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "support/harness.hpp"

namespace {
// Signed shortest turn between two angles in degrees, within -180 to 180. From 350 to 10 the
// difference of -340 becomes +20. A real turn of more than half a circle would read as a smaller
// one the other way.
float Turn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// The harness must stay the first member: members initialise in declaration order, and creating
// the rotator's object needs a running engine.
struct Rig {
    testing_support::Harness h;
    BRVPanableRotator* r = eng::GameObject::Create("CamSpin")->AddComponent<BRVPanableRotator>();
    float width() const { return static_cast<float>(eng::input::screenWidth()); }
    // Positions are given as fractions of the screen width, the unit in which the rotator measures
    // drags; the height stays fixed.
    glm::vec2 at(float fraction) const { return {fraction * width(), 700.0f}; }
    // Steps frames and adds up the turn they make.
    float turnOver(int frames) {
        // Summing frame by frame lets the total pass 180 degrees, which a single Turn from start
        // to end couldn't report.
        float sum = 0.0f;
        for (int i = 0; i < frames; ++i) {
            const float before = r->Angle();
            h.frame();
            sum += Turn(before, r->Angle());
        }
        return sum;
    }
};
} // namespace

TEST(BRVPanableRotator, DragFromAQuarterToThreeQuartersTurnsNinetyDegrees) {
    Rig rig;
    rig.h.frame();
    eng::input::touchDown(0, rig.at(0.25f));
    rig.h.frame();
    // Read after the press frame, because the idle spin turns a new rotator until it's touched.
    // The drag then covers half the width, and at 180 degrees per width that makes 90.
    const float start = rig.r->Angle();
    EXPECT_TRUE(rig.r->touchDown);
    eng::input::touchMove(0, rig.at(0.75f));
    rig.h.frame();
    EXPECT_NEAR(Turn(start, rig.r->Angle()), 90.0f, 1e-3f);
    EXPECT_NEAR(rig.r->inputActiveX, 0.75f, 1e-6f);
}

TEST(BRVPanableRotator, MouseDragTurnsTheSameWay) {
    Rig rig;
    eng::input::mouseMove(rig.at(0.5f));
    eng::input::mouseButton(0, true);
    rig.h.frame();
    const float start = rig.r->Angle();
    EXPECT_TRUE(rig.r->mouseDown);
    eng::input::mouseMove(rig.at(0.4f));
    rig.h.frame();
    // Moving left by 0.1 of the width gives -0.1 * 180 = -18 degrees.
    EXPECT_NEAR(Turn(start, rig.r->Angle()), -18.0f, 1e-3f);
    eng::input::mouseButton(0, false);
    rig.h.frame();
    EXPECT_FALSE(rig.r->mouseDown);
}

TEST(BRVPanableRotator, SteadyDragBuildsACounterThatGlidesAboutTwiceItsSize) {
    Rig rig;
    rig.r->rotationDragSpeed = 720.0f; // 10 degrees a frame in steps of 1/72 of the width
    float x = 0.2f;
    eng::input::touchDown(0, rig.at(x));
    rig.h.frame();
    // Forty steps of 1/72 move the finger from 0.2 to about 0.76 of the width, so it stays on the
    // screen.
    for (int i = 0; i < 40; ++i) {
        x += 1.0f / 72.0f;
        eng::input::touchMove(0, rig.at(x));
        const float before = rig.r->Angle();
        rig.h.frame();
        ASSERT_NEAR(Turn(before, rig.r->Angle()), 10.0f, 1e-2f);
    }
    // The expected value fits a counter that adds the frame's 10 degrees and keeps 90 percent: 9
    // after one frame, levelling off where 0.9 * (c + 10) = c, at 90. After 40 frames it's about
    // 88.7.
    EXPECT_NEAR(rig.r->momentumCounter, 90.0f * (1.0f - std::pow(0.9f, 40.0f)), 0.05f); // towards 90
    eng::input::touchUp(0, rig.at(x));
    EXPECT_NEAR(rig.turnOver(1), 0.0f, 1e-4f); // the lifted finger turns nothing
    // Sampled after the release frame, which turns nothing, so the counter and the glide measured
    // next start from the same moment.
    const float counter = rig.r->momentumCounter;
    const float glide = rig.turnOver(30);
    EXPECT_FALSE(rig.r->touchDown);
    EXPECT_GT(glide, 2.0f * counter - 2.0f);
    EXPECT_LE(glide, 2.0f * counter + 0.01f);
    EXPECT_GT(glide, 150.0f);
    // Decay by a factor alone would leave a small remainder after 30 frames; the counter has to
    // end at exactly zero for the glide to stop.
    EXPECT_FLOAT_EQ(rig.r->momentumCounter, 0.0f);
    EXPECT_NEAR(rig.turnOver(30), 0.0f, 1e-4f) << "the glide stops and the idle spin waits";
}

TEST(BRVPanableRotator, IdleSpinStartsTwoSecondsAfterReleaseAndReachesTenDegreesASecond) {
    Rig rig;
    EXPECT_NEAR(rig.turnOver(60), 10.0f, 0.2f) << "a new rotator spins at full speed until touched";
    eng::input::touchDown(0, rig.at(0.5f));
    rig.h.frame();
    EXPECT_FALSE(rig.r->autoSpin);
    EXPECT_NEAR(rig.turnOver(30), 0.0f, 1e-4f) << "a resting finger holds it";
    eng::input::touchUp(0, rig.at(0.5f));
    rig.h.frames(2);
    EXPECT_FLOAT_EQ(rig.r->autoSpinSpeed, 0.0f);
    EXPECT_NEAR(rig.turnOver(114), 0.0f, 1e-4f); // 1.9 s idle
    // The spin speed climbs from 0 to 1 between 2.0 s and 3.0 s of idling, so this stretch ends in
    // the middle of the ramp.
    EXPECT_GT(rig.turnOver(36), 0.0f);           // by 2.5 s it turns
    rig.h.frames(36);                            // 3.1 s
    EXPECT_FLOAT_EQ(rig.r->autoSpinSpeed, 1.0f);
    EXPECT_NEAR(rig.turnOver(60), 10.0f, 0.05f);
}

TEST(BRVPanableRotator, ANewRotatorFacesOneEightyWhateverWasStored) {
    testing_support::Harness h;
    // Seeds the static stored rotation with 45 degrees to show that a new rotator doesn't take its
    // angle from it.
    BRVPanableRotator::previousRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    auto* r = eng::GameObject::Create("Spin")->AddComponent<BRVPanableRotator>();
    EXPECT_NEAR(r->Angle(), 180.0f, 1e-3f);
    // Turning the up vector by the rotation leaves it upright only if the rotation is purely about
    // the y axis.
    const glm::vec3 up = r->transform().localRotation * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_NEAR(up.y, 1.0f, 1e-5f) << "no pitch, no roll";
    r->Angle(300.0f);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    auto* again = eng::GameObject::Create("Spin2")->AddComponent<BRVPanableRotator>();
    EXPECT_NEAR(again->Angle(), 180.0f, 1e-3f);
    // Recovers the yaw from the turned forward vector. atan2 reports 300 degrees as -60, hence the
    // added 360. The second rotator, facing 180, must not have overwritten the stored value.
    const glm::vec3 stored = BRVPanableRotator::previousRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(glm::degrees(std::atan2(stored.x, stored.z)) + 360.0f, 300.0f, 1e-2f)
        << "entering play keeps the rotation";
}

TEST(BRVPanableRotator, AModalDialogStopsTheDragButPressesStillCount) {
    Rig rig;
    rig.h.frame();
    BRVModal::modalDisplayCount = 1;
    eng::input::touchDown(0, rig.at(0.25f));
    rig.h.frame();
    EXPECT_TRUE(rig.r->touchDown);
    // The press is still tracked while the dialog is up, but InputDown withholds it from dragging.
    EXPECT_FALSE(rig.r->InputDown());
    const float start = rig.r->Angle();
    eng::input::touchMove(0, rig.at(0.75f));
    rig.h.frame();
    // Without the dialog this move would turn 90 degrees; one frame of idle spin at 10 degrees a
    // second gives about 0.17.
    EXPECT_NEAR(Turn(start, rig.r->Angle()), 10.0f / 60.0f, 1e-3f) << "only the running idle spin";
    eng::input::touchUp(0, rig.at(0.75f));
    rig.h.frames(2);
    EXPECT_FALSE(rig.r->touchDown);
    EXPECT_NEAR(rig.r->autoSpinStartTime, eng::time::time(), 1e-4f) << "the release restarts the idle time";
    // The press never stopped the spin, so there's no two-second wait here: the ramp restarts at
    // once and has gained one frame's 1/60.
    EXPECT_NEAR(rig.r->autoSpinSpeed, 1.0f / 60.0f, 1e-5f) << "the running spin ramps up again from 0";
}

TEST(ZMPanableRotatorController, SwitchesTheRotatorWithTheGameState) {
    testing_support::Harness h;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    auto* go = eng::GameObject::Create("CamSpin");
    auto* r = go->AddComponent<BRVPanableRotator>();
    auto* c = go->AddComponent<ZMPanableRotatorController>();
    // Assigned after the component is added, so the checks below go through real state changes,
    // first out of Menu and then back into it.
    c->activeState = ZMGameState::Menu;
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(c->component(), r);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(r->enabled());
    const float a = r->Angle();
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // A running idle spin would turn about 10 degrees in these 60 frames.
    h.frames(60);
    EXPECT_FLOAT_EQ(r->Angle(), a) << "a switched-off rotator stands still";
}
