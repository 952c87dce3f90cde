// The developer GUI: Dear ImGui over SDL2 and OpenGL 3 in a window; headless, a frame that draws nothing.
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <unordered_map>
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
    // Set before the first attempt, so a back-end that fails to start isn't tried again on every
    // frame; detachWindow clears it.
    bool triedWindow = false;
    int filterId = 0;
    long long frames = 0;
    // Restarts at 0 for each pass. The keys of scrollLeft and fieldLeft are built from it, so they
    // too depend on the drawing order.
    int widgetId = 0;
    Event<> pass;
    // The pass fills drawn; frame() swaps it into lastDrawn once the pass is over, so during a
    // pass lastPassWidgets still shows the previous one.
    std::vector<Widget> drawn, lastDrawn;
    std::vector<std::string> lastTexts; // the texts of lastDrawn, in order
    // Inside a scroll view: its screen origin (content top left, scroll included).
    bool inScroll = false;
    ImVec2 scrollOrigin{0, 0};
    std::unordered_map<std::string, glm::vec2> scrollLeft;  // per view: the scroll it last handed back
    std::unordered_map<std::string, std::string> fieldLeft; // per field: the text it last left
    std::string typed;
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
    // Null file names keep ImGui from writing its settings and log files to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Needed headless too: without a renderer back-end nothing else builds the font atlas, and
    // ImGui::NewFrame requires it.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h); // built once; the GL back-end uploads it
    G().context = true;
}

ImVec2 topLeft(const Rect& r) { return ImVec2(r.x, r.y); }

// Stores screen coordinates even for widgets placed relative to a scroll view's content, and
// copies the text because the view may not outlive the call.
void record(const char* kind, const Rect& r, std::string_view text) {
    Rect screen = r;
    if (G().inScroll) {
        screen.x += G().scrollOrigin.x;
        screen.y += G().scrollOrigin.y;
    }
    G().drawn.push_back(Widget{kind, screen, std::string(text)});
}

// A run of rich text in one colour; lineEnd: a line break follows it.
struct Span {
    std::string text;
    std::optional<ImVec4> color;
    bool lineEnd = false;
};

// Accepts # followed by six or eight hex digits and gives nothing for any other input. Without the
// last pair alpha stays 255: #ff8000 yields 255, 128, 0, 255, each then divided by 255.
std::optional<ImVec4> hexColor(std::string_view v) {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    if (v[0] != '#') return std::nullopt;
    unsigned channel[4] = {0, 0, 0, 255};
    // i is the position before each digit pair: 0, 2, 4 and perhaps 6 read the pairs at 1, 3, 5
    // and 7 into channels 0 to 3.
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
    // A stack for nested colour tags. The bottom entry means the default colour and is never
    // popped, so back() is always valid.
    std::vector<std::optional<ImVec4>> colors{std::nullopt};
    std::string run;
    auto flush = [&](bool lineEnd) {
        // An empty run is kept only at a line end, so that blank lines survive.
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
                    // The loop's ++i then steps past the closing bracket.
                    i = close;
                    continue;
                }
                if (tag == "/color") {
                    // The run so far belongs to the old colour, so it is flushed before the stack
                    // changes.
                    flush(false);
                    if (colors.size() > 1) colors.pop_back();
                    i = close;
                    continue;
                }
                if (tag.rfind("color=", 0) == 0) {
                    flush(false);
                    const auto col = hexColor(tag.substr(6));
                    // An unreadable colour repeats the current one instead of pushing nothing, so
                    // its closing tag pops this entry and not an outer colour.
                    colors.push_back(col ? col : colors.back());
                    i = close;
                    continue;
                }
            }
        }
        // For an unknown tag only the bracket is added here; the characters after it are scanned
        // as usual, so a line break inside it still counts.
        run.push_back(c);
    }
    flush(false);
    return out;
}

void richText(std::string_view text) {
    bool lineOpen = false;
    for (const Span& span : richSpans(text)) {
        // ImGui starts a new line after each text item. This puts the span right behind the
        // previous one unless that one ended its line.
        if (lineOpen) ImGui::SameLine(0.0f, 0.0f);
        if (span.color) ImGui::PushStyleColor(ImGuiCol_Text, *span.color);
        ImGui::TextUnformatted(span.text.data(), span.text.data() + span.text.size());
        if (span.color) ImGui::PopStyleColor();
        lineOpen = !span.lineEnd;
    }
}

// The id of the next widget: the same widget gets the same id as long as a pass draws in one order.
std::string nextId() { return "##devgui" + std::to_string(++G().widgetId); }

// A borderless window at r holding one widget; inside a scroll view, the widget's place in its content.
bool beginCell(const Rect& r, bool background) {
    // No window is opened here: the cell sits at r in the scroll view's content and moves with it.
    // The pushed id keeps equal captions in different cells apart.
    if (G().inScroll) {
        ImGui::SetCursorPos(ImVec2(r.x, r.y));
        ImGui::PushID(++G().widgetId);
        return true;
    }
    ImGui::SetNextWindowPos(topLeft(r));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoFocusOnAppearing |
                             ImGuiWindowFlags_NoNav;
    if (!background) flags |= ImGuiWindowFlags_NoBackground;
    const std::string id = nextId();
    // Begin reads the padding, so it can be popped right afterwards. Its 2 pixels on each side are
    // the 4 that button and textField take off their size.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(2, 2));
    const bool open = ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    return open;
}
// Call it whatever beginCell returned, since ImGui wants an End for every Begin. inScroll must not
// change in between, or the wrong one of the two is closed.
void endCell() {
    if (G().inScroll)
        ImGui::PopID();
    else
        ImGui::End();
}

// A std::string as the field's buffer.
int fieldCallback(ImGuiInputTextCallbackData* d) {
    if (d->EventFlag == ImGuiInputTextFlags_CallbackResize) {
        auto* text = static_cast<std::string*>(d->UserData);
        // Resizing may move the string's storage, so ImGui must be given the new address before it
        // writes on.
        text->resize(static_cast<std::size_t>(d->BufTextLen));
        d->Buf = text->data();
    }
    return 0;
}

// The field being edited takes `text` in place of its own, before this frame's typing reaches it.
void reloadEditedText(ImGuiID id, const std::string& text) {
    ImGuiInputTextState* state = ImGui::GetInputTextState(id);
    // ImGui keeps one editing state, for the active field. Other fields need no reload, as they
    // read the caller's string directly.
    if (!state || ImGui::GetActiveID() != id) return;
    // UTF-8 text never decodes to more characters than it has bytes, so its byte count plus a
    // terminator is enough room.
    state->TextW.resize(static_cast<int>(text.size()) + 1);
    const char* end = nullptr;
    state->CurLenW = ImTextStrFromUtf8(state->TextW.Data, state->TextW.Size, text.c_str(),
                                       text.c_str() + text.size(), &end);
    state->CurLenA = static_cast<int>(end - text.c_str());
    // The new text may be shorter than the old, leaving the cursor beyond its end.
    state->CursorClamp();
}

// Headless: the scripted mouse and typed text as the GUI's input.
void feedHeadlessInput(ImGuiIO& io) {
    const glm::vec2 m = input::mousePosition();
    // The engine counts mouse y from the bottom and ImGui from the top: on a screen 600 high, y
    // 100 becomes 500.
    io.MousePos = ImVec2(m.x, static_cast<float>(input::screenHeight()) - m.y);
    io.MouseDown[0] = input::getMouseButton(0);
    io.MouseWheel = input::mouseScrollDelta();
    if (!G().typed.empty()) io.AddInputCharactersUTF8(G().typed.c_str());
    // Cleared so that the same text isn't typed again on the next frame.
    G().typed.clear();
}
} // namespace

Event<>& guiPass() {
    install(); // the GUI's frame runs from the ui module's hook
    return G().pass;
}

// Returns true at once if already attached. On failure no back-end is left running and
// windowAttached stays false, so frames continue headless.
bool attachWindow(void* sdlWindow, void* glContext) {
    if (G().windowAttached) return true;
    if (!sdlWindow || !glContext) return false;
    ensureContext();
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext)) {
        log::error("DevGUI: the SDL back-end could not start");
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // The SDL half is already running at this point and must be undone, or a later attempt
        // would start it twice.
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
    // The filter goes first, so no event reaches a back-end that has been shut down. The context
    // stays, which lets headless frames carry on.
    window::removeEventFilter(G().filterId);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    G().windowAttached = false;
    G().triedWindow = false;
}

// ImGui gets the event first; the result then tells whether the GUI claims it. Events other than
// mouse and keyboard ones give false even though ImGui has seen them.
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
        // Clearing both lists keeps the queries from reporting widgets of an earlier pass.
        // frameCount doesn't advance either.
        g.lastDrawn.clear();
        g.lastTexts.clear();
        return;
    }
    // Headless, this is where the context first appears. Until then widget calls return early and
    // textSize gives its estimate.
    ensureContext();
    ImGuiIO& io = ImGui::GetIO();
    if (g.windowAttached) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        io.DisplaySize =
            ImVec2(static_cast<float>(input::screenWidth()), static_cast<float>(input::screenHeight()));
        const float dt = time::unscaledDeltaTime();
        // ImGui needs a positive time step, and the engine's can be zero.
        io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
        feedHeadlessInput(io);
    }
    ImGui::NewFrame();
    g.widgetId = 0;
    g.drawn.clear();
    // The subscribers make their widget calls here, because ImGui accepts them only between
    // NewFrame and Render.
    g.pass.raise();
    if (g.inScroll) {
        log::error("DevGUI: a scroll view was left open by the pass; closed");
        // Closes the open window, whose Begin would otherwise have no matching End when Render
        // finishes the frame.
        endScrollView();
    }
    g.lastDrawn.swap(g.drawn);
    g.lastTexts.clear();
    for (const Widget& w : g.lastDrawn)
        g.lastTexts.push_back(w.text);
    // Headless frames end here as well, which completes the ImGui frame; only the drawing of its
    // data is skipped.
    ImGui::Render();
    if (g.windowAttached) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++g.frames;
}

void label(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    record("label", r, text);
    if (beginCell(r, false)) {
        // A fontSize of 13 gives scale 1, and 26 gives 2.
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        // Cells in a scroll view share one window, so the scale would carry over to the next
        // widget. Elsewhere it stays with the cell's own window.
        if (G().inScroll) ImGui::SetWindowFontScale(1.0f);
    }
    endCell();
}

bool button(const Rect& r, std::string_view text) {
    if (!G().context) return false;
    bool pressed = false;
    record("button", r, text);
    if (beginCell(r, false)) {
        // ImGui::Button needs a terminated string, which a string_view doesn't promise.
        const std::string caption(text);
        pressed = ImGui::Button(caption.c_str(), ImVec2(r.width - 4, r.height - 4));
    }
    endCell();
    return pressed;
}

void box(const Rect& r, std::string_view text, float fontSize) {
    if (!G().context) return;
    record("box", r, text);
    if (beginCell(r, true)) {
        ImGui::SetWindowFontScale(fontSize / 13.0f);
        // Passing the text as an argument keeps percent signs in it from being read as format
        // codes.
        ImGui::TextWrapped("%s", std::string(text).c_str());
        if (G().inScroll) ImGui::SetWindowFontScale(1.0f);
    }
    endCell();
}

bool textField(const Rect& r, std::string& text) {
    if (!G().context) return false;
    // Recorded before editing, so what is typed in this frame shows up in the recorded widgets one
    // pass later.
    record("textField", r, text);
    bool changed = false;
    if (beginCell(r, false)) {
        // Reuses the number beginCell has just taken. The ImGui id must be computed inside the
        // cell, since it also depends on the current window and pushed ids.
        const std::string label = "##devgui" + std::to_string(G().widgetId) + "field";
        const ImGuiID id = ImGui::GetID(label.c_str());
        // The caller wrote its own text since the last pass: the field being edited shows it.
        if (auto left = G().fieldLeft.find(label); left != G().fieldLeft.end() && left->second != text)
            reloadEditedText(id, text);
        ImGui::SetNextItemWidth(r.width - 4);
        // Capacity plus one counts the terminator that std::string stores anyway; longer input
        // goes through fieldCallback, which grows the string.
        changed = ImGui::InputText(label.c_str(), text.data(), text.capacity() + 1,
                                   ImGuiInputTextFlags_CallbackResize, fieldCallback, &text);
        // Stored after editing, so the user's own typing isn't taken for a change by the caller.
        // If the field left "abc" and the caller then empties it, the next pass sees the
        // difference and reloads.
        G().fieldLeft[label] = text;
    }
    endCell();
    return changed;
}

// Returns the scroll to pass in next time. Without a context, or with a view already open, it
// opens nothing and hands the caller's value back.
glm::vec2 beginScrollView(const Rect& r, glm::vec2 scroll) {
    GuiState& g = G();
    if (!g.context || g.inScroll) return scroll;
    // Has to come before inScroll is set, or the view's own rectangle would be shifted as if it
    // were content.
    record("scrollView", r, "");
    ImGui::SetNextWindowPos(topLeft(r));
    ImGui::SetNextWindowSize(ImVec2(r.width, r.height));
    const std::string id = nextId();
    // The caller moved the view since the last pass: its position holds.
    if (auto left = g.scrollLeft.find(id); left != g.scrollLeft.end() && left->second != scroll)
        ImGui::SetNextWindowScroll(ImVec2(scroll.x, scroll.y));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    // Read after Begin, which applies both a requested position and the user's scrolling, limited
    // to the content's extent.
    const glm::vec2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
    g.scrollLeft[id] = now;
    const ImVec2 pos = ImGui::GetWindowPos();
    // A view at (100, 50) scrolled down by 20 has origin (100, 30), so record places a widget at
    // (10, 40) in its content at (110, 70) on the screen.
    g.scrollOrigin = ImVec2(pos.x - now.x, pos.y - now.y);
    g.inScroll = true;
    return now;
}

void endScrollView() {
    GuiState& g = G();
    // Makes a call with no view open harmless, including one after frame() has closed a forgotten
    // view.
    if (!g.inScroll) return;
    g.inScroll = false;
    ImGui::End();
}

// Draws its text in a window of its own and never sets inScroll, so it needs no closing call. The
// offset is both read and written back.
void scrollBox(const Rect& r, glm::vec2& scroll, std::string_view text, float fontSize) {
    if (!G().context) return;
    record("scrollBox", r, text);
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
        // Inside the branch, so a window that isn't showing its content leaves the caller's offset
        // as it was.
        scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    ImGui::End();
}

// Without a context the width is estimated from the byte count: 10 bytes at size 20 give 110 by
// 20. Otherwise ImGui's measure is scaled by the same 13 as the widgets' fonts.
glm::vec2 textSize(std::string_view text, float fontSize) {
    if (!G().context || !ImGui::GetCurrentContext() || !ImGui::GetFont())
        return {static_cast<float>(text.size()) * fontSize * 0.55f, fontSize};
    const ImVec2 s = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    return {s.x * fontSize / 13.0f, s.y * fontSize / 13.0f};
}

// Refers to the live list, which the next frame() rewrites; copy it to keep it longer.
const std::vector<std::string>& lastFrameTexts() { return G().lastTexts; }
const std::vector<Widget>& lastPassWidgets() { return G().lastDrawn; }

// Calls add up until the next headless frame hands the text to ImGui in one go.
void typeText(std::string_view utf8) { G().typed.append(utf8); }

long long frameCount() { return G().frames; }

void shutdown() {
    // Must precede DestroyContext, because the back-ends shut down through the context.
    detachWindow();
    if (G().context) ImGui::DestroyContext();
    G().context = false;
    G().frames = 0;
    // Drops the subscribers too, so whoever draws the GUI has to subscribe to guiPass again after
    // a shutdown.
    G().pass.clear();
    G().drawn.clear();
    G().lastDrawn.clear();
    G().lastTexts.clear();
    G().scrollLeft.clear();
    G().fieldLeft.clear();
    G().typed.clear();
    G().inScroll = false;
}

} // namespace eng::ui::devgui
