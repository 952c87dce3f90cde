// The live spin input of the platform: the first touch drags the platform in 4.5-degree steps, a fast
// release flings it into a spin that decays by 3 percent a frame (turning at most 800 degrees a second),
// and a touch on a spinning platform stops it and eases it to the quarter turn the platform picks. It
// counts spins past the touch-down angle (each scores) and the run of bounces the player has not held.
// Depends on: Platform, ZMInputPoint, the game manager and tutorial statics, eng input and time.
#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "game/core/ZMInputPoint.hpp"

class Platform;

class PlatformWheelMomentum : public eng::Behaviour {
  public:
    static constexpr int inputPointCount = 20;

    // ----- scene values ---------------------------------------------------------------------------
    float dragSensitivity = 2.0f;
    float dragPower = 100.0f;
    float topIgnoreHeight = 100.0f;
    float momentumMinPower = 1.0f;
    float momentumMinFormattedPower = 0.2f;
    float quarterTurnPowerCap = 2.4f;
    float pointDirectionChangeDeadzone = 0.1f;
    float maximumSpinDegreesPerSecond = 800.0f;
    float snapToAngleMoveThreshold = 25.0f;
    float snapToAngleSpeedMin = 45.0f;
    float snapToAngleSpeedMax = 150.0f;

    // ----- state ----------------------------------------------------------------------------------
    std::optional<float> deviceSensitivity;
    std::array<ZMInputPoint, inputPointCount> inputPointArray;
    int activePointCount = 0;
    ZMInputPoint inputDownPoint, inputUpPoint;
    int inputLatestPoint = -1; // ring slot of the newest sample
    std::array<ZMInputPoint, 2> endPoints;
    bool inputDown = false, touchDown = false, mouseDown = false;
    bool inputDownWhileSpinning = false;
    float inputDownAngle = 0.0f;
    bool shouldSnapToAngle = false;
    float snapToAngle = 0.0f, snapToAngleStartAngle = 0.0f;
    glm::vec2 snapToAngleStartPosition{0.0f};
    float snapToAngleStartTime = 0.0f, snapToAngleSpeed = 0.0f, snapToAngleDuration = 0.0f;
    glm::quat tiltAngle{1.0f, 0.0f, 0.0f, 0.0f};
    int spinCount = 0;
    float previousSpinAngleDelta = 0.0f;
    int bounceCount = 0;
    float spinStartPower = 0.0f, spinPower = 0.0f;
    bool DegradeSpinPowerOverTime = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // ----- queries --------------------------------------------------------------------------------
    float SpinSpeed() const { return spinPower; }
    void SpinSpeed(float v) { spinPower = v; }
    int SpinCount() const { return spinCount; }
    int BounceChainCount() const { return bounceCount; }
    int PointCount() const { return activePointCount; }
    bool IsInputDown() const { return touchDown || mouseDown; }
    bool IsSpinning() const;
    bool IsSlowingDown() const;
    float SpinProgress() const;
    float SnapToAngleTimeProgress() const;
    float SnapToAngleProgress() const;
    float snapToAngleMoveThresholdSqr() const { return snapToAngleMoveThreshold * snapToAngleMoveThreshold; }
    // The yaw of this object, set without the platform's side effects.
    float PlatformAngle() const;
    void PlatformAngle(float a);
    glm::vec2 InputPosition() const;
    glm::vec2 InputPositionViewport() const;
    glm::vec2 InverseScreenSizeVector() const;
    // The drag sensitivity of this screen (worked out once).
    float DeviceSensitivity();
    float DragSensitivity() { return DeviceSensitivity(); }

    // ----- resets ---------------------------------------------------------------------------------
    void Reset();
    void ResetMomentum();
    void ResetPlatformInputDownAngle();
    void ResetSpinCounter() { spinCount = 0; }
    void ResetTricks() { spinCount = 0, bounceCount = 0; }
    void ResetBounceCount() { bounceCount = 0; }
    void CancelInput();
    void ClearInputPoints() { activePointCount = 0; }

    // ----- gesture maths --------------------------------------------------------------------------
    // (p2.x - p1.x) / screen width; p2.time - p1.time.
    float GetDistanceBetweenPoints(const ZMInputPoint& p1, const ZMInputPoint& p2) const;
    float GetTimeBetweenPoints(const ZMInputPoint& p1, const ZMInputPoint& p2) const {
        return p2.time - p1.time;
    }
    float GetSimpleDistance() const { return GetDistanceBetweenPoints(inputDownPoint, inputUpPoint); }
    float GetSimpleTime() const { return GetTimeBetweenPoints(inputDownPoint, inputUpPoint); }
    glm::quat GetPlayerPivotDipRotation();
    glm::quat GetPlayerPivotDipRotation(float platformRotation, float factor) const;
    // The fling power (in quarter turns per second) of a release speed in screen widths per second.
    float FormatGesturePower(float gesturePower) const;
    // The stretch of the drag the fling speed is measured over (into endPoints).
    void GetFinalGesture();
    void AddInputPoint();
    void AddInputPoint(glm::vec2 screenPosition);
    void AddInputDownPoint();

  private:
    Platform* platform();
    void TouchDown(const eng::input::Touch& t);
    void TouchHeld(const eng::input::Touch& t);
    void Release();
    void StartSnap(glm::vec2 touchPosition);
    void Drag();
    void MotionStep();
    void SpinStep();
    void CountSpin();
    void SnapStep();
    const ZMInputPoint& Latest() const;

    eng::Ref<Platform> platform_;
    eng::Subscription bouncedListener_, missedListener_, pausedListener_, startListener_, restartListener_;
};
