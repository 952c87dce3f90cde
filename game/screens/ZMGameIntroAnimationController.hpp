// The controller of the game-intro animation: the shapes it shows on each bounce, the intro platform
// turned to the start shape, and the game manager told when the intro is over. Its operations are
// reached by the animation's events; ZMGameIntro is the intro's root that holds it. Depends on:
// ZMShapeController, QXGameManager, eng core.
#pragma once

#include <any>
#include <string_view>

#include "eng/core.hpp"
#include "game/core/QXMatchType.hpp"

class ZMShapeController;

class ZMGameIntroAnimationController : public eng::Behaviour {
  public:
    ZMGameIntroAnimationController() { setWantsUpdate(false); }
    eng::ObjectRef introPlatform; // the intro platform's object
    eng::Ref<ZMShapeController> shapeController;
    QXMatchType startShapeType = QXMatchType::Yellow;
    int bounceCounter = 0;

    // Shows the start shape and turns the intro platform so that its piece faces front.
    void SetStartShapeType(QXMatchType type);
    // The next shape of the intro's sequence: the counter goes up by 1, from 3 straight to 6.
    void OnShapeBounce();
    // Logs, raises the game manager's intro-finished event and removes the intro (kept in the
    // development environment while the open scene is "GameIntro").
    void OnAnimationComplete();

    const eng::MessageTable& messageTable() const override;
};

// The game intro's root: holds the controller of its animation.
class ZMGameIntro : public eng::Behaviour {
  public:
    ZMGameIntro() { setWantsUpdate(false); }
    eng::Ref<ZMGameIntroAnimationController> AnimationController;
};
