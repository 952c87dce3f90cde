// The developer GUI: Dear ImGui over SDL2 and OpenGL 3 in a window; headless, a frame that draws nothing.
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "eng/ui.hpp"
#include "eng/window.hpp"

namespace eng::ui::devgui {

namespace {
struct GuiState {
    bool context = false;
    bool windowAttached = false;
    bool triedWindow = false;
    int filterId = 0;
    long long frames = 0;
    int widgetId = 0;
    Event<> pass;
};
GuiState& G() {
    static GuiState g;
    return g;
}

void ensureContext() {
    if (G().context) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h); // built once; the GL back-end uploads it
    G().context = true;
}

ImVec2 topLeft(const Rect& r) { return ImVec2(r.x, r.y); }

// A borderless window at r holding one widget.
bool beginCell(const Rect& r, bool background) {
    ImGui::SetNextWindowPos(topLeft(r));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
                             ImGuiWindowFlags_NoNav;
    if (!background) flags |= ImGuiWindowFlags_NoBackground;
    const std::string id = "##devgui" + std::to_string(++G().widgetId);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 2));
    const bool open = ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    return open;
}
} // namespace

Event<>& guiPass() {
    install(); // the GUI's frame runs from the ui module's hook
    return G().pass;
}

bool attachWindow(void* sdlWindow, void* glContext) {
    if (G().windowAttached) return true;
    if (!sdlWindow || !glContext) return false;
    ensureContext();
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext)) {
        log::error("DevGUI: the SDL back-end could not start");
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui_ImplSDL2_Shutdown();
        log::error("DevGUI: the OpenGL back-end could not start");
        return false;
    }
    G().windowAttached = true;
    G().filterId = window::addEventFilter([](const void* ev) { return processEvent(ev); });
    return true;
}

void detachWindow() {
    if (!G().windowAttached) return;
    window::removeEventFilter(G().filterId);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    G().windowAttached = false;
    G().triedWindow = false;
}

bool processEvent(const void* sdlEvent) {
    if (!G().windowAttached || !sdlEvent) return false;
    const auto* ev = static_cast<const SDL_Event*>(sdlEvent);
    ImGui_ImplSDL2_ProcessEvent(ev);
    const ImGuiIO& io = ImGui::GetIO();
    const bool mouse = ev->type == SDL_MOUSEBUTTONDOWN || ev->type == SDL_MOUSEBUTTONUP ||
                       ev->type == SDL_MOUSEWHEEL || ev->type == SDL_MOUSEMOTION;
    const bool keys = ev->type == SDL_KEYDOWN || ev->type == SDL_KEYUP || ev->type == SDL_TEXTINPUT;
    return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void frame() {
    GuiState& g = G();
    if (!g.windowAttached && !g.triedWindow && window::isOpen()) {
        g.triedWindow = true;
        attachWindow(window::sdlWindow(), window::glContext());
    }
    if (g.pass.empty()) return; // nothing to show: no frame at all
    ensureContext();
    ImGuiIO& io = ImGui::GetIO();
    if (g.windowAttached) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        io.DisplaySize =
            ImVec2(static_cast<float>(input::screenWidth()), static_cast<float>(input::screenHeight()));
        const float dt = time::unscaledDeltaTime();
        io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    }
    ImGui::NewFrame();
    g.widgetId = 0;
    g.pass.raise();
    ImGui::Render();
    if (g.windowAttached) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++g.frames;
}

void label(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    if (beginCell(r, false)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    ImGui::End();
}

bool button(const Rect& r, std::string_view text) {
    if (!G().context) return false;
    bool pressed = false;
    if (beginCell(r, false)) {
        const std::string caption(text);
        pressed = ImGui::Button(caption.c_str(), ImVec2(r.width - 4, r.height - 4));
    }
    ImGui::End();
    return pressed;
}

void box(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    if (beginCell(r, true)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        ImGui::TextWrapped("%s", std::string(text).c_str());
    }
    ImGui::End();
}

long long frameCount() { return G().frames; }

void shutdown() {
    detachWindow();
    if (G().context) ImGui::DestroyContext();
    G().context = false;
    G().frames = 0;
    G().pass.clear();
}

} // namespace eng::ui::devgui
