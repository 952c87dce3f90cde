/*
 * Plays, stops and repeats one animator state. Stopping switches the animator off and playing
 * switches it on again. The loop has no timer of its own: it goes on only while
 * OnAnimationComplete arrives, by name through the message table, at the end of each pass.
 */
#include "framework/ui/UIAnimation.hpp"

eng::Animator* UIAnimation::animator() {
    if (!_animator) _animator = eng::Ref<eng::Animator>(GetComponent<eng::Animator>());
    return _animator.get();
}

void UIAnimation::Start() {
    if (autoStart) PlayAnimation();
}

void UIAnimation::PlayAnimation() {
    if (eng::Animator* a = animator()) {
        // Must come before Play, since StopAnimation leaves the animator disabled.
        a->setEnabled(true);
        // The start time of 0 makes a repeat begin from the first frame even though the same state
        // has just been playing.
        a->Play(AnimationName, -1, 0.0f);
    }
}

void UIAnimation::StopAnimation() {
    if (eng::Animator* a = animator()) a->setEnabled(false);
}

void UIAnimation::OnAnimationComplete() {
    if (loop)
        PlayAnimation();
    else
        StopAnimation();
}

const eng::MessageTable& UIAnimation::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnAnimationComplete", &UIAnimation::OnAnimationComplete},
                                             {"PlayAnimation", &UIAnimation::PlayAnimation},
                                             {"StopAnimation", &UIAnimation::StopAnimation},
                                         });
    return table;
}
