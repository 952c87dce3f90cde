/*
 * Places an element between its resting position and one displaced by a share of its size. Awake
 * measures both ends and must run before SetProgress, which only interpolates between them.
 */
#include "framework/ui/BRVUIBasicAnimation.hpp"

eng::ui::RectTransform* BRVUIBasicAnimation::rect() {
    if (!_rectTransform)
        _rectTransform = eng::Ref<eng::ui::RectTransform>(eng::ui::RectTransform::of(gameObject()));
    return _rectTransform.get();
}

void BRVUIBasicAnimation::Awake() {
    initialPosition = rect()->anchoredPosition();
    const eng::ui::Rect r = rect()->rect();
    // The size is read once here, so later resizing does not move the target. A width of 200 with
    // offsetModifier.x at -1 puts it 200 lower in x.
    targetPosition = initialPosition + glm::vec2(r.width * offsetModifier.x, r.height * offsetModifier.y);
}

void BRVUIBasicAnimation::SetProgress(float p) {
    rect()->setAnchoredPosition(initialPosition + (targetPosition - initialPosition) * (1.0f - p));
}

const eng::MessageTable& BRVUIBasicAnimation::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"SetProgress", &BRVUIBasicAnimation::SetProgress},
                                         });
    return table;
}
