// The end screen's operations that no flow of the game calls: the score step alone, the return to the
// game that stops a running transition, the cancel of the polaroid step, whether anything animates, the
// golden score's developer key, and the overlay's social sign-in answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/input.hpp"
#include "eng/trace.hpp"
#include "framework/ZMStats.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"

using namespace endtest;

namespace {
// Progress equals elapsed time over duration, which lets the tests work out positions by simple
// proportion.
const eng::AnimationCurve kLinear = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

// The index of the first captured line holding `text` (-1 when none does).
int logIndex(const std::string& text) {
    const auto& lines = eng::log::captured();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    // A missing line cannot pass for an early one: -1 fails the check that the first index is at
    // least 0, and as the second index it fails the order check.
    return -1;
}

} // namespace

// No transition is started here, so the times count from the TriggerScoreText call.
TEST(ZMEndScreenAnimationController, TheScoreStepAloneArmsAtOnceAndLandsAfterItsDelay) {
    Shown t;
    t.e.controller->TriggerScoreText(0.4f);
    EXPECT_TRUE(t.e.controller->isScoreAnimating);
    EXPECT_TRUE(t.e.controller->IsAnimating());
    // The checks at 0.3 s and 0.45 s bracket the 0.4 s delay. The step counts as animating from
    // the call on, but the text stays hidden until it lands.
    t.h.seconds(0.3f);
    EXPECT_FALSE(t.e.skyFlashed());
    EXPECT_FALSE(t.e.goldText->enabled());
    t.h.seconds(0.15f);
    EXPECT_TRUE(t.e.skyFlashed());
    EXPECT_TRUE(t.e.goldText->enabled());
    EXPECT_EQ(t.e.goldText->text, "1,234");
    EXPECT_EQ(t.e.hatState(), "");
    t.h.seconds(0.55f);
    EXPECT_EQ(t.e.hatState(), "HatReveal");
    EXPECT_FALSE(t.e.controller->IsAnimating());
    EXPECT_EQ(t.hooks.count("revealPolaroid"), 0) << "the score step alone brings no polaroid";
}

TEST(ZMEndScreenAnimationController, ReturnToGameStopsTheWayInWhereItIsWithoutItsCompletion) {
    Shown t;
    t.e.controller->TriggerTransition(1.0f, kLinear);
    // Half-way through the 1 s slide the title is near 500. ReturnToGame puts it at 400, its place
    // away from the screen, instead of letting it run on to 600.
    t.h.seconds(0.5f);
    ASSERT_TRUE(t.e.controller->IsAnimating());
    t.e.controller->ReturnToGame();
    EXPECT_FALSE(t.e.controller->IsAnimating());
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 400.0f);  // the main UI away
    EXPECT_FLOAT_EQ(y(t.e.headerSlide), 300.0f); // the score UI in place
    // Four seconds outlast the 2.55 s at which the polaroid comes in a full run with a 0.5 s
    // slide, so a step left waiting would show itself.
    t.h.seconds(4.0f);
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 400.0f) << "the stopped slide never moves again";
    EXPECT_FALSE(t.e.skyFlashed()) << "no score step without the completion";
    EXPECT_EQ(t.hooks.count("revealPolaroid"), 0);
    EXPECT_FALSE(t.h.logged("Set transitionPolaroid to true"));
}

TEST(ZMEndScreenAnimationController, ReturnToGameStopsTheWayOutToo) {
    Shown t;
    t.e.controller->TriggerTransitionToGame(1.0f, kLinear);
    t.h.seconds(0.4f);
    t.e.controller->ReturnToGame();
    // The way out had 0.6 s left when it was stopped, so a timer still running would have moved
    // the UI or finished within this second.
    t.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 400.0f);
    EXPECT_FLOAT_EQ(y(t.e.headerSlide), 300.0f);
    EXPECT_FALSE(t.e.controller->IsAnimating());
}

TEST(ZMEndScreenAnimationController, ReturnToGameBeforeAnyTransitionOnlyPlacesTheUI) {
    Shown t;
    // The timer is null until a first transition creates it, so ReturnToGame must cope with having
    // nothing to stop.
    ASSERT_EQ(t.e.controller->transitionTimer, nullptr);
    t.e.controller->ReturnToGame();
    EXPECT_FLOAT_EQ(y(t.e.titleSlide), 400.0f);
    EXPECT_FLOAT_EQ(y(t.e.playSlide), -800.0f);
    EXPECT_FLOAT_EQ(y(t.e.containerSlide), 100.0f);
    EXPECT_FALSE(t.e.controller->IsAnimating());
}

TEST(ZMEndScreenAnimationController, CancelAnimationResetsAndHidesThePolaroidAndMarksTheStep) {
    Shown t;
    t.e.controller->TriggerTransition(0.5f, kLinear);
    // The slide ends at 0.5 s and arms the polaroid's step, which is due at 2.55 s. The cancel at
    // 0.6 s therefore meets a step that is still waiting.
    t.h.seconds(0.6f);
    ASSERT_TRUE(t.e.controller->transitionPolaroid);
    t.e.controller->CancelAnimation();
    EXPECT_FALSE(t.e.controller->transitionPolaroid);
    EXPECT_TRUE(t.e.controller->cancelAnimation);
    const int cancel = logIndex("CancelAnimation"), cleared = logIndex("Set transitionPolaroid to false");
    ASSERT_GE(cancel, 0);
    // The cancel is logged before the flag is cleared, and both happen within the one call.
    EXPECT_GT(cleared, cancel);
    EXPECT_EQ(t.hooks.calls(), (std::vector<std::string>{"resetPolaroid", "hidePolaroid"}));
    EXPECT_EQ(t.e.polaroidState(), ZMPolaroidAnimationController::k_Animation_Hide);
    // The waiting polaroid step still runs, and says that it was cancelled.
    t.h.seconds(2.1f);
    // The time is now 2.7 s, past the step's due time. Cancelling only marks the step, so its
    // timer still fires and reads the mark.
    EXPECT_TRUE(t.h.logged("Trigger with delay - will call? False - DidCancel? True"));
    EXPECT_TRUE(t.h.logged("CALLED BUT FALSE"));
    EXPECT_TRUE(t.h.logged("cancelAnimation!!!!"));
    EXPECT_EQ(t.hooks.count("revealPolaroid"), 1);
    // The way out leaves the cancelled polaroid alone; a new way in clears the cancel.
    t.e.controller->TriggerTransitionToGame(0.5f, kLinear);
    // The one hide was made by CancelAnimation itself, so the way out has added none.
    EXPECT_EQ(t.hooks.count("hidePolaroid"), 1);
    // Lets the 0.5 s way out finish before a new way in starts.
    t.h.seconds(0.6f);
    t.e.controller->TriggerTransition(0.5f, kLinear);
    // The mark is cleared by the call itself, with no frame run in between.
    EXPECT_FALSE(t.e.controller->cancelAnimation);
}

TEST(ZMEndScreenAnimationController, IsAnimatingWhileATransitionRunsOrTheScoreLands) {
    Shown t;
    EXPECT_FALSE(t.e.controller->IsAnimating());
    t.e.controller->TriggerTransition(0.5f, kLinear);
    std::vector<bool> seen;
    for (float at : {0.25f, 0.5f, 0.9f, 0.5f, 1.0f}) { // 0.25, 0.75 (waiting), 1.65, 2.15, 3.15 s
        // Each value is a step from the last, not a time from the start. At 0.75 s the slide is
        // over but the score is armed, and at 1.65 s its impact is still running. At 2.15 s the
        // polaroid is still to come, yet the answer is false: a waiting polaroid does not count as
        // animating.
        t.h.seconds(at);
        seen.push_back(t.e.controller->IsAnimating());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false, false}));
}

TEST(ZMGameOverScoreText, EachPressOfTheKeyGLandsTheScoreAgain) {
    Shown t;
    EXPECT_FALSE(t.e.goldText->enabled());
    t.h.seconds(1.0f);
    EXPECT_FALSE(t.e.goldText->enabled()) << "nothing lands without the key";
    eng::input::pressKey(eng::input::Key::G);
    t.h.frames(2); // the press, then the impact's first step
    EXPECT_TRUE(t.e.goldText->enabled());
    EXPECT_TRUE(t.e.goldShadow->enabled());
    EXPECT_GT(t.e.gold->transform().localScale.x, 1.4f);
    t.h.seconds(0.6f);
    EXPECT_EQ(t.e.gold->transform().localScale, glm::vec3(1.0f));
    EXPECT_FALSE(t.hud.bigScore->IsVisible());
    EXPECT_EQ(t.e.hatState(), "") << "the key's landing has no callback";
    // Pressed only after the first landing has settled at scale 1, so the larger scale below must
    // come from a second landing.
    eng::input::pressKey(eng::input::Key::G);
    t.h.frames(2);
    EXPECT_GT(t.e.gold->transform().localScale.x, 1.4f);
    eng::input::pressKey(eng::input::Key::H);
    t.h.seconds(0.6f);
    t.h.frame();
    EXPECT_EQ(t.e.gold->transform().localScale, glm::vec3(1.0f)) << "another key lands nothing";
}

// In the four cases bestShown is the opposite of beat whatever loggedIn says: the sign-in state
// triggers the refresh but does not decide its result.
struct LoginCase {
    bool beat;
    bool loggedIn;
    bool bestShown;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LoginCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.beat << "/" << c.loggedIn; }

class ZMEndScreenOverlayLogin : public ::testing::TestWithParam<LoginCase> {};

TEST_P(ZMEndScreenOverlayLogin, ASignInChangeShowsTheBestScoreAsAShowDoes) {
    const LoginCase c = GetParam();
    testing_support::Harness h;
    EndScreen e = makeEndScreen();
    // Starting from the wrong state makes a handler that does nothing fail in all four cases.
    e.topScore->SetActive(c.beat); // the opposite of what it must become
    ZMStats::BeatHighscore(c.beat);
    e.overlay->gameObject().SendMessage("OnLoginStateChange", c.loggedIn);
    EXPECT_EQ(e.topScore->activeSelf(), c.bestShown);
}

INSTANTIATE_TEST_SUITE_P(HighScore, ZMEndScreenOverlayLogin,
                         ::testing::Values(LoginCase{true, true, false}, LoginCase{true, false, false},
                                           LoginCase{false, true, true}, LoginCase{false, false, true}),
                         [](const auto& info) {
                             // GoogleTest needs unique test names made of letters and digits. The
                             // two flags together give four, such as BeatenSignedIn and
                             // NotBeatenSignedOut.
                             return std::string(info.param.beat ? "Beaten" : "NotBeaten") +
                                    (info.param.loggedIn ? "SignedIn" : "SignedOut");
                         });

TEST(ZMEndScreenOverlay, ItsConnectPressLeavesEverythingAsItWas) {
    testing_support::Harness h;
    HookLog hooks;
    EndScreen e = makeEndScreen();
    e.overlay->Show(true);
    const bool topShown = e.topScore->activeSelf();
    const std::size_t lines = eng::log::captured().size();
    // The trace is switched on and emptied only after the screen is set up and shown, so lines
    // from the setup cannot count against the press.
    eng::trace::keepInMemory(true);
    eng::trace::clear();
    e.overlay->gameObject().SendMessage("OnPressConnectToFacebook");
    EXPECT_TRUE(eng::trace::lines().empty());
    eng::trace::keepInMemory(false);
    EXPECT_EQ(eng::log::captured().size(), lines) << "received, and nothing said";
    EXPECT_TRUE(e.overlay->IsVisible());
    EXPECT_EQ(e.topScore->activeSelf(), topShown);
    EXPECT_TRUE(hooks.calls().empty());
}
