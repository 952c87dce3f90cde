// The tutorial manager: the warm-up that opens every game and its hand-over to scored play, the full
// tutorial's stage order, skipping, and the checkpoints
// stored when a game is left mid-tutorial. Headless on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/trace.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/ZMBounceMissedShapeAnimator.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "tests/game/core/TutorialWorld.hpp"

using namespace eng;

namespace {
// What the game manager does with the tutorial on a restart (reset, then a warm-up).
Subscription restartLikeTheGameManager(int& restarts) {
    // The handler keeps a reference to the caller's counter, so the counter must outlive the
    // returned subscription. Callers declare the counter first, which makes it the last of the two
    // to be destroyed.
    return subscribe(BRVGameEventManager::GameRestart, [&restarts] {
        ++restarts;
        // Reset comes first because it clears what the previous run left, such as the match count
        // and the complete flag. Setup then opens the warm-up on that cleared state.
        ZMTutorialManager::Reset();
        ZMTutorialManager::Setup(true);
    });
}
} // namespace

// Only the bare harness is built here, not a TutorialWorld, so no manager instance exists. The
// static getters must then fall back to Invalid, false or null instead of reaching through a
// missing instance.
TEST(ZMTutorialManager, EverythingIsSafeWithoutAManager) {
    testing_support::Harness h;
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid);
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
    EXPECT_FALSE(ZMTutorialManager::IsTutorialRunning());
    // These calls have no expectations of their own: coming back from each of them is what is
    // tested, and the log line checked further down shows that the missing instance was noticed.
    ZMTutorialManager::StartTutorial(0.0f);
    ZMTutorialManager::Setup(true);
    ZMTutorialManager::SkipTutorial();
    ZMTutorialManager::OnGameQuit();
    ZMTutorialManager::OnPlatformInputUp();
    ZMTutorialManager::TriggerTiltToCollect();
    EXPECT_EQ(ZMTutorialManager::tutorialScreen(), nullptr);
    EXPECT_TRUE(h.logged("An instance of ZMTutorialManager is needed in the scene, but there is none."));
    // The game manager is missing as well, and its own static call reports that with a different
    // message.
    QXGameManager::EndTutorial(false);
    EXPECT_TRUE(h.logged("Cannot end tutorial - no gamemanager instance found"));
}

// Follows one warm-up from the drop to scored play. The four coloured pieces form a ring, so the
// piece two steps from the front one lies opposite, and the player has to make a half turn to
// match.
TEST(ZMTutorialManager, TheWarmUpDropsTheOppositeColourAndOneMatchStartsScoredPlay) {
    TutorialWorld w;
    ZMTutorial::Enabled(false);
    // The front piece is fixed before Setup because the colour of the first drop is derived from
    // it: with yellow in front, the shape takes the type of the piece two steps on.
    w.platform->SetActivePlatform(QXMatchType::Yellow, 0);
    ZMTutorialManager::Reset();
    ZMTutorialManager::Setup(false);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
    EXPECT_EQ(w.shapeType(), w.platform->GetPieceWithType(QXMatchType::Yellow, 2)->type);
    ASSERT_NE(w.tutorialController(), nullptr);
    // During the warm-up the ball runs on the tutorial's controller while its own input controller
    // is disabled. Both changes have to be undone when the match ends it, or the ball would enter
    // scored play without its normal cycle.
    EXPECT_EQ(w.ball->Controller(), w.tutorialController());
    EXPECT_TRUE(w.ball->inputController()->disabled);
    EXPECT_TRUE(w.screen->IsVisible());
    EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_TRUE(TutorialWorld::shown(w.ui->learnToPlayButton));
    EXPECT_FALSE(TutorialWorld::shown(w.ui->skipTutorialButton));
    // The state stays None for as long as the warm-up lasts; the match is what moves it to Game.
    EXPECT_EQ(w.gm->gameState, ZMGameState::None);

    w.correctMatch();
    EXPECT_TRUE(w.h.logged("OnMatchBounceComplete"));
    EXPECT_TRUE(w.h.logged("EndTutorial"));
    EXPECT_TRUE(w.h.logged("FinishMainTutorialStages"));
    // With no checkpoint stored, a single match ends the whole tutorial and the stage goes
    // straight to Invalid. The three matches asked for in the full tutorial don't apply here.
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid);
    EXPECT_FALSE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_TRUE(ZMTutorialManager::IsTutorialComplete());
    // Reset switched coin suppression on, so this shows that finishing the warm-up lifts it again.
    EXPECT_FALSE(ZMTutorialManager::SuppressCoinSpawning());
    EXPECT_FALSE(w.screen->IsVisible());
    EXPECT_EQ(w.ball->Controller(), w.ball->inputController()) << "the ball has its own cycle back";
    EXPECT_FALSE(w.ball->inputController()->disabled);
    // The game manager's hand-over: scored play.
    EXPECT_EQ(w.tutorialCompletes, 1);
    EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
    EXPECT_EQ(w.gm->perfectChainCount, 0);
    EXPECT_FALSE(ZMTutorial::Enabled());
}

// A miss shows a copy of the shape flying off while the tutorial controller is paused. When the
// copy is done the same colour starts again from the top, and neither the match count nor the
// stage moves.
TEST(ZMTutorialManager, AMissCostsNothingAndTheSameColourDropsAgain) {
    TutorialWorld w;
    ZMTutorial::Enabled(false);
    ZMTutorialManager::Setup(false);
    const QXMatchType type = w.shapeType();
    // Raising the event by hand stands for a wrong landing, so the test needn't steer the platform
    // to a particular piece.
    QXGameManager::OnShapeBounceMissed.raise();
    EXPECT_TRUE(w.tutorialController()->disabled);
    ASSERT_EQ(w.tm->deadShapeAnimators().count(type), 1u);
    // The address is kept to compare after the second miss: the animators are stored by colour,
    // and a repeated miss of one colour must find the existing entry rather than build another.
    auto* copy = w.tm->deadShapeAnimators()[type].get();
    w.h.seconds(1.0f); // the fly-off (0.7 s) ends
    EXPECT_FALSE(w.tutorialController()->disabled);
    EXPECT_FLOAT_EQ(w.tutorialController()->currentTopY, w.tutorialController()->offscreenY);
    EXPECT_EQ(w.shapeType(), type);
    QXGameManager::OnShapeBounceMissed.raise();
    EXPECT_EQ(w.tm->deadShapeAnimators()[type].get(), copy) << "a second miss reuses the copy";
    EXPECT_EQ(w.tm->correctMatchCount, 0);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
}

// Runs the full tutorial by moving from stage to stage directly where a lesson would need touches.
// The times around each wait are chosen just before and just after the moment the change is due.
TEST(ZMTutorialManager, TheFullTutorialRunsItsStagesInOrder) {
    TutorialWorld w;
    ZMTutorialManager::StartTutorial(1.0f);
    // The start is due at 1.0 s: at 0.9 s nothing may have happened, and at 0.9 + 0.2 = 1.1 s the
    // first stage must be running.
    w.h.seconds(0.9f);
    EXPECT_FALSE(w.h.logged("OnPlatformControl")) << "the full start waits one second of game time";
    w.h.seconds(0.2f);
    EXPECT_TRUE(w.h.logged("OnPlatformControl"));
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl);
    EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_TRUE(TutorialWorld::shown(w.ui->skipTutorialButton));
    EXPECT_FALSE(TutorialWorld::shown(w.ui->learnToPlayButton));

    // The platform lesson is done: shape matching, three correct matches and one more.
    w.tm->SetTutorialStage(ZMTutorialStage::ShapeMatch);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_TRUE(TutorialWorld::shown(w.ui->skipTutorialButton));
    // Matches one and two only raise the count and start another drop. The third reaches the
    // required three and triggers the reward, and a fourth is still needed to leave the stage.
    for (int i = 1; i <= 2; ++i) {
        w.correctMatch();
        EXPECT_EQ(w.tm->correctMatchCount, i);
        EXPECT_FLOAT_EQ(w.tutorialController()->currentTopY, 13.0f);
    }
    w.correctMatch();
    EXPECT_TRUE(w.tm->triggerMatchComplete);
    EXPECT_TRUE(w.h.logged("OnMatchBounce - Reward Effect trigger"));
    // The drop after the reward is again the colour opposite the front piece, so the last match
    // cannot be made without turning the platform.
    EXPECT_EQ(w.shapeType(), w.platform->GetPieceWithType(w.frontType(), 2)->type);
    EXPECT_FALSE(TutorialWorld::shown(w.ui->matchToGo)) << "hidden while the reward shows";
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    // The reveal and the hold add up to 1.5 s, which leaves 0.1 s to spare before the reward's
    // completion is checked.
    w.h.seconds(1.6f); // reveal 0.5 s, hold 1 s
    EXPECT_TRUE(w.h.logged("OnMatchBounce - Reward Effect complete"));
    EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_EQ(w.gm->gameState, ZMGameState::None);

    w.correctMatch();
    EXPECT_EQ(w.gm->gameState, ZMGameState::Game) << "the hand-over comes at once";
    // The tutorial stops counting as running at the hand-over although the fire and coin lessons
    // are still to come; those are taught during scored play.
    EXPECT_FALSE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_FALSE(ZMTutorial::Enabled());
    // Two waits bracket the 1.5 s delay: at 1.4 s the fire stage must not have begun, and at 1.6 s
    // it must have.
    w.h.seconds(1.4f);
    EXPECT_NE(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid)
        << "fire avoid comes 1.5 s after the match";
    w.h.seconds(0.2f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid);
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 2);
    EXPECT_FALSE(w.screen->IsVisible()) << "the fire lesson waits in scored play for a lost piece";

    // The fire lesson moves on to coin collecting; the tilt message reaches it through the game manager.
    w.tm->SetTutorialStage(ZMTutorialStage::CoinCollect);
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect()) << "the tilt message is armed";
    // The first tilt formation uses up the armed message, so the stored flag is already off when
    // the label appears.
    QXGameManager::OnTiltCoinFormationSpawned();
    EXPECT_FALSE(ZMTutorial::Message_TiltToCollect());
    EXPECT_TRUE(TutorialWorld::shown(w.ui->tiltInstructionLabel));
    EXPECT_TRUE(w.screen->IsVisible());
    // Long enough for the slow motion, about 0.4 + 2 + 0.4 s, and the 0.6 s pause after it, 3.4 s
    // together. The reward that follows is given its own 2 s below.
    w.h.seconds(4.0f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid);
    EXPECT_TRUE(w.h.logged("EndTutorial - Reward Effect trigger"));
    w.h.seconds(2.0f);
    EXPECT_TRUE(w.h.logged("EndTutorial - Reward Effect complete"));
    EXPECT_FALSE(w.screen->IsVisible());
}

TEST(ZMTutorialManager, TheFullTutorialsEndTellsThePublisherOnce) {
    TutorialWorld w;
    // Trace lines have to be kept from before the start, because the counts below search
    // everything recorded during the run.
    eng::trace::keepInMemory(true);
    ZMTutorialManager::StartTutorial(1.0f);
    w.h.seconds(1.1f);
    ASSERT_TRUE(ZMTutorialManager::IsFullTutorial());
    // Ending the tutorial directly skips the lessons. The 0.6 s delay and the reward's 1.5 s make
    // 2.1 s, so the 2.5 s wait covers both.
    w.tm->EndTutorial(0.6f);
    w.h.seconds(2.5f);
    const auto& lines = eng::trace::lines();
    auto count = [&](const std::string& text) {
        // Counts the lines that contain the text. Each expectation searches for its own layer's
        // prefix, so one event passing through two layers gives one for each and not two.
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("fernhub LogEvent onboarding.complete,0,0,0,,,"), 1);
    EXPECT_EQ(count("fbanalytics onboarding.complete"), 1) << "through the social analytics layer";
    EXPECT_TRUE(w.h.logged("EndTutorial - Reward Effect complete"));
}

TEST(ZMTutorialManager, AFirstGamePlaysThePlatformLessonThenReachesScoredPlay) {
    TutorialWorld w;
    // The test relies on the stored default, which is why it is asserted before anything starts:
    // the other warm-up tests switch this flag off first.
    ASSERT_TRUE(ZMTutorial::Enabled()) << "a fresh install plays the full tutorial";
    ZMTutorialManager::StartTutorial(1.0f);
    w.h.seconds(1.1f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl);
    // Time alone must not move the lesson on. Two idle seconds leave the stage where it is, and
    // only playing it does.
    w.h.seconds(2.0f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl) << "until it is played";
    w.playPlatformLesson();
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_EQ(w.ui->matchToGo->color(), QXGameManager::GetColor(w.shapeType()));
    // Three matches bring the reward, the wait lets it finish, and the fourth match then hands
    // over to scored play.
    for (int i = 0; i < 3; ++i)
        w.correctMatch();
    w.h.seconds(1.6f);
    w.correctMatch();
    EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
    EXPECT_EQ(w.tutorialCompletes, 1);
    w.h.seconds(1.6f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid)
        << "scored play teaches the fireball";
    // The hand-over was counted once, yet the tutorial isn't complete: that flag waits for the
    // fire and coin lessons, while the play-enabled flag is already off.
    EXPECT_FALSE(ZMTutorialManager::IsTutorialComplete());
    EXPECT_FALSE(ZMTutorial::Enabled());
}

TEST(ZMTutorialManager, ASecondEntryToTheCurrentStageDoesNothing) {
    TutorialWorld w;
    ZMTutorialManager::StartTutorial(0.0f);
    // Hiding the screen makes a repeated entry visible: if the stage were entered again, the
    // screen would come back and the log line would be written twice.
    w.screen->Hide(true);
    w.tm->SetTutorialStage(ZMTutorialStage::PlatformControl);
    EXPECT_EQ(testing_support::countLogged("OnPlatformControl"), 1);
    EXPECT_FALSE(w.screen->IsVisible());
}

TEST(ZMTutorialManager, SkippingRestartsIntoAWarmUp) {
    struct Case {
        bool inShapeMatch;
    };
    // Skipping is tried from the platform lesson and from shape matching, which differ in what
    // they log but must end in the same warm-up. Each case gets a new world so that no stage or
    // flag carries over.
    for (Case c : {Case{false}, Case{true}}) {
        TutorialWorld w;
        int restarts = 0;
        Subscription gm = restartLikeTheGameManager(restarts);
        ZMTutorialManager::StartTutorial(0.0f);
        if (c.inShapeMatch) w.tm->SetTutorialStage(ZMTutorialStage::ShapeMatch);
        // Set beforehand so that the expectation below proves the skip clears it.
        QXGameManager::RestartedFromEndScreen = true;
        w.screen->OnSkipPressed();
        EXPECT_EQ(restarts, 1);
        EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
        // Reset leaves the full-tutorial flag alone, so a restart by itself would keep it. The
        // skip has to drop it, or the match below would lead on to the fire stage.
        EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
        EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
        EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
        EXPECT_EQ(w.h.logged("SkipTutorial - wasShapeMatch"), c.inShapeMatch);
        EXPECT_TRUE(w.screen->IsVisible());
        EXPECT_TRUE(TutorialWorld::shown(w.ui->matchToGo));
        EXPECT_TRUE(ZMTutorial::Enabled()) << "a skipped tutorial stays on until the warm-up's match";
        w.correctMatch();
        EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
        EXPECT_FALSE(ZMTutorial::Enabled());
        // Two seconds is past the 1.5 s after which a full run would enter the fire stage.
        w.h.seconds(2.0f);
        EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid) << "no later stage follows";
    }
}

TEST(ZMTutorialManager, LeavingMidTutorialStoresTheStagesCheckpoint) {
    struct Case {
        ZMTutorialStage stage;
        bool fireAvoid, coinCollect;
        const char* log;
    };
    const Case cases[] = {
        {ZMTutorialStage::FireAvoid, true, false, "Set tutorial stage to fireball on return"},
        {ZMTutorialStage::CoinCollect, false, true, "Set tutorial stage to Coin Collect on return"},
        {ZMTutorialStage::ShapeMatch, false, false, nullptr},
        {ZMTutorialStage::Invalid, false, false, nullptr},
    };
    for (const Case& c : cases) {
        TutorialWorld w;
        // Starting with no checkpoint means that whatever is found afterwards was stored by the
        // quit.
        ZMTutorial::HasCheckpoint(false);
        // The stage is written straight into the field, so none of the work done on entering a
        // stage takes place and only the quit is tested.
        w.tm->tutorialStage = c.stage;
        ZMTutorialManager::ForceFireballSpawn(true);
        ZMTutorialManager::OnGameQuit();
        EXPECT_FALSE(ZMTutorialManager::ForceFireballSpawn());
        EXPECT_EQ(ZMTutorial::Checkpoint_FireAvoid(), c.fireAvoid) << static_cast<int>(c.stage);
        EXPECT_EQ(ZMTutorial::Checkpoint_CoinCollect(), c.coinCollect) << static_cast<int>(c.stage);
        // A null text marks a stage that stores nothing; for those rows the two checkpoint flags
        // are the whole check.
        if (c.log) {
            EXPECT_TRUE(w.h.logged(c.log));
        }
    }
}

TEST(ZMTutorialManager, TheNextWarmUpResumesFromItsCheckpoint) {
    {
        // The fire checkpoint waits for the warm-up's match and then for the usual 1.5 s, and the
        // lesson starts over with both of its messages.
        TutorialWorld w;
        ZMTutorial::Enabled(false);
        ZMTutorial::Checkpoint_FireAvoid(true);
        ZMTutorialManager::Setup(false);
        w.correctMatch();
        EXPECT_TRUE(w.h.logged("SETUP WITH CHECKPOINT_FIREAVOID"));
        EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
        EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
        w.h.seconds(1.6f);
        EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid);
        EXPECT_EQ(w.tm->fireballMessageCountRemaining, 2);
    }
    {
        // The coin checkpoint has no such delay: the stage is entered within the match itself,
        // with the tilt message armed and coins allowed.
        TutorialWorld w;
        ZMTutorial::Enabled(false);
        ZMTutorial::Checkpoint_CoinCollect(true);
        ZMTutorialManager::Setup(false);
        w.correctMatch();
        EXPECT_TRUE(w.h.logged("SETUP WITH CHECKPOINT_COINCOLLECT"));
        EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::CoinCollect) << "at once";
        EXPECT_TRUE(ZMTutorial::Message_TiltToCollect());
        EXPECT_FALSE(ZMTutorialManager::SuppressCoinSpawning());
        EXPECT_TRUE(ZMTutorialManager::IsFullTutorial());
    }
    {
        // A full start clears both checkpoints.
        TutorialWorld w;
        ZMTutorial::Checkpoint_CoinCollect(true);
        ZMTutorialManager::StartTutorial(0.0f);
        EXPECT_FALSE(ZMTutorial::HasCheckpoint());
    }
}

TEST(ZMTutorialManager, ResetClearsThePerGameStateOnly) {
    TutorialWorld w;
    ZMTutorial::Enabled(false);
    ZMTutorialManager::Setup(false);
    w.correctMatch();
    ASSERT_TRUE(ZMTutorialManager::IsTutorialComplete());
    // Each of these is set to the opposite of what Reset should leave, since a field that already
    // held its cleared value would prove nothing.
    ZMTutorialManager::ForceFireballSpawn(true);
    ZMTutorialManager::DisableFireballSpawning(true);
    w.tm->correctMatchCount = 2;
    w.tm->fullTutorial = true;
    ZMTutorialManager::Reset();
    EXPECT_FALSE(ZMTutorialManager::IsTutorialComplete());
    EXPECT_TRUE(ZMTutorialManager::SuppressCoinSpawning());
    EXPECT_FALSE(ZMTutorialManager::ForceFireballSpawn());
    EXPECT_FALSE(ZMTutorialManager::DisableFireballSpawning());
    EXPECT_EQ(w.tm->correctMatchCount, 0);
    EXPECT_TRUE(w.tm->fullTutorial) << "the run flags stay";
    EXPECT_FALSE(TutorialWorld::shown(w.ui->matchToGo));
}

TEST(ZMTutorialManager, TheBallLoaderStartsScoredPlayToo) {
    TutorialWorld w;
    // No Setup and no match come before this: the loader's signal alone has to produce the same
    // single hand-over as a finished warm-up.
    QXGameManager::TriggerBallLoaderComplete();
    EXPECT_EQ(w.tutorialCompletes, 1);
    EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
}

TEST(ZMTutorialManager, LogTutorialDataWritesTheFields) {
    TutorialWorld w;
    // No stage has been entered, so the log shows the values the manager starts with, among them
    // the three matches the full tutorial asks for.
    ZMTutorialManager::LogTutorialData();
    EXPECT_TRUE(w.h.logged("correctMatchRequiredCount = 3"));
    EXPECT_TRUE(w.h.logged("TutorialStage = 5"));
}
