/*
 * Fades a graphic between two stored colours. Both Animate overloads fill startColor, endColor and
 * animationDuration, then pass through StartAnimation to AnimationLoop, which shows the start and
 * sets up the timer. The timer calls SetProgress, which works out the colour in between.
 * alphaAnimation tells these steps which kind of fade runs: a colour fade hands its colour on to
 * the children, an alpha fade hands on only the alpha.
 */
#include "framework/ui/UIColorAnimation.hpp"

#include <algorithm>

#include "framework/RoutineUtil.hpp"

bool UIColorAnimation::isButton() {
    // The optional also remembers a "no", so the lookup runs once; a button added to the object
    // later goes unnoticed.
    if (!_isButton) _isButton = Button() != nullptr;
    return *_isButton;
}

bool UIColorAnimation::isTextFade() {
    if (!_isTextFade) _isTextFade = Text() != nullptr;
    return *_isTextFade;
}

eng::ui::Graphic* UIColorAnimation::GetBehaviour() {
    if (isTextFade()) return Text();
    return Image();
}

eng::Color UIColorAnimation::GetElementColor() {
    eng::ui::Graphic* g = GetBehaviour();
    return g ? g->color : eng::Color(0.0f);
}

void UIColorAnimation::SetElementColor(const eng::Color& c, bool skipChildren) {
    if (eng::ui::Graphic* g = GetBehaviour()) g->color = c;
    if (withChildren && !skipChildren)
        for (auto& ch : children)
            if (UIColorAnimation* a = ch.get()) a->SetElementColor(c, false);
}

// With wasParent the element's own alpha is scaled by alphaMultiplier, while the children get the
// unscaled value. This loop goes one level down, whereas SetElementColor recurses through the
// children's children.
void UIColorAnimation::SetElementAlpha(float alpha, bool wasParent) {
    SetAlpha(wasParent ? alphaMultiplier * alpha : alpha);
    if (withChildren)
        for (auto& ch : children)
            if (UIColorAnimation* a = ch.get()) a->SetAlpha(alpha);
}

void UIColorAnimation::SetVisible(bool v) {
    if (eng::ui::Graphic* g = GetBehaviour()) g->setEnabled(v);
    // Stops the timer, so that no later tick writes to an element that has been hidden.
    if (!v && animationTimer) animationTimer->Invalidate();
    if (isButton()) {
        if (eng::ui::Button* b = Button()) b->setInteractable(v);
        const glm::vec3 e = transform().localEulerAngles();
        transform().setLocalEulerAngles(glm::vec3(e.x, v ? 0.0f : 180.0f, e.z));
    }
    if (withChildren)
        for (auto& ch : children)
            if (UIColorAnimation* a = ch.get()) a->SetVisible(v);
}

// Gives startColor a real value, which the colour fade falls back on when its first call names no
// start.
void UIColorAnimation::Awake() { startColor = endColor = GetElementColor(); }

void UIColorAnimation::Animate(float duration, float endAlpha, std::optional<float> startAlpha,
                               std::optional<float> startDelay, bool startBeforeDelay) {
    alphaAnimation = true;
    SetVisible(true);
    startColor = endColor = GetElementColor();
    if (startAlpha && *startAlpha != startColor.a) startColor.a = *startAlpha * alphaMultiplier;
    // Copying the start leaves alpha as the only difference. With alphaMultiplier 0.5, an endAlpha
    // of 1 becomes a target of 0.5.
    endColor = startColor;
    endColor.a = alphaMultiplier * endAlpha;
    animationDuration = duration;
    // By now the element is visible and the colours and duration are stored; only the fade itself
    // is skipped.
    if (!enabled() || !gameObject().activeSelf() || !gameObject().activeInHierarchy()) return;
    if (startDelay && startBeforeDelay) {
        if (eng::ui::Graphic* g = GetBehaviour()) g->color = startColor;
        SetElementAlpha(startColor.a, true);
    }
    StartAnimation(startDelay);
}

void UIColorAnimation::Animate(float duration, const eng::Color& end, std::optional<eng::Color> start,
                               std::optional<float> startDelay, bool startBeforeDelay) {
    alphaAnimation = false;
    SetVisible(true);
    if (start) {
        startColor = *start;
        SetElementColor(startColor, false);
    }
    endColor = end;
    animationDuration = duration;
    // Matters only when no start was passed, as a given one is already on show.
    if (startDelay && startBeforeDelay) SetElementColor(startColor, false);
    StartAnimation(startDelay);
}

void UIColorAnimation::StartAnimation(std::optional<float> delay) {
    // With no delay, or one of zero or less, the start colour is written before Animate returns.
    if (!delay || *delay <= 0.0f) {
        AnimationLoop();
        return;
    }
    eng::startRoutine(*this, DelayThenAnimate(*delay));
}

eng::Routine UIColorAnimation::DelayThenAnimate(float delay) {
    co_await RoutineUtil::WaitForRealSeconds(delay);
    AnimationLoop();
}

void UIColorAnimation::AnimationLoop() {
    SetElementColor(startColor, alphaAnimation);
    // The completion handler sets progress to exactly 1, so the fade ends on endColor wherever the
    // last tick fell.
    BRVTimer::Reuse(
        animationTimer, animationDuration, [this](BRVTimer&) { SetProgress(1.0f); },
        [this](BRVTimer& t) { SetProgress(t.Progress()); }, false, true, this);
}

void UIColorAnimation::SetProgress(float p) {
    if (alphaAnimation) {
        const float a = startColor.a + (endColor.a - startColor.a) * p;
        // Divides by the multiplier because SetElementAlpha multiplies by it again. Fading from 0
        // to 0.5 with a multiplier of 0.5, half way gives a = 0.25: the children get 0.5 and the
        // element 0.25. A zero multiplier gives 0 instead of a division by zero.
        SetElementAlpha(alphaMultiplier != 0.0f ? a / alphaMultiplier : 0.0f, true);
    }
    const float t = std::clamp(p, 0.0f, 1.0f);
    SetElementColor(startColor + (endColor - startColor) * t, alphaAnimation);
}

void UIColorAnimation::SetColor(const eng::Color& c) {
    SetVisible(true);
    SetElementColor(c, false);
}

void UIColorAnimation::Invalidate() {
    if (animationTimer) animationTimer->Invalidate();
}

bool UIColorAnimation::IsVisible() {
    eng::ui::Graphic* g = GetBehaviour();
    // Judged by the enabled flag and not by alpha, so an element faded to 0 still counts as
    // visible.
    return g && g->enabled();
}

float UIColorAnimation::Alpha() { return GetElementColor().a; }

eng::Color UIColorAnimation::color() { return GetElementColor(); }
