#include "render/ZMSwipeEffect.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"

void ZMSwipeEffect::Update() {
    if (!test) return;
    test = false;
    Swipe();
}

void ZMSwipeEffect::Swipe() {
    if (isSwiping) return;
    if (!gameObject().activeInHierarchy()) {
        eng::log::error("SwipeEffect gameobject is not active");
        return;
    }
    startPosition = swipeLeft ? rightPosition : leftPosition;
    endPosition = swipeLeft ? leftPosition : rightPosition;
    swipeTimer = 0.0f;
    swipeLeft = !swipeLeft;
    isSwiping = true;
    eng::startRoutine(*this, Sweep(), "Sweep");
}

eng::Routine ZMSwipeEffect::Sweep() {
    while (SwipeProgress() < 1.0f) {
        swipeTimer += eng::time::deltaTime();
        const float q = std::min(SwipeProgress(), 1.0f);
        transform().localPosition = glm::mix(startPosition, endPosition, BRVEase::QuadIn(q));
        co_await eng::nextFrame();
    }
    transform().localPosition = endPosition;
    isSwiping = false;
}

void ZMSwipeEffect::OnDisable() {
    // Switching the object off stops the sweep's routine: end the sweep where it was meant to end, or
    // every later Swipe would be refused as if the sweep were still running.
    if (!isSwiping) return;
    transform().localPosition = endPosition;
    isSwiping = false;
}

const eng::MessageTable& ZMSwipeEffect::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(), {{"Swipe", &ZMSwipeEffect::Swipe}});
    return table;
}
