// The early drag-to-rotate control of a ZMPlatform on the same object: a drag turns it by
// `rotationDragSpeed` degrees per screen width in 4.5-degree steps, a ring of movement samples gives the
// release its momentum, and a release whose newest samples are all small (the finger stopped before it
// lifted) does not spin. Mouse and touch both drive it; space gives it a debug spin.
// Depends on: ZMPlatform, BRVDebug, eng input, physics and time.
#pragma once

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "game/core/ZMPlatform.hpp"

class ZMPlatformController : public eng::Behaviour {
  public:
    // ----- scene values ---------------------------------------------------------------------------
    float rotationDragSpeed = 180.0f;
    float momentumPower = 10.0f;
    float spinPowerDeadzone = 30.0f;
    float angularDrag = 0.5f;
    float momentumDegrade = 0.9f;
    float angleToSampleRatio = 0.01f;
    int sampleSize = 5;
    int nullEndSampleCount = 2;
    float nullSampleMeasure = 0.035f;

    // ----- state ----------------------------------------------------------------------------------
    bool mouseDown = false, touchDown = false;
    float inputDownX = 0.5f, inputActiveX = 0.5f, inputPreviousX = 0.5f;
    float inputDownAngle = 0.0f, previousAngle = 0.0f, platformAngle = 0.0f;
    float momentumCounter = 0.0f;
    eng::Ref<ZMPlatform> platform;
    std::vector<float> sample;
    int samplePointer = 0;
    int sampleCounter = 0;

    void Awake() override;
    // Sizes the ring again when the scene changed `sampleSize` after the component was added.
    void Start() override;
    void Update() override;

    bool InputDown() const { return mouseDown || touchDown; }
    // Forwarded to the platform (0 and nothing written without one).
    float Angle() const;
    void Angle(float value);

    // Flag setters: a change runs the input-down or input-up step.
    void SetMouseDown(bool down);
    void SetTouchDown(bool down);

    // ----- the ring of movement samples -----------------------------------------------------------
    void AddSample(float value);
    void ClearSamples();
    float SampleTotal() const;
    float SampleAverage() const;
    // True when the newest samples are all small, or there is no ring.
    bool IsReleaseCancelled() const;
    // "[NULL]", or "[size]" and the samples from the oldest to the newest.
    std::string SampleText() const;
    // A pixel x as a fraction of the screen width.
    float ScreenFraction(float pixelX) const;

  private:
    void OnInputDownChanged(bool down);
    void ReadInputDown();
    void DragStep();
    void MomentumStep();
    void DebugSpin();
    bool CurrentInputX(float& x) const;
    void WriteAngle(float angle);
};
