// Opens play in the game scene until the game manager's own start is in: each time the Game state is
// entered (the menu's Play), wires the ball and the platform together, gives the ball a random first
// shape with its piece a half turn from the front, eases the pieces' dip in, zooms the camera and starts
// the bounce.
#pragma once

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ZMGameState.hpp"

class QXPlatform;
class QXBounceShape;

class GameSceneStarter : public eng::Behaviour {
  public:
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXBounceShape> ball;

    GameSceneStarter() { setWantsUpdate(false); }
    void Awake() override;
    void OnDestroy() override;
    // Starts play now.
    void StartPlay();

  private:
    eng::Subscription stateListener_;
};
