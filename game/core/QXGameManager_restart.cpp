// Restart and the ways out of a game: the global Restart event's handler in its twenty-two steps, the
// restart proper (at once, or after the game-over transition's return from the end screen), the
// session-ending restart, the quit to the menu, the return to the menu scene, and the in-place reset of
// the replay button.
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/AsyncSceneLoader.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTimerManager.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/IGameOverTransition.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXGameWorldResets.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXScreensByName.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "services/FBook/FBAnalytics.hpp"

namespace {
// Where a restart parks the platform under the volcano, and where the restart proper puts it back.
constexpr glm::vec3 kParkedUnderVolcano{0.0f, 20.32748f, 0.0f};
constexpr glm::vec3 kBackOnTheIsland{0.0f, -0.3f, 0.0f};

void PlaceUnder(eng::Transform& t, eng::Transform* parent, const glm::vec3& localPosition) {
    t.SetParent(parent, false);
    t.localPosition = localPosition;
}
} // namespace

void QXGameManager::ShowHideOnFinish(bool visible) {
    for (eng::ObjectRef& r : hideOnFinish)
        if (eng::GameObject* go = r.get()) go->SetActive(visible);
}

void QXGameManager::ParkPlatformUnderVolcano() {
    QXPlatform* p = platform.get();
    eng::Transform* volcano = volcanoTransform.get();
    if (!p || !volcano) {
        eng::log::warning("QXGameManager: no platform or volcano to park the platform under");
        return;
    }
    PlaceUnder(p->transform(), volcano, kParkedUnderVolcano);
}

void QXGameManager::GameTransitionToRestartState() {
    const bool fromEndScreen = RestartedFromEndScreen;
    QXGameWorldResets* world = WorldResets();
    if (!world) eng::log::warning("QXGameManager: no world resets are set; the world is left as it is");
    ClearPlayForRestart(world);
    ResetSceneForRestart();
    ContinueRestart(fromEndScreen, world);
}

// Steps 2 to 13 of the restart: god mode, the ball, the tutorial, coins, timers, masks, statistics, the
// state, the speed and pause, god rocks, the mask carrier and the score.
void QXGameManager::ClearPlayForRestart(QXGameWorldResets* world) {
    DisableGodMode();
    if (QXBounceShape* b = ball.get()) b->gameObject().SetActive(false);
    ZMTutorial::Message_TiltToCollect(false);
    // A restart mid-tutorial (from the pause screen) keeps its checkpoint for the next warm-up.
    ZMTutorialManager::OnGameQuit();
    ZMTutorialManager::Reset();
    RemoveCoins();
    BRVTimerManager::RemoveAllTimers();
    movingTargetSummonCount = 0;
    if (world) world->ResetMaskManager();
    if (gameStats) gameStats->Reset();
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    gameSpeed = 1.0f;
    paused = false;
    // A restart ends a pause: a resume countdown that runs stops with it.
    eng::stopRoutine(resumeCountdownRoutine_);
    countdownActive = false;
    AutoPlayOverride = false;
    godModeEnabled = false;
    perfectChainCount = 0;
    PerfectBounceCount = 0; // no multiplier survives into the next game
    if (world) world->ResetGodRocks();
    DisableGodMode();
    RemoveCoins();
    if (world) world->ResetMaskCarrier();
    movingTargetCountdownActive = false;
    movingTargetBounceCounter = 9999;
    if (scoreManager) scoreManager->Reset();
    oldThemeIndex = 0;
    UpdateScoreLabel(true, 0);
}

// Steps 14 to 21: the platform reset and parked under the volcano, the new game set up, the hidden
// objects back, the restart modal and the tutorial screen away, time scale 1.
void QXGameManager::ResetSceneForRestart() {
    if (QXPlatform* p = platform.get()) {
        p->Reset();
        p->inputDisabled = false;
    }
    gameInputDisabled = false;
    SetupGame();
    ParkPlatformUnderVolcano();
    gameOverSegue = false;
    ShowHideOnFinish(true);
    screens_by_name::Hide("ZMRestartLivesModal", true);
    if (auto* tutorial = BRVUI::GetScreen<ZMTutorialScreen>()) {
        tutorial->SetVisible(false, false);
        tutorial->tutorialUI.HideAllLabels(true);
    }
    eng::time::setTimeScale(1.0f);
}

// Step 22: from the end screen the sky changes to theme 0 and the restart proper waits for the return
// transition; otherwise the theme is reset at once and the restart proper runs at once.
void QXGameManager::ContinueRestart(bool fromEndScreen, QXGameWorldResets* world) {
    if (fromEndScreen) {
        if (world) world->SetBackgroundThemeWithIndex(0);
        if (IGameOverTransition* t = GameOverTransition()) {
            eng::Ref<QXGameManager> self(this);
            t->ReturnToGame([self] {
                if (QXGameManager* m = self.get()) m->GameRestart();
            });
            return;
        }
        eng::log::warning("QXGameManager: no game-over transition to return from; restarting at once");
    } else if (world) {
        world->ResetBackgroundTheme();
    }
    GameRestart();
}

void QXGameManager::GameRestart() {
    screens_by_name::Hide("ZMEndScreenOverlay", true);
    if (QXPlatform* p = platform.get()) {
        if (eng::Transform* volcano = volcanoTransform.get())
            PlaceUnder(p->transform(), volcano->parent(), kBackOnTheIsland);
        else
            eng::log::warning("QXGameManager.GameRestart: no volcano; the platform stays where it is");
    }
    if (QXBounceShape* b = ball.get()) b->OnGameRestart();
    ZMTutorialManager::Reset();
    ZMTutorialManager::Setup(true);
}

void QXGameManager::TriggerGameRestart() {
    QXGameManager* m = Current();
    if (!m) return;
    ZMStats::SessionEndAction = BRV::Analytics::GameSession::SessionEndRestart;
    m->EndGameSession();
    ZMStats::SessionStartAction = BRV::Analytics::GameSession::SessionStartRestart;
    OnPreGameQuit.raise();
    ZMTutorialManager::OnGameQuit();
    BRVGameEventManager::TriggerGameRestart();
    screens_by_name::Hide("ZMPauseScreen", true);
}

void QXGameManager::QuitToMainMenu(std::function<void()> optionalCallback) {
    BRV::FBook::FBAnalytics::LogEvent(ZUMI::Event::GameQuit);
    OnGameQuit();
    LoadMainMenu([optionalCallback] {
        screens_by_name::Hide("ZMPauseScreen", true);
        if (optionalCallback) optionalCallback();
    });
}

void QXGameManager::OnGameQuit() {
    ZMStats::SessionEndAction = BRV::Analytics::GameSession::SessionEndQuit;
    QXGameManager* m = Current();
    if (m) m->EndGameSession();
    ZMTutorialManager::OnGameQuit();
    if (m) m->RemoveCoins();
}

void QXGameManager::LoadMainMenu(std::function<void()> onComplete) {
    if (QXGameManager* m = Current()) m->RemoveCoins();
    ZMSettings::DisplayNotificationSettingsModalOnGameComplete = false;
    PerfectBounceCount = 0;
    TemplateManager::Repool();
    OnPreGameQuit.raise();
    AsyncSceneLoader::Load(
        "Main", 0.0f,
        [onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            ZMGameStateManager::SetGameState(ZMGameState::Menu);
        },
        false);
}

void QXGameManager::ResetGame() {
    QXGameManager* m = Current();
    if (!m) return;
    if (QXGameCamera* cam = QXGameCamera::Instance()) {
        cam->ResetPosition();
        cam->ResetRotation();
    }
    m->gameInputDisabled = false;
    m->gameOverSegue = false;
    if (QXBounceShape* b = m->ball.get()) b->Reset();
    if (QXPlatform* p = m->platform.get()) p->Reset();
    if (m->scoreManager) m->scoreManager->Reset();
    m->UpdateScoreLabel(false);
    m->gameSpeed = 1.0f;
    m->godModeEnabled = false;
    m->DisableGodMode();
    for (eng::GameObject* go : eng::FindGameObjectsWithTag("GameOverFacade"))
        eng::Destroy(go);
    m->gameState = ZMGameState::Game;
}

void QXGameManager::OnReplayButtonPressed() {
    eng::render::Camera* main = eng::render::Camera::main();
    if (main && main->GetComponent<QXGameCamera>()) ResetGame();
}

void QXGameManager::TriggerPlatformRiseComplete() {
    for (eng::GameObject* go : eng::FindGameObjectsWithTag("IntroFacade"))
        eng::Destroy(go);
    if (QXPlatform* p = Platform()) p->SetVisible(true);
}
