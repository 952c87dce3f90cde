// Builds a vertical scroll area: counts the heights of the children added to it and sizes the area to
// fit. One area at a time. Depends on: eng ui.
#pragma once

#include "eng/core.hpp"
#include "eng/ui.hpp"

class BRVUILayout {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        scrollArea = nullptr;
        scrollSize = glm::vec2(0.0f);
    }

    static inline eng::Ref<eng::ui::Graphic> scrollArea;
    static inline glm::vec2 scrollSize{0.0f};

    static void BeginScrollArea(eng::ui::Graphic* targetScrollArea);
    // Counts a child's height when the parent is the area being built.
    static void ScrollAreaAddChild(eng::ui::Graphic* parentScrollArea, eng::ui::Graphic* child);
    static void AddScrollPadding(float padding);
    // Sizes the area to the counted height and lays it out again.
    static void EndScrollArea(eng::ui::Graphic* targetScrollArea);
};
