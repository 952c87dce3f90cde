// The gesture spin of ZMPlatformMomentumController on this object's own transform, for tuning by
// hand: at release it writes the gesture's figures into `powerLabel`, the spin slows into a quarter
// turn (the snap always applies), and `spinPowerLabel` shows the spin left after each step.
// Depends on: ZMInputPoint, the shared gesture maths, eng input, time and ui.
#pragma once

#include <array>
#include <vector>

#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "game/core/ZMInputPoint.hpp"

class ZMMomentumPlatform : public eng::Behaviour {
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
    eng::Ref<eng::ui::Text> powerLabel;
    eng::Ref<eng::ui::Text> spinPowerLabel;

    // ----- state ----------------------------------------------------------------------------------
    std::vector<ZMInputPoint> inputPoints;
    std::array<ZMInputPoint, 2> endPoints;
    bool inputDown = false;
    float inputDownAngle = 0.0f;
    float targetEndAngle = 0.0f, targetEndPerfectAngle = 0.0f;
    float spinStartPower = 0.0f, spinPower = 0.0f;
    float currentSpinPerSecond = 0.0f;

    void Update() override;

    // ----- queries --------------------------------------------------------------------------------
    float SpinProgress() const;
    int PointCount() const { return static_cast<int>(inputPoints.size()); }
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
    void SpeedStep();
    void WriteLabel(eng::ui::Text* label, std::string text, bool& missingLogged, const char* name);

    bool missingPowerLabelLogged_ = false, missingSpinPowerLabelLogged_ = false;
};
