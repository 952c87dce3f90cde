// The base of UI parts: the element's rectangle, graphic, button, text, image and event trigger found
// and cached, and its colour, alpha and scale. Depends on: eng core and ui.
#pragma once

#include <optional>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"

namespace BRV::UI {

class BVUIWidget : public eng::Behaviour {
  public:
    // The element's own rectangle (added when the object has none).
    eng::ui::RectTransform* rectTransform();
    // The graphic on the element's object; none (and an error line) when there is none.
    eng::ui::Graphic* Widget();
    // The component of that kind on the element's object, or none.
    eng::ui::Button* Button();
    eng::ui::Text* Text();
    eng::ui::Image* Image();
    eng::ui::EventTrigger* EventTrigger();

    eng::Color color() { return GetColor(); }
    void color(const eng::Color& c) { SetColor(c); }
    glm::vec3 scale() const { return transform().localScale; }
    void scale(const glm::vec3& s) { transform().localScale = s; }

    // The image's colour, else the text's; magenta (and an error line) when the object has neither.
    eng::Color GetColor();
    // Sets the colour of the image and of the text, whichever exist.
    void SetColor(const eng::Color& color);
    // GetColor with the given channels replaced, then SetColor.
    void SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                  std::optional<float> a);
    // Changes only the alpha.
    void SetAlpha(float alpha);

  protected:
    eng::Ref<eng::ui::RectTransform> _rectTransform;
    eng::Ref<eng::ui::Graphic> widget;
    eng::Ref<eng::ui::Button> button;
    eng::Ref<eng::ui::Text> text;
    eng::Ref<eng::ui::Image> image;
    eng::Ref<eng::ui::EventTrigger> eventTrigger;
};

} // namespace BRV::UI
