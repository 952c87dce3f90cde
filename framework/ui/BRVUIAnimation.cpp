/*
 * Slides an element over unscaled time and, separately, blends whole poses. Play resets the timer,
 * Update advances it and turns it into progress, and SetProgress places the element where
 * SlidePosition says. Start has to capture startPosition before any of this, as every slide
 * position is computed from it. The pose methods share two lazily made states per object: the
 * initial pose and a scratch pose that receives each blend.
 */
#include "framework/ui/BRVUIAnimation.hpp"

#include <algorithm>

#include "eng/time.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVColor.hpp"
#include "framework/BRVEase.hpp"

namespace BRV::UI {

// ----- AnimationState ---------------------------------------------------------------------------

AnimationState::AnimationState(BVUIWidget* widget, std::string Name) : name(std::move(Name)) {
    SetWidget(widget);
}

void AnimationState::SetWidget(BVUIWidget* widget) {
    if (!widget) return;
    position = widget->transform().localPosition;
    color = widget->GetColor();
    scale = widget->transform().localScale;
}

// Only colour, position and scale are written; the name and easings of lerpState stay as they
// were. The easings of from are ignored. With linear easing, x going from 0 to 100 at p 0.25 gives
// 25.
void AnimationState::Lerp(AnimationState& lerpState, const AnimationState& from, const AnimationState& to,
                          float p) {
    lerpState.color = BRVColor::Lerp(from.color, to.color, BRVEase::Ease(to.colorEasing, p));
    lerpState.position = from.position + (to.position - from.position) * BRVEase::Ease(to.positionEasing, p);
    lerpState.scale = from.scale + (to.scale - from.scale) * BRVEase::Ease(to.scaleEasing, p);
}

AnimationState AnimationState::Lerp(const AnimationState& from, const AnimationState& to, float p) {
    AnimationState out;
    Lerp(out, from, to, p);
    return out;
}

AnimationState& AnimationState::cacheLerpAnimationState() {
    // One instance for the whole program, distinct from the member of the same name that each
    // BRVUIAnimation holds.
    static AnimationState _cacheLerpAnimationState;
    return _cacheLerpAnimationState;
}

// ----- BRVUIAnimation ---------------------------------------------------------------------------

BRVUIAnimation* BRVUIAnimation::Animate(eng::GameObject& target, float d, glm::vec2 moveAmount, BRVEasing e,
                                        bool play, bool rev, float del) {
    auto* a = target.AddComponent<BRVUIAnimation>();
    a->duration = d;
    a->translate = moveAmount;
    a->easing = e;
    a->playOnAwake = play;
    a->reverse = rev;
    a->delay = del;
    return a;
}

// Reads the widget's pose afresh on every call, so "initial" means the pose at this moment, not
// the one at Start. It also creates the scratch pose, which the two-argument ApplyAnimationState
// dereferences without a test.
AnimationState& BRVUIAnimation::InitialAnimationState() {
    if (_initialAnimationState)
        _initialAnimationState->SetWidget(this);
    else
        _initialAnimationState.emplace(this, "initial");
    if (!_cacheLerpAnimationState) _cacheLerpAnimationState.emplace();
    return *_initialAnimationState;
}

void BRVUIAnimation::Start() {
    InitialAnimationState();
    startPosition = rectTransform()->anchoredPosition();
    // Puts the element at the beginning of its slide, where it waits until OnScreenShow plays it.
    // This needs the startPosition captured just above.
    if (playOnAwake) SetProgress(0.0f);
}

float BRVUIAnimation::AnimationProgress() const {
    if (duration <= 0.0f || animationTimer <= 0.0f) return 0.0f;
    // With a delay of 1 and a duration of 2, a timer of 2 gives 0.5, while a timer of 0.5 is still
    // inside the delay and clamps to 0.
    return std::clamp((animationTimer - delay) / duration, 0.0f, 1.0f);
}

float BRVUIAnimation::GetEasedAnimationProgress(float p) const { return BRVEase::Ease(easing, p); }

glm::vec2 BRVUIAnimation::SlidePosition(float p) {
    const glm::vec2 start = startPosition;
    // The displacement is added in world space and converted back through the element's own
    // transform, so that transform influences how far the element moves.
    const glm::vec3 world = transform().position() + glm::vec3(translate, 0.0f);
    const glm::vec2 move = glm::vec2(transform().InverseTransformPoint(world));
    const glm::vec2 end = start + move;
    // Unless reversed, the slide runs from the displaced end to the resting place. With start x
    // 10, a move of 100 and linear easing, p 0.25 gives e 0.75 and x 85; with reverse set, x is
    // 35.
    const float e = BRVEase::Ease(easing, reverse ? p : 1.0f - p);
    return start + (end - start) * e;
}

void BRVUIAnimation::SetProgress(float progress01) {
    rectTransform()->setAnchoredPosition(SlidePosition(progress01));
}

void BRVUIAnimation::Update() {
    if (!isPlaying) return;
    animationTimer += eng::time::unscaledDeltaTime();
    animationProgress = AnimationProgress();
    SetProgress(animationProgress);
    // Checked after the element is placed, so the last frame shows full progress before the timer
    // is reset. A looping slide starts again from zero, which drops any overshoot and waits out
    // the delay each round.
    if (animationTimer - delay >= duration) {
        animationTimer = 0.0f;
        isPlaying = loop;
    }
}

void BRVUIAnimation::Play() {
    animationTimer = 0.0f;
    isPlaying = true;
}

void BRVUIAnimation::Stop() {
    animationTimer = 0.0f;
    isPlaying = false;
}

// Keeps the timer, but Play resets it, so calling Play after a pause restarts the slide, delay
// included.
void BRVUIAnimation::Pause() { isPlaying = false; }

void BRVUIAnimation::OnScreenShow() {
    if (!playOnAwake) return;
    // In the background the slide is skipped and the element goes straight to its final position.
    if (BRVApplication::InBackground())
        SetProgress(1.0f);
    else
        Play();
}

void BRVUIAnimation::OnScreenHide() {
    if (playOnAwake) SetProgress(0.0f);
}

void BRVUIAnimation::SetPosition(const glm::vec3& p) { rectTransform()->setAnchoredPosition(glm::vec2(p)); }

void BRVUIAnimation::SetAnimationState(const AnimationState& s) {
    SetColor(s.color);
    transform().localScale = s.scale;
    SetPosition(s.position);
}

// Blends from the current pose, so repeated calls build on each other: a scale of 1 with target 2
// at linear 0.5 becomes 1.5, then 1.75. Use the overload with an explicit from for a fixed
// starting point.
void BRVUIAnimation::ApplyAnimationState(const AnimationState& target, float p) {
    AnimationState& initial = InitialAnimationState();
    AnimationState::Lerp(*_cacheLerpAnimationState, initial, target, p);
    SetAnimationState(*_cacheLerpAnimationState);
}

void BRVUIAnimation::ApplyAnimationState(const AnimationState& from, const AnimationState& target, float p) {
    // This overload does not go through InitialAnimationState, so the scratch pose may not exist
    // yet.
    if (!_cacheLerpAnimationState) _cacheLerpAnimationState.emplace();
    AnimationState::Lerp(*_cacheLerpAnimationState, from, target, p);
    SetAnimationState(*_cacheLerpAnimationState);
}

// The pointer refers to this object's own storage: growing states can invalidate it, and the
// initial pose is overwritten by the next refresh.
const AnimationState* BRVUIAnimation::ActiveAnimationState() {
    if (activeAnimationStateIndex == -1) return &InitialAnimationState();
    if (activeAnimationStateIndex >= 0 && activeAnimationStateIndex < static_cast<int>(states.size()))
        return &states[static_cast<std::size_t>(activeAnimationStateIndex)];
    return nullptr;
}

const eng::MessageTable& BRVUIAnimation::messageTable() const {
    static const eng::MessageTable table(BVUIWidget::messageTable(),
                                         {
                                             {"OnScreenShow", &BRVUIAnimation::OnScreenShow},
                                             {"OnScreenHide", &BRVUIAnimation::OnScreenHide},
                                             {"SetProgress", &BRVUIAnimation::SetProgress},
                                         });
    return table;
}

} // namespace BRV::UI
