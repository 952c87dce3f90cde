// A platform input for scenes that want one: a horizontal drag turns the QXPlatform on the same object in
// 4.5-degree steps, and a release lets it coast with a momentum measured from the last few frames of the
// drag (a finger that rested before it lifted gives no coasting). The space bar, in the development
// environment, gives it a kick, and a yellow box beside the platform shows the sample total. Depends on:
// QXPlatform, BRVDebug, BRVMath, eng input and time.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"

class QXPlatform;

class QXPlatformControllerMomentum : public eng::Behaviour {
  public:
    // ----- scene values ---------------------------------------------------------------------------
    float rotationDragSpeed = 180.0f; // degrees per screen width of drag; the developer key's momentum
    float momentumPower = 10.0f;      // degrees a second of coasting per unit of momentum
    float spinPowerDeadzone = 30.0f;  // the smallest release momentum (degrees) that coasts
    float angularDrag = 0.5f;         // per-frame factor of the momentum while coasting
    float momentumDegrade = 0.9f;     // per-frame factor of the momentum while the finger is down
    float angleToSampleRatio = 0.01f; // a frame's turn in degrees to a momentum sample
    int sampleSize = 5;
    int nullEndSampleCount = 2;
    float nullSampleMeasure = 0.035f;

    // ----- state ----------------------------------------------------------------------------------
    bool mouseDown = false, touchDown = false;
    float inputDownX = 0.5f, inputActiveX = 0.5f, inputPreviousX = 0.5f; // viewport x, 0..1
    float inputDownAngle = 0.0f, previousAngle = 0.0f, platformAngle = 0.0f;
    float momentumCounter = 0.0f;
    eng::Ref<QXPlatform> platform;
    std::vector<float> sample;
    int samplePointer = 0;
    int sampleCounter = 0;

    void Awake() override;
    void Update() override;

    bool InputDown() const { return mouseDown || touchDown; }
    // Sets the platform's angle, snapped to 4.5 degrees.
    void Angle(float value);

    void SetInput(bool& inputDown, bool isInputDown);
    bool GetInputX(float& inputX) const;
    void AddSample(float n);
    void ResetSample();
    float GetSampleTotal() const;
    float GetSampleAverage() const;
    // True when the newest samples show that the finger had stopped before it lifted.
    bool IsSampleEndCancelled() const;
    std::string GetSampleDebug() const;
    bool HasTouchAndIsDown() const;
    float ConvertInputXToViewportX(float inputX) const;

    // In the development environment: a yellow box beside the platform, as tall as the sample total.
    eng::Ref<eng::Transform> sampleTotalBox;

  private:
    void ShowSampleTotal();
    void Press();
    void DragStep();
    void Release();
    void Coast();
    void DeveloperKey();
};
