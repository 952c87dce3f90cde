// The game manager: the heart of play. One scene component; most of its surface is static so that the
// platform, its pieces, the spin input, the ball, the world and the tutorial reach it without a
// reference, and it broadcasts what happens through twenty static events. Every static call is safe
// without a manager in the scene (neutral answers; operations that need one do nothing). It is the
// ball's event responder; the world classes it drives are reached through QXGameManagerWorld.hpp.
//
// Sections and their files:
//   the events, the accessors and the small triggers     QXGameManager_statics.cpp
//   life and wiring, the start of a game and its intro, the coin-rush hand-off, the way back from
//   the moon                                             QXGameManager_setup.cpp
//   automatic play and the developer's autoplay override QXGameManager_autoplay.cpp
//   the match test, multiplier, perfect chain, god mode, speed, spins, difficulty
//                                                        QXGameManager_scoring.cpp
//   a landing judged, scored and sounded; coins; the score label
//                                                        QXGameManager_bounce.cpp
//   next shape and fireballs, losses, revival, missed landings and shape changes
//                                                        QXGameManager_losses.cpp
//   the mask cycle and the moving-target plan            QXGameManager_masks.cpp
//   the game-over sequence and the game-over bounce      QXGameManager_end.cpp
//   the bridge to the score and the per-game statistics  QXGameManager_score.cpp
//   game over, the end screen and the stored score       QXGameManager_end.cpp
//   restart, quit and the return to the menu             QXGameManager_restart.cpp
//   pause, the resume countdown, background, back key    QXGameManager_pause.cpp
//   the tutorial's hand-over to scored play              QXGameManager_tutorial.cpp
// Depends on: Singleton, the match types and colours, the game states, the bounce responder, trigger
// and score responder interfaces, eng core and events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/Singleton.hpp"
#include "framework/ZMGameState.hpp"
#include "game/core/IBounceShapeEventResponder.hpp"
#include "game/core/IScoreEventResponder.hpp"
#include "game/core/ITriggerCollisionHandler.hpp"
#include "game/core/QXMatchType.hpp"

class QXPlatform;
class QXPlatformPiece;
class QXBounceShape;
class QXShape;
class QXScoreManager;
class ZMGameStats;
class IGameOverTransition;
class QXGameWorldResets;
class ZMAutoPlay;
namespace BRV::Analytics {
class GameSession;
}
class BRVScreen;
class IGameHeadsUpDisplay;

// How a colour was lost: fallen through a gap into the lava, or landed on a raised piece of another
// colour (the fireball: on any raised piece).
enum class ZMDeathType : std::int32_t { HitLava = 0, HitPlatform = 1 };

class QXGameManager : public Singleton<QXGameManager>,
                      public QXGameManagerHub,
                      public IScoreEventResponder,
                      public IBounceShapeEventResponder,
                      public ITriggerCollisionHandler,
                      public ReferenceCensus {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        isFirstPlay = true;
        wasFirstPlay = RestartedFromEndScreen = AutoPlayOverride = false;
        PerfectBounceCount = 0;
        OnGodModeEnabled.clear();
        OnGodModeDisabled.clear();
        OnLightningStrike.clear();
        OnTutorialComplete.clear();
        OnGameComplete.clear();
        OnIntroFinished.clear();
        OnThemeChange.clear();
        OnScoreMilestoneAchieved.clear();
        OnShapeBounced.clear();
        OnShapeFall.clear();
        OnShapeBounceMissed.clear();
        OnShapeChanged.clear();
        OnGameEnd.clear();
        OnPreGameQuit.clear();
        OnPlatformSpinStop.clear();
        OnMultiplierChange.clear();
        OnMaskCollect.clear();
        OnMaskComplete.clear();
        OnPlatformPieceLost.clear();
        OnPlatformPieceChanged.clear();
    }

    using ZMGameEvent = std::function<void()>;
    using ZMPlatformPieceGameEvent = std::function<void(QXPlatformPiece*)>;

    // ----- static state ---------------------------------------------------------------------------
    static inline bool isFirstPlay = true;
    static inline bool wasFirstPlay = false;
    static inline bool RestartedFromEndScreen = false;
    static inline bool AutoPlayOverride = false;
    // The perfect run that sets the score multiplier (read and written by others).
    static inline std::int32_t PerfectBounceCount = 0;

    // ----- the twenty game events (OnGodModeEnabled, OnGodModeDisabled, OnPreGameQuit, OnMaskCollect and
    // OnMaskComplete: QXGameManagerHub)
    // --
    static inline eng::Event<> OnLightningStrike;
    static inline eng::Event<> OnTutorialComplete;
    static inline eng::Event<> OnGameComplete;
    static inline eng::Event<> OnIntroFinished;
    static inline eng::Event<> OnThemeChange;
    static inline eng::Event<> OnScoreMilestoneAchieved;
    static inline eng::Event<> OnShapeBounced;
    static inline eng::Event<> OnShapeFall;
    static inline eng::Event<> OnShapeBounceMissed;
    static inline eng::Event<> OnShapeChanged;
    static inline eng::Event<> OnGameEnd;
    static inline eng::Event<> OnPlatformSpinStop;
    static inline eng::Event<> OnMultiplierChange;
    static inline eng::Event<> OnPlatformPieceLost;
    static inline eng::Event<QXPlatformPiece*> OnPlatformPieceChanged;

    // ----- instance fields, in the order of the scene component ----------------------------------
    // Scene references to world classes are held as components implementing the interfaces of
    // QXGameManagerWorld.hpp (the world is above the game core).
    QXMatchType startType = QXMatchType::Yellow;
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXBounceShape> ball;
    eng::Ref<eng::Transform> volcanoTransform;
    eng::Ref<eng::Transform> lavaHoleParent;
    eng::Ref<eng::Component> background;              // QXBackground
    eng::Ref<eng::Component> coinLossSpawnerTemplate; // nothing reads it
    float gameSpeed = 1.0f;
    float gameSpeedModifier = 0.03f;
    float gameSpeedSlowByPercentOnDeath = 0.3f;
    std::shared_ptr<QXScoreManager> scoreManager; // made when a game starts
    std::shared_ptr<ZMGameStats> gameStats;
    eng::Ref<eng::Component> respawnParticleEffect;             // nothing reads it
    eng::Ref<eng::Component> tutorialPlatformHighlightTemplate; // nothing reads it
    bool gameInputDisabled = false;
    bool gameOverSegue = false;
    bool paused = false;
    bool countdownActive = false;
    std::int32_t resumeCountdownCounter = 0;
    std::int32_t resumeCountdownMax = 3;
    std::vector<eng::Ref<eng::Component>> lightningBolts; // ILightningBolt, found at game start
    std::int32_t lightningBoltActiveIndex = -1;
    eng::Ref<eng::Component> movingTargetMask; // IMovingTargetMask: the summoned carrier's anchor
    std::int32_t movingTargetBounceMin = 5;
    std::int32_t movingTargetBounceMax = 20;
    std::int32_t movingTargetBounceIncrement = 10;
    std::int32_t movingTargetBounceCounter = -1;
    std::int32_t movingTargetSummonCount = 0;
    bool movingTargetCountdownActive = false;
    eng::Ref<eng::Transform> lavaEmergeTemplate;          // nothing reads it
    eng::Ref<eng::Component> introSpinPlatform;           // IIntroSpinPlatform
    eng::Ref<ZMAutoPlay> autoPlay;                        // the autoplay component, when the scene has one
    std::vector<eng::ObjectRef> hideOnFinish;             // hidden while the end screen shows
    eng::Ref<eng::Component> moonToGameTransitionManager; // IMoonGameTransition
    std::int32_t oldThemeIndex = 0;
    ZMGameState gameState = ZMGameState::None;
    eng::Ref<BRVScreen> _gameUI;        // the heads-up display, cached from the screen registry
    eng::Ref<BRVScreen> _gameOverlayUI; // nothing uses it
    std::int32_t perfectChainCount = 0;
    std::int32_t perfectChainGodTrigger = 3;
    bool godModeEnabled = false;
    std::int32_t progressionStep = 100;
    std::int32_t bankedCoinCount = 0; // nothing uses it
    std::int32_t coinsTotal = 0;
    eng::Ref<eng::Component> _coinRushTransitionManager; // ICoinRushTransition on this object
    eng::Ref<eng::Component> _gameOverTransitionManager; // on this object
    bool firstGameSession = false;
    std::shared_ptr<BRV::Analytics::GameSession> gameSession; // the analytics session of the game
    std::int32_t previousScore = 0;
    bool coinRushEventActive = false;

    // ----- life and wiring (QXGameManager_setup.cpp) ---------------------------------------------
    // The scene references a game needs: the platform, the ball, the intro platform, the moon-to-game
    // transition and the mask carrier's anchor.
    void UnsetReferences(std::vector<std::string>& out) const override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The score passed the best score the game started with: logged.
    void OnBeatHighscore(int newHighscore, int previousHighscore) override;

    // ----- IBounceShapeEventResponder -------------------------------------------------------------
    // A matched landing of the ball: judged, scored and sounded (QXGameManager_bounce.cpp).
    void OnBounce() override;
    // An ordinary shape landed on a wrong piece or over a gap (QXGameManager_losses.cpp).
    void OnBounceMissed() override;
    // The landing after the game-over sequence began (QXGameManager_end.cpp).
    void OnGameOverBounce() override;
    // The ball took its next shape (QXGameManager_losses.cpp).
    void OnShapeUpdated(QXMatchType type) override;

    // ----- ITriggerCollisionHandler ---------------------------------------------------------------
    // A shape touching the trigger goes back to its death position.
    void OnTriggerCollision(eng::Collider& collider) override;

    // ----- accessors ------------------------------------------------------------------------------
    // The manager's ball / platform; nullptr without a manager or without one set.
    static QXBounceShape* Ball();
    static QXPlatform* Platform();
    // The manager's own state field (None, and a log line, without a manager).
    static ZMGameState GameState();
    static bool IsPaused();
    static bool IsGameOverSegueRunning();
    static bool IsAutoPlayOverride() { return AutoPlayOverride; }
    static bool IsAutoPlay();
    // The display colour of a match type (Green shows the palette's blue, Blue its green); of the
    // front piece (magenta without a manager).
    static glm::vec4 GetColor(QXMatchType type);
    static glm::vec4 GetPlatformColor();
    // The scene's lava-hole parent; nullptr without a manager.
    static eng::Transform* LavaHoleParent();
    // The coin rushes completed in this game; 0 without a manager or statistics.
    static std::int32_t CompletedCoinRushCount();

    // ----- small triggers -------------------------------------------------------------------------
    static void SetFirstPlay(bool firstPlay) { isFirstPlay = firstPlay; }
    static void TriggerOnIntroFinished() { OnIntroFinished.raise(); }
    static void TriggerShapeFallEvent() { OnShapeFall.raise(); }
    static void TriggerOnPlatformSpinStop() { OnPlatformSpinStop.raise(); }
    static void TriggerOnPlatformPieceLost() { OnPlatformPieceLost.raise(); }
    static void OnPlatformActivePieceChanged(QXPlatformPiece* newActivePiece) {
        OnPlatformPieceChanged.raise(newActivePiece);
    }
    // Switches the platform's input with a manager (an equal value changes nothing).
    static void SetGameInputDisabled(bool isGameInputDisabled);
    // Hands the game to the coin-rush transition with the ball's current shape.
    static void TriggerCoinRush();
    // The developer's autoplay switch (QXGameManager_autoplay.cpp): flips it; on, the autoplay takes
    // the platform while play is scored as usual; off, it hands the platform back at the next shape
    // change.
    static void ToggleAutoPlayOverride();

    // ----- the course of a game (QXGameManager_setup.cpp) -----------------------------------------
    // A game from the menu: score and statistics, the wiring, the lightning, the global Start event.
    void TriggerGameStart();
    // A random first shape, its piece a half turn from the front, the chain and the label at 0.
    void SetupGame();
    // The intro platform rises; the platform and the ball wait for its end.
    void TriggerIntroPlatform();
    // Back from the moon scene: the rush counted, its coins scored, the transition into the game.
    void RushToGame();

    // ----- judging and scoring --------------------------------------------------------------------
    // The front piece is raised, the current shape alive and not the fireball, and their types equal.
    static bool DoShapeAndPlatformMatch();
    // Counts a matched landing into the perfect run; raises OnMultiplierChange when the multiplier moves.
    static void AddBounce(bool isPerfect);
    static void ResetPerfectBounceCount() { AddBounce(false); }
    // 1, 2 (one perfect), 4 (two or more); doubled in turbo for the turbo-affected value.
    static std::int32_t ScoreMultiplier();
    static std::int32_t ScoreMultiplierTurboAffected();
    static void ResetGodMode();
    static bool GodModeEnabled();
    static bool EffectSpeedOrb();
    static bool EffectEyeTrails();
    // 1 without a manager; 4 while Space is held in the development environment; else the game speed,
    // doubled in turbo.
    static float GameSpeed();
    static float InverseGameSpeed() { return 1.0f / GameSpeed(); }
    // The speed-up of a matched landing (score above 9, not in the tutorial or autoplay).
    static void IncrementGameSpeed();
    // One spin past the touch-down angle: a point times the multiplier.
    static void AddSpin();
    static void AddPoints(int points);
    static std::int32_t DifficultyLevel();
    // Coin accounting (QXGameManager_bounce.cpp).
    static void CollectCoin();
    static void CollectRushCoin();
    static void OnCoinBurn();
    static void OnCoinDespawn();

    // ----- next shape, fireballs and losses -------------------------------------------------------
    static float FireballSpawnChance(bool previouslyFire);
    static void OnFireballSpawn();
    static void OnFireballCollide();
    static void KillType(QXMatchType type, ZMDeathType deathType, int AliveShapeCount, bool IsFireball);
    static void RemovePieces(QXMatchType type);
    static void RemovePieces(int index);
    static void SlowGameSpeed();
    static void OnShapeKilled(QXShape* shape);
    static void OnShapeCountChanged();
    static void OnPlatformPieceRevived(QXPlatformPiece* platformPiece);

    // ----- masks (QXGameManager_masks.cpp) --------------------------------------------------------
    static void OnMaskSpawn();
    static void SummonMask();
    static void OnMaskCollected();
    static void OnMaskUseComplete();
    // The moving-target plan inactive and, with resetCount, its counter 9999.
    static void ResetMask(bool resetCount);
    static std::string MaskDebugString();
    // The loss that leaves one colour starts the game-over sequence (QXGameManager_end.cpp).
    static void TriggerGameOverSegue();

    // ===== the tutorial hand-over (QXGameManager_tutorial.cpp) =====================================
    // Scored play begins after the tutorial or the warm-up: the platform and the ball shown, the chain
    // and god mode cleared, OnTutorialComplete raised, the state Game, the heads-up display shown.
    // Without a manager: logs "Cannot end tutorial - no gamemanager instance found".
    static void EndTutorial(bool cancelPlatformMomentum);
    // The start after a ball loader dropped the ball onto the platform.
    static void TriggerBallLoaderComplete();
    // The coin spawner laid a tilt formation: the tilt-to-collect hint while its stored flag is set.
    static void OnTiltCoinFormationSpawned();
    // ===== end of the tutorial hand-over ===========================================================

    // ----- instance operations --------------------------------------------------------------------
    // Counts a perfect bounce into the chain; the third in a row starts god mode and strikes.
    void AddPerfectBounce();
    // Ends the chain (and god mode).
    void BreakPerfectChain();
    // The chain becomes 0, the god-mode sound plays and OnGodModeDisabled is raised.
    void DisableGodMode();
    // Adds points to the score (times the multiplier unless ignoreMultiplier); nothing in the tutorial.
    void AddScore(int points, bool ignoreMultiplier);
    // Shows the score on the heads-up display ("NO Game UI" when it is not loaded).
    void UpdateScoreLabel(bool skipAnimation, std::optional<int> score = std::nullopt);
    // Scores a landing: the bounce point, the theme step, the coin-rush trigger, the label.
    void AddBounceScore(bool wasPerfect);
    // The camera shake and a lightning bolt's flash of a landing in god mode.
    void TriggerLightningStrikeEffect();
    // The moving-target plan for the next mask carrier.
    void ResetMovingTarget(bool resetCount);
    // Buttons a scene may bind; they do nothing.
    void OnScoresButtonPressed() {}
    void OnShareButtonPressed() {}

    // ===== game over, end screen, restart, quit; pause, resume countdown, back key =====================
    // ----- fields ---------------------------------------------------------------------------------
    // The world's resets (a QXGameWorldResets), set by the scene.
    eng::Ref<eng::Component> worldResets;
    // The leaderboards the best score is reported to (normal and turbo).
    std::string leaderboardId = "zumi.leaderboard.highscore";
    std::string leaderboardIdTurbo = "zumi.leaderboard.highscore_turbo";

    // ----- game over and the end screen (QXGameManager_end.cpp) -----------------------------------
    // Game speed 1, the tutorial told of the quit, the global Over event (the first part of the
    // game-over sequence only).
    static void TriggerGameOver();
    // The global Over event's handler: the session ends; the first-play setting is cleared.
    void GameOver();
    // The analytics session ends with the stored end action and best-score flag, and is logged.
    void EndGameSession();
    // The end sequence: OnGameEnd, the camera shake, the EndScreen state, the Death sound, and one second
    // later the end screen.
    void TriggerGameOverEndScreen();
    // Stores the score, the high score and the points, reports the best score, shows the end screen.
    void ShowEndScreenUI();
    // The stored values of a game that ended with this score: the beaten-high-score flag, the current
    // score, the total points, the high score's save and the leaderboard report of the best score.
    void StoreGameScore(int score);
    void ShowEndScreen();

    // ----- restart, quit and the menu (QXGameManager_restart.cpp) ---------------------------------
    // The restart that ends the session first (nothing of the game calls it).
    static void TriggerGameRestart();
    // Quits a running game to the menu; optionalCallback runs once the menu is there.
    static void QuitToMainMenu(std::function<void()> optionalCallback = nullptr);
    // Ends the game's analytics session as a quit and tidies up.
    static void OnGameQuit();
    // Leaves the game for the menu scene; onComplete runs once it has loaded.
    static void LoadMainMenu(std::function<void()> onComplete = nullptr);
    // Resets play in place without a transition (only the replay button calls it).
    static void ResetGame();
    static void OnReplayButtonPressed();
    static void TriggerPlatformRiseComplete();
    // The global Restart event's handler, and the restart proper that follows it.
    void GameTransitionToRestartState();
    void GameRestart();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();

    // ----- pause, countdown, background and back key (QXGameManager_pause.cpp) -------------------
    // The pause toggle behind the pause buttons and the back key.
    void OnPauseButtonPressed();
    // The global Paused / Unpaused handlers, run directly (scenes may bind them).
    void OnGamePauseButtonPressed() { OnGamePaused(); }
    void OnPausePauseButtonPressed() { OnGameUnpaused(); }
    void OnGamePaused();
    void OnGameUnpaused();
    void OnApplicationWillEnterBackground();
    void OnApplicationPause(bool isPaused) override;
    // The back key (Escape on the desktop), tested every frame.
    void Update() override;
    void UpdateBackKey();
    // ===== end of game over ... back key =============================================================

  private:
    // The manager of the scene, without a lookup (set when it wakes).
    static QXGameManager* Current() { return instance.get(); }

    void HandleGameStateChange(ZMGameState newState);
    void HandleGameStart();
    void HandleIntroFinished();
    // Waits on shape changes for an ordinary shape, then starts the coin rush.
    void HandleCoinRushShapeChanged();
    void UnpauseWithoutSound();
    void StartMovingTargetPlan();
    void SummonMovingTarget();
    bool DidTouchDown() const;
    // The heads-up display, looked up in the screen registry while none is cached.
    IGameHeadsUpDisplay* GameUI();

    std::vector<eng::Subscription> subscriptions_;
    eng::Subscription introListener_, coinRushListener_;

    // The bridge to the score manager and the per-game statistics (0 / nothing until they exist).
    int Score() const;
    void AddToScore(int points);
    int StatRushes() const;
    void StatFireballsSpawned();
    void StatFireballsHit();
    void StatGameSpeed(float speed);
    void StatMultiplierMax(int multiplier);
    int StatBounceTotal() const;

    // ===== game over ... back key: private ============================================================
    void SubscribeEndAndPause();
    void SubscribeBackground();
    void UnsubscribeEndAndPause();
    void RemoveCoins();
    IGameOverTransition* GameOverTransition() const;
    QXGameWorldResets* WorldResets() const;
    void UnpauseWithSound();
    void ParkPlatformUnderVolcano();
    void ClearPlayForRestart(QXGameWorldResets* world);
    void ResetSceneForRestart();
    void ContinueRestart(bool fromEndScreen, QXGameWorldResets* world);
    void ShowHideOnFinish(bool visible);
    eng::Routine EndScreenRoutine();
    eng::Routine ResumeCountdownRoutine();
    eng::RoutineHandle endScreenRoutine_, resumeCountdownRoutine_;
    std::vector<eng::Subscription> endAndPauseListeners_;
    // ===== end of game over ... back key: private =====================================================
};
