// Game over: the manager's Over handler, the analytics session's end, the game-over bounce, the end
// sequence with its one-second wait, the stored score and high score, the end screen, and the pause
// screen's restart and quit buttons. Also the wiring of this file's, the restart's and the pause's
// listeners (SubscribeEndAndPause).
#include <algorithm>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/Event.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/Analytics/Util.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/UIController.hpp"
#include "game/core/IGameOverTransition.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXGameWorldResets.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXScreensByName.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "services/Social/GameService.hpp"

// Each call appends a full set of listeners, so a second call without UnsubscribeEndAndPause
// between them would run each handler twice per event, ending the analytics session twice, for
// example.
void QXGameManager::SubscribeEndAndPause() {
    eng::Ref<QXGameManager> self(this);
    // Turns a member function without arguments into a listener. It captures a reference that is
    // checked on each call, not a bare this, so an event that arrives after the manager is gone
    // does nothing.
    auto on = [self](void (QXGameManager::*op)()) {
        return [self, op] {
            if (QXGameManager* m = self.get()) (m->*op)();
        };
    };
    auto& l = endAndPauseListeners_;
    l.push_back(eng::subscribe(BRVGameEventManager::GameOver, on(&QXGameManager::GameOver)));
    l.push_back(eng::subscribe(BRVGameEventManager::GamePaused, on(&QXGameManager::OnGamePaused)));
    l.push_back(eng::subscribe(BRVGameEventManager::GameUnpaused, on(&QXGameManager::OnGameUnpaused)));
    l.push_back(
        eng::subscribe(BRVGameEventManager::GameRestart, on(&QXGameManager::GameTransitionToRestartState)));
    l.push_back(eng::subscribe(UIController::OnPauseButtonPressed, on(&QXGameManager::OnPauseButtonPressed)));
    l.push_back(
        eng::subscribe(UIController::OnRestartButtonPressed, on(&QXGameManager::OnRestartButtonPressed)));
    l.push_back(eng::subscribe(UIController::OnQuitButtonPressed, on(&QXGameManager::OnQuitButtonPressed)));
}

void QXGameManager::SubscribeBackground() {
    eng::Ref<QXGameManager> self(this);
    // Kept in the same list as the end and pause listeners, so UnsubscribeEndAndPause drops this
    // one with them.
    endAndPauseListeners_.push_back(eng::subscribe(BRVApplication::OnApplicationWillEnterBackground, [self] {
        if (QXGameManager* m = self.get()) m->OnApplicationWillEnterBackground();
    }));
}

void QXGameManager::UnsubscribeEndAndPause() { endAndPauseListeners_.clear(); }

IGameOverTransition* QXGameManager::GameOverTransition() const {
    // The assigned reference comes first; if it is empty or of another type, the cast gives null
    // and the manager's own object is searched.
    if (auto* t = dynamic_cast<IGameOverTransition*>(_gameOverTransitionManager.get())) return t;
    return gameObject().GetComponent<IGameOverTransition>();
}

QXGameWorldResets* QXGameManager::WorldResets() const {
    return dynamic_cast<QXGameWorldResets*>(worldResets.get());
}

void QXGameManager::RemoveCoins() {
    if (QXGameWorldResets* w = WorldResets())
        w->RemoveCoins();
    else
        eng::log::warning("QXGameManager: no world resets are set; the coins stay");
}

void QXGameManager::TriggerGameOver() {
    QXGameManager* m = Current();
    if (!m) return;
    m->gameSpeed = 1.0f;
    ZMTutorialManager::OnGameQuit();
    // Through the subscription above this event leads to GameOver, which ends the analytics
    // session. Speed and tutorial are dealt with first, so listeners find them already settled.
    BRVGameEventManager::TriggerGameOver();
}

// The loss that leaves one colour: the Over event, then the platform turns its last piece to the front and
// takes no more input, and the ball cannot be lost until the game-over bounce.
void QXGameManager::TriggerGameOverSegue() {
    QXGameManager* m = Current();
    if (!m) return;
    // The event goes out before gameOverSegue is set, so its listeners still see the flag as it
    // was.
    TriggerGameOver();
    m->gameOverSegue = true;
    QXPlatform* p = m->platform.get();
    if (!m->gameInputDisabled) {
        m->gameInputDisabled = true;
        if (p) p->inputDisabled = true;
    }
    m->gameSpeed = 1.0f;
    if (p) {
        p->RotateRemainingPieceToFront();
        p->ResetMomentum();
        // Set again outside the check above: if gameInputDisabled was already true, that block was
        // skipped and the platform would otherwise not be locked here.
        p->inputDisabled = true;
    }
    if (QXBounceShape* b = m->ball.get()) b->StopDeath();
}

// Runs on the Over event, ahead of the end screen. The score is stored later, by StoreGameScore.
void QXGameManager::GameOver() {
    EndGameSession();
    if (ZMSettings::FirstPlay()) ZMSettings::FirstPlay(false);
}

void QXGameManager::EndGameSession() {
    namespace A = BRV::Analytics;
    if (gameSession) {
        gameSession->End(ZMStats::SessionEndAction, ZMStats::BeatHighscore());
        std::vector<A::ISegmentable*> segmentation;
        // The game's statistics are optional; without them the session is logged with an empty
        // segmentation.
        if (gameStats) segmentation.push_back(gameStats.get());
        A::Manager::LogGameSession(*gameSession, segmentation);
    } else {
        eng::log::warning("QXGameManager.EndGameSession: no analytics session to end");
    }
    const int score = Score();
    // Logged whether or not there was a session to end. The event carries the exact score as its
    // value and a grouped range as its segmentation.
    A::Event scoreEvent(ZUMI::Analytics::Score, static_cast<float>(score), 1);
    scoreEvent.AddSegmentationData(ZUMI::Analytics::Score, A::Util::GroupAsRange(score, 50, 0));
    A::Manager::LogEvent(scoreEvent);
}

// The landing that closes the segue: coins are cleared and the ball stops bouncing before the end
// screen sequence starts. A missing ball skips its part but not the end screen.
void QXGameManager::OnGameOverBounce() {
    RemoveCoins();
    if (QXBounceShape* b = ball.get()) {
        b->DisableBounce();
        if (QXShape* s = b->CurrentShape()) s->Spin();
    }
    TriggerGameOverEndScreen();
}

void QXGameManager::TriggerGameOverEndScreen() {
    OnGameEnd.raise();
    eng::time::setTimeScale(1.0f);
    firstGameSession = false;
    QXGameCamera::ShakeCamera(glm::vec3(2.0f), 4.0f);
    gameState = ZMGameState::EndScreen;
    ZMSoundManager::Play(ZMSoundEvent::Death);
    for (eng::ObjectRef& r : hideOnFinish)
        if (eng::GameObject* go = r.get()) go->SetActive(false);
    // A wait still running from an earlier call is stopped first. Two routines finishing would
    // store the same score twice, and TotalPointsEarned would grow by it twice.
    eng::stopRoutine(endScreenRoutine_);
    endScreenRoutine_ = eng::startRoutine(*this, EndScreenRoutine(), "EndScreen");
}

eng::Routine QXGameManager::EndScreenRoutine() {
    co_await eng::seconds(1.0f);
    ShowEndScreenUI();
}

void QXGameManager::ShowEndScreenUI() {
    // Checked after the wait, because the scene may have been torn down during that second. In
    // that case neither is the score stored nor the end screen shown.
    if (!scoreManager) {
        eng::log::info("ShowEndScreenUI - Screen destroyed, cancelling");
        return;
    }
    StoreGameScore(Score());
    ShowEndScreen();
}

// A score equal to the high score does not count as beating it. The comparison has to stay ahead
// of the writes below, so that this game is measured against earlier ones.
void QXGameManager::StoreGameScore(int score) {
    // Compared with the stored high score before this game (the turbo one in turbo mode).
    ZMStats::BeatHighscore(ZMStats::HighScore() < score);
    ZMStats::CurrentScore(score);
    // A running sum over games: 1200 stored and a score of 50 give 1250. This is why the method
    // must run once per game.
    ZMStats::TotalPointsEarned(ZMStats::TotalPointsEarned() + score);
    if (scoreManager) scoreManager->Save();
    // Holds whether or not the stored high score already includes this game: with 80 stored, a
    // score of 95 reports 95 and a score of 60 reports 80.
    const int bestScore = std::max(ZMStats::HighScore(), score);
    const std::string& board = ZMTurboManager::TurboMode ? leaderboardIdTurbo : leaderboardId;
    // The callback captures bestScore by value, so it stays valid if the answer comes after this
    // method has returned. The result is just logged; a failed report is not retried here.
    GameService::Current().ReportScore(bestScore, board, [bestScore](bool success) {
        eng::log::info(
            fmt::format("GooglePlay report score '{}', success: {}", bestScore, success ? "True" : "False"));
    });
}

void QXGameManager::ShowEndScreen() {
    if (IGameOverTransition* t = GameOverTransition())
        t->TriggerTransitionToGameOver();
    else
        eng::log::warning("QXGameManager.ShowEndScreen: no game-over transition on the manager");
    // Raised even when no transition was found, so listeners waiting for the end of the game are
    // not left hanging.
    OnGameComplete.raise();
}

void QXGameManager::OnRestartButtonPressed() {
    // The restart modal's confirmation raises the global Restart event.
    screens_by_name::Present("ZMRestartLivesModal", "RestartLivesModal");
}

void QXGameManager::OnQuitButtonPressed() {
    // The quit modal's confirmation calls QuitToMainMenu.
    screens_by_name::Present("ZMQuitGameModal", "QuitGameModal");
}
