// The tilt tracker.
#include "framework/TrackTilt.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/ui.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVExtensions.hpp"
#include "framework/BRVMath.hpp"

void TrackTilt::Start() { accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f); }

void TrackTilt::Update() {
    if (!accelXSmooth) accelXSmooth = std::make_unique<BRVNumberSmoother>(10, 0.0f);
    accelXSmooth->AddValue(eng::input::acceleration().x);
    const float s = BRVMath::DeadzoneSmooth(accelXSmooth->SmoothedValue(), xDeadzone);
    // With the default sensitivity 1.5 and size 2.5, s = 0.5 gives 1.875, while s = 0.8 gives 3.0
    // and is clamped to 2.5. The size scales both the offset and its limit, so sensitivity alone
    // decides how much tilt reaches the edge.
    targetX = std::clamp(s * xSensitivity * xSize, -xSize, xSize);
    currentX = BRVEase::Twease(currentX, targetX, std::max(1.0f, xSmoothing));
    BRV::Extensions::Transform_::BRVExtensionsTransform::SetX(transform(), currentX, false);
}

void TrackTilt::OnEnable() {
    // The listener holds a checked reference instead of a bare this, so a GUI pass that finds the
    // component gone does nothing.
    eng::Ref<TrackTilt> self(this);
    guiListener_ = eng::subscribe(eng::ui::devgui::guiPass(), [self] {
        if (TrackTilt* t = self.get()) t->OnGUI();
    });
}

void TrackTilt::OnDisable() { guiListener_ = {}; }

void TrackTilt::OnGUI() {
    const glm::vec3 a = eng::input::acceleration();
    eng::ui::devgui::label({10.0f, 10.0f, 300.0f, 24.0f}, fmt::format("{}", a.x));
    eng::ui::devgui::label({10.0f, 40.0f, 300.0f, 24.0f}, fmt::format("{}", a.y));
    eng::ui::devgui::label({10.0f, 70.0f, 300.0f, 24.0f}, fmt::format("{}", a.z));
}
