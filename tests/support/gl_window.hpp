// Tests that draw in a real window (under Xvfb): whether there is a display to open one on, and the
// window opened and closed with the leak checker looking away, since the GL driver keeps what it
// allocates there for the process's life.
#pragma once

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/window.hpp"

namespace testing_support {

inline constexpr const char* kNoDisplay =
    "no DISPLAY: the drawing check needs an X server (run it under Xvfb)";
inline constexpr const char* kNoWindow = "no window with a GL 3.3 core context on this display";

inline bool hasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

inline bool openWindow(const eng::window::WindowDef& def) {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;
#endif
    return eng::window::open(def);
}

inline void closeWindow() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations;
#endif
    eng::window::close();
}

// Closes the window at the end of its scope, whatever fails: a later test must not read its input.
struct WindowCloser {
    WindowCloser() = default;
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;
    ~WindowCloser() { closeWindow(); }
};

} // namespace testing_support
