// The hint overlay screen: it unloads itself when the tutorial is complete, hides while paused and shows
// on unpause and at the start of scored play; each hint plays its animation, slows the game along its
// curve on a timer that holds through a pause, and removes its object after its length in real time.
// Headless on the virtual clock.
#include <gtest/gtest.h>

#include <memory>

#include "eng/animation.hpp"
#include "eng/time.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/core/ZMTutorial.hpp"
#include "support/harness.hpp"
#include "tests/framework/ui/screen_helpers.hpp"

using namespace eng;

namespace {

using Hint = ZMGameUIOverlayScreen::Hint;

// The overlay screen as its scene holds it, with both hint objects out of view under its contents,
// loaded as the screen loader loads it.
struct Overlay {
    // Declared first, so the engine is set up before the other members are filled and torn down
    // after them.
    testing_support::Harness h;
    ZMGameUIOverlayScreen* screen = nullptr;
    // Turns false when the screen is destroyed; the raw pointer above would then dangle, so tests
    // check this one first.
    Ref<ZMGameUIOverlayScreen> ref;
    // Listener counts around OnLoad; the differences tell what the screen itself subscribed to.
    std::size_t pausedBefore = 0, unpausedBefore = 0, completeBefore = 0;
    std::size_t pausedAfterLoad = 0, unpausedAfterLoad = 0, completeAfterLoad = 0;

    explicit Overlay(bool tutorialComplete = false) {
        // Both messages have to be given false before OnLoad runs, since that is when the screen
        // decides whether to stay.
        if (tutorialComplete) {
            ZMTutorial::Message_AvoidFireball(false);
            ZMTutorial::Message_TiltToCollect(false);
        } else {
            ZMTutorial::ResetMessaging();
        }
        screen = screentest::makeScreen<ZMGameUIOverlayScreen>("GameUIOverlayScreen", {.button = false});
        ref = Ref<ZMGameUIOverlayScreen>(screen);
        // Keeps the contents running while the screen is hidden, so the hints below them get their
        // frames before the screen is first shown.
        screen->disableContentsWhenInactive = false;
        screen->contents.get()->SetActive(true);
        screen->avoidFireballAnimation = Ref<BRVAnimationController>(hint("AvoidFireballHint", 3.0f));
        screen->tiltToCollectAnimation = Ref<BRVAnimationController>(hint("TiltToCollectHint", 2.05f));
        h.frame(); // the hints' first frame
        // Counted after the hints' first frame, so the GamePaused total already includes one
        // listener from each of the two hint controllers.
        pausedBefore = BRVGameEventManager::GamePaused.size();
        unpausedBefore = BRVGameEventManager::GameUnpaused.size();
        completeBefore = QXGameManager::OnTutorialComplete.size();
        screen->OnLoad();
        // Read directly after OnLoad, before AddScreen and the next frame can change the counts.
        pausedAfterLoad = BRVGameEventManager::GamePaused.size();
        unpausedAfterLoad = BRVGameEventManager::GameUnpaused.size();
        completeAfterLoad = QXGameManager::OnTutorialComplete.size();
        BRVUI::AddScreen(screen);
        h.frame();
    }

    // Builds a hint object with an animator of one state, whose clip stretches the object from
    // scale 1 to 2 over `length` seconds. The clip, the state and the controller's list share one
    // name, which is how the controller finds what to play.
    BRVAnimationController* hint(const char* name, float length) {
        auto* go = GameObject::Create(name, &screen->contents.get()->transform());
        // Far from the centre, so a test can tell by the position whether the hint has been
        // played.
        go->transform().localPosition = glm::vec3(4000.0f, 0.0f, 0.0f);
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->SetCurve("", "localScale.x", AnimationCurve::Linear(0.0f, 1.0f, length, 2.0f));
        AnimatorState state;
        state.name = name;
        state.clip = clip;
        AnimatorLayer layer;
        layer.states = {state};
        auto controller = std::make_shared<AnimatorController>();
        controller->layers.push_back(layer);
        auto* animator = go->AddComponent<Animator>();
        // The hint slows the game to a tenth; on scaled time its own animation would slow down
        // with it.
        animator->updateMode = AnimatorUpdateMode::UnscaledTime;
        animator->setController(controller);
        auto* c = go->AddComponent<BRVAnimationController>();
        c->animationStates = {name};
        return c;
    }

    Ref<BRVAnimationController>& animation(const Hint& hint) {
        // Compares addresses and not contents, so callers have to pass the static hint constants;
        // a copy would be taken for the tilt hint.
        return &hint == &ZMGameUIOverlayScreen::kAvoidFireball ? screen->avoidFireballAnimation
                                                               : screen->tiltToCollectAnimation;
    }
    void display(const Hint& hint) {
        if (&hint == &ZMGameUIOverlayScreen::kAvoidFireball)
            screen->DisplayAvoidFireball();
        else
            screen->DisplayTiltToCollect();
    }
    // Steps whole frames until `s` seconds of frames have passed since the hint began.
    void until(float s, float& elapsed) {
        // The half-frame margin absorbs rounding in the sum and stops at the nearest whole frame.
        // With frames of 1/60 s, until(0.3) runs 18 of them. `elapsed` carries over between calls,
        // so `s` counts from the start of the hint and not from the last call.
        while (elapsed + 0.5f * time::virtualFrameSeconds() < s) {
            h.frame();
            elapsed += time::virtualFrameSeconds();
        }
    }
};

// The scale a hint's timer sets on the frame that ends `s` seconds after the hint began.
float scaleAfter(const Hint& hint, float s) {
    // For the three-second hint, 0.3 s is progress 0.1, which gives a scale of 0.55.
    return ZMGameUIOverlayScreen::TimeScaleAt(hint, s / hint.length);
}

} // namespace

TEST(ZMGameUIOverlayScreen, WithTheTutorialCompleteItUnloadsAtOnceAndListensToNothing) {
    Overlay o(true);
    EXPECT_FALSE(o.ref) << "the screen's object is destroyed";
    EXPECT_EQ(BRVUI::GetScreen<ZMGameUIOverlayScreen>(), nullptr) << "the screen left the registry";
    EXPECT_EQ(o.pausedAfterLoad, o.pausedBefore);
    EXPECT_EQ(o.unpausedAfterLoad, o.unpausedBefore);
    EXPECT_EQ(o.completeAfterLoad, o.completeBefore);
    // Raises each event the screen would listen to; a listener left behind would act on the
    // destroyed screen here.
    QXGameManager::OnTutorialComplete.raise();
    BRVGameEventManager::TriggerGamePaused();
    BRVGameEventManager::TriggerGameUnpaused();
    o.h.frame();
    EXPECT_EQ(FindGameObject("GameUIOverlayScreen"), nullptr);
}

TEST(ZMGameUIOverlayScreen, WhileTheTutorialRunsItStaysAndShowsAtTheStartOfScoredPlay) {
    Overlay o;
    ASSERT_TRUE(o.ref);
    EXPECT_EQ(BRVUI::GetScreen<ZMGameUIOverlayScreen>(), o.screen);
    // Loading alone does not show the screen; it waits for the tutorial-complete event.
    EXPECT_FALSE(o.screen->IsVisible());
    QXGameManager::OnTutorialComplete.raise();
    EXPECT_TRUE(o.screen->IsVisible());
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FALSE(o.screen->IsVisible());
    BRVGameEventManager::TriggerGameUnpaused();
    EXPECT_TRUE(o.screen->IsVisible());
}

TEST(ZMGameUIOverlayScreen, ItsListenersGoWithItsObject) {
    Overlay o;
    EXPECT_EQ(BRVGameEventManager::GamePaused.size(), o.pausedBefore + 1);
    EXPECT_EQ(BRVGameEventManager::GameUnpaused.size(), o.unpausedBefore + 1);
    EXPECT_EQ(QXGameManager::OnTutorialComplete.size(), o.completeBefore + 1);
    Destroy(&o.screen->gameObject());
    o.h.frame();
    ASSERT_FALSE(o.ref);
    // Back to the counts from before OnLoad. GamePaused drops further, from one above its earlier
    // count to two below it, because the two hint controllers go as well.
    EXPECT_EQ(BRVGameEventManager::GameUnpaused.size(), o.unpausedBefore);
    EXPECT_EQ(QXGameManager::OnTutorialComplete.size(), o.completeBefore);
    // The hints' controllers, under the screen, went with it too.
    EXPECT_EQ(BRVGameEventManager::GamePaused.size(), o.pausedBefore - 2);
}

TEST(ZMGameUIOverlayScreen, TheTimeScaleCurveOfEachHint) {
    struct Case {
        const Hint* hint;
        float progress, scale;
    };
    const Hint& fire = ZMGameUIOverlayScreen::kAvoidFireball;
    const Hint& tilt = ZMGameUIOverlayScreen::kTiltToCollect;
    // Each curve falls in a straight line from 1 to 0.1, holds, and climbs back. The fireball hint
    // uses the first and last 20 percent for its ramps, the tilt hint 16 percent. Half-way down a
    // ramp the scale is 1 - 0.9 / 2 = 0.55, at progress 0.1 for the one and 0.08 for the other.
    const Case cases[] = {
        {&fire, 0.0f, 1.0f},  {&fire, 0.1f, 0.55f}, {&fire, 0.2f, 0.1f},  {&fire, 0.5f, 0.1f},
        {&fire, 0.8f, 0.1f},  {&fire, 0.9f, 0.55f}, {&fire, 1.0f, 1.0f},  {&tilt, 0.08f, 0.55f},
        {&tilt, 0.16f, 0.1f}, {&tilt, 0.5f, 0.1f},  {&tilt, 0.84f, 0.1f}, {&tilt, 0.92f, 0.55f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ZMGameUIOverlayScreen::TimeScaleAt(*c.hint, c.progress), c.scale, 1e-4f)
            << c.hint->name << " at " << c.progress;
    EXPECT_FLOAT_EQ(fire.length, 3.0f);
    EXPECT_FLOAT_EQ(tilt.length, 2.05f);
}

TEST(ZMGameUIOverlayScreen, TheAvoidFireballHintSlowsTheGameToATenthAndBack) {
    Overlay o;
    const Hint& fire = ZMGameUIOverlayScreen::kAvoidFireball;
    o.screen->DisplayAvoidFireball();
    float elapsed = 0.0f;
    // These times are 10, 50 and 90 percent of three seconds: the middle of the way down, the
    // hold, and the middle of the way back.
    for (const auto& [at, scale] : {std::pair{0.3f, 0.55f}, {1.5f, 0.1f}, {2.7f, 0.55f}}) {
        o.until(at, elapsed);
        // On a ramp one frame of 1/60 s changes the scale by about 0.025, so the tolerance allows
        // the timer to be one frame off.
        EXPECT_NEAR(time::timeScale(), scale, 0.03f) << at;
        EXPECT_NEAR(time::timeScale(), scaleAfter(fire, elapsed), 0.03f) << at;
    }
    o.until(fire.length + 0.1f, elapsed);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f) << "full speed once the hint is over";
}

TEST(ZMGameUIOverlayScreen, TheTiltHintHoldsATenthFromSixteenToEightyFourPercent) {
    Overlay o;
    const Hint& tilt = ZMGameUIOverlayScreen::kTiltToCollect;
    o.screen->DisplayTiltToCollect();
    float elapsed = 0.0f;
    o.until(0.08f * tilt.length, elapsed);
    EXPECT_NEAR(time::timeScale(), 0.55f, 0.04f);
    // Starts and ends one percent inside the hold, so rounding to whole frames cannot land a
    // sample on a ramp.
    o.until(0.17f * tilt.length, elapsed);
    while (elapsed < 0.83f * tilt.length) {
        EXPECT_FLOAT_EQ(time::timeScale(), 0.1f) << elapsed;
        // The target is passed by value and stays fixed while `elapsed` advances through the
        // reference.
        o.until(elapsed + 0.1f, elapsed);
    }
    o.until(tilt.length + 0.1f, elapsed);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
}

TEST(ZMGameUIOverlayScreen, AHintPlaysItsObjectAtTheMiddleAndRemovesItAfterItsLength) {
    for (const Hint* hint :
         {&ZMGameUIOverlayScreen::kAvoidFireball, &ZMGameUIOverlayScreen::kTiltToCollect}) {
        // A fresh world for each hint, because playing one removes its object and changes the time
        // scale.
        Overlay o;
        // A reference of the test's own, which turns false once the object is destroyed.
        Ref<BRVAnimationController> a = o.animation(*hint);
        ASSERT_TRUE(a);
        Animator* animator = a->animator();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->speed, 0.0f) << "held until its hint plays";
        o.display(*hint);
        EXPECT_EQ(a->transform().localPosition, glm::vec3(0.0f));
        EXPECT_EQ(animator->speed, 1.0f);
        o.h.frame();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(a->animationStates[0]));
        // One frame has already run since the hint began, so the count starts there and not at 0.
        float elapsed = time::virtualFrameSeconds();
        o.until(hint->length - 0.1f, elapsed);
        EXPECT_TRUE(a) << hint->name << " still there just before its end";
        o.until(hint->length + 0.1f, elapsed);
        EXPECT_FALSE(a) << hint->name << " removed after its length";
        EXPECT_TRUE(o.ref) << "the screen stays";
    }
}

TEST(ZMGameUIOverlayScreen, PausingDuringAHintHidesTheScreenAndHoldsTheCurveButNotTheRemoval) {
    Overlay o;
    // Shows the screen first, so that the pause has something to hide.
    QXGameManager::OnTutorialComplete.raise();
    Ref<BRVAnimationController> a = o.screen->avoidFireballAnimation;
    o.screen->DisplayAvoidFireball();
    float elapsed = 0.0f;
    // A third of the way through, inside the hold, where the scale is a steady 0.1 that can be
    // compared exactly after the pause.
    o.until(1.0f, elapsed);
    ASSERT_NEAR(time::timeScale(), 0.1f, 1e-4f);

    // The pause: the game's pause sets the scale to 0, and the hint's timer leaves it there.
    BRVGameEventManager::TriggerGamePaused();
    time::setTimeScale(0.0f);
    EXPECT_FALSE(o.screen->IsVisible());
    o.until(1.6f, elapsed);
    EXPECT_FLOAT_EQ(time::timeScale(), 0.0f);
    BRVGameEventManager::TriggerGameUnpaused();
    EXPECT_TRUE(o.screen->IsVisible());
    // Unpausing brings the screen back at once, but the scale stays at 0 until the countdown is
    // reported complete.
    o.until(2.0f, elapsed); // the resume countdown
    EXPECT_FLOAT_EQ(time::timeScale(), 0.0f);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    o.until(2.0f + 2.0f * time::virtualFrameSeconds(), elapsed);
    EXPECT_NEAR(time::timeScale(), 0.1f, 1e-4f) << "the curve runs on where it stopped";

    // Real time, pause included, removes the object; the timer, held for a second, runs on after it.
    o.until(2.9f, elapsed);
    EXPECT_TRUE(a);
    o.until(3.1f, elapsed);
    EXPECT_FALSE(a);
    // The timer stood still from 1.0 to 2.0 s, so at 3.1 s it has reached 2.1 s, or progress 0.7,
    // and the game is still slowed although the hint object is gone.
    EXPECT_NEAR(time::timeScale(), scaleAfter(ZMGameUIOverlayScreen::kAvoidFireball, 3.1f - 1.0f), 0.03f);
    // The timer is now at 3.1 s, past the hint's three seconds, so full speed is back.
    o.until(4.1f, elapsed);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
}

TEST(ZMGameUIOverlayScreen, AHintWithADelayWaitsThatMuchScaledTime) {
    Overlay o;
    Ref<BRVAnimationController> a = o.screen->tiltToCollectAnimation;
    o.screen->DisplayTiltToCollect(1.0f);
    float elapsed = 0.0f;
    o.until(0.9f, elapsed);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
    // During the delay neither the position nor the time scale has been touched.
    EXPECT_NE(a->transform().localPosition, glm::vec3(0.0f));
    o.until(1.3f, elapsed);
    EXPECT_EQ(a->transform().localPosition, glm::vec3(0.0f));
    // The hint is about 0.3 s old, still on its way down to a tenth, so the test asks only for
    // less than full speed.
    EXPECT_LT(time::timeScale(), 1.0f);
}

TEST(ZMGameUIOverlayScreen, AHintAskedAgainAfterItsObjectIsGoneLogsOnceAndDoesNothing) {
    Overlay o;
    o.screen->DisplayTiltToCollect();
    float elapsed = 0.0f;
    // Past the 2.05 s of the hint, so its object has been removed and its curve has finished.
    o.until(2.2f, elapsed);
    ASSERT_FALSE(o.screen->tiltToCollectAnimation);
    ASSERT_FLOAT_EQ(time::timeScale(), 1.0f);
    o.screen->DisplayTiltToCollect();
    EXPECT_EQ(testing_support::countLogged("the tilt to collect hint has no object left to play"), 1);
    // Half a second would be about a quarter of the hint, well inside the hold, so a timer started
    // by mistake would show here.
    o.h.seconds(0.5f);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f) << "the game is not slowed again";
    EXPECT_TRUE(o.screen->avoidFireballAnimation) << "the other hint is untouched";
}

TEST(ZMGameUIOverlayScreen, AScreenGoneDuringAHintLeavesTheGameAtFullSpeed) {
    Overlay o;
    o.screen->DisplayAvoidFireball();
    o.h.seconds(1.0f);
    // Makes sure the game really is slowed when the screen goes, otherwise the check for full
    // speed would prove nothing.
    ASSERT_NEAR(time::timeScale(), 0.1f, 1e-4f);
    Destroy(&o.screen->gameObject());
    o.h.frame();
    ASSERT_FALSE(o.ref);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
    // A further second shows that no timer outlives the screen and slows the game again.
    o.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(time::timeScale(), 1.0f);
}
