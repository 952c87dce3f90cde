// The menu's lower panel, slid to its height: to fbDistance while signed in to the social network, else
// to noFbDistance (this edition never signs in, so the panel always goes to noFbDistance), when it starts
// and after every scene load. Depends on: BVUIWidget, BRVEase, eng scene and routine.
#pragma once

#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "framework/ui/BVUIWidget.hpp"

class ZMMenuUI : public BRV::UI::BVUIWidget {
  public:
    ZMMenuUI() { setWantsUpdate(false); }
    float noFbDistance = 250.0f; // the panel's anchored y when not signed in
    float fbDistance = 160.0f;   // ... and when signed in
    float animationDuration = 0.7f;
    float animationTimer = 0.0f;
    float startY = 0.0f, targetY = 0.0f;

    void OnLoginStateChange(bool isLoggedIn, bool skipAnimation);
    // Slides the anchored y to y (eased out) over animationDuration, or sets it at once when skipAnimation
    // is set or the panel is not active. A slide already running is not stopped: both advance the one
    // shared animationTimer, so two slides started together end in half the time.
    void AnimateToY(float y, bool skipAnimation);
    float AnchoredY();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetY(float y);
    eng::Routine Slide();
    eng::Subscription sceneLoaded_;
};
