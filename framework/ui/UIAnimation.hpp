// Plays one named state of the element's animator, optionally at start and in a loop.
// Depends on: eng animation.
#pragma once

#include <any>
#include <string>

#include "eng/animation.hpp"
#include "eng/core.hpp"

class UIAnimation : public eng::Behaviour {
  public:
    bool loop = false;
    bool autoStart = false;
    std::string AnimationName = "(Your Animation Name)";

    // Plays the state from its start in the first layer that has it.
    void PlayAnimation();
    void StopAnimation();
    // The target of an animation event at the clip's end: again with loop, else stop.
    void OnAnimationComplete();
    eng::Animator* animator();

    void Start() override;
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Ref<eng::Animator> _animator;
};
