// The game manager's game over, end screen and restart: the first-play setting, the game-over bounce
// and its one-second wait on scaled time, the stored score values, and the restart from the end screen
// and from the pause modal with the platform parked under the volcano.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/BRVTimerManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/IGameOverTransition.hpp"
#include "game/core/QXGameWorldResets.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {
// Records the manager's calls into the world.
struct WorldRecorder : eng::Behaviour, QXGameWorldResets {
    // Kept in call order, so a test can compare the whole sequence as well as count single calls.
    std::vector<std::string> calls;
    void RemoveCoins() override { calls.push_back("coins"); }
    void ResetMaskManager() override { calls.push_back("masks"); }
    void ResetMaskCarrier() override { calls.push_back("carrier"); }
    void ResetGodRocks() override { calls.push_back("rocks"); }
    // The index becomes part of the entry: "theme0" is the indexed change, apart from
    // "themeAtOnce".
    void SetBackgroundThemeWithIndex(int i) override { calls.push_back("theme" + std::to_string(i)); }
    void ResetBackgroundTheme() override { calls.push_back("themeAtOnce"); }
    int count(const std::string& c) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), c));
    }
};

// Stands in for the game-over transition on the manager's object; holds the return's completion.
struct TransitionRecorder : eng::Behaviour, IGameOverTransition {
    int toGameOver = 0, returns = 0;
    // Stored and not run, so the test decides when the return transition is over.
    std::function<void()> onReturned;
    void TriggerTransitionToGameOver() override { ++toGameOver; }
    void ReturnToGame(std::function<void()> onComplete) override {
        ++returns;
        onReturned = std::move(onComplete);
    }
};

// A game world whose manager talks to the two recorders. The base constructor has already built
// the manager, so the references set here replace whatever it was given before.
struct EndWorld : GameWorld {
    WorldRecorder* world = nullptr;
    TransitionRecorder* transition = nullptr;
    eng::GameObject* volcanoParent = nullptr;
    eng::GameObject* volcano = nullptr;
    eng::GameObject* hidden = nullptr;
    EndWorld() {
        world = eng::GameObject::Create("WorldRecorder")->AddComponent<WorldRecorder>();
        gm->worldResets = eng::Ref<eng::Component>(world);
        transition = gm->gameObject().AddComponent<TransitionRecorder>();
        gm->_gameOverTransitionManager = eng::Ref<eng::Component>(transition); // in place of the scene's
        volcanoParent = eng::GameObject::Create("VolcanoParent");
        // Parent and child are separate objects so that a test can tell the parked platform (under
        // the volcano) from the risen one (under the volcano's parent).
        volcano = eng::GameObject::Create("Volcano", &volcanoParent->transform());
        gm->volcanoTransform = eng::Ref<eng::Transform>(&volcano->transform());
        hidden = eng::GameObject::Create("Hud3D");
        // The second entry is an empty reference: hiding and showing the list has to get past it.
        gm->hideOnFinish = {hidden->ref(), eng::ObjectRef()};
    }
};
} // namespace

TEST(QXGameManagerEnd, FirstPlayIsClearedAtTheFirstGameOverNotAtTheStart) {
    EndWorld w;
    ZMSettings::FirstPlay(true);
    BRVGameEventManager::TriggerGameStart();
    w.frame();
    // The start must leave the setting alone, or code that runs during the first game would
    // already read it as false.
    EXPECT_TRUE(ZMSettings::FirstPlay());
    QXGameManager::TriggerGameOverSegue();
    EXPECT_FALSE(ZMSettings::FirstPlay());
    EXPECT_TRUE(w.gm->gameOverSegue);
    EXPECT_TRUE(w.platform->inputDisabled);
    EXPECT_TRUE(w.gm->gameInputDisabled);
}

TEST(QXGameManagerEnd, TheGameOverBounceStartsTheEndSequence) {
    EndWorld w;
    int ends = 0;
    auto sub = eng::subscribe(QXGameManager::OnGameEnd, [&] { ++ends; });
    QXGameManager::TriggerGameOverSegue();
    // Slowed first, so that the return to 1 below is the bounce's doing and not the default.
    eng::time::setTimeScale(0.5f);
    // Called directly, without waiting for the ball to land.
    w.gm->OnGameOverBounce();
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    EXPECT_FALSE(w.gm->firstGameSession);
    EXPECT_EQ(w.gm->gameState, ZMGameState::EndScreen);
    EXPECT_FALSE(w.hidden->activeSelf());
    EXPECT_EQ(w.world->count("coins"), 1);
    // Sounds are counted after a frame has run.
    w.frame();
    EXPECT_EQ(w.sounds("Death"), 1);
}

TEST(QXGameManagerEnd, TheEndScreenWaitsOneSecondOfScaledTimeAndNeedsTheScoreManager) {
    EndWorld w;
    // Seed values: if the end sequence stored anything, 77 or 500 would change.
    ZMStats::CurrentScore(77);
    ZMStats::TotalPointsEarned(500);
    QXGameManager::TriggerGameOverSegue();
    w.gm->OnGameOverBounce();
    const char* cancel = "ShowEndScreenUI - Screen destroyed, cancelling";
    // Must follow the bounce, which itself sets the time scale to 1. Three seconds at scale 0 then
    // add nothing to the wait.
    eng::time::setTimeScale(0.0f); // a frozen game never reaches its end screen
    w.h.seconds(3.0f);
    EXPECT_FALSE(w.h.logged(cancel));
    eng::time::setTimeScale(1.0f);
    w.h.seconds(0.9f);
    EXPECT_FALSE(w.h.logged(cancel));
    // 0.9 + 0.2 = 1.1 seconds of scaled time, just past the one-second wait; the frozen three
    // seconds are not part of it.
    w.h.seconds(0.2f);
    EXPECT_TRUE(w.h.logged(cancel)) << "no score manager in this game";
    EXPECT_EQ(ZMStats::CurrentScore(), 77) << "nothing is stored without a score manager";
    EXPECT_EQ(ZMStats::TotalPointsEarned(), 500);
    // The cancelled end screen stops before the transition too, not just before the scores.
    EXPECT_EQ(w.transition->toGameOver, 0);
}

TEST(QXGameManagerEnd, TheShownEndScreenStartsTheTransitionThenRaisesGameComplete) {
    EndWorld w;
    // Starting at -1 tells "the event never came" from "it came before the transition", which
    // would give 0.
    int completes = 0, transitionsAtComplete = -1;
    auto sub = eng::subscribe(QXGameManager::OnGameComplete, [&] {
        ++completes;
        // Sampled inside the handler, because a check after the call could not show which of the
        // two came first.
        transitionsAtComplete = w.transition->toGameOver;
    });
    w.gm->ShowEndScreen();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(transitionsAtComplete, 1);
}

TEST(QXGameManagerEnd, StoredScoreComparesWithTheHighScoreBeforeThisGameTurboApart) {
    struct Case {
        bool turbo;
        int normalHigh, turboHigh, score;
        bool beat;
    };
    // The score is 73 throughout. It beats 50 but not 80, and an equal 73 does not count as
    // beating. The two turbo rows swap 10 and 100, so comparing with the wrong mode's high score
    // would give the opposite answer.
    const Case cases[] = {
        {false, 50, 0, 73, true},   {false, 80, 0, 73, false}, {false, 73, 0, 73, false},
        {true, 10, 100, 73, false}, // the turbo high score is compared in turbo mode
        {true, 100, 10, 73, true},
    };
    // One world serves all the rows, so each round has to write every value it later checks.
    EndWorld w;
    for (const Case& c : cases) {
        // HighScore reads and writes the key of the current mode, so the flag is switched to fill
        // both keys and then set to the mode of the row.
        ZMTurboManager::TurboMode = false;
        ZMStats::HighScore(c.normalHigh);
        ZMTurboManager::TurboMode = true;
        ZMStats::HighScore(c.turboHigh);
        ZMTurboManager::TurboMode = c.turbo;
        ZMStats::TotalPointsEarned(1000);
        w.gm->StoreGameScore(c.score);
        EXPECT_EQ(ZMStats::BeatHighscore(), c.beat) << c.normalHigh << " " << c.turboHigh;
        EXPECT_EQ(ZMStats::CurrentScore(), c.score);
        // The score is added to the running total: 1000 + 73 = 1073.
        EXPECT_EQ(ZMStats::TotalPointsEarned(), 1000 + c.score);
        ZMTurboManager::TurboMode = false;
        // In the first row this still reads 50 although 73 beat it: StoreGameScore compares with
        // the high score and does not raise it.
        EXPECT_EQ(ZMStats::HighScore(), c.normalHigh) << "the other key is untouched";
    }
}

TEST(QXGameManagerEnd, RestartFromTheEndScreenWaitsForTheReturnTransition) {
    EndWorld w;
    QXGameManager::TriggerGameOverSegue();
    // Ends the game first, so the restart has something to undo: the hidden object, the disabled
    // input and the running game-over sequence.
    w.gm->OnGameOverBounce();
    w.frame();
    // Leftovers of the old game: a perfect count and a timer with five seconds to go. Both have to
    // be gone after the restart.
    QXGameManager::PerfectBounceCount = 2;
    QXGameManager::RestartedFromEndScreen = true;
    BRVTimerPtr pending = BRVTimer::Create(5.0f);
    // Without this the later check for 0 timers could pass with none ever registered.
    ASSERT_GT(BRVTimerManager::Instance()->TimerCount(), 0);
    // Raises the restart event directly, so what follows is the manager's reaction to it. No frame
    // runs before the checks, so all of it happens inside this call.
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_EQ(w.world->count("theme0"), 1);
    EXPECT_EQ(w.world->count("themeAtOnce"), 0);
    EXPECT_EQ(w.transition->returns, 1);
    EXPECT_EQ(w.platform->transform().parent(), &w.volcano->transform());
    // The height is local to the volcano, which is the parent while the platform is parked.
    EXPECT_FLOAT_EQ(w.platform->transform().localPosition.y, 20.32748f);
    EXPECT_FALSE(w.ball->gameObject().activeSelf()) << "the ball waits for the restart proper";
    EXPECT_FALSE(w.gm->gameOverSegue);
    EXPECT_FALSE(w.gm->gameInputDisabled);
    EXPECT_FALSE(w.platform->inputDisabled);
    EXPECT_TRUE(w.hidden->activeSelf());
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
    EXPECT_EQ(QXGameManager::PerfectBounceCount, 0);
    EXPECT_EQ(BRVTimerManager::Instance()->TimerCount(), 0);
    // The first "coins" comes from the game-over bounce, the other six entries from the restart.
    // The order is part of the check: an added, dropped or moved call fails here.
    EXPECT_EQ(w.world->calls,
              (std::vector<std::string>{"coins", "coins", "masks", "rocks", "coins", "carrier", "theme0"}));
    // Time alone must not bring the platform back; only the transition's completion does.
    w.h.seconds(2.0f);
    EXPECT_EQ(w.platform->transform().parent(), &w.volcano->transform()) << "still parked";
    // Stops the test here if no completion was handed over, since calling an empty std::function
    // throws.
    ASSERT_TRUE(w.transition->onReturned);
    w.transition->onReturned();
    // The completion does the restart proper at once: new parent, new height and an active ball
    // without another frame.
    EXPECT_EQ(w.platform->transform().parent(), &w.volcanoParent->transform());
    EXPECT_FLOAT_EQ(w.platform->transform().localPosition.y, -0.3f);
    EXPECT_TRUE(w.ball->gameObject().activeSelf());
}

TEST(QXGameManagerEnd, RestartFromThePauseModalResetsTheThemeAndRestartsAtOnce) {
    EndWorld w;
    QXGameManager::RestartedFromEndScreen = false;
    // The restart has to lift this pause as well, at once and without the resume countdown.
    w.gm->OnPauseButtonPressed();
    ASSERT_TRUE(w.gm->paused);
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_EQ(w.world->count("themeAtOnce"), 1);
    EXPECT_EQ(w.world->count("theme0"), 0);
    // No end screen is up, so there is no transition to wait for and the platform goes straight
    // under the volcano's parent.
    EXPECT_EQ(w.transition->returns, 0);
    EXPECT_EQ(w.platform->transform().parent(), &w.volcanoParent->transform());
    EXPECT_FLOAT_EQ(w.platform->transform().localPosition.y, -0.3f);
    EXPECT_TRUE(w.ball->gameObject().activeSelf());
    EXPECT_FALSE(w.gm->paused);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
}

TEST(QXGameManagerEnd, QuitEndsTheSessionAsAQuitAndLeavesForTheMenu) {
    EndWorld w;
    int preQuits = 0;
    auto sub = eng::subscribe(QXGameManager::OnPreGameQuit, [&] { ++preQuits; });
    // Set beforehand so that the clearing by the quit can be seen.
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = true;
    QXGameManager::PerfectBounceCount = 3;
    QXGameManager::QuitToMainMenu();
    EXPECT_EQ(ZMStats::SessionEndAction, "quit");
    EXPECT_EQ(preQuits, 1);
    EXPECT_FALSE(ZMSettings::DisplayNotificationSettingsModalOnGameComplete);
    EXPECT_EQ(QXGameManager::PerfectBounceCount, 0);
    EXPECT_EQ(w.world->count("coins"), 2) << "once for the quit, once for the menu";
    // The social layer hears of the quit: no value, no parameters beyond its own metadata.
    EXPECT_EQ(BRV::FBook::FBAnalytics::eventsLogged, 1);
    EXPECT_EQ(BRV::FBook::FBAnalytics::lastEventName, "game_quit");
    EXPECT_EQ(BRV::FBook::FBAnalytics::lastValueToSum, std::nullopt);
    EXPECT_EQ(BRV::FBook::FBAnalytics::lastParameters.size(), 2u);
}

TEST(QXGameManagerEnd, TheSessionEndingRestartMarksRestartActions) {
    EndWorld w;
    int preQuits = 0, restarts = 0;
    auto a = eng::subscribe(QXGameManager::OnPreGameQuit, [&] { ++preQuits; });
    auto b = eng::subscribe(BRVGameEventManager::GameRestart, [&] { ++restarts; });
    // Unlike the bare event used in the tests above, this call first closes the session as a
    // player's restart and also raises the event. "restart" is both the end action of the old
    // session and the start action of the next.
    QXGameManager::TriggerGameRestart();
    EXPECT_EQ(ZMStats::SessionEndAction, "restart");
    EXPECT_EQ(ZMStats::SessionStartAction, "restart");
    EXPECT_EQ(preQuits, 1);
    EXPECT_EQ(restarts, 1);
}

TEST(QXGameManagerEnd, TheOverEventEndsTheSessionWithItsEndActionAndLogsTheScoreEvent) {
    EndWorld w;
    // Created and started by hand, as no game start runs here.
    w.gm->gameSession = BRV::Analytics::GameSession::Create();
    w.gm->gameSession->Start("play");
    // The sequence is triggered below without a shape's death, so the end action is supplied here
    // and must reach the session unchanged.
    ZMStats::SessionEndAction = "lava";
    ZMStats::BeatHighscore(true);
    // Measured as a difference, so events logged earlier do not matter.
    const int before = BRV::Analytics::Manager::eventsLogged;
    QXGameManager::TriggerGameOverSegue();
    EXPECT_TRUE(w.gm->gameSession->IsCompleted);
    EXPECT_EQ(w.gm->gameSession->sessionEndAction, "lava");
    EXPECT_TRUE(w.gm->gameSession->bestScoreSession);
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, before + 2) << "the session, then the score";
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, "score");
    // The score travels as text, and no points were made.
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation.value("score", std::string()), "0");
}

TEST(QXGameManagerEnd, ThePlatformRiseRemovesTheIntroFacadesAndTheReplayResetsInPlace) {
    EndWorld w;
    auto* facade = eng::GameObject::Create("IntroCopy");
    facade->tag = "IntroFacade";
    auto* overFacade = eng::GameObject::Create("GameOverCopy");
    overFacade->tag = "GameOverFacade";
    w.platform->SetVisible(false);
    QXGameManager::TriggerPlatformRiseComplete();
    // A frame runs before each lookup by tag, so the checks do not ask for removal within the call
    // itself.
    w.frame();
    EXPECT_EQ(eng::FindWithTag("IntroFacade"), nullptr);
    // The rise clears only the intro's copies; the game-over copy stays until the reset.
    EXPECT_NE(eng::FindWithTag("GameOverFacade"), nullptr);
    QXGameManager::TriggerGameOverSegue();
    w.gm->gameSpeed = 3.0f;
    // Resets without the restart event: the game-over flag, the input lock and the speed set just
    // above must all be back to their starting values.
    QXGameManager::ResetGame();
    w.frame();
    EXPECT_EQ(eng::FindWithTag("GameOverFacade"), nullptr);
    EXPECT_FALSE(w.gm->gameOverSegue);
    EXPECT_FALSE(w.gm->gameInputDisabled);
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.0f);
    EXPECT_EQ(w.gm->gameState, ZMGameState::Game);
}
