// The game volcano's eruption that throws the dead shape at the screen: the shape's copy is put in the
// launch animation at the shape's place and the animation's "ShapeLaunch" plays from its start; when the
// shape reaches the screen (ZMEruptionShapeLaunchAnimation.HitScreen, an animation event) the game
// camera shakes. A restart clears every launched copy. Depends on: BRVGameEventManager, QXGameCamera,
// eng animation and events.
#pragma once

#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMEruption : public eng::Behaviour, public ReferenceCensus {
  public:
    ZMEruption() { setWantsUpdate(false); }
    eng::Ref<eng::Transform> animationWrapper; // moved to the launched shape
    eng::Ref<eng::Animator> launchAnimator;    // plays the launch on its object's children

    void Awake() override;
    void OnDestroy() override;
    // Hands `child` to the launch animation, which carries it off.
    void AddTransformToDeadShapeLaunch(eng::Transform& child);
    void SetVisible(bool visible);
    // Destroys every launched shape (on the global Restart event).
    void ClearLaunched();

    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    eng::Subscription restartListener_;
};

// On the launch animation's object: the animation's event when the shape reaches the screen.
class ZMEruptionShapeLaunchAnimation : public eng::Behaviour {
  public:
    ZMEruptionShapeLaunchAnimation() { setWantsUpdate(false); }
    // Shakes the game camera by (2, 0, 2) for half a second.
    void HitScreen();
    const eng::MessageTable& messageTable() const override;
};
