// The SDL window with its GL 3.3 core context; starts the GL drawing device and the SDL input back-end.
#include "eng/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "platform/platform_internal.hpp"

namespace eng::window {
namespace {

struct Win {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float dpi = 96.0f;
    bool hookInstalled = false;
    std::function<void()> onDisplayLost;
    bool wantVsync = false;
    int pacedFor = 0; // the target frame rate the swap interval was chosen for
};
Win& W() {
    static Win w;
    return w;
}

void fail(const std::string& what) {
    log::error("window: " + what + ": " + SDL_GetError());
    close();
}

// SDL's fallbacks when it finds no display: they open "windows" nobody can see.
bool invisibleDriver(std::string& name) {
    const char* driver = SDL_GetCurrentVideoDriver();
    name = driver ? driver : "none";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return false;
    return name == "offscreen" || name == "dummy";
}

// Xlib calls this when the display connection breaks, and ends the process itself (exit 1) if it
// returns: so it never returns. The display is gone, so nothing here touches SDL's video or GL.
int displayLost(void*) {
    static bool once = false;
    if (!once) {
        once = true;
        log::error("window: the connection to the display was lost; saving and ending the run");
        if (W().onDisplayLost) W().onDisplayLost();
    }
    std::fflush(nullptr);
    std::_Exit(kDisplayLostExit);
}

// libX11 is SDL's (loaded by it at run time), so its handler is set through the loaded library.
void watchDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) {
        log::warning("window: libX11 is not loaded; a lost display ends the run without a save");
        return;
    }
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(displayLost);
    dlclose(x11); // SDL holds it loaded
}

float displayDpi() {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 1.0f) return ddpi;
    return 96.0f;
}

int displayRefresh() {
    SDL_DisplayMode mode{};
    const int display = W().window ? SDL_GetWindowDisplayIndex(W().window) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

// Chooses vsync or the loop's sleep for the current target frame rate.
void applyPacing() {
    Win& w = W();
    const int target = app::targetFrameRate(), hz = displayRefresh();
    w.pacedFor = target;
    const int interval = w.wantVsync ? detail::swapIntervalFor(target, hz) : 0;
    int used = 0;
    if (interval == 1 && SDL_GL_SetSwapInterval(-1) == 0) // adaptive: a late frame tears instead of waiting
        used = -1;
    else if (interval > 0 && SDL_GL_SetSwapInterval(interval) == 0)
        used = interval;
    else
        SDL_GL_SetSwapInterval(0);
    app::setFramesPacedByDisplay(used != 0);
    if (used != 0)
        log::info("window: frames paced by the display (" + std::to_string(hz) + " Hz, swap interval " +
                  std::to_string(used) + ")");
    else if (w.wantVsync)
        log::info("window: no vsync for " + std::to_string(target) + " fps on a " + std::to_string(hz) +
                  " Hz display; the frame loop sleeps instead");
}

} // namespace

bool open(const WindowDef& def) {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("window: no display (SDL video: ") + SDL_GetError() + ")");
        return false;
    }
    if (std::string driver; invisibleDriver(driver)) {
        log::error("window: no display: SDL found none and fell back to its '" + driver +
                   "' driver, which shows nothing (set DISPLAY, or run with --headless)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= def.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    Win& w = W();
    w.window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, def.width), std::max(1, def.height), flags);
    if (!w.window) {
        fail("could not create the window");
        return false;
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) {
        fail("no OpenGL 3.3 core context");
        return false;
    }
    SDL_GL_MakeCurrent(w.window, w.context);
    w.onDisplayLost = def.onDisplayLost;
    watchDisplay();
    w.wantVsync = def.vsync;
    applyPacing();
    w.dpi = def.dpi > 0 ? def.dpi : displayDpi();
    log::info(std::string("window: ") + std::to_string(width()) + " x " + std::to_string(height()) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    input::setScreen(width(), height(), w.dpi);
    app::setBackgroundHandler([] { minimize(); });
    if (!render::init(render::DeviceKind::GL)) {
        fail("the GL drawing device did not start");
        return false;
    }
    platform::startInput();
    if (!w.hookInstalled) {
        addHook(Hook::Platform, [] {
            if (isOpen()) pumpEvents();
        });
        w.hookInstalled = true;
    }
    return true;
}

void close() {
    Win& w = W();
    ui::devgui::detachWindow(); // its GL objects live in the context that goes now
    if (w.context && render::deviceKind() == render::DeviceKind::GL) render::shutdown();
    platform::stopInput();
    if (w.context) SDL_GL_DeleteContext(w.context);
    if (w.window) SDL_DestroyWindow(w.window);
    // SDL's video stays up until the process ends: quitting it would unload the GL driver, whose
    // allocations then show up as leaks of an unknown module.
    w.context = nullptr;
    w.window = nullptr;
    w.onDisplayLost = nullptr;
    app::setFramesPacedByDisplay(false);
}

bool isOpen() { return W().window && W().context; }

int width() {
    int w = 0, h = 0;
    if (W().window) SDL_GL_GetDrawableSize(W().window, &w, &h);
    return w;
}

int height() {
    int w = 0, h = 0;
    if (W().window) SDL_GL_GetDrawableSize(W().window, &w, &h);
    return h;
}

void setSize(int w, int h) {
    if (!W().window) return;
    SDL_SetWindowSize(W().window, std::max(1, w), std::max(1, h));
    input::setScreen(width(), height(), W().dpi);
}

void present() {
    if (!isOpen()) return;
    if (W().pacedFor != app::targetFrameRate()) applyPacing();
    SDL_GL_SwapWindow(W().window);
}

void minimize() {
    if (W().window) SDL_MinimizeWindow(W().window);
}

void* sdlWindow() { return W().window; }
void* glContext() { return W().context; }

namespace detail {
int swapIntervalFor(int target, int hz) {
    if (target < 0 || target >= hz - 1) return 1;
    if (target == 0) return 0;
    const int n = static_cast<int>(std::lround(static_cast<double>(hz) / target));
    return n > 0 && std::abs(hz - n * target) <= 1 ? n : 0;
}

void screenChanged() { input::setScreen(width(), height(), W().dpi); }
void windowSize(int& w, int& h) {
    w = h = 0;
    if (W().window) SDL_GetWindowSize(W().window, &w, &h);
}
} // namespace detail

} // namespace eng::window
