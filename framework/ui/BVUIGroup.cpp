/*
 * Fits the element's width to its text, then shifts the element sideways to balance how far its
 * children reach out on either side. Awake lists the children once, so one added later is not
 * counted. OnTextUpdated, which arrives by name or from Refresh, sets the width before
 * UpdateBoundingBox reads the rectangle; the other order would measure the old width.
 */
#include "framework/ui/BVUIGroup.hpp"

#include <algorithm>

#include "eng/random.hpp"
#include "framework/BRVRandom.hpp"

namespace BRV::UI {

void BVUIGroup::Awake() {
    _transform = &transform();
    eng::Transform* p = transform().parent();
    parent = eng::Ref<eng::ui::RectTransform>(p ? p->gameObject().GetComponent<eng::ui::RectTransform>()
                                                : nullptr);
    children.clear();
    for (eng::Transform* ch : transform().children())
        children.emplace_back(ch->gameObject().GetComponent<eng::ui::RectTransform>());
}

void BVUIGroup::OnTextUpdated() {
    eng::ui::RectTransform* rt = rectTransform();
    // Without a text the width becomes 0; the height is kept.
    const float w = Text() ? Text()->preferredWidth() : 0.0f;
    rt->setSizeDelta(glm::vec2(w, rt->sizeDelta().y));
    UpdateBoundingBox();
}

void BVUIGroup::UpdateBoundingBox() {
    eng::ui::RectTransform* rt = rectTransform();
    const eng::ui::Rect r = rt->rect();
    const float left = r.x, right = r.x + r.width;
    float maxRight = right, minLeft = left;
    for (auto& ref : children) {
        eng::ui::RectTransform* c = ref.get();
        if (!c) continue;
        const float width = c->rect().width;
        const float x = c->anchoredPosition().x;
        // The pivot splits the child's width around its anchored x: width 40, pivot 0 and x = 10
        // give a right edge of 50 and a left edge of 10.
        const float childRight = x + width * (1.0f - c->pivot().x);
        const float childLeft = x - width * c->pivot().x;
        maxRight = std::max(maxRight, maxRight + childRight);
        minLeft = std::min(minLeft, minLeft + childLeft);
    }
    // If that is the only child of an element spanning -50 to 50, maxRight becomes 100 and minLeft
    // stays -50, so the new x is (0 + (50 - 100)) * 0.5 = -25.
    rt->setAnchoredPosition(
        glm::vec2(((left - minLeft) + (right - maxRight)) * 0.5f, rt->anchoredPosition().y));
}

void BVUIGroup::Refresh() {
    if (eng::ui::Text* t = Text()) t->text = BRVRandom::CreateString(eng::random::range(4, 10));
    OnTextUpdated();
}

glm::vec2 BVUIGroup::GetPreferredSize() {
    return {Text() ? Text()->preferredWidth() : 0.0f, rectTransform()->rect().height};
}

const eng::MessageTable& BVUIGroup::messageTable() const {
    static const eng::MessageTable table(BVUIWidget::messageTable(),
                                         {
                                             {"OnTextUpdated", &BVUIGroup::OnTextUpdated},
                                         });
    return table;
}

} // namespace BRV::UI
