// Animation helpers: a controller that drives the animator through named states and pauses with the
// game; a component that plays a 0..1 progress through a curve as "SetProgress" messages; a point that
// is fixed or follows a transform; typed start/end values; an animator switch; a fixed-offset tracker.
// Depends on: eng animation, BRVTimer, BRVGameEventManager, IPauseable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/animation.hpp"
#include "eng/routine.hpp"
#include "framework/BRVEasing.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/IPauseable.hpp"

class BRVAnimationController : public eng::Behaviour, public IPauseable {
  public:
    bool respondsToGameEvents = true;
    bool prewarm = false;
    std::vector<std::string> animationStates;

    // Unpause, then the primary (first) state from that normalized time.
    void Play(float normalizedStartTime = 0.0f);
    // Unpause, then the listed state at that index (an index outside the list is logged).
    void Play(int animationStateIndex, float normalizedStartTime);
    void Pause();   // animator speed 0
    void Unpause(); // animator speed 1
    void Stop() { Pause(); }
    // The first listed state, or "".
    std::string PrimaryAnimationState() const {
        return animationStates.empty() ? std::string() : animationStates[0];
    }
    bool IsPaused() const override { return isPaused; }
    void IsPaused(bool p) override { isPaused = p; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    eng::Animator* animator();

  private:
    eng::Routine PauseAtEndOfFrame();
    eng::Ref<eng::Animator> _animator;
    bool isPaused = false;
    eng::Subscription pausedListener_, resumedListener_, restartListener_;
};

class BRVComponentAnimator : public eng::Behaviour {
  public:
    float duration = 1.0f;
    eng::AnimationCurve animationCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // Sends "SetProgress" with curve(progress) on every update of its timer and curve(1) at the end,
    // then calls onComplete.
    void Run(std::function<void()> onComplete = nullptr);
    // Stops the timer without completion.
    void Invalidate() {
        if (timer) timer->Invalidate();
    }
    void OnDestroy() override { Invalidate(); }

    BRVTimerPtr timer;
};

class LiveVector {
  public:
    // Follows the transform (its position now is kept for when it is gone).
    LiveVector(eng::Transform* t, bool isLocal_);
    // A fixed point.
    explicit LiveVector(const glm::vec3& v);

    // The fixed point (also when the followed transform is gone), else the transform's position now.
    glm::vec3 Vector3() const;
    glm::vec2 Vector2() const { return glm::vec2(Vector3()); }
    bool IsLive() const { return !isVectorBased; }
    bool IsInvalid() const { return !isVectorBased && !transform; }

    eng::Ref<eng::Transform> transform;
    glm::vec3 vector3{0.0f};
    bool isVectorBased = true;
    bool isLocal = false;
    std::string TargetName;
};

enum class AnimationPropertyTypes { Color = 0, Vector2 = 1, Vector3 = 2, Quaternion = 3 };

template <class T> class AnimationProperty {
  public:
    AnimationProperty() = default;
    AnimationProperty(T start, T end) : startValue(start), endValue(end) {}
    virtual ~AnimationProperty() = default;
    // The value at progress (the generic form: the start value).
    virtual T GetValue(float progress01) const {
        (void)progress01;
        return startValue;
    }
    T startValue{};
    T endValue{};
    BRVEasing easing = BRVEasing::None;
};

class AnimationProperty_Color : public AnimationProperty<glm::vec4> {
  public:
    using AnimationProperty::AnimationProperty;
    glm::vec4 GetValue(float p) const override;
};
class AnimationProperty_Vector2 : public AnimationProperty<glm::vec2> {
  public:
    using AnimationProperty::AnimationProperty;
    glm::vec2 GetValue(float p) const override;
};
class AnimationProperty_Vector3 : public AnimationProperty<glm::vec3> {
  public:
    using AnimationProperty::AnimationProperty;
    glm::vec3 GetValue(float p) const override;
};
class AnimationProperty_Quaternion : public AnimationProperty<glm::quat> {
  public:
    AnimationProperty_Quaternion() : AnimationProperty(glm::quat(1, 0, 0, 0), glm::quat(1, 0, 0, 0)) {}
    AnimationProperty_Quaternion(glm::quat s, glm::quat e) : AnimationProperty(s, e) {}
    glm::quat GetValue(float p) const override;
};

class AnimatorHelper : public eng::Behaviour {
  public:
    // Disables the animator on this object.
    void DisableAnimator();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Ref<eng::Animator> _animator;
};

class BRVSimpleTrack : public eng::Behaviour {
  public:
    eng::Transform* target = nullptr;
    bool trackPosition = false;
    bool trackRotation = false;
    glm::vec3 positionOffset{0.0f};
    glm::quat rotationOffset{1, 0, 0, 0};

    void Start() override;
    void LateUpdate() override;

  private:
    eng::Ref<eng::Transform> target_;
    bool warned_ = false;
};
