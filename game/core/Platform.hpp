// The base of the platform: the platform angle (its local yaw, read back in 0..360), the input switch,
// the spin input on the same object, the player pivot, and the virtual operations the spin inputs call.
// Depends on: QXBehaviour, eng core.
#pragma once

#include "eng/core.hpp"
#include "framework/QXBehaviour.hpp"

class PlatformWheelMomentum;

class Platform : public QXBehaviour {
  public:
    // While set, the spin input ignores touches and stops turning the platform.
    bool inputDisabled = false;
    // While set, a spinning platform keeps turning even while input is disabled.
    bool AlwaysUpdate = false;
    // The transform the spin input tilts while the player holds the platform.
    eng::Ref<eng::Transform> playerPivot;

    // The platform angle in degrees, [0, 360). Setting goes through SetPlatformAngle (no snap).
    float Angle() const { return PlatformAngle(); }
    void Angle(float a) { SetPlatformAngle(a, false); }
    float PlatformAngle() const;
    float PlatformAngleLocal() const { return PlatformAngle(); }
    // The nearest quarter turn (an exact half rounds to the even multiple).
    float BestMatchAngle() const;

    // Slot order as the spin inputs expect: the angle, the snap target, then four notifications.
    virtual void SetPlatformAngle(float newPlatformAngle, bool snap);
    virtual float BestMatchAngleWithMomentum(float momentum);
    virtual void OnSpinStart() {}
    virtual void OnSpinStop() {}
    virtual void OnPlatformLockIn() {}
    virtual void OnInputUp() {}

    // The input switch, or true while the game is paused.
    bool IsInputDisabled() const;
    // The spin input on this object (looked up once); logs "Missing component, PlatformWheelMomentum"
    // on every call without one.
    PlatformWheelMomentum* platformWheelMomentum();
    // Stops the spin input: spin power 0, its touch flags cleared.
    void ResetMomentum();
    // The spin input's spin power (degrees/s, signed), full turns since the last bounce, and bounces
    // since the player last held the platform (0 without a spin input).
    float SpinSpeed();
    int SpinCount();
    int BounceChainCount();
    void ResetTricks();

  protected:
    // Writes the local yaw (pitch and roll 0) and remembers it, so the angle reads back exactly.
    void WriteYaw(float yaw);

  private:
    eng::Ref<PlatformWheelMomentum> _platformWheelMomentum;
    glm::quat writtenRotation_{0.0f, 0.0f, 0.0f, 0.0f};
    float writtenYaw_ = 0.0f;
};
