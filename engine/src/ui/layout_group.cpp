// Layout groups: rows, columns and grids of the active children of an element.
#include <algorithm>
#include <cmath>

#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

namespace {
// The preferred size of a child along an axis: the largest its layout elements ask for.
float preferredOf(RectTransform& rt, int axis) {
    // Starting from zero means a negative preferred size cannot pull the result below zero.
    float best = 0.0f;
    bool any = false;
    for (auto& c : rt.gameObject().components()) {
        auto* le = dynamic_cast<ILayoutElement*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A layout element that is also a Behaviour counts only while it is enabled; one that is
        // no Behaviour has no such switch and is counted regardless.
        if (!le || (b && !b->enabled())) continue;
        best = std::max(best, axis == 0 ? le->preferredWidth() : le->preferredHeight());
        any = true;
    }
    return any ? best : 0.0f;
}

// Where along the free space an alignment puts the content: 0 start, 0.5 middle, 1 end.
float alignmentFraction(TextAnchor a, int axis) {
    const int v = axis == 0 ? detail::anchorColumn(a) : detail::anchorRow(a);
    return static_cast<float>(v) * 0.5f;
}
} // namespace

// Inactive children and children being destroyed take up no slot. RectTransform::of adds a rect
// transform to a child that lacks one, so this call can change the children and not just read
// them.
std::vector<RectTransform*> LayoutGroup::layoutChildren() {
    std::vector<RectTransform*> out;
    for (Transform* ch : transform().children()) {
        GameObject& go = ch->gameObject();
        if (!go.activeSelf() || go.isDestroying()) continue;
        out.push_back(RectTransform::of(go));
    }
    return out;
}

void LayoutGroup::placeChild(RectTransform& child, float left, float top, float width, float height,
                             const Rect&) {
    const glm::vec2 pv = child.pivot();
    // With both anchors on the parent's top left corner the anchor span is zero, so the size delta
    // is the size itself, whatever the parent measures.
    child.setAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    child.setSizeDelta(glm::vec2(width, height));
    // The y axis points up while top counts downwards, hence the negation. With left 10, width 100
    // and pivot x 0.5 the x is 60; with top 20, height 40 and pivot y 0.5 the y is -40.
    child.setAnchoredPosition(glm::vec2(left + width * pv.x, -top - height * (1.0f - pv.y)));
}

void HorizontalOrVerticalLayoutGroup::setLayout() {
    RectTransform* self = RectTransform::of(gameObject());
    const Rect r = self->rect();
    const std::vector<RectTransform*> kids = layoutChildren();
    // Must come before the arithmetic below: with no children the unsigned size() - 1 would wrap
    // around and the free space would be divided by zero.
    if (kids.empty()) return;
    const int main = vertical_ ? 1 : 0, cross = 1 - main;
    const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
    const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
    const float innerMain =
        (main == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);
    const float innerCross =
        (cross == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);

    std::vector<float> sizes(kids.size());
    float total = spacing * static_cast<float>(kids.size() - 1);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // A child whose main size is not controlled keeps the size it has now, which still takes
        // its part of the total.
        sizes[i] = controlMain ? preferredOf(*kids[i], main) : kids[i]->rect().size()[main];
        total += sizes[i];
    }
    // Free space: spread over the children's slots when expanding, else placed by the alignment.
    const float free = std::max(0.0f, innerMain - total);
    // With an inner size of 300, children of 100 and 50 and a spacing of 10, the total is 160 and
    // 140 is free. Each slot grows by 70 to 170 and 120, so the second child starts at 180 and
    // ends exactly at 300.
    const float extra = expandMain ? free / static_cast<float>(kids.size()) : 0.0f;
    float pos = expandMain ? 0.0f : free * alignmentFraction(childAlignment, main);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        RectTransform& k = *kids[i];
        const float slot = sizes[i] + extra;
        const float mainSize = controlMain ? slot : sizes[i];
        // A controlled child fills its slot, so this adds nothing to pos; an uncontrolled one
        // keeps its size and is aligned inside the widened slot.
        const float mainOffset = pos + (slot - mainSize) * alignmentFraction(childAlignment, main);
        float crossSize = k.rect().size()[cross];
        // A controlled child is held to the inner cross size even if it prefers more. An
        // uncontrolled one may be larger, which makes the offset below negative unless it is
        // aligned to the start.
        if (controlCross) crossSize = expandCross ? innerCross : std::min(innerCross, preferredOf(k, cross));
        const float crossOffset = (innerCross - crossSize) * alignmentFraction(childAlignment, cross);
        const float left = padding.left + (main == 0 ? mainOffset : crossOffset);
        const float top = padding.top + (main == 1 ? mainOffset : crossOffset);
        placeChild(k, left, top, main == 0 ? mainSize : crossSize, main == 1 ? mainSize : crossSize, r);
        pos += slot + spacing;
    }
}

void GridLayoutGroup::setLayout() {
    RectTransform* self = RectTransform::of(gameObject());
    const Rect r = self->rect();
    const std::vector<RectTransform*> kids = layoutChildren();
    if (kids.empty()) return;
    const int n = static_cast<int>(kids.size());
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        // Rounds up so that a partly filled last row counts: 7 children in 3 columns give (7 + 2)
        // / 3 = 3 rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (n + rows - 1) / rows;
    } else {
        // Columns have one gap fewer than cells, so one spacing is added to let each column count
        // as cell plus spacing: an inner width of 320 with cells of 100 and spacing 10 gives 330 /
        // 110 = 3. The small addend below keeps rounding errors from losing a column that fits
        // exactly.
        const float w = r.width - padding.left - padding.right + spacing.x;
        cols = std::max(1, static_cast<int>(std::floor((w + 0.001f) / (cellSize.x + spacing.x))));
        rows = (n + cols - 1) / cols;
    }
    const float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    const float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    // Not clamped at zero, unlike in the row and column layout: a block larger than the inner area
    // overhangs on both sides when centred.
    const float freeW = r.width - padding.left - padding.right - blockW;
    const float freeH = r.height - padding.top - padding.bottom - blockH;
    const float startX = padding.left + freeW * alignmentFraction(childAlignment, 0);
    const float startY = padding.top + freeH * alignmentFraction(childAlignment, 1);
    for (int i = 0; i < n; ++i) {
        // The start axis is the one that fills up first. Child 4 in a grid of 3 columns goes to
        // column 1, row 1 horizontally; with 2 rows it goes to column 2, row 0 vertically.
        const int cx = startAxis == Axis::Horizontal ? i % cols : i / rows;
        const int cy = startAxis == Axis::Horizontal ? i / cols : i % rows;
        placeChild(*kids[i], startX + cx * (cellSize.x + spacing.x), startY + cy * (cellSize.y + spacing.y),
                   cellSize.x, cellSize.y, r);
    }
}

} // namespace eng::ui
