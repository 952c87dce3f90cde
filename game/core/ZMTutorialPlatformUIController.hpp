// The platform lesson's instructions on the tutorial screen: the tap and swipe labels, the finger
// animations that repeat while their loop runs, the swipe-faster prompt, and the tap colour that
// follows the front piece. Depends on: UIColorAnimation, eng core, animation, particles, routine, ui.
#pragma once

#include <functional>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/ui/UIColorAnimation.hpp"

class ZMTutorialPlatformUIController : public eng::Behaviour {
  public:
    using Callback = std::function<void()>;

    eng::Ref<UIColorAnimation> swipeInstructionLabel;
    eng::Ref<eng::Animator> swipeEffectAnimator;
    float swipeRepeatInterval = 1.2f;
    bool swipeEffectLoop = false;
    eng::Ref<UIColorAnimation> tapInstructionLabel;
    eng::Ref<eng::ParticleSystem> tapEffect;
    float tapRepeatInterval = 1.0f;
    bool tapEffectLoop = false;
    eng::Ref<eng::Animator> fasterInstructionAnimator;
    eng::Ref<eng::ui::Text> fasterInstructionLabel;
    Callback tapEffectCompleteCallback;
    Callback swipeEffectCompleteCallback;

    ZMTutorialPlatformUIController() { setWantsUpdate(false); }

    // Swipe and tap labels shown / hidden (hiding also switches the faster prompt's text off).
    void Show();
    void Hide();
    void FadeInstructions(float duration, float toAlpha);
    void TriggerTapEffect();
    void TriggerSwipeEffect();
    void TriggerFasterEffect();
    // The finger loops: the first step plays at once, then one per interval of scaled time; a
    // stopped loop runs its completion action at its next step.
    void StartTapEffectLoop();
    void StopTapEffectLoop(Callback action);
    void StartSwipeEffectLoop();
    void StopSwipeEffectLoop(Callback action);
    // The tap label and the tap particles take the colour (particles at half alpha, at once).
    void SetTapColor(const eng::Color& color);

  private:
    eng::Routine TapLoop();
    eng::Routine SwipeLoop();
};
