/*
 * Finds the element's UI components on demand and keeps the references. A failed lookup is not
 * remembered, so the next call searches again and can find a component added in between. Both the
 * channel version of SetColor and SetAlpha end in the full-colour SetColor, which does nothing
 * when there is neither image nor text.
 */
#include "framework/ui/BVUIWidget.hpp"

#include "eng/log.hpp"
#include "framework/BRVColor.hpp"

namespace BRV::UI {

eng::ui::RectTransform* BVUIWidget::rectTransform() {
    if (!_rectTransform)
        _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    return _rectTransform.get();
}

eng::ui::Graphic* BVUIWidget::Widget() {
    if (!widget) {
        widget = eng::Ref<eng::ui::Graphic>(GetComponent<eng::ui::Graphic>());
        if (!widget) eng::log::error("BVUIWidget: no UI graphic found on " + gameObject().name);
    }
    return widget.get();
}

eng::ui::Button* BVUIWidget::Button() {
    if (!button) button = eng::Ref<eng::ui::Button>(GetComponent<eng::ui::Button>());
    return button.get();
}

eng::ui::Text* BVUIWidget::Text() {
    if (!text) text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return text.get();
}

eng::ui::Image* BVUIWidget::Image() {
    if (!image) image = eng::Ref<eng::ui::Image>(GetComponent<eng::ui::Image>());
    return image.get();
}

eng::ui::EventTrigger* BVUIWidget::EventTrigger() {
    if (!eventTrigger) eventTrigger = eng::Ref<eng::ui::EventTrigger>(GetComponent<eng::ui::EventTrigger>());
    return eventTrigger.get();
}

eng::Color BVUIWidget::GetColor() {
    if (eng::ui::Image* i = Image()) return i->color;
    if (eng::ui::Text* t = Text()) return t->color;
    eng::log::error("Unsupported GetColor - No Text/Image");
    return eng::Color(1.0f, 0.0f, 1.0f, 1.0f);
}

void BVUIWidget::SetColor(const eng::Color& c) {
    if (eng::ui::Image* i = Image()) i->color = c;
    if (eng::ui::Text* t = Text()) t->color = c;
}

void BVUIWidget::SetColor(std::optional<float> r, std::optional<float> g, std::optional<float> b,
                          std::optional<float> a) {
    // Channels left empty keep what GetColor returned, and the result goes to image and text
    // alike. SetAlpha(0.5) on an object with a red image and a white text therefore turns both red
    // at half alpha.
    SetColor(BRVColor::Set(GetColor(), r, g, b, a));
}

void BVUIWidget::SetAlpha(float alpha) { SetColor(std::nullopt, std::nullopt, std::nullopt, alpha); }

} // namespace BRV::UI
