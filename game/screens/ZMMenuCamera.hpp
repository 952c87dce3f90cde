// The island camera of the menu: its zoom towards the play position when a game is chosen, and its
// way back to its resting place whenever the menu is left. Depends on: BRVTimer, BRVEase, game states.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMGameState.hpp"

class ZMMenuCamera : public eng::Behaviour {
  public:
    ZMMenuCamera() { setWantsUpdate(false); }
    float zoomDuration = 1.0f;          // seconds; also sets the menu's scale-up after the heart flight
    glm::vec3 zoomLocalPosition{0.0f};  // the offset of the zoom
    glm::vec3 startLocalPosition{0.0f}; // the local position when the component started

    // Zooms at once when delay <= 0, else after delay seconds of game time: over zoomDuration
    // (pause-aware) the camera eases in (cubic) to startLocalPosition + zoomLocalPosition.
    void Zoom(float delay = 0.0f);

    void Awake() override;
    void Start() override { startLocalPosition = transform().localPosition; }
    void OnDestroy() override;

  private:
    void ZoomNow();
    eng::Routine ZoomAfter(float delay);
    void OnGameStateChange(ZMGameState state);
    BRVTimerPtr zoomTimer_;
    eng::Subscription stateListener_;
};
