// An eased slide of a UI element between its resting anchored position and a position displaced by a
// fixed amount, on real time; it plays when its screen shows. Also a pose (position, scale, colour)
// mechanism. Depends on: BVUIWidget, BRVEase, BRVApplication.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/BRVEasing.hpp"
#include "framework/ui/BVUIWidget.hpp"

namespace BRV::UI {

// A pose of an element.
class AnimationState {
  public:
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    eng::Color color{1.0f};
    BRVEasing positionEasing = BRVEasing::Linear;
    BRVEasing scaleEasing = BRVEasing::Linear;
    BRVEasing colorEasing = BRVEasing::Linear;

    AnimationState() = default;
    AnimationState(BVUIWidget* widget, std::string Name);
    // Takes the widget's local position, colour and local scale.
    void SetWidget(BVUIWidget* widget);
    // Writes into lerpState the pose between from and to at progress (the target's easings apply).
    static void Lerp(AnimationState& lerpState, const AnimationState& fromState,
                     const AnimationState& toState, float progress);
    // The pose between from and to at progress.
    static AnimationState Lerp(const AnimationState& fromState, const AnimationState& toState,
                               float progress);
    // The shared pose, made with the defaults on first read.
    static AnimationState& cacheLerpAnimationState();
};

class BRVUIAnimation : public BVUIWidget {
  public:
    float animationProgress = 0.0f;
    bool reverse = false;
    bool playOnAwake = true;
    bool loop = false;
    glm::vec2 translate{0.0f};
    float startScale = 1.0f, endScale = 1.0f;
    BRVEasing easing = BRVEasing::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    std::vector<AnimationState> states;
    int activeAnimationStateIndex = -1;
    glm::vec2 startPosition{0.0f};
    bool isPlaying = false;
    float animationTimer = 0.0f; // real seconds since the slide began
    int rectCornerIndex = 0;

    void Play();
    void Stop();
    void Pause();
    // Places the element at the slide's position for the progress now.
    void SetProgress(float progress01);
    void SetAnimationState(const AnimationState& animationState);
    void ApplyAnimationState(const AnimationState& targetState, float progress01);
    void ApplyAnimationState(const AnimationState& fromState, const AnimationState& targetState,
                             float progress01);
    void OnScreenShow();
    void OnScreenHide();
    // The chosen pose: the refreshed initial pose at index -1, a listed one, else none.
    const AnimationState* ActiveAnimationState();
    // 0 without a duration or before the start; else the share of the duration past the delay, 0..1.
    float AnimationProgress() const;

    // Adds a slide to an object with these settings.
    static BRVUIAnimation* Animate(eng::GameObject& target, float duration, glm::vec2 moveAmount,
                                   BRVEasing easing, bool playOnAwake, bool reverse, float delay);

    void Start() override;
    void Update() override;
    const eng::MessageTable& messageTable() const override;

  private:
    AnimationState& InitialAnimationState();
    float EasedAnimationProgress() const { return GetEasedAnimationProgress(AnimationProgress()); }
    float GetEasedAnimationProgress(float p) const;
    bool AnimationIsComplete() const { return duration <= animationTimer - delay; }
    void SetScale(const glm::vec3& s) { transform().localScale = s; }
    void SetScale(float s) { SetScale(glm::vec3(s)); }
    void SetPosition(const glm::vec3& p);
    glm::vec2 SlidePosition(float p);

    std::optional<AnimationState> _initialAnimationState;
    std::optional<AnimationState> _cacheLerpAnimationState;
    std::array<glm::vec3, 4> _rectCorners{};
};

} // namespace BRV::UI
