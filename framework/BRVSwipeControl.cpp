/*
 * Turns strokes of the first touch and of mouse button 0 into calls on a receiver, each followed
 * in its own record so that neither disturbs the other. A press fills the record, movement can
 * only rule directions out, and release has Judge decide. A direction once ruled out stays so
 * until the next press.
 */
#include "framework/BRVSwipeControl.hpp"

#include <cmath>

#include "eng/input.hpp"
#include "eng/time.hpp"

void BRVSwipeControl::Start() {
    eng::Behaviour* r = receiver.get();
    // The cast happens once, so a receiver assigned after Start is not picked up; one without the
    // interface leaves both members empty.
    _receiver = dynamic_cast<IBRVSwipeControllable*>(r);
    receiverRef_ = _receiver ? receiver : eng::Ref<eng::Behaviour>();
}

IBRVSwipeControllable* BRVSwipeControl::Receiver() { return receiverRef_.get() ? _receiver : nullptr; }

void BRVSwipeControl::Begin(BRVSwipeData& data, glm::vec2 position) const {
    data.couldBeSwipeHorizontal = horizontalSwipesEnabled;
    data.couldBeSwipeVertical = verticalSwipesEnabled;
    data.startPosition = position;
    data.currentPosition = position;
    data.startTime = eng::time::time();
}

// With a comfortZone of 40, a stroke from (100, 100) to (200, 120) strays 20 vertically and stays
// a possible horizontal swipe, while its 100 across rules out a vertical one.
void BRVSwipeControl::CheckComfortZone(BRVSwipeData& data) const {
    if (std::abs(data.currentPosition.y - data.startPosition.y) > comfortZone)
        data.couldBeSwipeHorizontal = false;
    if (std::abs(data.currentPosition.x - data.startPosition.x) > comfortZone)
        data.couldBeSwipeVertical = false;
}

void BRVSwipeControl::Judge(BRVSwipeData& data) {
    data.swipeTime = eng::time::time() - data.startTime;
    const glm::vec2 move = data.currentPosition - data.startPosition;
    data.swipeDistance = glm::length(move);
    // Both limits are exclusive: a stroke of exactly maxSwipeTime or exactly minSwipeDist reports
    // nothing.
    if (!(data.swipeTime < maxSwipeTime) || !(data.swipeDistance > minSwipeDist)) return;
    IBRVSwipeControllable* r = Receiver();
    if (!r) return;
    const BRVSwipeData copy = data;
    // Horizontal wins when both directions are still open: a move of (35, 35) is about 49.5 long,
    // passes a minimum of 40 and is reported as right.
    if (data.couldBeSwipeHorizontal) {
        if (move.x >= 0.0f)
            r->SwipeRight(copy);
        else
            r->SwipeLeft(copy);
    } else if (data.couldBeSwipeVertical) {
        if (move.y >= 0.0f)
            r->SwipeUp(copy);
        else
            r->SwipeDown(copy);
    }
}

void BRVSwipeControl::Update() {
    using eng::input::TouchPhase;
    if (eng::input::touchCount() > 0) {
        const eng::input::Touch t = eng::input::getTouch(0);
        switch (t.phase) {
        case TouchPhase::Began:
            Begin(touchData, t.position);
            break;
        case TouchPhase::Moved:
            touchData.currentPosition = t.position;
            CheckComfortZone(touchData);
            break;
        // A touch that rests for a frame no longer counts as a swipe, even if it moves on
        // afterwards.
        case TouchPhase::Stationary:
            touchData.couldBeSwipeHorizontal = false;
            touchData.couldBeSwipeVertical = false;
            break;
        case TouchPhase::Ended:
            touchData.currentPosition = t.position;
            Judge(touchData);
            break;
        case TouchPhase::Canceled:
            break;
        }
    }
    if (eng::input::getMouseButtonDown(0)) {
        Begin(mouseData, eng::input::mousePosition());
    } else if (eng::input::getMouseButtonUp(0)) {
        mouseData.currentPosition = eng::input::mousePosition();
        Judge(mouseData);
    } else if (eng::input::getMouseButton(0)) {
        mouseData.currentPosition = eng::input::mousePosition();
        CheckComfortZone(mouseData);
    }
}
