// The desktop window: SDL2 with an OpenGL 3.3 core context (through libepoxy), and the SDL input
// back-end that feeds eng::input (mouse as touch 0, arrow keys and wheel as tilt, Escape as the back
// key, game controllers) and eng::app (pause, focus, quit). Depends on: input, app, render.
#pragma once

#include <functional>
#include <string>

namespace eng::window {

struct WindowDef {
    std::string title = "ZUMI";
    int width = 540, height = 960; // portrait by default
    bool resizable = true;
    bool visible = true; // hidden windows still draw (tests)
    // Show frames on the display's refresh where the driver offers it (at the app's target frame
    // rate when that divides the display's; otherwise the frame loop sleeps).
    bool vsync = true;
    float dpi = 0.0f; // <= 0: from the display (96 when unknown)
    // Runs when the connection to the display is lost (the X server went away), after one log line and
    // before the process ends with kDisplayLostExit: save what must not be lost here. It must not call
    // the window, GL or SDL's video; nothing after it returns runs.
    std::function<void()> onDisplayLost;
};

// The exit code of a run whose display went away.
inline constexpr int kDisplayLostExit = 3;

// Opens the window, makes its GL context current and starts the input back-end (Hook::Platform).
// False (and a log line) when there is no display or no GL 3.3 core context. SDL's offscreen and dummy
// drivers (which SDL falls back to when it finds no display) count as no display unless SDL_VIDEODRIVER
// asks for them.
bool open(const WindowDef& def = {});
void close();
bool isOpen();
// Drawable size in pixels (the screen that cameras and input use).
int width();
int height();
// Resizes the window (drawable size follows).
void setSize(int width, int height);
// Shows the frame drawn so far (render calls it at the end of the frame).
void present();
// Minimises the window (the app's "send to background" on the desktop).
void minimize();

// The SDL window and GL context (SDL_Window*, SDL_GLContext) for the developer GUI.
void* sdlWindow();
void* glContext();
// Sees each SDL event (an SDL_Event*) before the input back-end; return true to keep it from the game.
using EventFilter = std::function<bool(const void* sdlEvent)>;
int addEventFilter(EventFilter f);
void removeEventFilter(int id);

// Tilt (acceleration x in g, clamped to +-1): Left/Right held lean towards -1/+1 at 3 g a second and
// come back when let go; each wheel notch adds a standing lean of this many g (default 0.25), which
// Up or Down clears.
void setTiltStep(float g);
// Pumps SDL events into input and app now (the Platform hook does this every frame).
void pumpEvents();

} // namespace eng::window
