// A slide by a fraction of the element's own size, set by progress (1 at rest, 0 displaced).
// Depends on: eng core and ui.
#pragma once

#include <any>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class BRVUIBasicAnimation : public eng::Behaviour {
  public:
    BRVUIBasicAnimation() { setWantsUpdate(false); }
    glm::vec2 offsetModifier{0.0f}; // the displacement as a fraction of width and height
    glm::vec2 initialPosition{0.0f}, targetPosition{0.0f};

    // Anchored position := initial + (target - initial) * (1 - p); p is not clamped.
    void SetProgress(float progress01);
    void SetInverseProgress(float progress01) { SetProgress(1.0f - progress01); }

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::ui::RectTransform* rect();
    eng::Ref<eng::ui::RectTransform> _rectTransform;
};
