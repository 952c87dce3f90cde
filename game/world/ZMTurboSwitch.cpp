/*
 * Turns a tap into a handle swing and, when the swing ends, into a turbo event. Update tracks the
 * first touch while the lever is visible; pressing and releasing drive the glow, and a completed
 * tap flips isSwitchEnabled. That flag changes at the start of the swing, whereas ZMTurboManager
 * hears of it from the timer's completion callback. Grow and shrink share one glow timer, the
 * handle has its own, and both are invalidated on destruction.
 */
#include "game/world/ZMTurboSwitch.hpp"

#include <cmath>

#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "game/core/QXScreensByName.hpp"
#include "game/core/ScreenTouchPress.hpp"

namespace {
bool outOfLivesVisible() { return screens_by_name::IsVisible("ZMOutOfLivesModal"); }

// The absolute shortest turn between two angles in degrees, 0..180.
float shortestTurn(float a, float b) {
    // fmod keeps the sign, so a negative turn is moved into 0..360 first, then the shorter way
    // round is taken. From -170 to 180 the difference is 350, which gives 10.
    float d = std::fmod(b - a, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d > 180.0f ? 360.0f - d : d;
}

// The spin's yaw in degrees, read from where its local rotation turns the forward axis (a read-back of
// Euler angles may give a turn past 90 degrees as a flip of the other two axes).
float yawOf(const eng::Transform& spin) {
    const glm::vec3 f = spin.localRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // atan2 gives -180..180, so the centre angle may read as 180 or -180; shortestTurn treats the
    // two as the same direction.
    return std::atan2(f.x, f.z) * BRVMath::Rad2Deg;
}

} // namespace

void ZMTurboSwitch::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(switchHandle), "ZMTurboSwitch::switchHandle");
    Require(out, bool(switchActiveHighlight), "ZMTurboSwitch::switchActiveHighlight");
    Require(out, bool(camSpin), "ZMTurboSwitch::camSpin");
    Require(out, bool(sparkBurstSystem), "ZMTurboSwitch::sparkBurstSystem");
}

void ZMTurboSwitch::Awake() {
    if (eng::GameObject* glow = switchActiveHighlight.get()) {
        switchActiveHighlightTransform = eng::Ref<eng::Transform>(&glow->transform());
        glow->SetActive(false);
    }
    // The lever takes over the mode already in force, placing the handle without a swing or a
    // turbo event.
    isSwitchEnabled = ZMTurboManager::TurboMode;
    SetHandleAngle(isSwitchEnabled ? handleOnAngle : handleOffAngle);
}

void ZMTurboSwitch::OnDestroy() {
    if (switchAnimationTimer) switchAnimationTimer->Invalidate();
    if (switchHighlightTimer) switchHighlightTimer->Invalidate();
}

bool ZMTurboSwitch::IsSwitchVisible() const {
    if (BRVModal::ModalDisplayed() || outOfLivesVisible()) return false;
    const eng::Transform* spin = camSpin.get();
    if (!spin) return false;
    // The read-back of a turn carries float noise: a spin set to exactly 65 degrees off stays out.
    constexpr float kNoise = 1e-3f;
    return shortestTurn(yawOf(*spin), camSpinCenterAngle) < camSpinAngleSpread - kNoise;
}

bool ZMTurboSwitch::ScreenPositionInBounds(glm::vec2 screenPosition) const {
    const eng::GameObject* go = screen_touch::ObjectAt(screenPosition, physicsLayer);
    return go && go->CompareTag("TurboSwitch");
}

void ZMTurboSwitch::Update() {
    // With a modal up or the camera turned away, touches are not tracked, so no tap can complete.
    if (!IsSwitchVisible()) return;
    screen_touch::TrackFirstTouch(
        touchDown, /*cancelEnds=*/true, [this](glm::vec2 p) { return ScreenPositionInBounds(p); },
        [this](bool down) { SetInputDown(down); }, [this] { ToggleSwitch(); });
}

void ZMTurboSwitch::SetInputDown(bool down) {
    // Only a change of state passes, so holding a finger down doesn't restart the glow's growth.
    if (down == touchDown) return;
    touchDown = down;
    if (down)
        OnInputDown();
    else
        OnInputUp();
}

void ZMTurboSwitch::OnInputDown() {
    if (IsSwitchVisible()) EnableHighlight();
}

void ZMTurboSwitch::OnInputUp() { DisableHighlight(); }

void ZMTurboSwitch::SetGlowScale(const glm::vec3& s) {
    if (eng::Transform* t = switchActiveHighlightTransform.get()) t->localScale = s;
}

void ZMTurboSwitch::SetGlowActive(bool on) {
    if (eng::GameObject* g = switchActiveHighlight.get()) g->SetActive(on);
}

void ZMTurboSwitch::EnableHighlight() {
    SetGlowScale(kGlowSmall);
    SetGlowActive(true);
    eng::Ref<ZMTurboSwitch> self(this);
    // The elastic ease can overshoot the large size before settling; the completion callback then
    // sets the exact size.
    BRVTimer::Reuse(
        switchHighlightTimer, 0.9f,
        [self](BRVTimer&) {
            if (ZMTurboSwitch* s = self.get()) s->SetGlowScale(kGlowLarge);
        },
        [self](BRVTimer& t) {
            if (ZMTurboSwitch* s = self.get())
                s->SetGlowScale(BRVMath::Lerp(kGlowSmall, kGlowLarge, BRVEase::ElasticOut(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMTurboSwitch::DisableHighlight() {
    // The growth must stop first, or its callbacks would go on writing the scale against the
    // shrink.
    if (switchHighlightTimer) switchHighlightTimer->Invalidate();
    SetGlowActive(true);
    // The shrink starts from full size even if a quick tap ended the growth early. The glow stays
    // active until the shrink completes.
    SetGlowScale(kGlowLarge);
    eng::Ref<ZMTurboSwitch> self(this);
    BRVTimer::Reuse(
        switchHighlightTimer, 0.4f,
        [self](BRVTimer&) {
            if (ZMTurboSwitch* s = self.get()) {
                s->SetGlowScale(kGlowSmall);
                s->SetGlowActive(false);
            }
        },
        [self](BRVTimer& t) {
            if (ZMTurboSwitch* s = self.get())
                s->SetGlowScale(BRVMath::Lerp(kGlowLarge, kGlowSmall, BRVEase::QuadIn(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMTurboSwitch::SetHandleAngle(float angle) {
    if (eng::Transform* h = switchHandle.get()) h->setLocalEulerAngles({angle, 0.0f, 0.0f});
}

void ZMTurboSwitch::SetSwitchEnabled(bool enabled) {
    // Asking for the present state does nothing, so it neither replays the swing nor raises a
    // second event.
    if (enabled == isSwitchEnabled) return;
    isSwitchEnabled = enabled;
    isAnimating = true;
    // A swing starts from the opposite state's end angle, not from where the handle is now.
    // Halfway in time, QuadIn gives 0.25, so an on swing stands at 55 + 0.25 x 160 = 95 degrees.
    const float from = enabled ? handleOffAngle : handleOnAngle;
    const float to = enabled ? handleOnAngle : handleOffAngle;
    SetHandleAngle(from);
    eng::Ref<ZMTurboSwitch> self(this);
    BRVTimer::Reuse(
        switchAnimationTimer, enabled ? 1.2f : 0.7f,
        [self, enabled, to](BRVTimer&) {
            ZMTurboSwitch* s = self.get();
            if (!s) return;
            // The handle is set exactly to its end and the animation flag cleared before the turbo
            // event, so listeners find the lever at rest.
            s->SetHandleAngle(to);
            s->isAnimating = false;
            if (!enabled) {
                s->OnSwitchDisabledComplete();
                return;
            }
            // Turbo goes on first, then the sparks play; the off swing has returned above and
            // plays none.
            ZMTurboManager::TriggerTurboModeActivated();
            if (eng::ParticleSystem* p = s->sparkBurstSystem.get()) p->Play();
        },
        [self, from, to](BRVTimer& t) {
            if (ZMTurboSwitch* s = self.get())
                s->SetHandleAngle(BRVMath::Lerp(from, to, BRVEase::QuadIn(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMTurboSwitch::OnSwitchDisabledComplete() { ZMTurboManager::TriggerTurboModeDeactivated(); }
