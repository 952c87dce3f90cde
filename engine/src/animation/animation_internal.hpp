// Animation internals: the registries the frame step walks and event dispatch.
#pragma once

#include <functional>
#include <vector>

#include "eng/animation.hpp"

namespace eng::animation {

std::vector<Animator*>& animators();
std::vector<Animation*>& legacyAnimations();
// Adds the module's Hook::Animate step once.
void ensureHook();
// Sends the clip's events whose times lie in (from, to] (or [from, to] when inclusiveFrom), passes of a
// looping clip included; stops early when stillHere() turns false. Returns how many were sent.
int fireEvents(const AnimationClip& clip, GameObject& go, float from, float to, bool inclusiveFrom, bool loop,
               const std::function<bool()>& stillHere);

} // namespace eng::animation
