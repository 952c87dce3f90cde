// The frame-time monitor: the real frame time smoothed over 30 frames, the smoothed frame rate and a
// frame-rate independent decay factor. Depends on: Singleton, BRVNumberSmoother.
#pragma once

#include <memory>

#include "framework/BRVNumberSmoother.hpp"
#include "framework/Singleton.hpp"

class BRVPerformance : public Singleton<BRVPerformance> {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        lastUpdateTime = -1.0f;
        smoothedFPSCounter.reset();
    }

    bool debug = false;

    // Feeds the real frame time of this frame.
    void Update() override;

    // 1 / the smoothed frame time.
    static float FPS();
    // n to the power of the smoothed frame time: a per-frame factor that takes a quantity down by n per
    // second of real time.
    static float Scale(float n);

    static inline float lastUpdateTime = -1.0f;

  private:
    static BRVNumberSmoother& Counter();
    static inline std::unique_ptr<BRVNumberSmoother> smoothedFPSCounter;
};
