// What the game manager asks of the world and the screens above it, as small interfaces the real classes
// implement; the game scene sets the manager's references to them (the heads-up display is found in
// the screen registry). Each reference may be missing: the manager then logs one line and skips the
// step. Depends on: glm, the standard library.
#pragma once

#include <functional>

#include <glm/glm.hpp>

class QXShape;

// The intro platform that rises with the start of a game (ZMIntroPlatform); its animation ends with
// QXGameManager::TriggerOnIntroFinished.
class IIntroSpinPlatform {
  public:
    virtual ~IIntroSpinPlatform() = default;
    virtual void RunAnimation() = 0;
};

// A lightning bolt of the sky (ZMLightning, on the objects tagged "Lightning").
class ILightningBolt {
  public:
    virtual ~ILightningBolt() = default;
    virtual void Flash(float duration) = 0;
};

// The hand-over to the coin rush (ZMCoinRushTransitionManager, on the manager's own object).
class ICoinRushTransition {
  public:
    virtual ~ICoinRushTransition() = default;
    virtual void TriggerTransitionToCoinRush(QXShape* shapeToLaunch) = 0;
};

// The way back from the moon scene into the game (ZMMoonGameTransitionManager).
class IMoonGameTransition {
  public:
    virtual ~IMoonGameTransition() = default;
    virtual void TriggerTransition(std::function<void()> onComplete) = 0;
};

// The mask carrier's anchor (ZMMovingCollectable): where a summoned carrier appears, and the carrier's
// return to its pool.
class IMovingTargetMask {
  public:
    virtual ~IMovingTargetMask() = default;
    // Takes a carrier from the mask pool at that world position, with no rotation.
    virtual void SpawnCarrierAt(const glm::vec3& position) = 0;
    // The carrier that is out goes back to its pool.
    virtual void ReturnCarrierToPool() = 0;
};
