/*
 * Draws the time box from a GUI pass listener that lives from OnEnable to OnDisable, placing it at
 * the screen x of this object's own position.
 */
#include "diagnostics/ActivityTrackerTooltip.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"

std::string ActivityTrackerTooltip::TimeText(float x, float screenWidth) {
    // A width of zero counts as hour 0 instead of dividing by it. For x 300 of 1080 the result is
    // 6.667 hours, shown as "06:40".
    const float hours = screenWidth > 0.0f ? 24.0f * x / screenWidth : 0.0f;
    const int h = static_cast<int>(std::floor(hours));
    const int m = static_cast<int>(std::nearbyint((hours - static_cast<float>(h)) * 60.0f));
    return fmt::format("{:02}:{:02}", std::clamp(h, 0, 24), std::clamp(m, 0, 60));
}

void ActivityTrackerTooltip::OnEnable() {
    eng::Ref<ActivityTrackerTooltip> self(this);
    // The listener holds a Ref and checks it on each pass, so it does not rely on a raw pointer to
    // this component.
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (ActivityTrackerTooltip* t = self.get()) t->OnGUI();
    });
}

void ActivityTrackerTooltip::OnDisable() { guiListener_ = {}; }

void ActivityTrackerTooltip::OnGUI() {
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) {
        // The flag is not cleared again, so the message is logged once per component.
        if (!toldNoCamera_)
            eng::log::info("ActivityTrackerTooltip: no main camera; the tooltip stays hidden");
        toldNoCamera_ = true;
        return;
    }
    const float x = cam->WorldToScreenPoint(transform().position()).x;
    const float w = static_cast<float>(eng::input::screenWidth());
    const float h = static_cast<float>(eng::input::screenHeight());
    eng::ui::devgui::box({x - 50.0f, h * 0.5f - 32.0f, 100.0f, 24.0f}, TimeText(x, w));
}
