// The hint overlay of the first games: two full-screen hints, one to avoid the fireball and one to tilt
// the device to collect coins. Each plays its animation while it slows the whole game down, then its
// object is removed for good. The screen lives only until the tutorial is complete (loaded after that,
// it unloads itself at once); it shows when scored play begins and hides while the game is paused.
// Depends on: BRVScreen, BRVAnimationController, BRVTimer, BRVGameEventManager, the game events,
// ZMTutorial, RoutineUtil, ReferenceCensus, eng core/time.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVScreen.hpp"

class ZMGameUIOverlayScreen : public BRVScreen, public ReferenceCensus {
  public:
    // A hint's timing: its length in seconds, the share of it spent easing in and out, and the slowest
    // time scale it holds in between.
    struct Hint {
        const char* name;
        float length;
        float easeShare;
        float slowestTimeScale;
    };
    static constexpr Hint kAvoidFireball{"avoid fireball", 3.0f, 0.2f, 0.1f};
    static constexpr Hint kTiltToCollect{"tilt to collect", 2.05f, 0.16f, 0.1f};

    eng::Ref<BRVAnimationController> avoidFireballAnimation;
    eng::Ref<BRVAnimationController> tiltToCollectAnimation;

    // Unloads the screen at once when the tutorial is complete; else hides it on the global Paused
    // event and shows it on Unpaused and when scored play begins (all without the slide).
    void OnLoad() override;

    // Plays the avoid-fireball hint after `delay` seconds of scaled time, or at once.
    void DisplayAvoidFireball(float delay);
    void DisplayAvoidFireball();
    // The same for the tilt-to-collect hint.
    void DisplayTiltToCollect(float delay);
    void DisplayTiltToCollect();

    // The time scale a hint sets at progress p (0..1) of its timer.
    static float TimeScaleAt(const Hint& hint, float p);

    void OnDestroy() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    void Display(const Hint& hint, eng::Ref<BRVAnimationController>& animation, BRVTimerPtr& timer,
                 float delay);
    eng::Routine DisplayAfter(const Hint* hint, eng::Ref<BRVAnimationController>* animation,
                              BRVTimerPtr* timer, float delay);
    void Play(const Hint& hint, eng::Ref<BRVAnimationController>& animation, BRVTimerPtr& timer);
    eng::Routine RemoveAfter(float seconds, eng::ObjectRef hintObject);
    // Whether a hint's timer is still setting the time scale.
    bool HintRunning() const;

    BRVTimerPtr avoidFireballTimer_, tiltToCollectTimer_;
    std::vector<eng::Subscription> subscriptions_;
};
