/*
 * Setup fixes the start and end times and starts a routine that calls Step once a frame until it
 * returns false. Step computes the colour from the clock, so a slow frame skips ahead and does not
 * lengthen the fade. The last step sets toColor exactly.
 */
#include "render/MaterialColorTransition.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/routine.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"

namespace {

eng::Routine fade(MaterialColorTransition* t) {
    while (t->Step())
        co_await eng::nextFrame(); // one frame of game time: at time scale 0 the fade stands still
}

} // namespace

MaterialColorTransition* MaterialColorTransition::Transition(eng::GameObject* target, eng::Color from,
                                                             eng::Color to, float duration,
                                                             BRVEasing easing) {
    if (!target) {
        eng::log::error("MaterialColorTransition.Transition has no target");
        return nullptr;
    }
    auto* t = target->AddComponent<MaterialColorTransition>();
    t->Setup(from, to, duration, easing);
    return t;
}

void MaterialColorTransition::Setup(eng::Color from, eng::Color to, float d, BRVEasing e) {
    fromColor = from, toColor = to, duration = d, easing = e;
    startTime = eng::time::time();
    endTime = startTime + duration;
    auto* r = GetComponent<eng::render::Renderer>();
    material = r ? r->material() : nullptr;
    if (!material) eng::log::error("MaterialColorTransition on '" + gameObject().name + "' has no renderer");
    // A repeated Setup must end the earlier routine first, or two would step the same component.
    eng::stopRoutine(*this, "Fade");
    eng::startRoutine(*this, fade(this), "Fade");
}

float MaterialColorTransition::Progress() const {
    return BRVMath::ProgressBetween(startTime, endTime, eng::time::time());
}

float MaterialColorTransition::EasedProgress() const { return BRVEase::Ease(easing, Progress()); }

bool MaterialColorTransition::Step() {
    // With a duration of 0 the first step goes straight to toColor; without a material it only
    // removes the component.
    if (material && eng::time::time() < endTime) {
        // The clamp cuts off easings that overshoot; a channel fading from 0.2 to 1.0 has 0.6 at
        // an eased 0.5.
        const float e = std::clamp(EasedProgress(), 0.0f, 1.0f);
        material->setMainColor(fromColor + (toColor - fromColor) * e);
        return true;
    }
    if (material) material->setMainColor(toColor);
    eng::Destroy(this);
    return false;
}
