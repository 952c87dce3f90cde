/*
 * Turns mouse and touch input on a scene object into a push-down and a return movement. Update
 * polls the input, while mouseDown and touchDown remember a press in progress so that holding does
 * not start it again. Both movements go through MoveTo and are measured from startPosition, so
 * Start has to run first.
 */
#include "game/screens/QXPlayButton.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "game/core/ScreenTouchPress.hpp"

void QXPlayButton::Start() { startPosition = transform().position(); }

bool QXPlayButton::ScreenPositionHits(glm::vec2 screenPosition) const {
    return screen_touch::ObjectAt(screenPosition, buttonCollideLayer) != nullptr;
}

void QXPlayButton::Update() {
    if (disabled) return;
    const glm::vec2 mouse = eng::input::mousePosition();
    if (eng::input::getMouseButtonDown(0) && ScreenPositionHits(mouse)) {
        eng::log::info("Trigger play press");
        if (!mouseDown) {
            Press();
            mouseDown = true;
        }
        return;
    }
    if (mouseDown && eng::input::getMouseButtonUp(0)) {
        if (ScreenPositionHits(mouse)) Release();
        mouseDown = false;
        return;
    }
    if (eng::input::touchCount() > 0) {
        // Only the first touch is tested, and a finger that slides onto the button presses it too.
        // The release comes when no touch is left, wherever the last one was.
        if (!touchDown && ScreenPositionHits(eng::input::getTouch(0).position)) {
            Press();
            touchDown = true;
        }
    } else if (touchDown) {
        Release();
        touchDown = false;
    }
}

// Acts on changes only: the caller passes the flag that holds the last state, and it is updated
// here.
void QXPlayButton::SetInputDown(bool isInputDown, bool& inputVariable) {
    if (isInputDown == inputVariable) return;
    if (isInputDown)
        Press();
    else
        Release();
    inputVariable = isInputDown;
}

void QXPlayButton::Disable() {
    disabled = true;
    eng::tween::stop(move_);
}

void QXPlayButton::Press() { MoveTo(startPosition + pushDownAmount, false); }

void QXPlayButton::Release() { MoveTo(startPosition, true); }

void QXPlayButton::MoveTo(const glm::vec3& to, bool release) {
    // A release in the middle of a press must replace that tween, or two would pull the button in
    // opposite directions.
    eng::tween::stop(move_);
    eng::tween::TweenDef def;
    def.time = buttonMoveDuration;
    def.ease = eng::tween::Ease::easeOutQuad;
    if (release) def.onComplete = "TriggerReleaseComplete";
    move_ = eng::tween::moveTo(gameObject(), to, def);
}

const eng::MessageTable& QXPlayButton::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"OnPress", &QXPlayButton::OnPress},
                                          {"TriggerReleaseComplete", &QXPlayButton::TriggerReleaseComplete},
                                          {"Disable", &QXPlayButton::Disable}});
    return table;
}
