// The end screen's timeline: the slide in, the golden score's impact with the sky's flash and the hat
// reveal, the polaroid, and the way out.
#include <gtest/gtest.h>

#include "framework/ZMStats.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"

using namespace endtest;

namespace {
// The end screen shown, its transition started.
struct Timeline : Shown {
    // Every test on this fixture counts its seconds from here. With a 0.5 s linear curve, progress
    // is simply time divided by 0.5.
    Timeline() { e.controller->TriggerTransition(0.5f, eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)); }
};
} // namespace

TEST(ZMEndScreenAnimationController, CreatedWithTheScoreUIHidden) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    EXPECT_FALSE(e.goldText->enabled());
    EXPECT_FALSE(e.goldShadow->enabled());
    EXPECT_FALSE(e.header->IsVisible());
    EXPECT_FALSE(e.container->IsVisible());
    h.frame();
    EXPECT_TRUE(e.titleSlide->gameObject().activeSelf());
    EXPECT_TRUE(e.playSlide->gameObject().activeSelf());
}

TEST(ZMEndScreenAnimationController, TitleAndButtonsSlideInAlongTheCurve) {
    Timeline t;
    // The title rests at 600 and starts 200 below it, so it is already at 400 before the first
    // frame has run.
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 600.0f - 200.0f);
    t.h.seconds(0.25f);
    // Half of the 0.5 s has passed, so half of the 200 units is covered: 400 + 100 = 500. The
    // slide moves 400 units a second, so the tolerance of 8 allows about 0.02 s of frame rounding.
    EXPECT_NEAR(y(t.e.titleSlide), 500.0f, 8.0f);
    t.h.seconds(0.3f);
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 600.0f);
    EXPECT_FLOAT_EQ(y(t.e.playSlide), -600.0f);
}

TEST(ZMEndScreenAnimationController, TheScoreLandsAtOnePointTwoSecondsAndTheHatFollowsItsImpact) {
    Timeline t;
    // The checks at 1.15 s and 1.25 s bracket the landing at 1.2 s. The score already counts as
    // animating while it waits.
    t.h.seconds(1.15f);
    EXPECT_FALSE(t.e.skyFlashed());
    EXPECT_TRUE(t.e.controller->isScoreAnimating);
    t.h.seconds(0.1f);
    EXPECT_TRUE(t.e.skyFlashed());
    EXPECT_TRUE(t.e.goldText->enabled());
    EXPECT_EQ(t.e.goldText->text, "1,234");
    EXPECT_EQ(t.e.goldShadow->text, "1,234");
    EXPECT_EQ(t.e.goldText->fontSize, 80); // the large-number font from 1000 on
    EXPECT_GT(t.e.gold->transform().localScale.x, 1.3f);
    // The hat waits for the impact to end, not for the landing: it is unset at 1.25 s and revealed
    // by 1.75 s, when the scale is back to 1.
    EXPECT_EQ(t.e.hatState(), "");
    t.h.seconds(0.5f);
    EXPECT_EQ(t.e.gold->transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(t.e.hatState(), "HatReveal");
    EXPECT_FALSE(t.e.controller->isScoreAnimating);
    EXPECT_FALSE(t.hud.bigScore->IsVisible());
    EXPECT_TRUE(t.h.logged("Score impact animation complete"));
}

TEST(ZMEndScreenAnimationController, WithoutItsSkySetTheScoreFlashesTheGameScenesSky) {
    Timeline t;
    // Cleared before the landing, so the controller has to find the sky itself; the last check
    // shows that it keeps what it found.
    t.e.controller->gameBackground = {};
    t.h.seconds(1.25f);
    EXPECT_TRUE(t.e.skyFlashed());
    EXPECT_EQ(t.e.controller->gameBackground.get(), t.e.sky);
}

TEST(ZMEndScreenAnimationController, ThePolaroidComesAtTwoPointFiveFiveSeconds) {
    Timeline t;
    // The checks at 2.5 s and 2.6 s bracket the polaroid's step at 2.55 s.
    t.h.seconds(2.5f);
    EXPECT_FALSE(t.e.polaroid->activeSelf());
    EXPECT_EQ(t.hooks.count("revealPolaroid"), 0);
    EXPECT_FALSE(t.e.stageCamera->enabled());
    t.h.seconds(0.1f);
    EXPECT_TRUE(t.e.polaroid->activeSelf());
    EXPECT_EQ(t.hooks.calls().back(), "revealPolaroid");
    EXPECT_EQ(t.e.polaroidState(), ZMPolaroidAnimationController::k_Animation_Reveal);
    EXPECT_TRUE(t.e.stageCamera->enabled()) << "the share picture's stage is set up and renders";
    EXPECT_FALSE(t.e.controller->isPolaroidTransitioning);
    EXPECT_TRUE(t.h.logged("Trigger with delay - will call? True - DidCancel? False"));
    EXPECT_TRUE(t.h.logged("EndScreenAninCont - TriggerPolaroid"));
}

TEST(ZMEndScreenAnimationController, ALeftEndScreenStillRunsItsWaitingSteps) {
    Timeline t;
    t.h.seconds(0.6f);
    // At 0.6 s the slide is over, but the score at 1.2 s and the polaroid at 2.55 s are both still
    // waiting. Hiding the overlay must not drop either of them, and 2.8 s in all is enough to see
    // both.
    t.e.overlay->Hide(true);
    t.h.seconds(2.2f);
    EXPECT_TRUE(t.e.skyFlashed());
    EXPECT_EQ(t.hooks.count("revealPolaroid"), 1);
}

TEST(ZMEndScreenAnimationController, TheWayOutSlidesAndFadesEverythingAway) {
    Timeline t;
    // The way out starts after the polaroid's step at 2.55 s, so there is a revealed polaroid for
    // it to hide.
    t.h.seconds(3.0f);
    t.e.controller->TriggerTransitionToGame(1.2f, eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(t.e.hatState(), "HatHide");
    EXPECT_EQ(t.hooks.count("hidePolaroid"), 1);
    EXPECT_EQ(t.e.polaroidState(), ZMPolaroidAnimationController::k_Animation_Hide);
    EXPECT_TRUE(t.e.controller->transitionPolaroid);
    t.h.seconds(0.6f);
    // Half of the 1.2 s way out: the title is midway from 600 back to 400.
    EXPECT_NEAR(y(t.e.titleSlide), 500.0f, 8.0f);
    t.h.seconds(0.7f);
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 400.0f);  // the main UI away
    EXPECT_FLOAT_EQ(y(t.e.headerSlide), 300.0f); // the score UI back at rest, faded out
    EXPECT_LT(t.e.header->Alpha(), 0.05f);
    const glm::vec2 gold = t.e.gold->gameObject().GetComponent<eng::ui::RectTransform>()->anchoredPosition();
    EXPECT_FLOAT_EQ(gold.y, 200.0f * -1.4f);
}

TEST(ZMEndScreenAnimationController, WithoutAGoldenScoreTheHatIsStillRevealed) {
    Timeline t;
    // With no text to land there is no impact to wait for, so the hat is out by 1.3 s. With a
    // score it is still unset at 1.25 s and follows the impact.
    t.e.controller->goldScoreText = {};
    t.h.seconds(1.3f);
    EXPECT_EQ(t.e.hatState(), "HatReveal");
    EXPECT_FALSE(t.e.controller->isScoreAnimating);
}

TEST(ZMEndScreenAnimationController, ItNamesTheHatPanelWhenLeftUnwired) {
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    std::vector<std::string> unset;
    e.controller->UnsetReferences(unset);
    // A fully wired controller adds nothing. The same list is used again below, so the exact
    // comparison also proves that one missing reference adds one entry.
    EXPECT_TRUE(unset.empty());
    e.controller->hatUnlockAnimationController = {};
    e.controller->UnsetReferences(unset);
    EXPECT_EQ(unset, std::vector<std::string>{
                         "ZMEndScreenAnimationController::hatUnlockAnimationController is unset"});
}
