/*
 * Pages through the shared log from a GUI pass listener held between OnEnable and OnDisable. The
 * log is read afresh in each pass, and only the chosen index and the expanded flag are kept here,
 * so both outlast changes to the entries.
 */
#include "diagnostics/BRVDebugVariableViewer.hpp"

#include <glm/glm.hpp>

#include <fmt/format.h>

#include "diagnostics/DebugVariable.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "game/core/AngleUtil.hpp"

namespace {
int entryCount() { return static_cast<int>(BRV::Dbg::Variable::logs.size()); }
} // namespace

void BRVDebugVariableViewer::CycleLog(int dir) {
    const int count = entryCount();
    if (count == 0) {
        eng::log::info("BRVDebugVariableViewer: no entries to cycle through");
        return;
    }
    // Subtracting dir makes ">" go to a lower index and "<" to a higher one. With 5 entries, ">"
    // at index 0 wraps to 4.
    currentLogIndex = angle_util::Mod(currentLogIndex - dir, count);
}

std::string BRVDebugVariableViewer::PositionLabel() const {
    return fmt::format("{} / {}", currentLogIndex + 1, entryCount());
}

void BRVDebugVariableViewer::OnEnable() {
    eng::Ref<BRVDebugVariableViewer> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (BRVDebugVariableViewer* v = self.get()) v->OnGUI();
    });
}

void BRVDebugVariableViewer::OnDisable() { guiListener_ = {}; }

void BRVDebugVariableViewer::OnGUI() {
    namespace gui = eng::ui::devgui;
    if (Instance() != this || entryCount() == 0) return; // a copy on its way out draws nothing
    const float w = static_cast<float>(eng::input::screenWidth());
    const float h = static_cast<float>(eng::input::screenHeight());
    const float y = h - kRowHeight;
    // Taken before the buttons run, so a click on "<" cannot shift the layout within this pass;
    // the caption shows the new index from the next pass on.
    const std::string label = PositionLabel();
    auto widthOf = [&](const std::string& text) { return gui::textSize(text).x + 24.0f; };
    float x = 0.0f;
    if (gui::button({x, y, widthOf("<"), kRowHeight}, "<")) CycleLog(-1);
    x += widthOf("<");
    if (gui::button({x, y, widthOf(label), kRowHeight}, label)) expanded = !expanded;
    x += widthOf(label);
    if (gui::button({x, y, widthOf(">"), kRowHeight}, ">")) CycleLog(1);
    if (!expanded) return;
    const int count = entryCount();
    // The index is public and is not adjusted when the log changes, so it is checked before it is
    // used.
    if (currentLogIndex < 0 || currentLogIndex >= count) return;
    glm::vec2 noScroll{0.0f, 0.0f}; // the entry's box keeps no scroll position
    // On a screen 960 high the box runs from 480 to 920, where the button row begins.
    gui::scrollBox({0.0f, h * 0.5f, w, h * 0.5f - kRowHeight}, noScroll,
                   BRV::Dbg::Variable::logs[static_cast<std::size_t>(currentLogIndex)]);
}
