// Two opposite shadow effects that trail a moving label. Depends on: eng ui.
#pragma once

#include "eng/core.hpp"
#include "eng/ui.hpp"

class UITextMotionBlur : public eng::Behaviour {
  public:
    float blur = 1.0f;
    float maxDistance = 5.0f;
    eng::Ref<eng::ui::Shadow> leftShadow, rightShadow;
    glm::vec2 currentPosition{0.0f}, previousPosition{0.0f}, deltaPosition{0.0f};

    void Awake() override;
    void Update() override;

  private:
    eng::ui::Shadow* SetupShadow();
    void SetShadowOffset(glm::vec2 offset);
    eng::Ref<eng::ui::Text> _text;
    eng::Ref<eng::ui::RectTransform> _rectTransform;
};
