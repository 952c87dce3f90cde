// Plays the platform by itself: at every shape change of the ball it turns the piece of the ball's
// colour to the front. It sits on the platform's object and the game manager holds it; a touch by the
// player (unless the developer override is on) takes the platform back at the next shape change. It
// can tell a tutorial responder about its moves, the lock-in and the hand-back.
// Depends on: QXBehaviour, QXPlatform, QXBounceShape, QXGameManager, IZMTutorialResponder, eng core,
// events, input and routine.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/QXBehaviour.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/IZMTutorialResponder.hpp"

class QXBounceShape;
class QXPlatform;
class PlatformWheelMomentum;

class ZMAutoPlay : public QXBehaviour, public ReferenceCensus {
  public:
    void UnsetReferences(std::vector<std::string>& out) const override;
    // ----- scene values ---------------------------------------------------------------------------
    // The ball whose colour is matched.
    eng::Ref<QXBounceShape> ball;

    // ----- state ----------------------------------------------------------------------------------
    // Hand the platform back at the next shape change.
    bool disableOnNextBounce = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The platform on this object (looked up once); nullptr when the object has none.
    QXPlatform* Platform();
    // The platform's spin input; nullptr when there is none.
    PlatformWheelMomentum* PlatformController();

    void SetTutorialResponder(IZMTutorialResponder* responder);
    IZMTutorialResponder* TutorialResponder() const;
    // Takes the platform from the player: this component on, the spin input off.
    void Enable();
    // Stops the moves now and hands the platform back at the next shape change.
    void Disable();
    // After `delay` seconds of scaled time tells the responder the tutorial is complete and turns off.
    void CompleteTutorial(float delay);

    // The ball changed shape: hand the platform back, or turn the ball's colour to the front.
    void HandleOnShapeChanged();

  private:
    eng::Routine CompleteTutorialRoutine(float delay);
    eng::Ref<eng::Component> tutorialResponder_;
    eng::Ref<QXPlatform> platform_;
    eng::Subscription shapeChanged_;
};
