// The game camera's small lift during the coin-rush transition: from local height 9.8 to 10.5 over
// 0.5 s (QuadIn) after a delay; back at rest when the game enters the CoinRush state.
// Depends on: BRVTimer, BRVEase, ZMGameStateManager, eng routine.
#pragma once

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMGameState.hpp"

class ZMGameCoinRushTransitionCamera : public eng::Behaviour {
  public:
    ZMGameCoinRushTransitionCamera() { setWantsUpdate(false); }
    glm::vec3 defaultPosition{22.0f, 9.8f, -22.0f};
    float endY = 10.5f;
    float duration = 0.5f;
    BRVTimerPtr timer;

    // Trigger after `delay` seconds of game time.
    void TriggerWithDelay(float delay);
    // The lift over `duration` on a framework timer.
    void Trigger();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Routine DelayedTrigger(float delay);
    void HandleGameStateChange(ZMGameState s);
    eng::Subscription stateListener_;
};
