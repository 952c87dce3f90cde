// The tutorial manager: scripts the game scene into a tutorial. A full tutorial (first game, or the
// learn-to-play button) runs platform control, shape match, fire avoid and coin collect; every other
// game and every restart opens with the warm-up, the shape-match stage alone, ended by one correct
// match. A run replaces the ball's bounce cycle with the scripted controller, shows its instructions on
// the tutorial screen, and at the end of the shape-match stage hands play to the game manager
// (QXGameManager::EndTutorial). While a run is marked running the game is not scored.
//
// Every static call is safe when the scene has no tutorial manager: queries answer Invalid / false and
// the run-control calls do nothing (some log the missing-instance warning once).
// Files: ZMTutorialManager.cpp (statics, life, subscriptions, run control), ZMTutorialManager_stages.cpp
// (stage machine, shape match, end of a run, skip, quit), ZMTutorialManager_platform.cpp (the
// platform-control lesson), ZMTutorialManager_fire.cpp (the fire-avoid and coin-collect stages).
// Depends on: Singleton, the tutorial flags, BRVTimer, eng core and events.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/Singleton.hpp"
#include "game/core/QXMatchType.hpp"

class QXBounceShape;
class QXPlatform;
class QXPlatformPiece;
class PlatformWheelMomentum;
class ZMTutorialPlatformUIController;
class ZMTutorialBounceController;
class ZMBounceMissedShapeAnimator;
class ZMTutorialScreen;
struct ZMTutorialUI;
class ITemplatePool;

enum class ZMTutorialStage : std::int32_t {
    PlatformControl = 1,
    ShapeMatch = 2,
    FireAvoid = 3,
    CoinCollect = 4,
    Invalid = 5
};

class ZMTutorialManager : public Singleton<ZMTutorialManager>, public ReferenceCensus {
  public:
    // The platform-control lesson's sub-stages.
    enum class ZMPlatformStage : std::int32_t {
        Idle = 0,
        TapInstruction = 1,
        TapInstructionComplete = 2,
        SwipeInstruction = 3,
        SwipedFastEnough = 4,
        SwipedFastEnoughComplete = 5
    };
    using Callback = std::function<void()>;

    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // ----- scene values ---------------------------------------------------------------------------
    // The game scene sets them.
    eng::Ref<QXBounceShape> ball;
    eng::Ref<QXPlatform> platform;
    // The pool of the fireball message's lava-hole highlights (the template manager's).
    std::weak_ptr<ITemplatePool> lavaHoleHighlightPool;

    // ----- state ----------------------------------------------------------------------------------
    eng::Ref<ZMTutorialBounceController> tutorialBounceController;
    int correctMatchCount = 0;
    int correctMatchRequiredCount = 3;
    int correctMatchNonTutorialRequiredCount = 1;
    BRVTimerPtr platformFauxDegradeTimer;
    ZMPlatformStage platformStage = ZMPlatformStage::Idle;
    Callback onPlatformInputUpCallback;
    ZMTutorialStage tutorialStage = ZMTutorialStage::Invalid;
    bool fullTutorial = false;
    bool tutorialRunning = false;
    bool triggerMatchComplete = false;
    bool matchBounceCompleteHasFired = false;
    int fireballMessageCountRemaining = 0;
    int fireballMessageCountMax = 2;
    bool fireballMessageDisplayed = false;

    // ----- static state ---------------------------------------------------------------------------
    // Raised when the tutorial screen shows (true) or hides (false).
    static inline eng::Event<bool> OnTutorialScreenVisiblityChanged;
    // The lava-hole highlight of the fireball message (a ZMLavaHoleHighlightEffect of the world).
    static inline eng::Ref<eng::Component> highlightEffect;
    // The fire-avoid teaching is over; coin spawning is no longer held back.
    static inline bool fireballTutorialComplete = false;
    static inline float platformMinimumSpinSpeed = 2000.0f;
    static inline float platformSpinUpSpeed = 350.0f;

    void Awake() override;
    void OnDestroy() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

    // ----- queries (Invalid / false without a manager) ------------------------------------------
    static ZMTutorialStage TutorialStage();
    static bool IsFullTutorial();
    static bool IsTutorialRunning();
    // A run has ended since the last reset.
    static bool IsTutorialComplete() { return isTutorialComplete; }
    static bool SuppressCoinSpawning() { return !fireballTutorialComplete; }
    // No fireball may be chosen / the next shape must be a fireball (forced wins over disabled).
    static bool DisableFireballSpawning() { return _disableFireballSpawning; }
    static void DisableFireballSpawning(bool v) { _disableFireballSpawning = v; }
    static bool ForceFireballSpawn() { return _ForceFireballSpawn; }
    static void ForceFireballSpawn(bool v) { _ForceFireballSpawn = v; }
    // Raises OnTutorialScreenVisiblityChanged when it has listeners.
    static void TriggerOnTutorialScreenVisiblityChanged(bool isVisible);
    // The tutorial screen (looked up again in the screen registry while none is cached); nullptr while
    // it is not loaded. Its label record, or nullptr.
    static ZMTutorialScreen* tutorialScreen();
    static ZMTutorialUI* tutorialUI();
    static void tutorialScreen(ZMTutorialScreen* screen);

    // ----- run control (each does nothing without a manager) ------------------------------------
    // A full tutorial, at once for a delay of 0 or less, else after `delay` seconds of scaled time.
    static void StartTutorial(float delay);
    static void Setup(bool skipToShapeMatch);
    // Clears the per-game tutorial state (not the stage or the run flags).
    static void Reset();
    // The skip button: restarts the game into a warm-up.
    static void SkipTutorial();
    // Stores a checkpoint when a game ends, is quit or is restarted during the last two stages.
    static void OnGameQuit();
    // The manager's properties and fields, one per line, to the platform log.
    static void LogTutorialData();
    // Platform-control hooks: a release the platform reports; a release that left it spinning.
    static void OnPlatformInputUp();
    static void OnPlatformSpinStart();
    // Fire-avoid and coin-collect hooks.
    static void TriggerOnFireballSpawned();
    static void FireballHitFallenPlatform();
    static void TriggerTiltToCollect();
    static void DisplayFireballAvoid();

    // ----- instance operations used inside the tutorial -----------------------------------------
    // Enters a stage (a change to the current stage does nothing): labels, the screen, the entry.
    void SetTutorialStage(ZMTutorialStage newStage);
    void SetTutorialStage(ZMTutorialStage newStage, float delay);
    // Ends the run: complete, stage Invalid, fireballs allowed, the screen hidden (after a reward
    // effect in a full tutorial).
    void EndTutorial();
    void EndTutorial(float delay);
    // The re-drop after a missed shape has flown off.
    void EnableFallFromTop();
    void EnableFallFromTop(float delay);
    int CorrectMatchRequiredCount() const {
        return fullTutorial ? correctMatchRequiredCount : correctMatchNonTutorialRequiredCount;
    }
    void SetOnPlatformInputUpCallback(Callback callback) { onPlatformInputUpCallback = std::move(callback); }
    // Missed-shape copies by colour, made on first use.
    std::map<QXMatchType, eng::Ref<ZMBounceMissedShapeAnimator>>& deadShapeAnimators();
    // The manager's dump as LogTutorialData writes it.
    std::string TutorialData() const;

  protected:
    static inline bool isTutorialComplete = false;
    static inline bool _disableFireballSpawning = false;
    static inline bool _ForceFireballSpawn = false;
    static inline eng::Ref<ZMTutorialScreen> _tutorialScreen;

  private:
    // The manager, with the missing-instance warning written once per run.
    static ZMTutorialManager* Warned();
    // The manager, silently.
    static ZMTutorialManager* Silent();

    void DoStartTutorial();
    void DoSetup(bool skipToShapeMatch);
    void DoReset();
    void DoSkipTutorial();
    void DoGameQuit();
    void RunStageEntry(ZMTutorialStage stage);
    void OnShapeMatch();
    void OnFireAvoid();
    void OnCoinCollect();
    // The fire-avoid and coin-collect stages.
    void HandleOnPlatformPieceLost();
    void OnFireballSpawned();
    void ShowFireballInstructionMessage();
    void ShowFireballHighlight();
    void OnFireAvoidShapeChanged();
    void OnFireballHitFallenPlatform();
    void HideFireAvoidMessage();
    void OnFireAvoidComplete();
    void DoDisplayFireballAvoid();
    void DoTriggerTiltToCollect();
    void OnCoinCollectComplete();
    void HandleOnShapeChanged();
    void HandleOnShapeBounced();
    void HandleOnShapeBounceMissed();
    void HandleOnPlatformSpinStop();
    void HandleOnPlatformPieceChanged(QXPlatformPiece* piece);
    // The platform-control lesson: entry, the spin-up and its end, the stopping tap, the swipe test,
    // the end of the lesson; the platform's spin input and the platform instructions, or nullptr.
    void OnPlatformControl();
    void StartPlatformSpinUp();
    void OnPlatformSpunUp();
    void OnPlatformTapStopped();
    void TestPlatformSwipe();
    void OnPlatformControlsComplete();
    PlatformWheelMomentum* platformSpin();
    ZMTutorialPlatformUIController* platformUI();
    // The stage is PlatformControl and its controls are not complete yet.
    bool InPlatformControl() const;
    void OnMatchBounce();
    void OnMatchBounceComplete();
    void FinishMainTutorialStages();
    void RemoveDeadShapeAnimators();
    ZMBounceMissedShapeAnimator* DeadShapeAnimator(QXMatchType type);
    // Sets the scripted controller to fall from its offscreen height (timer 1, top and height there).
    void SetControllerFallFromTop();
    // Runs `action` after `delay` seconds of scaled time (owned by the manager: stops with it).
    void After(float delay, Callback action);
    eng::Routine DelayThen(float delay, Callback action);

    std::map<QXMatchType, eng::Ref<ZMBounceMissedShapeAnimator>> _deadShapes;
    bool hasDeadShapes_ = false;
    // The platform lesson's 1 s spin-up; set once the final tap has completed the lesson's controls.
    BRVTimerPtr platformSpinUpTimer_;
    bool platformControlsComplete_ = false;
    std::vector<eng::Subscription> subscriptions_;
    // The fire-avoid stage's wait for the first lost piece.
    eng::Subscription pieceLostSubscription_;
    // The ball is invincible because the tutorial made it so (for as long as it is the fireball).
    bool fireballInvincible_ = false;
};
