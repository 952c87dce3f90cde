/*
 * Slides the volcano between two local positions that Awake derives from where it stands, so Awake
 * must come before any move. Sinks and rises run on separate timers, and returns_ tells a
 * finishing sink whether a rise has begun since it started.
 */
#include "game/world/ZMGameVolcano.hpp"

#include <utility>

void ZMGameVolcano::Awake() {
    defaultPosition = transform().localPosition;
    disabledPosition = glm::vec3(defaultPosition.x, disabledY, defaultPosition.z);
}

void ZMGameVolcano::MoveBetween(const glm::vec3& from, const glm::vec3& to, const eng::AnimationCurve& curve,
                                float t) {
    // The curve's value is not clamped here, so a curve that passes 1 carries the volcano beyond
    // its end position.
    const float k = curve.Evaluate(t);
    transform().localPosition = from + (to - from) * k;
}

void ZMGameVolcano::TriggerDisableAnimation(float duration, const eng::AnimationCurve& curve) {
    eng::Ref<ZMGameVolcano> self(this);
    // A copy taken at the start is compared at the end: if it is 2 and a rise makes returns_ 3
    // meanwhile, the volcano stays active.
    const int returnsAtStart = returns_;
    BRVTimer::Create(
        duration,
        [self, returnsAtStart](BRVTimer&) {
            ZMGameVolcano* v = self.get();
            if (!v) return;
            v->transform().localPosition = v->disabledPosition;
            // A rise begun meanwhile wants the volcano shown.
            if (v->returns_ == returnsAtStart) v->gameObject().SetActive(false);
        },
        [self, curve](BRVTimer& t) {
            if (ZMGameVolcano* v = self.get())
                v->MoveBetween(v->defaultPosition, v->disabledPosition, curve, t.Progress());
        },
        std::nullopt, false, this);
}

void ZMGameVolcano::TriggerReturnToGameAnimation(float duration, const eng::AnimationCurve& curve,
                                                 Callback onComplete) {
    ++returns_;
    gameObject().SetActive(true);
    eng::Ref<ZMGameVolcano> self(this);
    BRVTimer::Create(
        duration,
        [self, onComplete = std::move(onComplete)](BRVTimer&) {
            // The volcano may be gone by now, so only the move depends on it; onComplete is called
            // either way.
            if (ZMGameVolcano* v = self.get()) v->transform().localPosition = v->defaultPosition;
            if (onComplete) onComplete();
        },
        [self, curve](BRVTimer& t) {
            if (ZMGameVolcano* v = self.get())
                v->MoveBetween(v->disabledPosition, v->defaultPosition, curve, t.Progress());
        },
        std::nullopt, false); // not tied to the volcano: the completion always comes
}

void ZMGameVolcano::Reset() {
    transform().localPosition = defaultPosition;
    gameObject().SetActive(true);
}
