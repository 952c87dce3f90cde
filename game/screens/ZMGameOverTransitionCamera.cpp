/*
 * Lifts a camera straight up on request and puts it back when the coin rush begins. Trigger may be
 * called directly or through the delayed routine, and both end in the same timer. The state
 * subscription is taken in Awake and released in OnDestroy.
 */
#include "game/screens/ZMGameOverTransitionCamera.hpp"

#include "framework/BRVEase.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMGameStateManager.hpp"

void ZMGameOverTransitionCamera::Awake() {
    // Overwrites any value the scene gave this field.
    defaultPosition = glm::vec3(22.0f, 9.8f, -22.0f);
    eng::Ref<ZMGameOverTransitionCamera> self(this);
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (ZMGameOverTransitionCamera* c = self.get()) c->OnGameStateChange(s);
    });
}

void ZMGameOverTransitionCamera::OnDestroy() { stateListener_.reset(); }

void ZMGameOverTransitionCamera::OnGameStateChange(ZMGameState state) {
    if (state == ZMGameState::CoinRush) transform().localPosition = defaultPosition;
}

void ZMGameOverTransitionCamera::Trigger() {
    // Starts from the fixed resting place, not the current one, so a second call replays the whole
    // rise.
    const glm::vec3 from = defaultPosition;
    const glm::vec3 to(defaultPosition.x, endY, defaultPosition.z);
    BRVTimer::Create(
        duration, nullptr,
        [this, from, to](BRVTimer& t) {
            // Slow at first: halfway through, the eased value is 0.25, so y is 9.8 + 0.7 * 0.25 =
            // 9.975.
            const float a = BRVEase::QuadIn(t.Progress());
            transform().localPosition = from + (to - from) * a;
        },
        std::nullopt, false, this);
}

void ZMGameOverTransitionCamera::TriggerWithDelay(float delay) {
    eng::startRoutine(*this, TriggerAfter(delay), "TriggerWithDelay");
}

eng::Routine ZMGameOverTransitionCamera::TriggerAfter(float delay) {
    co_await eng::seconds(delay);
    Trigger();
}

const eng::MessageTable& ZMGameOverTransitionCamera::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {
            {"Trigger", &ZMGameOverTransitionCamera::Trigger},
            {"TriggerWithDelay", &ZMGameOverTransitionCamera::TriggerWithDelay, 0.0f},
        });
    return table;
}
