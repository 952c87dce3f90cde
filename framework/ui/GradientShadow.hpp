// A stack of shadow effects coloured along a gradient that pulses sideways on game time.
// Depends on: eng ui, render (the canvas camera), animation (gradients).
#pragma once

#include <optional>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/ui.hpp"

class GradientShadow : public eng::Behaviour {
  public:
    eng::Gradient gradient; // colours from the first shadow to the last
    int steps = 10;
    glm::vec2 offset{5.0f, 0.0f};
    bool useGraphicAlpha = true;
    float delay = 0.0f;
    std::vector<eng::Ref<eng::ui::Shadow>> shadowComponents;
    glm::vec2 initialPosition{0.0f};

    void Start() override;
    void Update() override;

  private:
    void SetOffsetProgress(float progress01);
    void SetupShadowComponents();
    float CameraSize();
    float CorrectedOffsetFactor() const;
    float stepDivisor() const;

    eng::Ref<eng::ui::RectTransform> _rectTransform;
    eng::Ref<eng::ui::Canvas> _canvas;
    std::optional<float> _cameraSize;
};
