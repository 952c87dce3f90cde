// The score-multiplier badge of the heads-up display: flips to the new multiplier (the other way when
// it fell, with a burst of particles when it rose), then fades down to a resting alpha.
// Depends on: BVUIWidget, BRVTimer, BRVEase, BRVMath, the game manager, eng particles.
#pragma once

#include "eng/particles.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMMultiplierBadge : public BRV::UI::BVUIWidget {
  public:
    eng::Ref<eng::ui::Text> label;
    eng::Ref<eng::ParticleSystem> particleEffect;
    float fadeDownAlpha = 0.2f;
    BRVTimerPtr animationTimer, fadeTimer;
    float previousTimerProgress = 0.0f, easedProgress = 0.0f, yRotation = 0.0f;
    bool flipRotation = false, mirrorRotation = false;
    int previousMultiplier = 1;

    // Starts the fade down after 0.8 s of game time.
    void StartFadeTimer();

    void Awake() override;
    void OnDestroy() override;

  private:
    void OnMultiplierChange();
    void OnPreGameQuit();
    void UpdateFlip(float progress);
    void OnFlipComplete();
    void Fade();
    eng::Routine FadeAfterDelay();
    void ShowMultiplier();
    eng::Transform* _transform = nullptr;
    eng::Subscription multiplierListener_, quitListener_;
};
