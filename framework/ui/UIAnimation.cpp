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
        a->setEnabled(true);
        a->Play(AnimationName, -1, 0.0f);
    }
}

void UIAnimation::StopAnimation() {
    if (eng::Animator* a = animator()) a->setEnabled(false);
}

void UIAnimation::OnAnimationComplete() {
    if (loop) PlayAnimation();
    else StopAnimation();
}

bool UIAnimation::onMessage(std::string_view op, const std::any& arg) {
    if (op == "OnAnimationComplete") {
        OnAnimationComplete();
        return true;
    }
    if (op == "PlayAnimation") {
        PlayAnimation();
        return true;
    }
    if (op == "StopAnimation") {
        StopAnimation();
        return true;
    }
    return eng::Behaviour::onMessage(op, arg);
}
