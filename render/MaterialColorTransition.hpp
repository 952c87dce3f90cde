// An eased colour fade of a renderer's own material over game time; each Transition adds its own
// component, which removes itself when the fade is done. Depends on: BRVEase, BRVMath, eng render.
#pragma once

#include <memory>

#include "eng/render.hpp"
#include "framework/BRVEasing.hpp"

class MaterialColorTransition : public eng::Behaviour {
  public:
    eng::Color fromColor{1.0f}, toColor{1.0f};
    float duration = 0.0f;
    BRVEasing easing = BRVEasing::Linear;
    float startTime = 0.0f, endTime = 0.0f;
    std::shared_ptr<eng::render::Material> material;

    // Adds a fade to the target and starts it (nullptr, with a log line, without a target).
    static MaterialColorTransition* Transition(eng::GameObject* target, eng::Color fromColor,
                                               eng::Color toColor, float duration, BRVEasing easing);
    void Setup(eng::Color fromColor, eng::Color toColor, float duration, BRVEasing easing);
    // Not clamped: below 0 before the start and above 1 after the end.
    float Progress() const;
    float EasedProgress() const;
    // One step of the fade: true while it goes on; at the end it sets toColor and removes itself.
    bool Step();
};
