// The screenshot taker: one persistent instance that writes "Screenshots/Screenshot_{n}.png" in the data
// folder, numbered by a stored counter so that the numbers go on across runs. Depends on: BRVBasicData,
// PersistentInstance, eng render (screenshots) and app (data folder).
#pragma once

#include <string>

#include "framework/PersistentInstance.hpp"

class Screenshot : public PersistentInstance<Screenshot> {
  public:
    static inline const std::string ScreenshotDataKey = "__ss_total";
    static inline const std::string ScreenshotNameTemplate = "Screenshot_{0}.png";
    static inline const std::string ScreenshotFolder = "Screenshots/";

    Screenshot() { setWantsUpdate(false); }

    // The stored number of screenshots taken (0 when none); writing stores and flushes it at once.
    static int ScreenshotCount();
    static void ScreenshotCount(int count);
    // "Screenshot_{count}.png".
    static std::string ScreenshotName();
    // Capture on the single instance (none and a log line when there is none).
    static void TakeScreenshot();

    // Asks the engine for the picture of this frame, `size` times the screen, and counts it.
    void Capture();

    int size = 1; // enlargement over the screen resolution
};
