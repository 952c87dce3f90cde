/*
 * Draws the session logs in a GUI pass it subscribes to while enabled. The buttons change the
 * index, the expanded flag and the scroll position, and the rest of the same pass already works
 * with the new values, apart from the caption, which is made beforehand.
 */
#include "diagnostics/DeviceLogViewer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "diagnostics/DeviceLog.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "game/core/AngleUtil.hpp"

namespace BRV::Dbg {

void DeviceLogViewer::CycleLog(int dir) {
    const int count = DeviceLog::Count();
    if (count == 0) {
        eng::log::info("DeviceLogViewer: no logs to cycle through");
        return;
    }
    // The direction is subtracted: with 3 logs and index 0, CycleLog(1) goes to 2 and CycleLog(-1)
    // goes to 1. The count must not be zero here, which the check above ensures.
    currentLogIndex = angle_util::Mod(currentLogIndex - dir, count);
    scrollPosition = {0.0f, 0.0f};
}

std::string DeviceLogViewer::PositionLabel() const {
    return fmt::format("{} / {}", currentLogIndex + 1, DeviceLog::Count());
}

void DeviceLogViewer::OnEnable() {
    // The listener holds a reference rather than `this`, so a pass that comes after the viewer is
    // gone does nothing.
    eng::Ref<DeviceLogViewer> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (DeviceLogViewer* v = self.get()) v->OnGUI();
    });
}

void DeviceLogViewer::OnDisable() { guiListener_ = {}; }

void DeviceLogViewer::OnGUI() {
    namespace gui = eng::ui::devgui;
    if (Instance() != this || DeviceLog::Count() == 0) return; // a copy on its way out draws nothing
    const float w = static_cast<float>(eng::input::screenWidth());
    const float h = static_cast<float>(eng::input::screenHeight());
    const std::string label = PositionLabel();
    // A button takes 30% of the screen width, or its text plus 16 if that is wider: on a screen
    // 1000 wide, at least 300.
    auto widthOf = [&](const std::string& text) { return std::max(0.3f * w, gui::textSize(text).x + 16.0f); };
    float x = 0.0f;
    const float wBack = widthOf("<"), wLabel = widthOf(label), wNext = widthOf(">");
    if (gui::button({x, 0.0f, wBack, kRowHeight}, "<")) CycleLog(-1);
    x += wBack;
    if (gui::button({x, 0.0f, wLabel, kRowHeight}, label)) {
        expanded = !expanded;
        // Collapsing also returns to the top, so the next expansion starts at the first line.
        if (!expanded) scrollPosition = {0.0f, 0.0f};
    }
    x += wLabel;
    if (gui::button({x, 0.0f, wNext, kRowHeight}, ">")) CycleLog(1);
    if (!expanded) return;
    DeviceLog* log = DeviceLog::At(currentLogIndex);
    // The height is held at zero or more for screens lower than the button row, and an index
    // without a log shows an empty box.
    gui::scrollBox({0.0f, kRowHeight, w, std::max(0.0f, h - kRowHeight)}, scrollPosition,
                   log ? log->LogString() : std::string(), kFontSize);
}

} // namespace BRV::Dbg
