// Between the window and the SDL input back-end.
#pragma once

#include "eng/input.hpp"

namespace eng::platform {
// Opens the game controllers already attached and starts reading them; stops and closes them.
void startInput();
void stopInput();
} // namespace eng::platform

namespace eng::window::detail {
// The drawable size changed: tell input.
void screenChanged();
// The window's size in window coordinates (mouse events use them).
void windowSize(int& w, int& h);
// The swap interval that shows frames at `targetFps` (-1: the display's rate) on a display of `hz`:
// 1 at or above the display's rate, n when the display runs n times the target, 0 (no vsync: the frame
// loop sleeps) otherwise.
int swapIntervalFor(int targetFps, int hz);
} // namespace eng::window::detail

namespace eng::platform::synthetic {
// Puts events into SDL's queue as a person at the window would make them (tests and scripted demos);
// the next pumpEvents() handles them. Positions in window coordinates, origin at the top left.
enum class WindowChange { FocusLost, FocusGained, Minimized, Restored, Resized };
void mouseButton(int x, int y, bool down, int button = 0); // 0 left, 1 right, 2 middle
void mouseMotion(int x, int y);
void wheel(int notches);
void key(input::Key k, bool down);
// A change sent by the engine itself; `fromDesktop` sends it as the desktop would (which a run on the
// virtual clock does not take).
void windowChange(WindowChange c, bool fromDesktop = false);
void quit();
// A virtual game controller (SDL's virtual joystick): attach returns its number (-1 when SDL cannot).
// Buttons and axes are numbered as SDL_GameControllerButton / SDL_GameControllerAxis; axes -1..1.
int attachController();
void controllerButton(int pad, int button, bool down);
void controllerAxis(int pad, int axis, float value);
void detachController(int pad);
} // namespace eng::platform::synthetic
