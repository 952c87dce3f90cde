// The game manager: the heart of play. One scene component; most of its surface is static so that the
// platform, its pieces, the spin input, the ball and the tutorial reach it without a reference, and it
// broadcasts what happens through twenty static events. Every static call is safe without a manager in
// the scene (neutral answers; operations that need one do nothing).
//
// Sections and their files:
//   the events, the accessors and the small triggers     QXGameManager_statics.cpp
//   judging and scoring: match test, multiplier, perfect chain, god mode, speed, spins, difficulty
//                                                        QXGameManager_scoring.cpp
//   next shape and fireballs, losses, the last colour, revival, the start of the game-over sequence
//                                                        QXGameManager_losses.cpp
//   the bridge to the score and the per-game statistics  QXGameManager_score.cpp
// Depends on: Singleton, the match types and colours, the game states, eng core and events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/Singleton.hpp"
#include "framework/ZMGameState.hpp"
#include "game/core/QXMatchType.hpp"

class QXPlatform;
class QXPlatformPiece;
class QXBounceShape;
class QXShape;
class QXScoreManager;
class ZMGameStats;

// How a colour was lost: fallen through a gap into the lava, or landed on a raised piece of another
// colour (the fireball: on any raised piece).
enum class ZMDeathType : std::int32_t { HitLava = 0, HitPlatform = 1 };

class QXGameManager : public Singleton<QXGameManager>, public QXGameManagerHub {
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

    // ----- the twenty game events (OnGodModeEnabled, OnGodModeDisabled and OnPreGameQuit: QXGameManagerHub)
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
    static inline eng::Event<> OnMaskCollect;
    static inline eng::Event<> OnMaskComplete;
    static inline eng::Event<> OnPlatformPieceLost;
    static inline eng::Event<QXPlatformPiece*> OnPlatformPieceChanged;

    // ----- instance fields (scene values first) ---------------------------------------------------
    QXMatchType startType = QXMatchType::Yellow;
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXBounceShape> ball;
    eng::Ref<eng::Behaviour> autoPlay; // the autoplay component, when the scene has one
    float gameSpeed = 1.0f;
    float gameSpeedModifier = 0.03f;
    float gameSpeedSlowByPercentOnDeath = 0.3f;
    std::shared_ptr<QXScoreManager> scoreManager; // made when a game starts
    std::shared_ptr<ZMGameStats> gameStats;
    bool gameInputDisabled = false;
    bool gameOverSegue = false;
    bool paused = false;
    std::int32_t perfectChainCount = 0;
    std::int32_t perfectChainGodTrigger = 3;
    bool godModeEnabled = false;
    std::int32_t progressionStep = 100;
    std::int32_t oldThemeIndex = 0;
    std::int32_t coinsTotal = 0;
    bool coinRushEventActive = false;
    ZMGameState gameState = ZMGameState::None;

    void Awake() override;
    void OnDestroy() override;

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
    // The loss that leaves one colour starts the game-over sequence.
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

  private:
    // The manager of the scene, without a lookup (set when it wakes).
    static QXGameManager* Current() { return instance.get(); }

    // The bridge to the score manager and the per-game statistics (0 / nothing until they exist).
    int Score() const;
    void AddToScore(int points);
    int StatRushes() const;
    void StatFireballsSpawned();
    void StatFireballsHit();
    void StatGameSpeed(float speed);
    void StatMultiplierMax(int multiplier);
    int StatBounceTotal() const;
    bool HeadsUpDisplayLoaded() const;
};
