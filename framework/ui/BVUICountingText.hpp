// Counts a number between two values by progress, with a growing scale; driven by "SetProgress".
// Depends on: BRVNumber, eng ui.
#pragma once

#include <any>

#include "eng/core.hpp"
#include "eng/ui.hpp"

class BVUICountingText : public eng::Behaviour {
  public:
    BVUICountingText() { setWantsUpdate(false); }
    float startScale = 1.0f, endScale = 1.2f;
    int current = 0, target = 0;

    // The values a later progress counts between (target first).
    void Setup(int target, int current);
    // Shows current + (target - current) * p with group separators, at a scale growing with p (not clamped).
    void SetProgress(float progress01);
    eng::ui::Text* text();
    const eng::MessageTable& messageTable() const override;

  private:
    void SetNumber(float n);
    eng::Ref<eng::ui::Text> _text;
};
