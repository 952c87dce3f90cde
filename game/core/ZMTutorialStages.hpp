// The first-run lessons that the tutorial manager hands over to: the fire-avoid and coin-collect
// lessons that run inside scored play. The manager runs its stage machine and calls the lesson
// installed for the stage; until a lesson is in the game its hook is unset (listed in the awaited-hook
// table) and the manager moves on to the next stage in order. Depends on: nothing.
#pragma once

class ZMTutorialManager;
class QXPlatformPiece;

class IZMTutorialFireAvoidStage {
  public:
    virtual ~IZMTutorialFireAvoidStage() = default;
    virtual void Enter(ZMTutorialManager& manager) = 0;
    // The ball took its next shape while the stage is FireAvoid.
    virtual void OnShapeChanged(ZMTutorialManager& manager) = 0;
    virtual void OnFireballSpawned(ZMTutorialManager& manager) = 0;
    virtual void OnFireballHitFallenPlatform(ZMTutorialManager& manager) = 0;
    virtual void DisplayFireballAvoid(ZMTutorialManager& manager) = 0;
};

class IZMTutorialCoinCollectStage {
  public:
    virtual ~IZMTutorialCoinCollectStage() = default;
    virtual void Enter(ZMTutorialManager& manager) = 0;
    // A tilt coin formation was laid while the tilt message is armed.
    virtual void TriggerTiltToCollect(ZMTutorialManager& manager) = 0;
};
