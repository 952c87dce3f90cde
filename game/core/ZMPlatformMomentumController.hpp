// An early spin input for the game's platform: a drag turns the platform, and a release spins it by
// a power read from the last stroke of the gesture, speeding up as it goes and, with `snap` on,
// ending exactly on the nearest quarter turn. Nothing happens while the platform's input is disabled.
// Depends on: Platform, ZMInputPoint, the shared gesture maths, eng input and time.
#pragma once

#include <array>
#include <vector>

#include "eng/core.hpp"
#include "game/core/ZMInputPoint.hpp"

class Platform;

class ZMPlatformMomentumController : public eng::Behaviour {
  public:
    // ----- scene values ---------------------------------------------------------------------------
    float dragSensitivity = 2.2f;
    float dragPower = 100.0f;
    float momentumMinPower = 1.0f;
    float momentumMinFormattedPower = 0.2f;
    float pointDirectionChangeDeadzone = 0.1f;
    bool snap = true;
    float spinPerSecond = 540.0f;
    float snapWhenPowerBelow = 90.0f;
    float snapWhenCloseToPerfect = 20.0f;

    // ----- state ----------------------------------------------------------------------------------
    std::vector<ZMInputPoint> inputPoints;
    std::array<ZMInputPoint, 2> endPoints;
    bool inputDown = false;
    float inputDownAngle = 0.0f;
    float targetEndAngle = 0.0f, targetEndPerfectAngle = 0.0f;
    float spinStartPower = 0.0f, spinPower = 0.0f;
    float currentSpinPerSecond = 0.0f, startSpinPower = 0.0f;

    void Update() override;

    // The platform on this object, looked up on first use (logs once when there is none).
    Platform* platform();

    // ----- queries --------------------------------------------------------------------------------
    float SpinProgress() const;
    int PointCount() const { return static_cast<int>(inputPoints.size()); }
    // The first and last sample of the gesture (a zero sample when there are none).
    ZMInputPoint FirstPoint() const;
    ZMInputPoint LastPoint() const;
    // The yaw of this object's own transform.
    float PlatformAngle() const;
    void PlatformAngle(float a);
    float GetDistanceBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b) const;
    float GetTimeBetweenPoints(const ZMInputPoint& a, const ZMInputPoint& b) const { return b.time - a.time; }
    float GetSimpleDistance() const { return GetDistanceBetweenPoints(FirstPoint(), LastPoint()); }
    float GetSimpleTime() const { return GetTimeBetweenPoints(FirstPoint(), LastPoint()); }
    float FormatGesturePower(float gesturePower) const;

  private:
    void TouchDown();
    void Drag();
    void Release();
    void AddInputPoint();
    void SpinStep();

    eng::Ref<Platform> platform_;
    bool missingPlatformLogged_ = false;
};
