/*
 * Imitates motion blur by pushing two half-transparent shadows apart along the label's movement.
 * Update compares the anchored position with that of the frame before, so a resting label has an
 * offset of zero.
 */
#include "framework/ui/UITextMotionBlur.hpp"

eng::ui::Shadow* UITextMotionBlur::SetupShadow() {
    auto* s = gameObject().AddComponent<eng::ui::Shadow>();
    // Reads _text, so Awake has to find the label before it calls this; without a label the shadow
    // is white.
    eng::Color c = _text ? _text->color : eng::Color(1.0f);
    c.a = 0.5f;
    s->effectColor = c;
    return s;
}

void UITextMotionBlur::Awake() {
    _text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    leftShadow = eng::Ref<eng::ui::Shadow>(SetupShadow());
    rightShadow = eng::Ref<eng::ui::Shadow>(SetupShadow());
    // Both start equal so that the first Update sees no movement.
    currentPosition = previousPosition = _rectTransform->anchoredPosition();
}

void UITextMotionBlur::SetShadowOffset(glm::vec2 offset) {
    if (eng::ui::Shadow* s = leftShadow.get()) s->effectDistance = offset;
    if (eng::ui::Shadow* s = rightShadow.get()) s->effectDistance = -offset;
}

void UITextMotionBlur::Update() {
    if (!_rectTransform) return;
    currentPosition = _rectTransform->anchoredPosition();
    deltaPosition = (currentPosition - previousPosition) * blur;
    const float len = glm::length(deltaPosition);
    // Shortens the offset to maxDistance and keeps its direction: (6, 8) has length 10, so a limit
    // of 5 halves it to (3, 4). The test against 0 rules out a division by zero.
    if (len > maxDistance && len > 0.0f) deltaPosition *= maxDistance / len;
    SetShadowOffset(deltaPosition);
    previousPosition = currentPosition;
}
