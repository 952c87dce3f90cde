// The spin-throw input: touch edges, the spin with its decay and cap, the snap, spin builds, the throw.
#include "game/core/PlatformWheelMomentumSpinThrow.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/BRVPerformance.hpp"
#include "game/core/AngleUtil.hpp"
#include "game/core/IDeviceLog.hpp"
#include "game/core/Platform.hpp"
#include "game/core/PlatformSpinShared.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

using namespace angle_util;

namespace {
// Gives exactly -1, 0 or 1, and 0 for NaN too, since both comparisons fail. Callers rely on the 0
// to tell a resting finger from a moving one.
int signOf(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }
const char* trueFalse(bool b) { return b ? "True" : "False"; }
} // namespace

void PlatformWheelMomentumSpinThrow::UnsetReferences(std::vector<std::string>& out) const {
    RequireInterface<IDeviceLog>(out, deviceLog.get(), "PlatformWheelMomentumSpinThrow::deviceLog",
                                 "IDeviceLog");
}

// Besides subscribing to the bounce events, this clears the touch, spin and sample state, so the
// first Update starts from a platform at rest.
void PlatformWheelMomentumSpinThrow::Awake() {
    eng::Ref<PlatformWheelMomentumSpinThrow> self(this);
    bouncedListener_ = eng::subscribe(QXGameManager::OnShapeBounced, [self] {
        auto* m = self.get();
        if (m && platform_spin::BounceCountsForChain()) ++m->bounceCount;
    });
    missedListener_ = eng::subscribe(QXGameManager::OnShapeBounceMissed, [self] {
        if (auto* m = self.get()) m->bounceCount = 0;
    });
    activePointCount = 0;
    inputDown = touchDown = mouseDown = false;
    spinPower = 0.0f;
    spinCount = 0;
    previousSpinAngleDelta = 0.0f;
}

// Ends the bounce subscriptions, so later events no longer change this object's count.
void PlatformWheelMomentumSpinThrow::OnDestroy() {
    bouncedListener_.reset();
    missedListener_.reset();
}

// Looks the component up until it is found, then keeps it; without one the result is null, and
// Update returns early.
Platform* PlatformWheelMomentumSpinThrow::platform() {
    if (!platform_) platform_ = eng::Ref<Platform>(GetComponent<Platform>());
    return platform_.get();
}

void PlatformWheelMomentumSpinThrow::Log(const std::string& line) {
    eng::log::info(line);
    // The cast gives null both for an unset reference and for an object without the interface, so
    // the device log is optional.
    if (auto* writer = dynamic_cast<IDeviceLog*>(deviceLog.get())) writer->AddDeviceLog(line);
}

// ----- the frame ----------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::Update() {
    Platform* p = platform();
    // Disabled input halts the whole frame, a running spin included; AlwaysUpdate isn't consulted
    // here.
    if (!p || p->IsInputDisabled()) return;
    const bool held = eng::input::touchCount() > 0 && platform_spin::TouchActive(eng::input::getTouch(0));
    if (!touchDown && held)
        Press(eng::input::getTouch(0).position);
    else if (touchDown && held)
        Move(eng::input::getTouch(0).position);
    else if (touchDown && !held)
        Release();
    // Comes after the touch handling, so a throw released in this frame already turns the platform
    // in it.
    TurnStep();
}

void PlatformWheelMomentumSpinThrow::TurnStep() {
    // A spin that is no longer a number stops here rather than reaching the platform's transform.
    if (!std::isfinite(spinPower)) {
        // Logged before the reset, so the line shows the bad value.
        Log(fmt::format("Spin is not a number ({}), stopping", spinPower));
        spinPower = 0.0f;
    }
    // A spin normally needs the finger up, but while momentum is being built it keeps turning
    // under the finger. isDragging shuts it out while the finger sets the angle itself.
    if ((!inputDown || isBuildingMomentumWithSpin) && IsSpinning() && !isDragging)
        SpinStep();
    else if (inputDown && shouldSnapToAngle)
        SnapStep();
    platform_spin::TiltPivot(*platform(), tiltAngle);
}

void PlatformWheelMomentumSpinThrow::SpinStep() {
    spinPower *= BRVPerformance::Scale(0.3f);
    Platform* p = platform();
    // The cap changes with time after a build starts, so it is worked out again for each step.
    const float cap = MaximumSpinDegreesPerSecond();
    // A pending snap holds the angle still here while the power goes on decaying. Only the turn is
    // capped; spinPower keeps its excess.
    const float turn = std::clamp(shouldSnapToAngle ? 0.0f : spinPower, -cap, cap);
    const float angle = p->Angle() - turn * eng::time::deltaTime();
    // Tested before the angle is written, because a bad frame time or platform angle could spoil
    // the result even with a finite spinPower.
    if (!std::isfinite(angle)) {
        Log(fmt::format("Spin is not a number ({}), stopping", spinPower));
        spinPower = 0.0f;
        return;
    }
    p->SetPlatformAngle(angle, false);
    CountSpin();
}

// Offsets are taken from inputDownAngleSpin, which only a press on an idle platform sets. Catching
// a spin and throwing it on therefore keeps the same mark and the running count.
void PlatformWheelMomentumSpinThrow::CountSpin() {
    const float d = DeltaAngle(inputDownAngleSpin, platform()->Angle());
    if (platform_spin::PassedDownAngle(previousSpinAngleDelta, d)) ++spinCount;
    previousSpinAngleDelta = d;
}

// spinPower is left alone during the snap. It doesn't decay while the finger rests, and
// BuildOrCancel needs it to decide whether the spin can be carried on.
void PlatformWheelMomentumSpinThrow::SnapStep() {
    platform()->SetPlatformAngle(
        platform_spin::SnapAngle(SnapToAngleTimeProgress(), snapToAngleStartAngle, snapToAngle), false);
}

// ----- press --------------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::Press(glm::vec2 position) {
    Platform* p = platform();
    activePointCount = 0;
    // spinPower is not cleared on a press, unlike in the live input: the caught spin may still be
    // built upon. This flag tells Release that the press caught a spin.
    inputDownWhileSpinning = IsSpinning();
    throwSpinCancelEnabled = false;
    eng::log::info(std::string("Down___SpinPowerOverMinimum = ") + trueFalse(SpinPowerOverMinimum()));
    if (IsSpinning()) {
        Log("Down - SpinLock");
        remainingSpinPower = spinPower;
        isDragging = false;
        p->OnSpinStop();
        StartSnap(position);
        // Starts the window in which MomentumBuildDegrade falls from 1 to 0, so the longer the
        // finger waits before moving, the less spin is left to build on.
        momentumBuildStartTime = eng::time::realtimeSinceStartup();
        p->OnPlatformLockIn();
    } else {
        Log("Down - Idle");
        // Only a press on an idle platform starts a new count; a caught spin keeps its count
        // unless the lock is cancelled.
        spinCount = 0;
        inputDownAngleSpin = p->Angle();
    }
    tiltAngle = DipRotation(p->Angle());
    inputDown = touchDown = true;
    // These pixel positions and the press time below give ThrowPower the speed of the whole drag,
    // its fallback when the final gesture is weak.
    inputDownX = inputLastX = position.x;
    inputDownTime = eng::time::time();
    inputDownAngle = p->Angle();
    spinStartPower = 0.0f;
    // The sample must be added first, as the drag's origin is copied from the latest one.
    AddInputPoint(position);
    inputDownPoint.Copy(inputLatestPoint);
}

void PlatformWheelMomentumSpinThrow::StartSnap(glm::vec2 position) {
    Platform* p = platform();
    platform_spin::BeginSnap(*this, *p, position);
}

// ----- move ---------------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::Move(glm::vec2 position) {
    AddInputPoint(position);
    const float dx = position.x - inputLastX;
    // Steps under 10 pixels count as no movement, and the last clear direction is kept, so a
    // trembling or resting finger isn't taken for a reversal.
    currentMoveDirection = std::fabs(dx) < 10.0f ? 0 : signOf(dx);
    if (currentMoveDirection != 0) previousMoveDirection = currentMoveDirection;
    inputLastX = position.x;

    const float dt = eng::time::deltaTime();
    // The time left for a throw runs at its own rate, throwSpinReverseDirectionMultiplier, while
    // the finger's last clear direction differs from the throw's.
    throwSpinStartTimer -=
        throwSpinDirection != previousMoveDirection ? dt * throwSpinReverseDirectionMultiplier : dt;
    if (throwSpinCancelEnabled && throwSpinStartTimer < 0.0f && isBuildingMomentumWithSpin) {
        throwSpinCancelEnabled = false;
        // Infinity stays infinite whatever is subtracted, so the timer can't run out again until
        // BuildOrCancel sets it for a new build.
        throwSpinStartTimer = std::numeric_limits<float>::infinity();
        // Clears the building flag and the snap, so the rest of this call goes straight on to the
        // drag.
        CancelBuildIntoDrag();
    }
    if (shouldSnapToAngle) {
        const glm::vec2 d = position - snapToAngleStartPosition;
        if (glm::dot(d, d) < snapToAngleMoveThreshold * snapToAngleMoveThreshold) {
            // Keeps the drag's base angle level with the snap, so a later drag starts from the
            // platform's present angle.
            inputDownAngle = platform()->Angle();
            return;
        }
        // Reached once the finger leaves the threshold circle. It always clears shouldSnapToAngle,
        // so the choice between building and dragging is made once per press.
        BuildOrCancel(position);
    }
    if (isBuildingMomentumWithSpin) return; // the spin keeps running in the frame's turn step
    // Holding and turning the platform by hand ends the run of bounces.
    bounceCount = 0;
    platform()->SetPlatformAngle(platform_spin::DragAngle(inputDownAngle, inputDownPoint.ViewportX(),
                                                          inputLatestPoint.ViewportX(), DeviceSensitivity(),
                                                          dragPower),
                                 false);
    // Set after the first drag step and cleared by Release, so TurnStep can't add a spin to the
    // angle set by the finger.
    isDragging = true;
}

void PlatformWheelMomentumSpinThrow::BuildOrCancel(glm::vec2 position) {
    const float moved = position.x - snapToAngleStartPosition.x;
    // A build needs the finger to move the way of the last throw, a spin still running and time
    // left in the build window. Otherwise the lock is cancelled and Move goes on to an ordinary
    // drag.
    if (signOf(moved) == lastSpinDirection && IsSpinning() && MomentumBuildDegrade() > 0.0f) {
        if (SpinPowerOverMinimum()) {
            Log("Move - Lock Throw");
            // Stored before the reduction below, because Release adds the full power to the new
            // throw. Caught at 1200 and moved halfway through the window, the platform turns on
            // with 600 while 1200 is remembered.
            remainingSpinPower = spinPower;
            spinPower *= MomentumBuildDegrade();
            // Restarts the easing of the speed cap, which begins at the higher-priority throw
            // limit and ends at the ordinary one.
            throwSpinSpeedTimer = eng::time::time();
            throwSpinDirection = static_cast<int>(Sign(spinPower));
            throwSpinCancelEnabled = true;
            throwSpinStartTimer = throwSpinSpeedDuration;
            isBuildingMomentumWithSpin = true;
        } else {
            Log(fmt::format("CANCEL SPIN BUILD, POWER TOO LOW! {}.... RESET TO DRAG!?", spinPower));
            CancelLock();
        }
    } else {
        Log("Move - Cancel lock, no momentum | build | MomentumBuildDegrade");
        CancelLock();
    }
    shouldSnapToAngle = false;
    bounceCount = 0;
}

// Gives up the caught spin. With inputDownWhileSpinning cleared, Release measures a fresh throw
// instead of just stopping; spinPower itself is left to the caller.
void PlatformWheelMomentumSpinThrow::CancelLock() {
    remainingSpinPower = 0.0f;
    inputDownWhileSpinning = false;
    isBuildingMomentumWithSpin = false;
    Log("Move - Lock Cancel");
    spinCount = 0;
    Log("SPINCOUNT = 0, CANCEL LOCK");
}

// Moves the drag's origin to the present finger position and angle. Without this the finger's
// whole way during the build would turn the platform at once.
void PlatformWheelMomentumSpinThrow::CancelBuildIntoDrag() {
    spinPower = 0.0f;
    inputDownPoint.Copy(inputLatestPoint);
    inputDownAngle = platform()->Angle();
    shouldSnapToAngle = false;
    CancelLock();
}

// ----- release ------------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::Release() {
    isDragging = false;
    inputUpPoint.Copy(inputLatestPoint);
    tiltAngle = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    inputDown = touchDown = mouseDown = false;
    // A spin that was caught and let go without a build or a cancelled lock simply stops, and no
    // throw is measured.
    if (inputDownWhileSpinning && !isBuildingMomentumWithSpin) {
        spinPower = 0.0f;
        shouldSnapToAngle = false;
        Log("Up - DownSpin+Up (NoThrow)");
        return;
    }
    // Needs inputUpPoint, copied above, and must come before ThrowPower, which reads the end
    // points.
    ChooseEndPoints();
    spinPower = spinStartPower = ThrowPower() * 90.0f;
    // Only a throw above 10 degrees per second in the caught spin's direction gains from it: a
    // throw of 180 on a remaining 900 makes 1080, provided 900 reaches minSpinBuildPower.
    if (isBuildingMomentumWithSpin && std::fabs(spinPower) > 10.0f &&
        Sign(remainingSpinPower) == Sign(spinPower)) {
        if (std::fabs(remainingSpinPower) >= minSpinBuildPower)
            spinPower += remainingSpinPower;
        else
            Log("SPIN POWER REMAINING FELL THROUGH THE MIN REMAINING CHECK!");
    }
    activePointCount = 0;
    // Remembered for the next press, where BuildOrCancel compares the finger's direction with it.
    // A drag with no net movement counts as rightward.
    lastSpinDirection = inputUpPoint.position.x - inputDownPoint.position.x >= 0.0f ? 1 : -1;
    // Cleared last, because both ThrowPower and the sum above still read it.
    isBuildingMomentumWithSpin = false;
}

// The gesture's power, or the whole drag's when the gesture was weak and the drag was not. A speed
// over no time at all (two samples with the same time) is no throw, not an infinite one.
float PlatformWheelMomentumSpinThrow::ThrowPower() {
    const float w = static_cast<float>(std::max(1, eng::input::screenWidth()));
    const float gestureTime = endPoints[1].time - endPoints[0].time;
    float gesture =
        gestureTime != 0.0f ? (endPoints[1].position.x - endPoints[0].position.x) / w / gestureTime : 0.0f;
    // Uses the same clock as inputDownTime; mixing it with real time would give a wrong speed.
    const float dragTime = eng::time::time() - inputDownTime;
    float whole = dragTime != 0.0f ? (inputLastX - inputDownX) / w / dragTime : 0.0f;
    if (!std::isfinite(gesture)) gesture = 0.0f;
    if (!std::isfinite(whole)) whole = 0.0f;
    bool gestureWeak = false, wholeWeak = false;
    const float gesturePower = FormatGesturePower(gesture, gestureWeak);
    const float wholePower = FormatGesturePower(whole, wholeWeak);
    float power = gesturePower;
    // With momentumMinPower at 1, a final gesture of 1.5 widths per second is weak; if the whole
    // drag averaged 3, the drag's power is used instead.
    if (gestureWeak && !wholeWeak) {
        Log("Input Throw override");
        power = wholePower;
    }
    if (gestureWeak && isBuildingMomentumWithSpin) Log("Weak throw during momentum build - SWAP TO DRAG!");
    if (!std::isfinite(power)) {
        Log("simplePower is NaN!!!");
        power = 0.0f;
    }
    return power;
}

// A weak gesture is only flagged, not zeroed: the power is still returned, and ThrowPower uses it
// when the whole drag is weak as well.
float PlatformWheelMomentumSpinThrow::FormatGesturePower(float gesture, bool& weak) {
    const float a = std::max(0.0f, std::fabs(gesture) - momentumMinPower);
    weak = a < momentumMinPower || (a * a < momentumMinFormattedPower && gesture != 0.0f);
    if (weak) Log(fmt::format("Throw was too weak - Input: {}", gesture));
    const float s = static_cast<float>(signOf(gesture));
    if (LowPowerSpinsEnabled && a <= quarterTurnPowerCap) {
        Log("Slow spin");
        return s * a;
    }
    // Above the low-power range the power is the square, so a = 3 gives 9 quarter turns per
    // second, and 800 is the limit.
    return s * std::min(a * a, 800.0f);
}

void PlatformWheelMomentumSpinThrow::ChooseEndPoints() {
    // One or two samples hold no change of direction to look for, so the press and release points
    // serve as they are.
    if (activePointCount <= 2) {
        endPoints = {inputDownPoint, inputUpPoint};
        return;
    }
    // Only the samples still in the ring can be walked.
    const int oldest = std::max(0, activePointCount - inputPointCount);
    int direction = signOf(Sample(activePointCount - 1).position.x - Sample(activePointCount - 2).position.x);
    const ZMInputPoint* lowest = nullptr;
    const ZMInputPoint* highest = nullptr;
    // Walks back from the second newest sample to the last change of direction, noting the
    // leftmost and rightmost points, so only the final sweep of the finger sets the speed.
    for (int n = activePointCount - 2; n >= oldest; --n) {
        const ZMInputPoint& p = Sample(n);
        if (!lowest || p.position.x < lowest->position.x) lowest = &p;
        if (!highest || p.position.x > highest->position.x) highest = &p;
        const int step = signOf(Sample(n + 1).position.x - p.position.x);
        // A pause between two samples neither ends the sweep nor changes its direction.
        if (step == 0) continue;
        if (BRVMath::DirectionChanged(direction, step)) break;
        direction = step;
    }
    // Ordered by position, not time. On a leftward sweep from x = 800 at 0.0 s to 300 at 0.1 s,
    // the distance is +500 and the time -0.1, so ThrowPower still gets a negative speed.
    endPoints = {*lowest, *highest};
}

// ----- queries ------------------------------------------------------------------------------------

bool PlatformWheelMomentumSpinThrow::IsSpinning() const { return std::fabs(spinPower) > 5.0f; }
bool PlatformWheelMomentumSpinThrow::SpinPowerOverMinimum() const {
    return std::fabs(spinPower) > minSpinBuildPower;
}

float PlatformWheelMomentumSpinThrow::MaximumSpinDegreesPerSecond() const {
    // Halfway through throwSpinSpeedDuration the cap is the mean of the two limits; without a
    // duration the ordinary limit applies at once.
    const float t = throwSpinSpeedDuration > 0.0f
                        ? Clamp01((eng::time::time() - throwSpinSpeedTimer) / throwSpinSpeedDuration)
                        : 1.0f;
    return BRVMath::Lerp(maximumThrowSpinDegressPerSecond, maximumSpinDegreesPerSecond, t);
}

float PlatformWheelMomentumSpinThrow::MomentumBuildDegrade() const {
    // A duration of zero or less gives 0, which BuildOrCancel takes as no build at all, and it
    // keeps the division below valid.
    if (momentumBuildDegradeDuration <= 0.0f) return 0.0f;
    return 1.0f - Clamp01((eng::time::realtimeSinceStartup() - momentumBuildStartTime) /
                          momentumBuildDegradeDuration);
}

float PlatformWheelMomentumSpinThrow::SnapToAngleTimeProgress() const {
    return platform_spin::SnapTimeProgress(snapToAngleStartTime, snapToAngleDuration);
}

// Worked out on first use and then kept. The messages go through Log, so they reach the device log
// too.
float PlatformWheelMomentumSpinThrow::DeviceSensitivity() {
    if (!deviceSensitivity)
        deviceSensitivity =
            platform_spin::ScreenSensitivity(dragSensitivity, [this](const std::string& line) { Log(line); });
    return *deviceSensitivity;
}

glm::vec2 PlatformWheelMomentumSpinThrow::InputPosition() const {
    if (touchDown && eng::input::touchCount() > 0) return eng::input::getTouch(0).position;
    return glm::vec2(0.0f);
}

// ----- resets -------------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::Reset() {
    inputDown = touchDown = mouseDown = false;
    spinPower = 0.0f;
    spinCount = 0;
    previousSpinAngleDelta = 0.0f;
}

// Stops the spin and forgets the touch, so a finger still down becomes a new press on an idle
// platform. The spin count stays until that press.
void PlatformWheelMomentumSpinThrow::ResetMomentum() {
    spinPower = 0.0f;
    inputDown = touchDown = mouseDown = false;
}

void PlatformWheelMomentumSpinThrow::ResetSpinCounter() {
    Log("SET SPIN COUNTER = 0, ResetSpinCounter");
    spinCount = 0;
}

// Moves only the drag's base angle; the mark for counting spins, inputDownAngleSpin, stays.
void PlatformWheelMomentumSpinThrow::ResetPlatformInputDownAngle() {
    if (Platform* p = platform()) inputDownAngle = p->Angle();
}

// Clears both trick counts but leaves the spin running, so later passes count again from 0.
void PlatformWheelMomentumSpinThrow::ResetTricks() {
    bounceCount = 0;
    spinCount = 0;
    Log("SPINCOUNT = 0, ResetTricks");
}

// ----- samples ------------------------------------------------------------------------------------

void PlatformWheelMomentumSpinThrow::AddInputPoint(glm::vec2 position) {
    // The ring slot comes from the running count, so once the ring is full the oldest sample is
    // overwritten.
    ZMInputPoint& slot = inputPointArray[static_cast<std::size_t>(activePointCount % inputPointCount)];
    slot.Set(position);
    // A copy, not a reference, so the latest point stays valid when its slot is reused or the
    // count is cleared.
    inputLatestPoint.Copy(slot);
    ++activePointCount;
}

const ZMInputPoint& PlatformWheelMomentumSpinThrow::Sample(int n) const {
    // The second modulo keeps the index in range for a negative n: in a ring of 20, -1 gives slot
    // 19. Only the newest inputPointCount samples can be read back; older numbers reach slots
    // since overwritten.
    return inputPointArray[static_cast<std::size_t>(((n % inputPointCount) + inputPointCount) %
                                                    inputPointCount)];
}

glm::quat PlatformWheelMomentumSpinThrow::DipRotation(float platformRotation) const {
    return platform_spin::PivotDip(platformRotation, 1.0f);
}
