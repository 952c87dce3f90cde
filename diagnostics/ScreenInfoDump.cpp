/*
 * Draws the panel from a GUI-pass subscription that lasts from enable to disable. Lines takes its
 * readings afresh in each pass, so a changed screen size shows in the next one.
 */
#include "diagnostics/ScreenInfoDump.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"

std::string ScreenInfoDump::CreateResolutionLabel(int width, int height, int refreshRate,
                                                  const std::string& caption) {
    return fmt::format("{0}: ({1}x{2}) @{3}", caption, width, height, refreshRate);
}

std::vector<std::string> ScreenInfoDump::Lines() {
    const int w = eng::input::screenWidth(), h = eng::input::screenHeight();
    // The display's own rate when the loop follows it, else the rate the loop aims at.
    const int fps = eng::app::targetFrameRate();
    // A rate of 0 or less appears unchanged as TargetFPS, but the resolution line puts 60 in its
    // place.
    return {fmt::format("DPI: {}", eng::input::screenDpi()), fmt::format("Width: {}", w),
            fmt::format("Height: {}", h), fmt::format("TargetFPS: {}", fps),
            CreateResolutionLabel(w, h, fps > 0 ? fps : 60, "Current Resolution")};
}

void ScreenInfoDump::OnEnable() {
    // The handler holds a Ref, not a bare this, so a component that has gone is skipped.
    eng::Ref<ScreenInfoDump> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (ScreenInfoDump* s = self.get()) s->OnGUI();
    });
}

void ScreenInfoDump::OnDisable() { guiListener_ = {}; }

void ScreenInfoDump::OnGUI() {
    float y = 10.0f;
    if (eng::ui::devgui::button({10.0f, y, 200.0f, 40.0f}, "Main Menu")) eng::scene::load(0);
    // The button ends at 50, so the lines start at 60 and then follow at 88 and 116.
    y += 50.0f;
    for (const std::string& line : Lines()) {
        eng::ui::devgui::label({10.0f, y, 400.0f, 24.0f}, line);
        y += 28.0f;
    }
}
