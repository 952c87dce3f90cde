// The heads-up display: the counting score, the points gained, the move's name and its fade, hiding
// during a pause; the score text held back by tutorial screens; the multiplier badge.
#include <gtest/gtest.h>

#include <map>

#include "eng/prefs.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/screens/ZMGameUIScreen.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
// Runs the heads-up display's screen, its score text and its multiplier badge. makeHud builds a
// screen with four labels and two fonts and loads it; the tests then call its setters or raise the
// game's shared events, and advance the harness clock by frames or seconds. Pauses, game states,
// tutorial screens, milestones and multiplier changes reach the components through those events
// and not through calls on the screen. Frame counts rest on 60 frames a second.
eng::ui::Text* addLabel(eng::Transform& parent, const std::string& name) {
    auto* go = eng::GameObject::Create(name, &parent);
    eng::ui::RectTransform::of(*go)->setSizeDelta({600, 200});
    return go->AddComponent<eng::ui::Text>();
}

struct Hud {
    ZMGameUIScreen* screen = nullptr;
    eng::ui::Text *score = nullptr, *pulse = nullptr, *change = nullptr, *move = nullptr;
};

Hud makeHud() {
    Hud h;
    Parts p;
    h.screen = makeScreen<ZMGameUIScreen>("HUD", {.button = false}, &p);
    h.score = addLabel(p.container->transform(), "score");
    h.pulse = addLabel(p.container->transform(), "pulse");
    h.change = addLabel(p.container->transform(), "change");
    h.move = addLabel(p.container->transform(), "move");
    h.screen->scoreLabel = eng::Ref<eng::ui::Text>(h.score);
    h.screen->scorePulseLabel = eng::Ref<eng::ui::Text>(h.pulse);
    h.screen->scoreChangeLabel = eng::Ref<eng::ui::Text>(h.change);
    h.screen->perfectLabel = eng::Ref<eng::ui::Text>(h.move);
    // The two fonts differ in size and in weight, so either one tells which was chosen.
    h.screen->scoreLabelFont = {100, false};
    h.screen->scoreLabel1000Font = {80, true};
    // Called last, so that it finds the labels and fonts already set.
    h.screen->OnLoad();
    return h;
}
} // namespace

TEST(ZMGameUIScreen, TheLargeNumberFontIsForScoresAboveOneThousand) {
    testing_support::Harness harness;
    Hud h = makeHud();
    // 1000 itself keeps the normal font and 1001 is the first to change, while the golden score of
    // the end screen changes at 1000.
    h.screen->SetScore(1000, true);
    EXPECT_EQ(h.score->fontSize, 100);
    EXPECT_EQ(h.score->text, "1,000");
    EXPECT_EQ(h.pulse->text, "1,000");
    h.screen->SetScore(1001, true);
    EXPECT_EQ(h.score->fontSize, 80);
    EXPECT_TRUE(h.score->bold);
}

TEST(ZMGameUIScreen, CountingUpTakesAFramePerValueAndTheLastSevenSlower) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->SetScore(20, false);
    EXPECT_EQ(h.score->text, "1"); // the first step runs at once
    harness.frames(12);
    // One step within the call and one in each of twelve frames make 13, which is 20 - 7: the last
    // seven values are the slow ones.
    EXPECT_EQ(h.screen->currentScore, 13);
    EXPECT_GT(h.score->transform().localScale.x, 1.0f);
    harness.frame();
    EXPECT_EQ(h.screen->currentScore, 14);
    // 0.07 s each, which at 60 frames a second is five frames.
    harness.frames(5 * 5);
    EXPECT_EQ(h.screen->currentScore, 19);
    harness.frames(5);
    EXPECT_EQ(h.screen->currentScore, 20);
    // Reaching the target does not end the loop at once: it runs for one more slow step of five
    // frames.
    EXPECT_TRUE(h.screen->updateScoreLoopRunning);
    harness.frames(5);
    EXPECT_FALSE(h.screen->updateScoreLoopRunning);
    // The label was enlarged while counting and needs this time after the loop to shrink back to
    // its normal size.
    harness.seconds(0.35f);
    EXPECT_FLOAT_EQ(h.score->transform().localScale.x, 1.0f);
    EXPECT_EQ(h.score->text, "20");
}

TEST(ZMGameUIScreen, ASecondScoreDuringTheCountOnlyMovesTheTarget) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->SetScore(30, false);
    harness.frames(3);
    h.screen->SetScore(31, false);
    const int before = h.screen->currentScore;
    harness.frame();
    EXPECT_EQ(h.screen->currentScore, before + 1); // one routine, not two
    // One more step may slip through as time stops, hence the bound of before + 2; twenty running
    // frames would have added about twenty.
    eng::time::setTimeScale(0.0f);
    harness.frames(10);
    harness.frames(10);
    EXPECT_LE(h.screen->currentScore, before + 2); // a pause freezes the count
}

TEST(ZMGameUIScreen, PointsGainedShowWithAPlusAndNothingForZero) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->SetScoreChanged(0);
    EXPECT_EQ(h.change->text, "");
    h.screen->SetScoreChanged(1234);
    EXPECT_EQ(h.change->text, "+1,234");
    EXPECT_FLOAT_EQ(h.screen->scoreChangeTimer, 1.0f);
}

TEST(ZMGameUIScreen, MoveNamesJoinTheirParts) {
    testing_support::Harness h; // the game's English sheet GAMEPLAY
    // The third argument counts one more than the chain it names: 1 gives nothing, 2 gives CHAIN,
    // 4 gives TRIPLE CHAIN and 6 gives 5X CHAIN. The second is used as it is: 1 gives SPIN, 3
    // gives TRIPLE SPIN and 5 gives 5X SPIN.
    EXPECT_EQ(ZMGameUIScreen::GetMoveDescription(0, 0, 1), "");
    EXPECT_EQ(ZMGameUIScreen::GetMoveDescription(1, 0, 0), "PERFECT");
    EXPECT_EQ(ZMGameUIScreen::GetMoveDescription(2, 1, 2), "2 x PERFECT + SPIN + CHAIN");
    EXPECT_EQ(ZMGameUIScreen::GetMoveDescription(0, 5, 6), "5X SPIN + 5X CHAIN");
    EXPECT_EQ(ZMGameUIScreen::GetMoveDescription(3, 3, 4), "3 x PERFECT + TRIPLE SPIN + TRIPLE CHAIN");
}

TEST(ZMGameUIScreen, TheMovesLabelStaysPointEightSecondsThenFades) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->DisplayMove(0, 0, 1);
    EXPECT_EQ(h.move->text, "");
    h.screen->DisplayMove(1, 0, 0);
    EXPECT_EQ(h.move->text, "PERFECT");
    harness.seconds(0.8f);
    EXPECT_NEAR(h.move->color.a, 1.0f, 0.09f);
    harness.seconds(0.1f);
    // 0.1 s into the fade half the alpha is left, so the fade lasts about 0.2 s. One frame then
    // changes alpha by about 0.083, which the tolerance of 0.09 just covers.
    EXPECT_NEAR(h.move->color.a, 0.5f, 0.09f);
    harness.seconds(0.11f);
    EXPECT_FLOAT_EQ(h.move->color.a, 0.0f);
}

TEST(ZMGameUIScreen, HidesOnPauseAndComesBackAfterTheCountdownInAGame) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->Show(true);
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FALSE(h.screen->IsVisible());
    // The end of the countdown is not enough by itself: in the menu state the screen stays hidden,
    // and the same event brings it back once the state is Game.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FALSE(h.screen->IsVisible());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_TRUE(h.screen->IsVisible());
}

TEST(ZMGameUIScreen, AMilestonePulsesTheCopyOfTheScore) {
    testing_support::Harness harness;
    Hud h = makeHud();
    h.screen->Show(true);
    // The copy is off while idle and comes on only for the pulse, so the score label itself need
    // not change.
    EXPECT_FALSE(h.pulse->enabled());
    QXGameManager::OnScoreMilestoneAchieved.raise();
    EXPECT_TRUE(h.pulse->enabled());
    EXPECT_FLOAT_EQ(h.pulse->color.a, 0.35f);
    harness.seconds(0.2f);
    EXPECT_GT(h.pulse->transform().localScale.x, 1.1f);
    harness.seconds(0.3f);
    EXPECT_FALSE(h.pulse->enabled());
    // Back at its normal scale, so that the next milestone starts from the same size.
    EXPECT_FLOAT_EQ(h.pulse->transform().localScale.x, 1.0f);
}

TEST(ZMGameScoreUI, ATutorialScreenHoldsTheScoreBackUntilItHides) {
    testing_support::Harness harness;
    auto* go = eng::GameObject::Create("score");
    auto* text = go->AddComponent<eng::ui::Text>();
    auto* ui = go->AddComponent<ZMGameScoreUI>();
    ZMTutorialManager::TriggerOnTutorialScreenVisiblityChanged(true);
    ui->SetVisible(true);
    EXPECT_FALSE(ui->IsVisible());
    // The earlier SetVisible(true) was held and not dropped: the text appears when the tutorial
    // screen hides, with no second call.
    ZMTutorialManager::TriggerOnTutorialScreenVisiblityChanged(false);
    EXPECT_TRUE(ui->IsVisible());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(text->enabled());
    // Moved away so that the reset has something to undo; it returns to the origin, where the
    // object stood when the component was added.
    go->transform().localPosition = {5, 5, 0};
    ui->ResetToGame();
    EXPECT_EQ(go->transform().localPosition, glm::vec3(0));
    EXPECT_TRUE(harness.logged("gameScoreUI - ResetToGame"));
    EXPECT_FLOAT_EQ(text->material->GetFloat("_Offset"), 0.85f);
}

TEST(ZMMultiplierBadge, FlipsToTheNewMultiplierAndFadesDown) {
    testing_support::Harness harness;
    auto* c = eng::GameObject::Create("Canvas");
    eng::ui::RectTransform::of(*c);
    c->AddComponent<eng::ui::Canvas>();
    auto* go = eng::GameObject::Create("badge", &c->transform());
    go->AddComponent<eng::ui::Image>();
    auto* label = addLabel(go->transform(), "label");
    auto* badge = go->AddComponent<ZMMultiplierBadge>();
    badge->label = eng::Ref<eng::ui::Text>(label);
    // One perfect bounce reads as 2 on the badge, one more than the count.
    QXGameManager::PerfectBounceCount = 1;
    QXGameManager::OnMultiplierChange.raise();
    EXPECT_FLOAT_EQ(badge->GetColor().a, 1.0f);
    EXPECT_FALSE(badge->mirrorRotation);
    // By 0.3 s the flip is past its turning point and the label holds the new number; by 0.65 s
    // the badge is back at no rotation.
    harness.seconds(0.3f);
    EXPECT_TRUE(badge->flipRotation);
    EXPECT_EQ(label->text, "2");
    harness.seconds(0.35f);
    EXPECT_EQ(go->transform().localRotation, glm::quat(1, 0, 0, 0));
    harness.seconds(0.8f + 0.75f);
    // The fade ends at 0.2 and not at zero, so the badge stays faintly visible.
    EXPECT_FLOAT_EQ(badge->GetColor().a, 0.2f);
    QXGameManager::PerfectBounceCount = 0;
    QXGameManager::OnMultiplierChange.raise();
    // Going down from 1 to 0 mirrors the flip, which going up did not.
    EXPECT_TRUE(badge->mirrorRotation);
    // No time passes after the change above, so the label and the faded alpha must be set by the
    // quit itself and not by a flip or fade running its course.
    QXGameManager::OnPreGameQuit.raise();
    EXPECT_EQ(label->text, "1");
    EXPECT_FLOAT_EQ(badge->GetColor().a, 0.2f);
}

// The publisher's screenshot mode (on the desktop its flag in the preference store) keeps the badge and
// the pause button off each time the screen shows; without it both come on.
TEST(ZMGameUIScreen, ThePublishersScreenshotModeKeepsTheBadgeAndPauseButtonOff) {
    testing_support::Harness harness;
    Hud h = makeHud();
    auto* badgeGo = eng::GameObject::Create("badge", &h.screen->transform());
    badgeGo->AddComponent<eng::ui::Image>();
    h.screen->multiplierBadge = eng::Ref<ZMMultiplierBadge>(badgeGo->AddComponent<ZMMultiplierBadge>());
    auto* pauseGo = eng::GameObject::Create("pause", &h.screen->transform());
    pauseGo->AddComponent<eng::ui::Image>();
    h.screen->pauseButton = eng::Ref<eng::ui::Button>(pauseGo->AddComponent<eng::ui::Button>());
    // The last pass follows one that switched both objects on, so the mode must turn them off and
    // not merely leave them off.
    for (const bool screenshots : {true, false, true}) {
        eng::prefs::setString("fh.editor.screenshotmode", screenshots ? "true" : "false");
        // Hidden first, so that each pass goes through a new showing with the flag just stored.
        h.screen->Hide(true);
        h.screen->Show(true);
        EXPECT_EQ(badgeGo->activeSelf(), !screenshots) << screenshots;
        EXPECT_EQ(pauseGo->activeSelf(), !screenshots) << screenshots;
    }
}
