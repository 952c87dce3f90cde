// Extension helpers on UI rectangles and graphics: equality and text of rectangles, and a vertical
// layout of graphics under a parent with one running height. Depends on: eng ui, BRVExtensions.
#pragma once

#include <optional>
#include <string>

#include "eng/ui.hpp"

namespace BRV::Extensions::RectTransform_ {
class BRVExtensionsRectTransform {
  public:
    // Anchored position, anchors and pivot equal within 0.00001, rectangles exactly equal.
    static bool IsEqual(const eng::ui::RectTransform& a, const eng::ui::RectTransform& b);
    // "({0},{1})({2}x{3})": x, y, width, height.
    static std::string ToRectString(const eng::ui::RectTransform& r);
};
} // namespace BRV::Extensions::RectTransform_

namespace BRV::Extensions::UIGraphic_ {
class BRVExtensionsUIGraphic {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { childTotalHeight.reset(); }

    // The summed height of the children added since BeginParent (none: no layout open).
    static inline std::optional<float> childTotalHeight;

    // Removes every child of the parent's object (at the end of the frame).
    static void Empty(eng::ui::Graphic& parent);
    static void BeginParent(eng::ui::Graphic&) { childTotalHeight = 0.0f; }
    static void EndParent(eng::ui::Graphic&) { childTotalHeight.reset(); }
    static void AddPadding(eng::ui::Graphic&, float y) {
        if (childTotalHeight) *childTotalHeight += y;
    }
    // Places the child at a position under the parent (top-left based, pivot corrected).
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, glm::vec2 position);
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child) {
        AddChild(parent, child, {0, 0}, 0, {0, 1});
    }
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, int index) {
        AddChild(parent, child, {0, 0}, index, {0, 1});
    }
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, int index, glm::vec2 direction) {
        AddChild(parent, child, {0, 0}, index, direction);
    }
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, glm::vec2 position, int index) {
        AddChild(parent, child, position, index, {0, 1});
    }
    // Below the previous children (the running height when a layout is open, else index heights).
    static void AddChild(eng::ui::Graphic& parent, eng::ui::Graphic& child, glm::vec2 position, int index,
                         glm::vec2 direction);
};
} // namespace BRV::Extensions::UIGraphic_
