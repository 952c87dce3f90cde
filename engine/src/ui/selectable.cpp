// Selectables: the interactable switch and colour or sprite transitions; buttons and toggles.
#include <algorithm>

#include "eng/time.hpp"
#include "eng/ui.hpp"
#include "ui/ui_internal.hpp"

namespace eng::ui {

// Only a real change reaches the transition, which fades rather than snaps because instant is
// false.
void Selectable::setInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    applyTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && detail::groupStateOf(gameObject()).interactable;
}

// The order matters: Disabled hides both pointer flags, and Pressed beats Highlighted, so a
// pointer held down and dragged off still shows Pressed until it is released.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (inside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Awake() { target(); }

Graphic* Selectable::target() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject().GetComponent<Graphic>());
    Graphic* g = targetGraphic.get();
    // The sprite is remembered once, before applyTransition can overwrite it. SpriteSwap goes back
    // to it for the normal state and for a state that has no sprite of its own.
    if (g && !spriteTaken_) {
        if (auto* img = dynamic_cast<Image*>(g)) normalSprite_ = img->sprite;
        spriteTaken_ = true;
    }
    return g;
}

void Selectable::OnEnable() { applyTransition(true); }

void Selectable::OnDisable() {
    // Clearing the flags keeps the control from coming back pressed or highlighted, and clearing
    // shown_ makes the next applyTransition run in full.
    pressed_ = inside_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->tint = glm::vec4(1.0f);
    shown_ = false;
}

// Only a press needs an interactable control. Up, enter and exit update the flags regardless, so
// they stay current while it is disabled.
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    applyTransition(false);
}
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    applyTransition(false);
}
void Selectable::OnPointerEnter(PointerEventData&) {
    inside_ = true;
    applyTransition(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    inside_ = false;
    applyTransition(false);
}

void Selectable::applyTransition(bool instant) {
    const SelectionState s = currentSelectionState();
    // Skips repeats, so an event that leaves the state as it was does not restart a running fade;
    // instant bypasses this.
    if (shown_ && s == shownState_ && !instant) return;
    shown_ = true;
    shownState_ = s;
    Graphic* g = target();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        const glm::vec4 c = s == SelectionState::Disabled      ? colors.disabledColor
                            : s == SelectionState::Pressed     ? colors.pressedColor
                            : s == SelectionState::Highlighted ? colors.highlightedColor
                                                               : colors.normalColor;
        fadeTo_ = glm::clamp(c * colors.colorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f));
        // Starting from the present tint avoids a jump when a new state arrives in the middle of a
        // fade.
        fadeFrom_ = g->tint;
        fadeTime_ = instant ? 0.0f : colors.fadeDuration;
        fadeLeft_ = fadeTime_;
        if (fadeTime_ <= 0.0f) g->tint = fadeTo_;
    } else if (transition == Transition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            std::shared_ptr<render::Sprite> sp = s == SelectionState::Disabled      ? disabledSprite
                                                 : s == SelectionState::Pressed     ? pressedSprite
                                                 : s == SelectionState::Highlighted ? highlightedSprite
                                                                                    : nullptr;
            img->sprite = sp ? sp : normalSprite_;
        }
    }
}

void Selectable::Update() {
    if (fadeLeft_ <= 0.0f) return;
    Graphic* g = targetGraphic.get();
    // The clamp at 0 makes the last step give p = 1, so the tint lands on fadeTo_. With a fade of
    // 0.1 and 0.075 left, p is 0.25.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - time::unscaledDeltaTime());
    if (!g) return;
    const float p = fadeTime_ > 0.0f ? 1.0f - fadeLeft_ / fadeTime_ : 1.0f;
    g->tint = fadeFrom_ + (fadeTo_ - fadeFrom_) * p;
}

// ----- Button -----------------------------------------------------------------------------------

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    // Checked here and not only on pointer input, because Press can also be called directly.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.raise();
}

// ----- Toggle -----------------------------------------------------------------------------------

void Toggle::setIsOn(bool on) {
    if (isOn_ == on) return;
    // Stored before the event is raised, so listeners read the new value, and a listener that sets
    // the same value again stops at the check above.
    isOn_ = on;
    showGraphic();
    onValueChanged.raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->crossFadeAlpha = isOn_ ? 1.0f : 0.0f;
}

} // namespace eng::ui
