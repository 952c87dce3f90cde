// Keeps a text shader's vertical gradient spanning the text's own rectangle on screen: writes the
// viewport heights of the rectangle's top and bottom into "_GrdTop" and "_GrdBtm". Depends on: eng ui.
#pragma once

#include <any>
#include <array>
#include <optional>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

class BVUIDynamicGradientText : public eng::Behaviour {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        _gradientTopId.reset();
        _gradientBottomId.reset();
    }

    bool update = false; // also follow moves while the game plays
    glm::vec2 previousPosition{9999.0f, 9999.0f};

    // Writes the gradient bounds into the text's material.
    void UpdateGradientBounds();
    // Updates once more, then switches the component off.
    void Bake();
    void OnTextUpdated() { UpdateGradientBounds(); }

    eng::ui::Text* text();
    // The text's material (made and shared by every text that has none).
    std::shared_ptr<eng::render::Material> material();
    eng::ui::RectTransform* rectTransform();
    // The nearest canvas among the element's parents.
    eng::ui::Canvas* canvas();

    void Awake() override { UpdateGradientBounds(); }
    void OnEnable() override { UpdateGradientBounds(); }
    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    float GetBoundsTopInViewportSpace();
    float GetBoundsBottomInViewportSpace();
    glm::vec2 GetCornerPositionInViewportSpace(int cornerIndex);

    std::optional<std::array<glm::vec3, 4>> _worldCorners;
    eng::Ref<eng::ui::Text> _text;
    eng::Ref<eng::ui::RectTransform> _rectTransform;
    eng::Ref<eng::ui::Canvas> _canvas;
    static inline std::optional<int> _gradientTopId, _gradientBottomId;
};
