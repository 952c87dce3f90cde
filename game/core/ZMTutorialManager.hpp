// The tutorial manager's static face: the queries, flags and run-control calls that the platform, the
// spin input, the ball and the game manager make. Every static call is safe when the scene has no
// tutorial manager: queries answer Invalid / false and the run-control calls do nothing. With a manager
// in the scene, the calls reach its overridable handlers (the tutorial itself fills them in).
// Depends on: Singleton, eng events.
#pragma once

#include <cstdint>

#include "eng/events.hpp"
#include "framework/Singleton.hpp"

enum class ZMTutorialStage : std::int32_t {
    PlatformControl = 1,
    ShapeMatch = 2,
    FireAvoid = 3,
    CoinCollect = 4,
    Invalid = 5
};

class ZMTutorialManager : public Singleton<ZMTutorialManager> {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics();

    // Per-run state the static queries read.
    ZMTutorialStage tutorialStage = ZMTutorialStage::Invalid;
    bool fullTutorial = false;
    bool tutorialRunning = false;

    // Raised when the tutorial screen shows (true) or hides (false).
    static inline eng::Event<bool> OnTutorialScreenVisiblityChanged;
    // The fire-avoid teaching is over; coin spawning is no longer held back.
    static inline bool fireballTutorialComplete = false;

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

    // ----- run control (each does nothing without a manager) ------------------------------------
    static void StartTutorial(float delay);
    static void Setup(bool skipToShapeMatch);
    static void Reset();
    static void SkipTutorial();
    static void OnGameQuit();
    static void LogTutorialData();
    // Platform-control hooks: the player let go; a fling started a spin.
    static void OnPlatformInputUp();
    static void OnPlatformSpinStart();
    // Fire-avoid and coin-collect hooks.
    static void TriggerOnFireballSpawned();
    static void FireballHitFallenPlatform();
    static void TriggerTiltToCollect();
    static void DisplayFireballAvoid();

  protected:
    // What a manager in the scene does for each call; nothing until the tutorial fills them in.
    virtual void HandleStartTutorial(float delay) { (void)delay; }
    virtual void HandleSetup(bool skipToShapeMatch) { (void)skipToShapeMatch; }
    virtual void HandleReset() {}
    virtual void HandleSkipTutorial() {}
    virtual void HandleGameQuit() {}
    virtual void HandleLogTutorialData() {}
    virtual void HandlePlatformInputUp() {}
    virtual void HandlePlatformSpinStart() {}
    virtual void HandleFireballSpawned() {}
    virtual void HandleFireballHitFallenPlatform() {}
    virtual void HandleTiltToCollect() {}
    virtual void HandleDisplayFireballAvoid() {}

    static inline bool isTutorialComplete = false;
    static inline bool _disableFireballSpawning = false;
    static inline bool _ForceFireballSpawn = false;

  private:
    // The manager, with the missing-instance warning written once per run.
    static ZMTutorialManager* Warned();
    // The manager, silently.
    static ZMTutorialManager* Silent();
};
