/*
 * Raises the camera along local y with one timer, started at once by Trigger or later by a
 * routine, and returns it to defaultPosition on the change to CoinRush.
 */
#include "game/world/ZMGameCoinRushTransitionCamera.hpp"

#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"

void ZMGameCoinRushTransitionCamera::Awake() {
    defaultPosition = {22.0f, 9.8f, -22.0f};
    eng::Ref<ZMGameCoinRushTransitionCamera> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* c = self.get()) c->HandleGameStateChange(s);
    });
}

void ZMGameCoinRushTransitionCamera::OnDestroy() {
    stateListener_.reset();
    if (timer) timer->Invalidate();
}

void ZMGameCoinRushTransitionCamera::HandleGameStateChange(ZMGameState s) {
    if (s == ZMGameState::CoinRush) transform().localPosition = defaultPosition;
}

void ZMGameCoinRushTransitionCamera::TriggerWithDelay(float delay) {
    // An inactive camera does not start the routine: the delay is dropped and the lift begins at
    // once.
    if (!gameObject().activeInHierarchy()) {
        Trigger();
        return;
    }
    eng::startRoutine(*this, DelayedTrigger(delay), "TriggerWithDelay");
}

eng::Routine ZMGameCoinRushTransitionCamera::DelayedTrigger(float delay) {
    co_await eng::seconds(delay);
    Trigger();
}

void ZMGameCoinRushTransitionCamera::Trigger() {
    const glm::vec3 end(defaultPosition.x, endY, defaultPosition.z);
    // The tick uses this without a check, so the last argument ties the timer to the component.
    // With the quadratic ease, half time gives a quarter of the lift: 9.8 + 0.7 x 0.25 = 9.975.
    BRVTimer::Reuse(
        timer, duration, nullptr,
        [this, end](BRVTimer& t) {
            transform().localPosition = BRVMath::Lerp(defaultPosition, end, BRVEase::QuadIn(t.Progress()));
        },
        std::nullopt, false, this);
}
