// Pause and resume: the pause toggle and what it ignores, the global Paused and Unpaused handlers with
// the three-second resume countdown on real time, the automatic pause when the application goes to the
// background (never in the development environment), and the back key (Escape on the desktop).
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/window.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/RoutineUtil.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ui/UIController.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXScreensByName.hpp"

void QXGameManager::OnPauseButtonPressed() {
    if (countdownActive || screens_by_name::IsVisible("ZMTutorialScreen") ||
        ZMGameStateManager::GameState() == ZMGameState::MoonReached || gameOverSegue ||
        BRVTimeFlow::IsTimeFlowUpdating())
        return;
    if (paused) {
        countdownActive = true;
        BRVGameEventManager::TriggerGameUnpaused();
        return;
    }
    // A loaded pause screen shows itself on the Paused event; one still loading shows once it is there.
    if (!screens_by_name::Loaded("ZMPauseScreen"))
        screens_by_name::Fetch("ZMPauseScreen", [](BRVScreen* s) { s->Show(true); });
    BRVGameEventManager::TriggerGamePaused();
}

void QXGameManager::OnGamePaused() {
    eng::time::setTimeScale(0.0f);
    paused = true;
    if (gameSession) gameSession->Pause();
    ZMSoundManager::Play(ZMSoundEvent::Game_Paused);
}

void QXGameManager::OnGameUnpaused() {
    if (!paused) return;
    resumeCountdownCounter = resumeCountdownMax;
    eng::stopRoutine(resumeCountdownRoutine_);
    resumeCountdownRoutine_ = eng::startRoutine(*this, ResumeCountdownRoutine(), "ResumeCountdown");
}

eng::Routine QXGameManager::ResumeCountdownRoutine() {
    while (resumeCountdownCounter > 0) {
        --resumeCountdownCounter;
        co_await RoutineUtil::WaitForRealSeconds(1.0f);
    }
    countdownActive = false;
    UnpauseWithSound();
}

void QXGameManager::UnpauseWithSound() {
    eng::time::setTimeScale(1.0f);
    paused = false;
    if (gameSession) gameSession->Unpause();
    ZMSoundManager::Play(ZMSoundEvent::Game_Unpaused);
}

void QXGameManager::OnApplicationWillEnterBackground() {
    eng::log::info("OnApplicationWillEnterBackground - GAME PAUSE");
    if (!eng::app::isDevelopment() && !paused && gameState == ZMGameState::Game) OnPauseButtonPressed();
}

void QXGameManager::OnApplicationPause(bool isPaused) {
    if (isPaused && !eng::app::isDevelopment() && !paused && gameState == ZMGameState::Game)
        OnPauseButtonPressed();
}

void QXGameManager::Update() { UpdateBackKey(); }

void QXGameManager::UpdateBackKey() {
    if (!eng::input::getKeyDown(eng::input::Key::Escape)) return;
    switch (ZMGameStateManager::GameState()) {
    case ZMGameState::Menu:
        if (screens_by_name::IsVisible("ZMSettingsScreen")) {
            if (screens_by_name::IsVisible("ZMSelectLanguageModal"))
                screens_by_name::Hide("ZMSelectLanguageModal", false);
            else
                screens_by_name::Hide("ZMSettingsScreen", false);
        } else {
            // The desktop's way to the background: the window is minimised.
            eng::log::info("Back key in the menu: the application goes to the background");
            eng::window::minimize();
        }
        break;
    case ZMGameState::Game:
        if (screens_by_name::IsVisible("ZMEndScreenOverlay"))
            LoadMainMenu([] { screens_by_name::Hide("ZMEndScreenOverlay", true); });
        UIController::Trigger(UIControllerEventKey::OnPauseButtonPressed);
        break;
    default:
        break;
    }
}
