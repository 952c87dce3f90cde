// The periodic progress and the pulsing scale.
#include "framework/Transformer.hpp"

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"

float Transformer::Progress() {
    // A negative offset asks for a random one. The drawn value is not negative, so it is picked
    // once and then kept.
    if (timeOffset < 0.0f) timeOffset = eng::random::range(0.0f, 1000.0f);
    if (!(interval > 0.0f)) return 0.0f; // a zero or broken interval holds still
    const float x = eng::time::time() + timeOffset;
    float p;
    if (pingPong) {
        // With interval 2, x = 5 gives r = 1 and progress 0.5 rising, x = 6 gives the peak 1, and
        // x = 7 gives r = 3 and 0.5 falling.
        const float r = x - std::floor(x / (2.0f * interval)) * 2.0f * interval;
        p = interval - std::fabs(r - interval);
    } else {
        p = x - std::floor(x / interval) * interval;
    }
    const float v = p / interval;
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

float Transformer::EasedProgress() { return BRVEase::Ease(ease, Progress()); }

void ScaleTransformer::Update() {
    // Computed from initialScale each frame, so the pulse never builds up on itself.
    transform().localScale = initialScale + scaleFactor * BRVEase::Ease(ease, Progress()) * variance;
}
