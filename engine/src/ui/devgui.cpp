// The developer GUI: Dear ImGui over SDL2 and OpenGL 3 in a window; headless, a frame that draws nothing.
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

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
    std::vector<std::string> texts, lastTexts; // this frame's widget texts, the last frame's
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

void record(std::string_view text) { G().texts.emplace_back(text); }

// A run of rich text in one colour; lineEnd: a line break follows it.
struct Span {
    std::string text;
    std::optional<ImVec4> color;
    bool lineEnd = false;
};

std::optional<ImVec4> hexColor(std::string_view v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    unsigned channel[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
        unsigned c = 0;
        for (char ch : v.substr(i + 1, 2)) {
            c *= 16;
            if (ch >= '0' && ch <= '9')
                c += static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f')
                c += static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F')
                c += static_cast<unsigned>(ch - 'A' + 10);
            else
                return std::nullopt;
        }
        channel[i / 2] = c;
    }
    return ImVec4(channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f);
}

// Splits rich text into coloured runs: colour tags set the colour, bold tags are dropped, anything else
// that looks like a tag is kept as text.
std::vector<Span> richSpans(std::string_view s) {
    std::vector<Span> out;
    std::vector<std::optional<ImVec4>> colors{std::nullopt};
    std::string run;
    auto flush = [&](bool lineEnd) {
        if (!run.empty() || lineEnd) out.push_back({run, colors.back(), lineEnd});
        run.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            flush(true);
            continue;
        }
        if (c == '<') {
            const std::size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = s.substr(i + 1, close - i - 1);
                if (tag == "b" || tag == "/b") {
                    i = close;
                    continue;
                }
                if (tag == "/color") {
                    flush(false);
                    if (colors.size() > 1) colors.pop_back();
                    i = close;
                    continue;
                }
                if (tag.rfind("color=", 0) == 0) {
                    flush(false);
                    const auto col = hexColor(tag.substr(6));
                    colors.push_back(col ? col : colors.back());
                    i = close;
                    continue;
                }
            }
        }
        run.push_back(c);
    }
    flush(false);
    return out;
}

void richText(std::string_view text) {
    bool lineOpen = false;
    for (const Span& span : richSpans(text)) {
        if (lineOpen) ImGui::SameLine(0.0f, 0.0f);
        if (span.color) ImGui::PushStyleColor(ImGuiCol_Text, *span.color);
        ImGui::TextUnformatted(span.text.data(), span.text.data() + span.text.size());
        if (span.color) ImGui::PopStyleColor();
        lineOpen = !span.lineEnd;
    }
}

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
    if (g.pass.empty()) { // nothing to show: no frame at all
        g.lastTexts.clear();
        return;
    }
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
    g.texts.clear();
    g.pass.raise();
    g.lastTexts.swap(g.texts);
    ImGui::Render();
    if (g.windowAttached) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++g.frames;
}

void label(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    record(text);
    if (beginCell(r, false)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
    }
    ImGui::End();
}

bool button(const Rect& r, std::string_view text) {
    if (!G().context) return false;
    bool pressed = false;
    record(text);
    if (beginCell(r, false)) {
        const std::string caption(text);
        pressed = ImGui::Button(caption.c_str(), ImVec2(r.width - 4, r.height - 4));
    }
    ImGui::End();
    return pressed;
}

void box(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    record(text);
    if (beginCell(r, true)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        ImGui::TextWrapped("%s", std::string(text).c_str());
    }
    ImGui::End();
}

void scrollBox(const Rect& r, glm::vec2& scroll, std::string_view text, float fontSize) {
    if (!G().context) return;
    record(text);
    ImGui::SetNextWindowPos(topLeft(r));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                   ImGuiWindowFlags_HorizontalScrollbar;
    const std::string id = "##devgui" + std::to_string(++G().widgetId);
    // The caller's offset is the window's before the wheel and the scroll bar of this frame move it.
    if (ImGuiWindow* w = ImGui::FindWindowByName(id.c_str())) w->Scroll = ImVec2(scroll.x, scroll.y);
    if (ImGui::Begin(id.c_str(), nullptr, flags)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        richText(text);
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    ImGui::End();
}

glm::vec2 textSize(std::string_view text, float fontSize) {
    if (!G().context || !ImGui::GetCurrentContext() || !ImGui::GetFont())
        return {static_cast<float>(text.size()) * fontSize * 0.55f, fontSize};
    const ImVec2 s = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    return {s.x * fontSize / 13.0f, s.y * fontSize / 13.0f};
}

const std::vector<std::string>& lastFrameTexts() { return G().lastTexts; }

long long frameCount() { return G().frames; }

void shutdown() {
    detachWindow();
    if (G().context) ImGui::DestroyContext();
    G().context = false;
    G().frames = 0;
    G().texts.clear();
    G().lastTexts.clear();
    G().pass.clear();
}

} // namespace eng::ui::devgui
