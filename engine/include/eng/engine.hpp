// The frame loop: runs one frame in the engine's fixed order and lets modules (render, audio, physics,
// animation, particles, tween) hook into it. Depends on: every core module.
//
// The frame, in order:
//   1. Platform events and input (Hook::Platform, then touch phases advance), pending scene loads.
//   2. Fixed steps while accumulated scaled time allows: pending Starts, FixedUpdate, Hook::Physics
//      (physics step, then contact and trigger callbacks), routines waiting for the fixed step.
//   3. Pending Starts, Update, routines waiting a frame / seconds / a condition, LateUpdate.
//   4. Hook::Animate (animation, particles, tweens, audio positions).
//   5. Hook::Render (cameras by depth, then UI), routines waiting for the end of frame.
//   6. End of frame: destroyed objects are torn down (OnDisable, OnDestroy, children first) and freed.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class Hook { Platform, Physics, Animate, Render, EndOfFrame };

// Adds a module's work at a point of the frame; lower `order` runs first. Returns an id.
int addHook(Hook at, std::function<void()> fn, int order = 0);
void removeHook(int id);

struct EngineConfig {
    bool headless = true;
    bool development = false;
    bool virtualClock = true;
    float frameSeconds = 1.0f / 60.0f; // virtual clock frame length
    unsigned long long seed = 1;
    int screenWidth = 1080, screenHeight = 1920;
    float screenDpi = 420.0f;
    std::string dataFolder; // "" = the default data folder
};

// Resets every module and starts a run with this configuration.
void init(const EngineConfig& cfg);
// Runs one frame (on the virtual clock: exactly frameSeconds of real time).
void stepFrame();
// Runs n frames.
void stepFrames(int n);
// Runs frames until app::quit() or `maxFrames` (< 0: no limit). Returns frames run.
long long run(long long maxFrames = -1);
// Tears down every object and scene (OnDestroy included) and resets the modules.
void shutdown();

} // namespace eng
