// The frame clocks. Accumulators are doubles; the game reads 32-bit floats.
#include "eng/time.hpp"

#include <algorithm>

namespace eng::time {

namespace {
// Holds the frame and fixed-step clocks in one shared Clock. beginFrame() advances real and scaled
// time and fills an accumulator, which takeFixedStep() then drains one step at a time. Between
// beginFixedStep() and endFixedStep(), deltaTime() and time() answer from the fixed clock instead
// of the frame's.
struct Clock {
    double delta = 0.0, unscaledDelta = 0.0, time = 0.0, unscaledTime = 0.0;
    double fixedAccum = 0.0, fixedTime = 0.0;
    float scale = 1.0f, fixedDelta = 0.02f, maxDelta = 1.0f / 3.0f;
    std::int64_t frames = 0;
    bool inFixed = false, virtualOn = true;
    float virtualFrame = 1.0f / 60.0f;
};
Clock& c() {
    static Clock k;
    return k;
}
} // namespace

float deltaTime() { return c().inFixed ? c().fixedDelta : static_cast<float>(c().delta); }
float unscaledDeltaTime() { return static_cast<float>(c().unscaledDelta); }
float time() { return c().inFixed ? static_cast<float>(c().fixedTime) : static_cast<float>(c().time); }
float unscaledTime() { return static_cast<float>(c().unscaledTime); }
float realtimeSinceStartup() { return static_cast<float>(c().unscaledTime); }
float timeScale() { return c().scale; }
void setTimeScale(float s) { c().scale = std::max(0.0f, s); }
std::int64_t frameCount() { return c().frames; }
float fixedDeltaTime() { return c().fixedDelta; }
void setFixedDeltaTime(float s) { c().fixedDelta = std::max(0.0001f, s); }
float fixedTime() { return static_cast<float>(c().fixedTime); }
float maximumDeltaTime() { return c().maxDelta; }
bool inFixedStep() { return c().inFixed; }

void useVirtualClock(bool on, float frameSeconds) {
    c().virtualOn = on;
    c().virtualFrame = frameSeconds;
}
bool virtualClock() { return c().virtualOn; }
float virtualFrameSeconds() { return c().virtualFrame; }

void beginFrame(float realSeconds) {
    auto& k = c();
    ++k.frames;
    k.unscaledDelta = realSeconds;
    k.unscaledTime += realSeconds;
    // The cap applies before the scale and leaves the unscaled clock alone: a 0.5 s frame at scale
    // 1 adds a third of a second.
    k.delta = std::min<double>(realSeconds, k.maxDelta) * k.scale;
    k.time += k.delta;
    k.fixedAccum += k.delta;
}

// Meant to be called until it returns false: 0.05 s at a 0.02 s step gives two steps and leaves
// 0.01 s for later.
bool takeFixedStep() {
    auto& k = c();
    // At scale 0 no step is given, even with time left over.
    if (k.scale <= 0.0f) return false;
    // A small tolerance keeps a 1/60 s frame and a 0.02 s step from drifting on rounding.
    if (k.fixedAccum + 1e-9 < k.fixedDelta) return false;
    k.fixedAccum -= k.fixedDelta;
    k.fixedTime += k.fixedDelta;
    return true;
}
void beginFixedStep() { c().inFixed = true; }
void endFixedStep() { c().inFixed = false; }

void reset() {
    // The virtual clock's settings outlive the reset; everything else returns to its defaults.
    const bool v = c().virtualOn;
    const float f = c().virtualFrame;
    c() = Clock{};
    c().virtualOn = v;
    c().virtualFrame = f;
}

} // namespace eng::time
