// The ball's bounce animations: a random one on each bounce, never the same twice in a row.
// Depends on: eng animation.
#pragma once

#include <string>
#include <vector>

#include "eng/animation.hpp"
#include "eng/core.hpp"

class ZMBounceShapeAnimator : public eng::Behaviour {
  public:
    std::vector<std::string> animationNames;
    std::vector<int> animationHashes;
    int currentAnimationIndex = -1;

    ZMBounceShapeAnimator() { setWantsUpdate(false); }
    void Start() override;
    void PlayRandomAnimation();
    void PlayAnimationWithIndex(int index);
    void PlayAnimationWithName(const std::string& name);
    // Disables the animator; the object keeps its pose.
    void StopAnimation();
    eng::Animator* animator();

  private:
    eng::Ref<eng::Animator> _animator;
};
