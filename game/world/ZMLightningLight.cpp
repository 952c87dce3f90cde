/*
 * Keeps a light flashing through a loop of two halves: WaitForFlash waits and calls FlashLight,
 * whose timer starts the next wait when it completes. Start sets the loop going, and OnDestroy
 * cuts the timer.
 */
#include "game/world/ZMLightningLight.hpp"

#include "eng/log.hpp"
#include "eng/random.hpp"
#include "framework/BRVEase.hpp"

eng::render::Light* ZMLightningLight::light() {
    if (!_light) {
        _light = eng::Ref<eng::render::Light>(GetComponent<eng::render::Light>());
        if (!_light) eng::log::warning("ZMLightningLight - no light on " + gameObject().name);
    }
    return _light.get();
}

void ZMLightningLight::Start() { eng::startRoutine(*this, WaitForFlash(), "WaitForFlash"); }

void ZMLightningLight::OnDestroy() {
    // The timer's callbacks hold a bare pointer to this object, so they must not run after it is
    // gone.
    if (flashTimer) flashTimer->Invalidate();
}

eng::Routine ZMLightningLight::WaitForFlash() {
    co_await eng::seconds(eng::random::range(intervalLow, intervalHigh));
    FlashLight();
}

void ZMLightningLight::FlashLight() {
    const float intensity = eng::random::range(intensityLow, intensityHigh);
    const float duration = eng::random::range(durationLow, durationHigh);
    if (eng::render::Light* l = light()) l->intensity = intensity;
    BRVTimer::Reuse(
        flashTimer, duration,
        [this](BRVTimer&) {
            if (eng::render::Light* l = light()) l->intensity = 0.0f;
            if (gameObject().activeInHierarchy()) eng::startRoutine(*this, WaitForFlash(), "WaitForFlash");
        },
        [this, intensity](BRVTimer& t) {
            // Starts from the captured peak, not from the current value. A peak of 2 stands at 0.5
            // halfway, where a quadratic ease-out has reached 0.75.
            if (eng::render::Light* l = light())
                l->intensity = intensity * (1.0f - BRVEase::QuadOut(t.Progress()));
        },
        std::nullopt, false, this);
}
