// Opens play in the game scene until start-up and the menu lead there: sets the Game state, wires the
// ball and the platform together, gives the ball a random first shape with its piece a half turn from
// the front, eases the pieces' dip in, zooms the camera and starts the bounce.
#pragma once

#include "eng/core.hpp"

class QXPlatform;
class QXBounceShape;

class GameSceneStarter : public eng::Behaviour {
  public:
    eng::Ref<QXPlatform> platform;
    eng::Ref<QXBounceShape> ball;

    GameSceneStarter() { setWantsUpdate(false); }
    void Start() override;
};
