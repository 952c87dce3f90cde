/*
 * Feeds each frame's unscaled time into a shared 30-slot average, created by whichever method
 * needs it first, and derives the frame rate and decay factor from its mean.
 */
#include "framework/BRVPerformance.hpp"

#include <cmath>

#include "eng/time.hpp"

BRVNumberSmoother& BRVPerformance::Counter() {
    if (!smoothedFPSCounter)
        smoothedFPSCounter = std::make_unique<BRVNumberSmoother>(30, eng::time::deltaTime());
    return *smoothedFPSCounter;
}

void BRVPerformance::Update() { Counter().AddValue(eng::time::unscaledDeltaTime()); }

float BRVPerformance::FPS() { return 1.0f / Counter().SmoothedValue(); }

float BRVPerformance::Scale(float n) { return std::pow(n, Counter().SmoothedValue()); }
