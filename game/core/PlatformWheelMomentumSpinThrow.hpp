// A spin input that scenes may put on the platform's object in place of the live one: a drag turns the
// platform in 4.5-degree steps, a fling sets a spin that falls by 70 percent a second, and a touch on a
// spinning platform snaps it to the best quarter turn. A touch that swipes on in the direction of the
// throw that started the spin keeps the spin running (a spin build) and adds it to the new throw, with a
// turning-rate cap that falls from 1000 to 500 degrees a second over the second after the build. The
// throw is measured over the extremes of the finger's last one-way run, the whole drag standing in when
// that run was weak. Every decision is logged to the platform log and the device log.
// Depends on: Platform, ZMInputPoint, IDeviceLog, the game manager and tutorial statics, BRVPerformance.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/core/ZMInputPoint.hpp"

class Platform;

class PlatformWheelMomentumSpinThrow : public eng::Behaviour, public ReferenceCensus {
  public:
    static constexpr int inputPointCount = 90;
    // Keeps low throw powers linear; nothing in the game sets it.
    static inline bool LowPowerSpinsEnabled = false;
    static void ResetStatics() { LowPowerSpinsEnabled = false; }

    void UnsetReferences(std::vector<std::string>& out) const override;

    // ----- scene values ---------------------------------------------------------------------------
    // The device log's writer (an IDeviceLog).
    eng::Ref<eng::Component> deviceLog;
    float dragSensitivity = 2.0f;
    float dragPower = 100.0f;
    float momentumMinPower = 0.8f;
    float momentumMinFormattedPower = 0.2f;
    float quarterTurnPowerCap = 2.4f;
    float maximumSpinDegreesPerSecond = 500.0f;
    float maximumThrowSpinDegressPerSecond = 1000.0f;
    float throwSpinSpeedDuration = 1.0f;
    float throwSpinReverseDirectionMultiplier = 8.0f;
    float minSpinBuildPower = 100.0f;
    float momentumBuildDegradeDuration = 0.45f;
    float snapToAngleMoveThreshold = 25.0f;
    float snapToAngleSpeedMin = 45.0f;
    float snapToAngleSpeedMax = 150.0f;

    // ----- state ----------------------------------------------------------------------------------
    std::optional<float> deviceSensitivity;
    std::array<ZMInputPoint, inputPointCount> inputPointArray;
    int activePointCount = 0;
    ZMInputPoint inputDownPoint, inputUpPoint, inputLatestPoint;
    std::array<ZMInputPoint, 2> endPoints;
    float throwSpinSpeedTimer = 0.0f;
    float throwSpinStartTimer = 1e11f;
    bool throwSpinCancelEnabled = false;
    int throwSpinDirection = 0;
    int previousMoveDirection = 0, currentMoveDirection = 0;
    float momentumBuildStartTime = 0.0f;
    float remainingSpinPower = 0.0f;
    bool isBuildingMomentumWithSpin = false;
    bool inputDownWhileSpinning = false;
    int lastSpinDirection = 0;
    bool shouldSnapToAngle = false;
    float snapToAngle = 0.0f, snapToAngleStartAngle = 0.0f;
    glm::vec2 snapToAngleStartPosition{0.0f};
    float snapToAngleStartTime = 0.0f, snapToAngleDuration = 0.0f, snapToAngleSpeed = 0.0f;
    bool isDragging = false;
    bool inputDown = false, touchDown = false, mouseDown = false;
    float inputDownAngle = 0.0f, inputDownAngleSpin = 0.0f;
    float inputDownX = 0.0f, inputLastX = 0.0f;
    float inputDownTime = 0.0f;
    float spinPower = 0.0f, spinStartPower = 0.0f;
    int spinCount = 0;
    float previousSpinAngleDelta = 0.0f;
    int bounceCount = 0;
    glm::quat tiltAngle{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // ----- queries --------------------------------------------------------------------------------
    int SpinCount() const { return spinCount; }
    int BounceChainCount() const { return bounceCount; }
    bool IsSpinning() const;
    bool SpinPowerOverMinimum() const;
    float MaximumSpinDegreesPerSecond() const;
    float MomentumBuildDegrade() const;
    float SnapToAngleTimeProgress() const;
    float DeviceSensitivity();
    glm::vec2 InputPosition() const;

    // ----- resets ---------------------------------------------------------------------------------
    void Reset();
    void ResetMomentum();
    void ResetSpinCounter();
    void ResetPlatformInputDownAngle();
    void ResetTricks();

    // ----- throw maths ----------------------------------------------------------------------------
    // A finger speed (viewport widths a second) into a throw power; `weak` tells whether it is a weak one.
    float FormatGesturePower(float gesture, bool& weak);
    // The extremes of the last one-way run of the press's samples, into endPoints.
    void ChooseEndPoints();

  private:
    Platform* platform();
    void Log(const std::string& line);
    void Press(glm::vec2 position);
    void StartSnap(glm::vec2 position);
    void Move(glm::vec2 position);
    void BuildOrCancel(glm::vec2 position);
    void CancelLock();
    void CancelBuildIntoDrag();
    void Release();
    float ThrowPower();
    void TurnStep();
    void SpinStep();
    void CountSpin();
    void SnapStep();
    void AddInputPoint(glm::vec2 position);
    const ZMInputPoint& Sample(int n) const;
    glm::quat DipRotation(float platformRotation) const;

    eng::Ref<Platform> platform_;
    eng::Subscription bouncedListener_, missedListener_;
};
