// The SDL window with its GL 3.3 core context; starts the GL drawing device and the SDL input back-end.
#include "eng/window.hpp"

#include <SDL.h>

#include <algorithm>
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
};
Win& W() {
    static Win w;
    return w;
}

void fail(const std::string& what) {
    log::error("window: " + what + ": " + SDL_GetError());
    close();
}

float displayDpi() {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 1.0f) return ddpi;
    return 96.0f;
}

} // namespace

bool open(const WindowDef& def) {
    if (isOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("window: no display (SDL video: ") + SDL_GetError() + ")");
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
    w.window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, def.width),
                                std::max(1, def.height), flags);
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
    SDL_GL_SetSwapInterval(def.vsync ? 1 : 0);
    w.dpi = def.dpi > 0 ? def.dpi : displayDpi();
    log::info(std::string("window: ") + std::to_string(width()) + " x " + std::to_string(height()) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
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
    ui::devgui::detachWindow();   // its GL objects live in the context that goes now
    if (w.context && render::deviceKind() == render::DeviceKind::GL) render::shutdown();
    platform::stopInput();
    if (w.context) SDL_GL_DeleteContext(w.context);
    if (w.window) SDL_DestroyWindow(w.window);
    // SDL's video stays up until the process ends: quitting it would unload the GL driver, whose
    // allocations then show up as leaks of an unknown module.
    w.context = nullptr;
    w.window = nullptr;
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
    if (isOpen()) SDL_GL_SwapWindow(W().window);
}

void minimize() {
    if (W().window) SDL_MinimizeWindow(W().window);
}

void* sdlWindow() { return W().window; }
void* glContext() { return W().context; }

namespace detail {
void screenChanged() { input::setScreen(width(), height(), W().dpi); }
void windowSize(int& w, int& h) {
    w = h = 0;
    if (W().window) SDL_GetWindowSize(W().window, &w, &h);
}
} // namespace detail

}   // namespace eng::window
