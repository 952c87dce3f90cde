// The ring of shapes hovering above the island in the menu: at rest at local height 48, turning a
// degree a frame; when a game starts it flies up to 100 and away over 3 s, shrinking to half size and
// turning faster. Back at rest whenever the game returns to the menu. Depends on: QXCloudSystem,
// BRVTimer, BRVEase, ZMGameStateManager.
#pragma once

#include <glm/glm.hpp>

#include "eng/events.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMGameState.hpp"

class QXCloudSystem;

class ZMFlyingShapes : public eng::Behaviour {
  public:
    ZMFlyingShapes() { setWantsUpdate(false); }
    float activeY = 48.0f;
    float inactiveY = 100.0f;
    glm::vec3 position{0.0f};
    BRVTimerPtr transitionTimer;

    // Flies up and away over 3 s (CubicIn).
    void FlyUp();
    // Local height activeY, scale 1, a turn of -1 degree a frame.
    void Reset();
    QXCloudSystem* rotator();

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Ref<QXCloudSystem> _rotator;
    eng::Subscription stateListener_;
};
