/*
 * Runs the animation helpers' pausing, playback, interpolation and tracking. The controller turns
 * game events into animator speed changes, and its Play calls also restore the speed.
 * BRVComponentAnimator feeds timer progress through a curve and sends the result as messages. The
 * typed properties blend start and end values, while LiveVector and BRVSimpleTrack reach the
 * transform they follow through eng::Ref and check it before each later read.
 */
#include "framework/BRVAnimation.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"

// ----- BRVAnimationController ------------------------------------------------------------------

eng::Animator* BRVAnimationController::animator() {
    // The lookup repeats while the reference is empty and the result can be null, so callers check
    // it before use.
    if (!_animator) _animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return _animator.get();
}

void BRVAnimationController::Awake() {
    // The flag is read here alone, so changing it after Awake neither adds nor removes the
    // subscriptions.
    if (!respondsToGameEvents) return;
    // The listeners capture a reference instead of this, so an event that arrives after the
    // controller is gone does nothing.
    eng::Ref<BRVAnimationController> self(this);
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        if (auto* c = self.get()) c->Pause();
    });
    resumedListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [self] {
        if (auto* c = self.get()) c->Unpause();
    });
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (auto* c = self.get()) c->Unpause();
    });
}

void BRVAnimationController::Start() {
    // The animator starts frozen at speed 0; a Play call or a resume or restart event sets it
    // going.
    Pause();
    if (prewarm)
        eng::startRoutine(*this, PauseAtEndOfFrame(), "Prewarm");
    else
        Pause();
}

eng::Routine BRVAnimationController::PauseAtEndOfFrame() {
    co_await eng::endOfFrame();
    Pause();
}

void BRVAnimationController::OnDestroy() {
    pausedListener_.reset();
    resumedListener_.reset();
    restartListener_.reset();
}

void BRVAnimationController::Pause() {
    if (auto* a = animator()) a->speed = 0.0f;
}

void BRVAnimationController::Unpause() {
    if (auto* a = animator()) a->speed = 1.0f;
}

// A lone argument is a start time even when it is an integer: Play(2) plays state 0 from time 2,
// not state 2.
void BRVAnimationController::Play(float normalizedStartTime) { Play(0, normalizedStartTime); }

void BRVAnimationController::Play(int animationStateIndex, float normalizedStartTime) {
    // This comes before the index check, so a rejected index still leaves the animator running at
    // speed 1, in the state it already had.
    Unpause();
    if (animationStateIndex < 0 || animationStateIndex >= static_cast<int>(animationStates.size())) {
        eng::log::error(fmt::format("BRVAnimationController on '{0}': no animation state {1}",
                                    gameObject().name, animationStateIndex));
        return;
    }
    if (auto* a = animator())
        a->Play(animationStates[static_cast<std::size_t>(animationStateIndex)], -1, normalizedStartTime);
}

// ----- BRVComponentAnimator --------------------------------------------------------------------

void BRVComponentAnimator::Run(std::function<void()> onComplete) {
    // Both callbacks capture this, so OnDestroy has to invalidate the timer before the component
    // goes away.
    BRVTimer::Reuse(
        timer, duration,
        [this, onComplete](BRVTimer&) {
            // The curve is read at exactly 1 here, so the final value does not depend on where the
            // last update fell, say at 0.97. It is sent before onComplete, which can therefore
            // rely on the end state.
            SendMessage("SetProgress", animationCurve.Evaluate(1.0f),
                        eng::SendMessageOptions::RequireReceiver);
            if (onComplete) onComplete();
        },
        [this](BRVTimer& t) {
            SendMessage("SetProgress", animationCurve.Evaluate(t.Progress()),
                        eng::SendMessageOptions::RequireReceiver);
        },
        std::nullopt, false, this);
}

// ----- LiveVector ------------------------------------------------------------------------------

LiveVector::LiveVector(eng::Transform* t, bool isLocal_)
    : transform(t), isVectorBased(false), isLocal(isLocal_) {
    if (t) {
        vector3 = isLocal ? t->localPosition : t->position();
        TargetName = "Transform:" + t->gameObject().name;
    } else {
        // A null transform turns this into a fixed point at the origin, so IsLive and IsInvalid
        // both answer false. A transform lost later leaves both true.
        isVectorBased = true;
        TargetName = "Transform:(none)";
    }
}

LiveVector::LiveVector(const glm::vec3& v) : vector3(v) {
    TargetName = fmt::format("Vector3:({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

glm::vec3 LiveVector::Vector3() const {
    if (isVectorBased) return vector3;
    eng::Transform* t = transform.get();
    // The fallback is the position at construction, not the last one seen: built at (1, 0, 0),
    // moved to (5, 0, 0) and then destroyed, it gives (1, 0, 0).
    if (!t) return vector3;
    return isLocal ? t->localPosition : t->position();
}

// ----- AnimationProperty -----------------------------------------------------------------------

glm::vec4 AnimationProperty_Color::GetValue(float p) const {
    // Progress outside 0..1 holds the nearer end: from 0 to 10, a progress of 1.5 gives 10, not
    // 15.
    return glm::mix(startValue, endValue, std::clamp(p, 0.0f, 1.0f));
}
glm::vec2 AnimationProperty_Vector2::GetValue(float p) const {
    return glm::mix(startValue, endValue, std::clamp(p, 0.0f, 1.0f));
}
glm::vec3 AnimationProperty_Vector3::GetValue(float p) const {
    return glm::mix(startValue, endValue, std::clamp(p, 0.0f, 1.0f));
}
glm::quat AnimationProperty_Quaternion::GetValue(float p) const {
    const float t = std::clamp(p, 0.0f, 1.0f);
    glm::quat e = endValue;
    // A quaternion and its negative are the same rotation, so flipping the sign changes the path
    // but not the end.
    if (glm::dot(startValue, e) < 0.0f) e = -e; // the shorter way round
    // A weighted sum of unit quaternions is shorter than 1 (about 0.92 halfway between rotations
    // 90 degrees apart), so it is normalized to remain a pure rotation.
    return glm::normalize(startValue * (1.0f - t) + e * t);
}

// ----- AnimatorHelper, BRVSimpleTrack ----------------------------------------------------------

void AnimatorHelper::DisableAnimator() {
    if (!_animator) _animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    if (auto* a = _animator.get()) a->setEnabled(false);
}

const eng::MessageTable& AnimatorHelper::messageTable() const {
    // The table is built once and shared by all instances; it is given the base class's table
    // along with its own entry.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"DisableAnimator", &AnimatorHelper::DisableAnimator},
                                         });
    return table;
}

void BRVSimpleTrack::Start() {
    // The reference is taken once, so assigning target after Start does not change what is
    // followed.
    target_ = eng::Ref<eng::Transform>(target);
    if (!target) {
        eng::log::error("BRVSimpleTrack on '" + gameObject().name + "' has no target");
        warned_ = true;
        return;
    }
    // This replaces a preset offset with the world-space gap at Start: tracker (0, 5, 0) and
    // target (2, 0, 0) give (-2, 5, 0), so a target at (4, 0, 0) puts the tracker at (2, 5, 0).
    // The offset does not turn with the target.
    positionOffset = transform().position() - target->position();
}

void BRVSimpleTrack::LateUpdate() {
    if (!trackPosition && !trackRotation) return;
    eng::Transform* t = target_.get();
    if (!t) {
        // The flag limits this to one error per component, counting the one Start may already have
        // logged, instead of one per frame.
        if (!warned_) eng::log::error("BRVSimpleTrack on '" + gameObject().name + "' has no target");
        warned_ = true;
        return;
    }
    if (trackPosition) transform().setPosition(t->position() + positionOffset);
    if (trackRotation) transform().setRotation(t->rotation());
}
