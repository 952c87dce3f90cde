// The gesture spin shared by the early platform spin inputs: a drag turns by the finger's way across the
// screen since the touch began, and a release reads the power of the gesture's last stroke and aims the
// spin at a turn of two full circles less that power's quarter turns. The owner says what turns (the
// game's platform or its own transform) and how the spin runs down. Depends on: ZMInputPoint, the shared
// gesture maths, eng core and input.
#pragma once

#include <array>
#include <vector>

#include "eng/core.hpp"
#include "game/core/ZMInputPoint.hpp"

class GestureSpinInput : public eng::Behaviour {
  public:
    // ----- scene values ---------------------------------------------------------------------------
    float dragSensitivity = 2.2f;
    float dragPower = 100.0f;
    float momentumMinPower = 1.0f;
    float momentumMinFormattedPower = 0.2f;
    float pointDirectionChangeDeadzone = 0.1f;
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
    float currentSpinPerSecond = 0.0f;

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

  protected:
    // The angle the input turns, and turning it.
    virtual float TurnedAngle() = 0;
    virtual void TurnTo(float angle) = 0;
    // The release and the run-down of the spin, each frame after the touch.
    virtual void Release() = 0;
    virtual void SpinStep() = 0;

    // The frame's touch (press, drag or release), then the spin's step.
    void StepInput();
    // Ends the press; false when it had no samples. Else the gesture's last stroke goes into endPoints,
    // with its speed (screen widths a second) and its power.
    bool ReadGesture(float& gestureSpeed, float& power);
    // Aims the spin of `power` quarter turns from the angle now and sets its speed.
    void StartSpin(float power);
    static float MoveTowards(float current, float target, float maxDelta);

  private:
    void TouchDown();
    void Drag();
    void AddInputPoint();
};
