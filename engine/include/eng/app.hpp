// The application: run mode, target frame rate, data folder, platform name, the device clock, and the
// application's background/foreground, focus, quit and memory-warning events. Depends on: events.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "eng/events.hpp"

namespace eng::app {

// The development environment (--dev) or the device (a player's build).
bool isDevelopment();
void setDevelopment(bool dev);
// Whether the run is headless (null render and audio devices, virtual clock).
bool isHeadless();
void setHeadless(bool h);

// The frame rate the loop aims at in a window (-1: the display's).
int targetFrameRate();
void setTargetFrameRate(int fps);
// Whether showing a frame waits for the display at the target rate (the window's vsync), so the loop
// need not sleep; set by the window.
bool framesPacedByDisplay();
void setFramesPacedByDisplay(bool paced);

// The folder for preferences, pictures and other files the game writes (created on first use).
const std::string& dataFolder();
void setDataFolder(std::string dir);
// The default: $XDG_DATA_HOME/zumi, else ~/.local/share/zumi, else ./zumi-data.
std::string defaultDataFolder();

// The folder of the running executable ("" when it cannot be told).
std::string executableFolder();
// The game's read-only text assets, found from the executable's folder: `<folder>/data` (the build
// tree links it there), else `<folder>/../share/zumi/data` (an installed game). "" when neither exists.
std::string findAssetFolder();
std::string findAssetFolder(const std::string& executableFolder);

// The device's wall clock: the system clock, unless a test has set a clock of its own (reset() puts the
// system clock back; an empty clock does too).
std::chrono::system_clock::time_point deviceNow();
void setDeviceClock(std::function<std::chrono::system_clock::time_point()> clock);

// "Linux" on the desktop; "Android" with --platform android.
const std::string& platformName();
void setPlatformName(std::string name);

// Application events. pause(true) when the app goes to the background, pause(false) on return.
// Every component's OnApplicationPause/OnApplicationFocus is called too, in creation order.
Event<bool>& pauseEvent();
Event<bool>& focusEvent();
Event<>& quitEvent();
Event<>& memoryWarningEvent();
// Raised by back-ends (and tests) to deliver those events.
void notifyPause(bool paused);
void notifyFocus(bool focused);
void notifyMemoryWarning();

// Asks the loop to end after this frame (OnApplicationQuit is called on every component, then a loaded
// preference store is saved).
void quit();
bool quitRequested();

// Opens a web address with the desktop's opener, passed as one argument (never through a shell).
// Returns false (and logs) when the address is not http(s) or the opener cannot start.
bool openURL(std::string_view url);
// Sends the app to the background (the back key's answer in the menu): on the desktop, minimises.
void sendToBackground();
// The hook back-ends set for sendToBackground.
void setBackgroundHandler(std::function<void()> fn);

void reset();

} // namespace eng::app
