// Frame time on three clocks: scaled game time, real time, and the virtual clock that drives both
// in headless runs and tests. Depends on: nothing.
#pragma once

#include <cstdint>

namespace eng::time {

// Scaled duration of the last frame in seconds (0 at time scale 0). Inside fixed steps: the fixed step.
float deltaTime();
// Real duration of the last frame in seconds, unaffected by the time scale.
float unscaledDeltaTime();
// Scaled seconds since start-up (stands still at time scale 0).
float time();
// Real seconds since start-up as the frame loop counts them (start of this frame).
float unscaledTime();
// Real seconds since start-up, read now (the virtual clock in headless runs: start of this frame).
float realtimeSinceStartup();
// The time scale (>= 0). Setting it takes effect for the next frame's deltas.
float timeScale();
void setTimeScale(float s);
// Frames begun since start-up (the first frame is 1).
std::int64_t frameCount();
// The fixed step in seconds (default 0.02) and scaled time at the current fixed step.
float fixedDeltaTime();
void setFixedDeltaTime(float s);
float fixedTime();
// Largest scaled delta one frame may take (default 1/3 s).
float maximumDeltaTime();
// Whether the engine is inside a fixed step now.
bool inFixedStep();

// The virtual clock: when on, every frame lasts exactly `frameSeconds` of real time.
void useVirtualClock(bool on, float frameSeconds = 1.0f / 60.0f);
bool virtualClock();
float virtualFrameSeconds();

// Called by the frame loop only: begins a frame that lasted `realSeconds`.
void beginFrame(float realSeconds);
void beginFixedStep();
void endFixedStep();
// Consumes accumulated scaled time for one fixed step; false when no whole step is due.
bool takeFixedStep();
// Back to start-up values (tests).
void reset();

} // namespace eng::time
