/*
 * Compares the text's preferred width with the width measured at creation and resizes the parent
 * panel when the text changes.
 */
#include "framework/ui/FitText.hpp"

void FitText::Awake() { initialWidth = eng::ui::RectTransform::of(gameObject())->rect().width; }

void FitText::OnTextUpdated() {
    // A negative width means not yet measured, as when a message arrives before Awake.
    if (initialWidth < 0.0f) initialWidth = eng::ui::RectTransform::of(gameObject())->rect().width;
    eng::ui::Text* t = GetComponent<eng::ui::Text>();
    if (!t) return;
    const float change = t->preferredWidth() - initialWidth;
    eng::ui::RectTransform* p = parent.get();
    if (!p) return;
    // A change from 100 to 140 widens the panel by 20; leftAlign also moves it 10 to the right,
    // which holds the left edge still if the pivot is centred.
    if ((change > 0.0f && expand) || (change < 0.0f && shrink)) {
        p->setSizeDelta(p->sizeDelta() + glm::vec2(change * 0.5f, 0.0f));
        if (leftAlign) p->setAnchoredPosition(p->anchoredPosition() + glm::vec2(change * 0.25f, 0.0f));
    }
}

const eng::MessageTable& FitText::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnTextUpdated", &FitText::OnTextUpdated},
                                         });
    return table;
}
