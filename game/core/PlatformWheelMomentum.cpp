// The spin input: touch states, drag, fling, stop-and-snap, spin counting and the pivot tilt.
#include "game/core/PlatformWheelMomentum.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/Platform.hpp"
#include "game/core/PlatformSpinShared.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

using namespace angle_util;

using platform_spin::TouchActive;

// Subscribes to the game's events for the life of the object. The handlers hold a Ref and test it
// before use, and the subscriptions are kept in members so that OnDestroy can end them.
void PlatformWheelMomentum::Awake() {
    eng::Ref<PlatformWheelMomentum> self(this);
    bouncedListener_ = eng::subscribe(QXGameManager::OnShapeBounced, [self] {
        auto* m = self.get();
        if (m && platform_spin::BounceCountsForChain()) ++m->bounceCount;
    });
    missedListener_ = eng::subscribe(QXGameManager::OnShapeBounceMissed, [self] {
        if (auto* m = self.get()) m->ResetBounceCount();
    });
    // Pausing drops the touch without going through Release, so no fling comes of it. A finger
    // still down after the pause is taken as a new touch by Update.
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        auto* m = self.get();
        if (!m) return;
        eng::log::info(std::string("Platform paused - ") + (m->touchDown ? "True" : "False"));
        m->inputDown = m->touchDown = m->mouseDown = false;
        m->ClearInputPoints();
    });
    // A new game or a restart drops a snap left pending by an earlier touch.
    auto dropSnap = [self] {
        if (auto* m = self.get()) m->shouldSnapToAngle = false;
    };
    startListener_ = eng::subscribe(BRVGameEventManager::GameStart, dropSnap);
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, dropSnap);
}

// Ends the subscriptions made in Awake, so later events no longer call into this object.
void PlatformWheelMomentum::OnDestroy() {
    bouncedListener_.reset();
    missedListener_.reset();
    pausedListener_.reset();
    startListener_.reset();
    restartListener_.reset();
}

// The component is cached once found; while there is none, each call looks again and returns null.
Platform* PlatformWheelMomentum::platform() {
    if (!platform_) platform_ = eng::Ref<Platform>(GetComponent<Platform>());
    return platform_.get();
}

// ----- the frame ----------------------------------------------------------------------------------

void PlatformWheelMomentum::Update() {
    Platform* p = platform();
    if (!p) return;
    // While input is disabled the touch flags stay as they were, so a finger lifted in that time
    // is released on the first enabled frame.
    if (!p->IsInputDisabled()) {
        const bool held = eng::input::touchCount() > 0 && TouchActive(eng::input::getTouch(0));
        if (!touchDown && held)
            TouchDown(eng::input::getTouch(0));
        else if (touchDown && held)
            TouchHeld(eng::input::getTouch(0));
        else if (touchDown && !held)
            Release();
    }
    // AlwaysUpdate lets a running spin and the pivot tilt go on while touches are ignored.
    if (!p->IsInputDisabled() || p->AlwaysUpdate) MotionStep();
}

void PlatformWheelMomentum::TouchDown(const eng::input::Touch& t) {
    ClearInputPoints();
    touchDown = true;
    // With the default 100 and a screen 1920 high, touches above y = 1820 are refused. touchDown
    // goes back to false, so a held finger is tried again each frame and is accepted once it
    // slides out of the strip.
    if (t.position.y > static_cast<float>(eng::input::screenHeight()) - topIgnoreHeight) {
        touchDown = false;
        return;
    }
    // The spin state has to be read, and the snap planned, before spinPower is zeroed below;
    // afterwards IsSpinning would be false.
    inputDownWhileSpinning = IsSpinning();
    if (IsSpinning())
        StartSnap(t.position);
    else
        spinCount = 0;
    tiltAngle = GetPlayerPivotDipRotation();
    inputDown = touchDown = true;
    spinStartPower = spinPower = 0.0f;
    inputDownAngle = platform()->Angle();
    // The sample must be stored before Latest is copied, or the drag would be measured from an
    // older touch.
    AddInputPoint(t.position);
    inputDownPoint.Copy(Latest());
}

// The platform hears of the stop before the snap is planned and of the lock-in after it. BeginSnap
// reads spinPower to pick the target and duration, so TouchDown calls this before clearing it.
void PlatformWheelMomentum::StartSnap(glm::vec2 touchPosition) {
    Platform* p = platform();
    p->OnSpinStop();
    platform_spin::BeginSnap(*this, *p, touchPosition);
    p->OnPlatformLockIn();
}

// While a snap is pending, a finger that stays near its touch-down position lets the snap run;
// moving further drops the snap and starts dragging in the same frame.
void PlatformWheelMomentum::TouchHeld(const eng::input::Touch& t) {
    AddInputPoint(t.position);
    if (shouldSnapToAngle) {
        const glm::vec2 d = t.position - snapToAngleStartPosition;
        // Compares squared lengths to save a square root: the default threshold of 25 pixels means
        // 625 here.
        if (glm::dot(d, d) >= snapToAngleMoveThresholdSqr()) {
            shouldSnapToAngle = false;
            spinCount = 0;
            bounceCount = 0;
            inputDownWhileSpinning = false;
        } else {
            // The drag's base angle follows the snap, so a drag that breaks out of it starts from
            // where the platform is now.
            inputDownAngle = platform()->Angle();
            // After 30 percent of the snap's time the touch-down point follows the finger too, so
            // travel made during the snap doesn't turn into a jump when dragging begins.
            if (SnapToAngleTimeProgress() > 0.3f) {
                ClearInputPoints();
                AddInputDownPoint();
            }
            // Cleared on the first held frame, so only a finger lifted before that takes the early
            // stop in Release; a later lift during the snap ends at its shouldSnapToAngle test.
            inputDownWhileSpinning = false;
            return;
        }
    }
    Drag();
}

// Holding the platform ends the bounce run. The angle is worked out afresh from the touch-down
// point and angle, not added to the last frame's.
void PlatformWheelMomentum::Drag() {
    bounceCount = 0;
    platform()->SetPlatformAngle(platform_spin::DragAngle(inputDownAngle, inputDownPoint.ViewportX(),
                                                          Latest().ViewportX(), DeviceSensitivity(),
                                                          dragPower),
                                 false);
}

void PlatformWheelMomentum::Release() {
    inputUpPoint.Copy(Latest());
    tiltAngle = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    inputDown = touchDown = false;
    // A quick tap on a spinning platform only stops it: no fling is measured, and neither
    // OnSpinStart nor OnInputUp is called.
    if (inputDownWhileSpinning) {
        spinPower = 0.0f;
        shouldSnapToAngle = false;
        inputDownWhileSpinning = false;
        return;
    }
    if (shouldSnapToAngle) return;
    GetFinalGesture();
    const float dt = endPoints[1].time - endPoints[0].time;
    // Two samples with the same time give no speed instead of a division by zero.
    const float v = dt != 0.0f ? GetDistanceBetweenPoints(endPoints[0], endPoints[1]) / dt : 0.0f;
    // The factor 90 turns quarter turns into degrees: with the default settings, 3 screen widths
    // per second gives power 2 and a spin of 180 degrees per second.
    spinStartPower = spinPower = FormatGesturePower(v) * 90.0f;
    ClearInputPoints();
    if (std::fabs(spinPower) > 1.0f) platform()->OnSpinStart();
    platform()->OnInputUp();
}

// ----- motion -------------------------------------------------------------------------------------

void PlatformWheelMomentum::MotionStep() {
    // A spin needs the finger up and a snap needs it down, so the two never write the angle in the
    // same step.
    if (!touchDown && !mouseDown && std::fabs(spinPower) > 1.0f)
        SpinStep();
    else if (IsInputDown() && shouldSnapToAngle)
        SnapStep();
    // Runs in every motion step, so after Release has set the tilt to identity the pivot eases
    // back upright.
    platform_spin::TiltPivot(*platform(), tiltAngle);
}

void PlatformWheelMomentum::SpinStep() {
    // Applied once per step whatever the frame time: 60 steps leave about 16 percent of the power.
    if (DegradeSpinPowerOverTime) spinPower *= 0.97f;
    Platform* p = platform();
    // Only the turn is capped, not spinPower. A fling of 1440 therefore turns at the default cap
    // of 800 for about 20 steps before it visibly slows.
    const float turn = std::clamp(spinPower, -maximumSpinDegreesPerSecond, maximumSpinDegreesPerSecond);
    // Positive power lowers the angle, the same way a drag to the right does, so a fling carries
    // on in the finger's direction.
    p->SetPlatformAngle(p->Angle() - turn * eng::time::deltaTime(), false);
    CountSpin();
}

// Measures the offset from the touch-down angle after each turn, so it must run after
// SetPlatformAngle. The offset is stored even when no pass is counted, as the next step compares
// with it.
void PlatformWheelMomentum::CountSpin() {
    const float d = DeltaAngle(inputDownAngle, platform()->Angle());
    if (platform_spin::PassedDownAngle(previousSpinAngleDelta, d)) {
        ++spinCount;
        QXGameManager::AddSpin();
    }
    previousSpinAngleDelta = d;
}

void PlatformWheelMomentum::SnapStep() {
    // Keeps the fling power at zero during the snap, so nothing is left to spin on when the finger
    // lifts.
    spinPower = 0.0f;
    platform()->SetPlatformAngle(
        platform_spin::SnapAngle(SnapToAngleTimeProgress(), snapToAngleStartAngle, snapToAngle), false);
}

// ----- queries ------------------------------------------------------------------------------------

bool PlatformWheelMomentum::IsSpinning() const { return std::fabs(spinPower) > 1.0f; }
// Compares with the cap only, so this is also true for a platform at rest.
bool PlatformWheelMomentum::IsSlowingDown() const {
    return std::fabs(spinPower) < maximumSpinDegreesPerSecond;
}

float PlatformWheelMomentum::SpinProgress() const {
    // A spin flung at 1000 and now at 250 gives 0.75. The zero tests avoid a division by zero and
    // report 0 for a platform at rest.
    return (spinPower != 0.0f && spinStartPower != 0.0f) ? 1.0f - spinPower / spinStartPower : 0.0f;
}

float PlatformWheelMomentum::SnapToAngleTimeProgress() const {
    return platform_spin::SnapTimeProgress(snapToAngleStartTime, snapToAngleDuration);
}

float PlatformWheelMomentum::SnapToAngleProgress() const {
    // 22.5 degrees from the target gives 0.5; more than 45 degrees away the result is negative.
    return 1.0f - std::fabs(DeltaAngle(PlatformAngle(), snapToAngle)) / 45.0f;
}

float PlatformWheelMomentum::PlatformAngle() const { return transform().localEulerAngles().y; }
void PlatformWheelMomentum::PlatformAngle(float a) {
    transform().localRotation = eng::eulerToQuat({0.0f, a, 0.0f});
}

glm::vec2 PlatformWheelMomentum::InputPosition() const {
    // The touch count is tested as well, because touchDown can still be set after the finger has
    // gone, until Update runs Release.
    if (touchDown && eng::input::touchCount() > 0) return eng::input::getTouch(0).position;
    if (mouseDown) return eng::input::mousePosition();
    return glm::vec2(0.0f);
}
glm::vec2 PlatformWheelMomentum::InputPositionViewport() const {
    return InputPosition() * InverseScreenSizeVector();
}
glm::vec2 PlatformWheelMomentum::InverseScreenSizeVector() const {
    // The lower bound of 1 avoids dividing by zero when the screen reports no size.
    return {1.0f / static_cast<float>(std::max(1, eng::input::screenWidth())),
            1.0f / static_cast<float>(std::max(1, eng::input::screenHeight()))};
}

// Kept after the first call, so a later change of screen size doesn't alter it.
float PlatformWheelMomentum::DeviceSensitivity() {
    if (!deviceSensitivity)
        deviceSensitivity = platform_spin::ScreenSensitivity(
            dragSensitivity, [](const std::string& line) { eng::log::info(line); });
    return *deviceSensitivity;
}

// ----- resets -------------------------------------------------------------------------------------

void PlatformWheelMomentum::Reset() {
    spinPower = 0.0f;
    spinCount = 0;
    previousSpinAngleDelta = 0.0f;
    touchDown = mouseDown = false;
    // Decay is switched back on here, which ResetMomentum doesn't do.
    DegradeSpinPowerOverTime = true;
}

void PlatformWheelMomentum::ResetMomentum() {
    inputDown = touchDown = mouseDown = false;
    spinPower = 0.0f;
}

void PlatformWheelMomentum::ResetPlatformInputDownAngle() {
    if (Platform* p = platform()) inputDownAngle = p->Angle();
}

// Drops the touch but leaves spinPower alone, so a running spin goes on. A finger still down is
// taken as a new touch on the next enabled frame.
void PlatformWheelMomentum::CancelInput() {
    inputDown = touchDown = mouseDown = false;
    ClearInputPoints();
}

// ----- gesture maths ------------------------------------------------------------------------------

float PlatformWheelMomentum::GetDistanceBetweenPoints(const ZMInputPoint& p1, const ZMInputPoint& p2) const {
    const int w = eng::input::screenWidth();
    // Positive when p2 lies to the right of p1; a screen without width gives 0.
    return w > 0 ? (p2.position.x - p1.position.x) / static_cast<float>(w) : 0.0f;
}

glm::quat PlatformWheelMomentum::GetPlayerPivotDipRotation() {
    Platform* p = platform();
    return GetPlayerPivotDipRotation(p ? p->Angle() : 0.0f, 1.0f);
}

glm::quat PlatformWheelMomentum::GetPlayerPivotDipRotation(float platformRotation, float factor) const {
    return platform_spin::PivotDip(platformRotation, factor);
}

float PlatformWheelMomentum::FormatGesturePower(float gesturePower) const {
    const float s = Sign(gesturePower);
    const float m = std::fabs(gesturePower) - momentumMinPower;
    // With the default minimum of 1, which is also subtracted above, a release slower than 2
    // screen widths per second gives no spin.
    if (m < momentumMinPower || m * m < momentumMinFormattedPower) return 0.0f;
    // Up to the cap the power grows linearly and above it with the square: with the defaults, m =
    // 2 stays 2, while m = 4 becomes 16.
    if (m <= quarterTurnPowerCap) return s * m;
    return s * std::min(m * m, 800.0f);
}

void PlatformWheelMomentum::GetFinalGesture() {
    endPoints[1] = inputUpPoint;
    // With so few samples there is no stretch to search, so the whole way from touch-down to
    // release is used.
    if (activePointCount < 3) {
        endPoints[0] = inputDownPoint;
        return;
    }
    const float dir = Sign(inputUpPoint.position.x - inputDownPoint.position.x);
    // The touch-down point stays the start unless the walk below finds a qualifying step.
    const ZMInputPoint* start = &inputDownPoint;
    const ZMInputPoint* newer = &inputUpPoint;
    bool found = false;
    for (int n = activePointCount - 2; n >= 0; --n) {
        const ZMInputPoint& p = inputPointArray[static_cast<std::size_t>(n % inputPointCount)];
        // The step runs back in time, from the newer sample to the older one, so one with the sign
        // of dir is a step where the finger moved against the drag as a whole.
        const float step = p.ViewportX() - newer->ViewportX();
        const float s = Sign(step);
        if (found) {
            if (s != dir) {
                start = &p;
                break;
            }
        } else if (s == dir && std::fabs(step) >= pointDirectionChangeDeadzone) {
            found = true;
            start = &p;
        }
        newer = &p;
    }
    endPoints[0] = *start;
}

void PlatformWheelMomentum::AddInputPoint() {
    if (eng::input::touchCount() > 0) AddInputPoint(eng::input::getTouch(0).position);
}

// activePointCount counts samples since the last clear, not filled slots: the 21st goes back into
// slot 0. Clearing resets only that count, so Latest still returns the last sample afterwards.
void PlatformWheelMomentum::AddInputPoint(glm::vec2 screenPosition) {
    const int slot = activePointCount % inputPointCount;
    inputPointArray[static_cast<std::size_t>(slot)].Set(screenPosition);
    inputLatestPoint = slot;
    ++activePointCount;
}

// Makes the finger's present position the new origin of the drag; without a touch, the last stored
// position serves.
void PlatformWheelMomentum::AddInputDownPoint() {
    AddInputPoint(eng::input::touchCount() > 0 ? eng::input::getTouch(0).position : Latest().position);
    inputDownPoint.Copy(Latest());
}

// Before the first sample a default point is returned. The reference is to a ring slot that later
// samples overwrite, so callers copy what they need to keep.
const ZMInputPoint& PlatformWheelMomentum::Latest() const {
    static const ZMInputPoint none;
    if (inputLatestPoint < 0) return none;
    return inputPointArray[static_cast<std::size_t>(inputLatestPoint)];
}
