// Slides its object sideways with the device's tilt (smoothed, with a dead zone, clamped) and shows the
// accelerometer's three axes in the developer GUI. Depends on: BRVNumberSmoother, BRVMath, BRVEase,
// BRVExtensions, eng core, input and ui.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/BRVNumberSmoother.hpp"

class TrackTilt : public eng::Behaviour {
  public:
    float targetX = 0.0f, currentX = 0.0f;
    float xSmoothing = 5.0f;
    float xSize = 2.5f;
    float xSensitivity = 1.5f;
    float xDeadzone = 0.1f;
    std::unique_ptr<BRVNumberSmoother> accelXSmooth;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI();

  private:
    eng::Subscription guiListener_;
};
