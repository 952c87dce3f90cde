// The short celebration after each lesson: a reward text revealed by its animation with a particle
// sweep along the text, held for a moment and hidden again, then the caller's action. The animations
// "RewardReveal" and "RewardHide" call RunRevealEffect, OnShowComplete and OnHideComplete by name; an
// effect without them (no animator, or no such state) takes the same steps on its own clock, so a
// lesson never waits for an animation that is not there.
// Depends on: BRVTimer, eng core, animation, particles and ui.
#pragma once

#include <array>
#include <functional>

#include <glm/glm.hpp>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTimer.hpp"

class ZMRewardEffect : public eng::Behaviour {
  public:
    using Callback = std::function<void()>;

    eng::Ref<eng::ParticleSystem> revealEffect; // may be absent
    float revealDuration = 0.5f;
    eng::AnimationCurve revealCurve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    BRVTimerPtr revealTimer;
    float maxWidth = 0.0f;
    glm::vec3 textLeadingPosition{0.0f};
    glm::vec3 textTrailingPosition{0.0f};
    float hideDelay = 1.0f;
    bool hideAfterDelay = false;
    Callback hideCompleteCallback;

    void Awake() override;
    const eng::MessageTable& messageTable() const override;

    // Logs "TriggerRewardEffect", keeps the callback (replacing a pending one) and shows the effect.
    // The duration is not used: the animations and the fields above time the effect.
    void Trigger(float duration, Callback onHideCompleteCallback);
    void Show();
    void Hide();
    // Steps of the reveal and hide animations.
    void OnShowComplete();
    void OnHideComplete();
    void RunRevealEffect();
    // Recomputes the sweep's end points from the text's rectangle and its preferred width.
    void UpdateTextBounds();

    eng::ui::Text* text();
    eng::Animator* animator();
    const std::array<glm::vec3, 4>& WorldCorners();
    // Whether the effect is between Trigger and the end of its hide.
    bool IsShowing() const { return showing_; }

  private:
    bool HasAnimation(const char* state);
    eng::Routine HideAfter(float delay);
    eng::Routine RevealWithoutAnimation();

    eng::Ref<eng::ui::Text> _text;
    eng::Ref<eng::ui::RectTransform> _rectTransform;
    eng::Ref<eng::Animator> _animator;
    std::array<glm::vec3, 4> _worldCorners{};
    bool showing_ = false;
};
