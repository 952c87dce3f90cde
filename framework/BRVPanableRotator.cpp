/*
 * Turns an object's yaw by dragging, glides on after release and spins by itself when idle. Update
 * runs four steps each frame: a press records its start, a drag sets the angle from that start and
 * gathers momentum, a release restarts the idle clock, and the last step applies spin and glide.
 * The mouseDown and touchDown flags carry a press from frame to frame, and the angle itself lives
 * in the transform's local rotation.
 */
#include "framework/BRVPanableRotator.hpp"

#include <algorithm>
#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVModal.hpp"

namespace {
// x as a fraction of the screen width (the middle while the screen has no width).
float ScreenFraction(float x) {
    const int w = eng::input::screenWidth();
    return w > 0 ? x / static_cast<float>(w) : 0.5f;
}

// The shortest signed turn from `from` to `to`, -180..180.
float ShortestTurn(float from, float to) {
    // fmod leaves a value between -360 and 360, and one correction brings it into range: from 350
    // to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

bool FirstTouchReadable() {
    if (eng::input::touchCount() == 0) return false;
    const auto phase = eng::input::getTouch(0).phase;
    return phase == eng::input::TouchPhase::Began || phase == eng::input::TouchPhase::Moved ||
           phase == eng::input::TouchPhase::Stationary;
}
} // namespace

float BRVPanableRotator::Angle() const {
    const glm::vec3 forward = transform().localRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Yaw is read from where the rotated forward axis points, so the x component comes first:
    // forward along +x is 90 degrees.
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    if (yaw < 0.0f) yaw += 360.0f;
    // Adding 360 to a tiny negative yaw can round to exactly 360, which is returned as 0 to keep
    // the range below 360.
    return yaw >= 360.0f ? 0.0f : yaw;
}

void BRVPanableRotator::Angle(float degrees) {
    // A NaN or infinite angle would spoil the rotation, and each later turn starts from the angle
    // read back from it.
    if (!std::isfinite(degrees)) return;
    transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

bool BRVPanableRotator::InputDown() const { return (mouseDown || touchDown) && !BRVModal::ModalDisplayed(); }

void BRVPanableRotator::Awake() {
    transform().localRotation = previousRotation;
    Angle(180.0f);
    eng::Ref<BRVPanableRotator> self(this);
    // The listener holds a Ref and checks it, so an event that arrives when the object is gone
    // stores nothing.
    listener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState state) {
        if (auto* r = self.get(); r && state == ZMGameState::Game)
            previousRotation = r->transform().localRotation;
    });
}

void BRVPanableRotator::OnDestroy() { listener_.reset(); }

void BRVPanableRotator::Update() {
    // The order matters: a new press is dragged in the same frame with no offset, and a release is
    // known before Spin decides between decay and glide.
    Press();
    Drag();
    Release();
    Spin();
}

void BRVPanableRotator::StartPress() {
    inputDownAngle = Angle();
    previousAngle = inputDownAngle;
    momentumCounter = 0.0f;
}

void BRVPanableRotator::Press() {
    if (InputDown()) return;
    if (eng::input::getMouseButtonDown(0)) {
        inputDownX = ScreenFraction(eng::input::mousePosition().x);
        // InputDown is also false while a modal covers a press, so the flags are tested again; a
        // press already followed keeps its start angle and momentum.
        if (!mouseDown && !touchDown) StartPress();
        mouseDown = true;
    } else if (eng::input::touchCount() > 0 &&
               eng::input::getTouch(0).phase == eng::input::TouchPhase::Began) {
        inputDownX = ScreenFraction(eng::input::getTouch(0).position.x);
        if (!mouseDown && !touchDown) StartPress();
        touchDown = true;
    }
}

void BRVPanableRotator::Drag() {
    if (!InputDown()) return;
    const bool readable = mouseDown ? eng::input::getMouseButton(0) : FirstTouchReadable();
    if (!readable) {
        inputActiveX = 0.5f;
        return;
    }
    inputActiveX =
        ScreenFraction(mouseDown ? eng::input::mousePosition().x : eng::input::getTouch(0).position.x);
    previousAngle = Angle();
    // The angle is worked out from the press start, not added up frame by frame, so rounding
    // doesn't build up. At speed 180, dragging from 0.25 to 0.75 turns 90 degrees.
    Angle(inputDownAngle + (inputActiveX - inputDownX) * rotationDragSpeed);
    momentumCounter += ShortestTurn(previousAngle, Angle());
}

void BRVPanableRotator::Release() {
    const bool mouseEnded = mouseDown && !eng::input::getMouseButton(0);
    // A touch press ends when no finger is left, so lifting one of two fingers doesn't end it.
    const bool touchEnded = touchDown && eng::input::touchCount() == 0;
    if (mouseEnded) mouseDown = false;
    if (touchEnded) touchDown = false;
    if (mouseEnded || touchEnded) {
        autoSpinStartTime = eng::time::time();
        autoSpinSpeed = 0.0f;
    }
}

void BRVPanableRotator::Spin() {
    const float now = eng::time::time();
    const float dt = eng::time::deltaTime();
    const bool down = InputDown();
    // The initial start time of -999 lets the first spin begin without the wait; after a release
    // the full autoSpinTimer must pass.
    if (!down && now > autoSpinStartTime + autoSpinTimer) autoSpin = true;
    if (autoSpin) {
        if (down) {
            autoSpin = false;
            autoSpinSpeed = 0.0f;
        } else {
            // Grows by the frame time, so the spin reaches full speed one second after starting
            // from 0.
            if (autoSpinSpeed < 1.0f) autoSpinSpeed = std::min(1.0f, autoSpinSpeed + dt);
            Angle(Angle() + rotationSpeed * dt * autoSpinSpeed);
        }
    }
    if (!down && momentumCounter != 0.0f) {
        // Stops the glide, which halving alone would leave creeping on. With angularDrag 0.5, a
        // momentum of 8 turns the object by 8, 4, 2 and 1 degrees, then rests.
        if (std::abs(momentumCounter) < 1.0f) momentumCounter = 0.0f;
        Angle(Angle() + momentumCounter);
    }
    momentumCounter *= down ? momentumDegrade : angularDrag;
}
