/*
 * Turns raw touch and mouse state into press, drag and release calls on one delegate. Start must
 * run first, since it fetches the interface that Update calls. Each Update compares the current
 * state with inputDown to find the press and the release, and the device and position stored at
 * the press serve the whole drag.
 */
#include "game/core/QXPlatformControl.hpp"

#include "eng/time.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/BRVMath.hpp"

void QXPlatformControl::Start() {
    controlDelegate = dynamic_cast<IPlatformInputController*>(target.get());
    BRVDebug::BreakIf(controlDelegate == nullptr, "Target does not conform to interface");
}

IPlatformInputController* QXPlatformControl::Delegate() const {
    // controlDelegate is a raw pointer taken from target, so it is handed out only while target
    // still resolves.
    return target.get() ? controlDelegate : nullptr;
}

void QXPlatformControl::Update() {
    IPlatformInputController* delegate = Delegate();
    if (!delegate) return; // without a target the touches go nowhere (the start said why)
    const bool down = IsTouchInputDown() || IsMouseInputDown();
    if (down && !inputDown) {
        isInputTouch = IsTouchInputDown();
        isInputMouse = IsMouseInputDown();
        inputDown = true;
        inputDownTime = eng::time::time();
        inputDownPosition = GetInputPosition();
        delegate->OnInputDown();
        controlState = QVPlatformControlInputState::Spin;
    }
    if (inputDown && down) {
        const float half = static_cast<float>(eng::input::screenWidth()) * 0.5f;
        // Share of half a screen moved since the press, positive to the left: on a width of 1000,
        // going from x 600 to 350 gives 0.5.
        const float distance = half > 0.0f ? (inputDownPosition.x - GetInputPosition().x) / half : 0.0f;
        delegate->DragSideways(distance);
    }
    if (inputDown && !down) {
        inputDown = false;
        delegate->OnInputUp();
    }
}

bool QXPlatformControl::IsTouchInputDown() const {
    return eng::input::touchCount() > 0 && IsTouchDown(eng::input::getTouch(0));
}

bool QXPlatformControl::IsTouchDown(const eng::input::Touch& touch) {
    return touch.phase != eng::input::TouchPhase::Ended && touch.phase != eng::input::TouchPhase::Canceled;
}

bool QXPlatformControl::IsMouseInputDown() const { return eng::input::getMouseButton(0); }

glm::vec2 QXPlatformControl::GetInputPosition(bool touch, bool mouse) const {
    // The mouse wins when both flags are set.
    if (mouse) return eng::input::mousePosition();
    if (touch && eng::input::touchCount() > 0) return eng::input::getTouch(0).position;
    BRVDebug::Break("No input to take a position from");
    return glm::vec2(0.0f);
}

bool QXPlatformControl::PositionInBankHoldArea(glm::vec2 position) const {
    return position.y < 0.1f && BRVMath::WithinRange(0.5f, 0.15f, position.x);
}
