// The drag-to-rotate control: input flags, the drag, the release momentum and its ring of samples.
#include "game/core/ZMPlatformController.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/AngleUtil.hpp"

namespace {
constexpr float kAngleStep = 4.5f;

// Ended and cancelled touches do not count as held, so their position adds no drag sample.
bool isHeld(const eng::input::Touch& t) {
    return t.phase == eng::input::TouchPhase::Began || t.phase == eng::input::TouchPhase::Moved ||
           t.phase == eng::input::TouchPhase::Stationary;
}
} // namespace

void ZMPlatformController::Awake() {
    platform = eng::Ref<ZMPlatform>(GetComponent<ZMPlatform>());
    if (!platform) eng::log::error("Missing component, ZMPlatform");
    // A negative size becomes an empty ring. AddSample then stores nothing and IsReleaseCancelled
    // returns true, so no release spins.
    sample.assign(static_cast<std::size_t>(std::max(0, sampleSize)), 0.0f);
    samplePointer = sampleCounter = 0;
}

void ZMPlatformController::Start() {
    if (static_cast<int>(sample.size()) != std::max(0, sampleSize)) {
        sample.assign(static_cast<std::size_t>(std::max(0, sampleSize)), 0.0f);
        samplePointer = sampleCounter = 0;
    }
}

float ZMPlatformController::Angle() const {
    const ZMPlatform* p = platform.get();
    return p ? p->Angle() : 0.0f;
}

void ZMPlatformController::Angle(float value) {
    if (ZMPlatform* p = platform.get()) p->Angle(value);
}

// Only the angle written to the platform is rounded; platformAngle keeps the exact value, so slow
// drags still add up. An angle of 10 is shown as 9.
void ZMPlatformController::WriteAngle(float angle) { Angle(BRVMath::RoundTo(angle, kAngleStep)); }

float ZMPlatformController::ScreenFraction(float pixelX) const {
    const int w = eng::input::screenWidth();
    return w > 0 ? pixelX / static_cast<float>(w) : 0.0f;
}

// ----- the frame ----------------------------------------------------------------------------------

void ZMPlatformController::Update() {
    // The order matters: a press is recorded before the drag reads it, and the drag runs before
    // the release so that its last sample counts. A release can then start turning the platform in
    // the same frame.
    if (!InputDown()) ReadInputDown();
    float x = 0.0f;
    if (InputDown() && CurrentInputX(x)) {
        inputActiveX = x;
        DragStep();
    }
    if (mouseDown && eng::input::getMouseButtonUp(0)) SetMouseDown(false);
    if (touchDown && eng::input::touchCount() == 0) SetTouchDown(false);
    if (!InputDown() && momentumCounter != 0.0f) MomentumStep();
    // Applied per frame and after MomentumStep, so the first step uses the full release momentum.
    // With angularDrag 0.5, a momentum of 80 is followed by 40, then 20.
    momentumCounter *= InputDown() ? momentumDegrade : angularDrag;
    if (eng::input::getKeyDown(eng::input::Key::Space)) DebugSpin();
}

// The mouse is checked first and each branch returns, so one call registers at most one press.
void ZMPlatformController::ReadInputDown() {
    if (eng::input::getMouseButtonDown(0)) {
        inputDownX = ScreenFraction(eng::input::mousePosition().x);
        SetMouseDown(true);
        return;
    }
    for (const eng::input::Touch& t : eng::input::touches())
        if (t.phase == eng::input::TouchPhase::Began) {
            inputDownX = inputPreviousX = ScreenFraction(t.position.x);
            SetTouchDown(true);
            return;
        }
}

bool ZMPlatformController::CurrentInputX(float& x) const {
    if (mouseDown && eng::input::getMouseButton(0)) {
        x = ScreenFraction(eng::input::mousePosition().x);
        return true;
    }
    if (touchDown && eng::input::touchCount() > 0) {
        const eng::input::Touch t = eng::input::getTouch(0);
        if (!isHeld(t)) return false;
        x = ScreenFraction(t.position.x);
        return true;
    }
    return false;
}

void ZMPlatformController::DragStep() {
    previousAngle = platformAngle;
    // Measured from the press point rather than from the last frame, so rounding does not build
    // up. At a speed of 180, moving from 0.5 to 0.6 of the screen width turns the platform by -18
    // degrees.
    platformAngle = inputDownAngle - (inputActiveX - inputDownX) * rotationDragSpeed;
    WriteAngle(platformAngle);
    const float delta = angle_util::DeltaAngle(previousAngle, platformAngle);
    momentumCounter += delta * angleToSampleRatio;
    // Samples are stored with the opposite sign to the turn; OnInputDownChanged negates their
    // total again, so the spin continues in the drag's direction.
    AddSample(0.0f - delta * angleToSampleRatio);
    inputPreviousX = inputActiveX;
}

void ZMPlatformController::MomentumStep() {
    // Cuts off the tail of the decay: at zero, Update stops calling this step.
    if (std::fabs(momentumCounter) < 0.5f) momentumCounter = 0.0f;
    platformAngle += momentumCounter * momentumPower * eng::time::deltaTime();
    WriteAngle(platformAngle);
}

void ZMPlatformController::DebugSpin() {
    // Set after the decay in Update, so the next frame without input starts from the full value.
    momentumCounter = rotationDragSpeed;
    if (auto* body = GetComponent<eng::Rigidbody>()) body->AddTorque({0.0f, rotationDragSpeed, 0.0f});
}

// ----- input down and up --------------------------------------------------------------------------

void ZMPlatformController::SetMouseDown(bool down) {
    if (mouseDown == down) return;
    mouseDown = down;
    OnInputDownChanged(down);
}

void ZMPlatformController::SetTouchDown(bool down) {
    if (touchDown == down) return;
    touchDown = down;
    OnInputDownChanged(down);
}

void ZMPlatformController::OnInputDownChanged(bool down) {
    if (down) {
        // A new press stops any spin and takes the current unrounded angle as the base of the
        // drag.
        inputDownAngle = previousAngle = platformAngle;
        momentumCounter = 0.0f;
        return;
    }
    // Five drag steps of -4 degrees leave samples of 0.04 each at a ratio of 0.01. Their total of
    // 0.2 times 180 is 36, above the deadzone of 30, so the momentum becomes -36. At a power of 10
    // and 60 frames per second, the first step turns the platform by -6 degrees.
    const float m = SampleTotal() * rotationDragSpeed;
    const bool cancelled = IsReleaseCancelled();
    momentumCounter = (std::fabs(m) < spinPowerDeadzone || cancelled) ? 0.0f : -m;
    BRVDebug::Log("Spin", momentumCounter, SampleText());
    // Must come after the total, the cancel test and the log text, which all read the ring; zeroed
    // samples would count as a cancelled release.
    ClearSamples();
}

// ----- the ring -----------------------------------------------------------------------------------

void ZMPlatformController::AddSample(float value) {
    if (sample.empty()) return;
    const int n = static_cast<int>(sample.size());
    // samplePointer is the slot to write next, so in a full ring it holds the oldest sample. It is
    // a public field, so it is wrapped into range before use.
    samplePointer = angle_util::Mod(samplePointer, n);
    sample[static_cast<std::size_t>(samplePointer)] = value;
    samplePointer = (samplePointer + 1) % n;
    ++sampleCounter;
}

void ZMPlatformController::ClearSamples() {
    std::fill(sample.begin(), sample.end(), 0.0f);
    samplePointer = sampleCounter = 0;
}

float ZMPlatformController::SampleTotal() const {
    float total = 0.0f;
    for (float s : sample)
        total += s;
    return total;
}

float ZMPlatformController::SampleAverage() const {
    // Divides by the configured size, not by the number of samples taken, so unfilled slots count
    // as zeros.
    return sampleSize > 0 ? SampleTotal() / static_cast<float>(sampleSize) : 0.0f;
}

bool ZMPlatformController::IsReleaseCancelled() const {
    if (sample.empty()) return true;
    const int n = static_cast<int>(sample.size());
    int count = nullEndSampleCount;
    if (count > n) {
        eng::log::error("nullEndSampleCount is larger than the sample size");
        count = n;
    }
    // Walks back from the newest sample. With 5 slots and samplePointer 0, it reads slots 4 and 3.
    // One value above the limit allows the spin; a count of 0 reads nothing and cancels the
    // release.
    for (int k = 1; k <= count; ++k) {
        const int index = angle_util::Mod(samplePointer - k, n);
        const float value = sample[static_cast<std::size_t>(index)];
        BRVDebug::Log(index, value, nullSampleMeasure);
        if (std::fabs(value) > nullSampleMeasure) return false;
    }
    return true;
}

std::string ZMPlatformController::SampleText() const {
    if (sample.empty()) return "[NULL]";
    const int n = static_cast<int>(sample.size());
    std::string out = fmt::format("[{}]", n);
    for (int k = 0; k < n; ++k) {
        if (k > 0) out += ", ";
        // Starting at samplePointer lists the oldest slot first; in a ring that is not yet full,
        // the unused zeros come before the real samples.
        out += fmt::format("{}", sample[static_cast<std::size_t>(angle_util::Mod(samplePointer + k, n))]);
    }
    return out;
}
