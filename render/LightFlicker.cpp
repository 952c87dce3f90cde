/*
 * Awake starts one routine that sets an intensity, waits and repeats for as long as the component
 * is enabled.
 */
#include "render/LightFlicker.hpp"

#include "eng/log.hpp"
#include "eng/random.hpp"

void LightFlicker::Awake() {
    _light = eng::Ref<eng::render::Light>(GetComponent<eng::render::Light>());
    if (!_light) eng::log::warning("LightFlicker - no light on " + gameObject().name);
    eng::startRoutine(*this, Flicker(), "Flicker");
}

eng::render::Light* LightFlicker::light() { return _light.get(); }

eng::Routine LightFlicker::Flicker() {
    while (enabled()) {
        // The light is fetched again on each turn; without one the loop keeps running but changes
        // nothing.
        if (eng::render::Light* l = light()) l->intensity = eng::random::range(minIntensity, maxIntensity);
        // A zero or negative interval still waits a frame, never spins within one.
        if (interval > 0.0f)
            co_await eng::seconds(interval);
        else
            co_await eng::nextFrame();
    }
}
