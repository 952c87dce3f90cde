/*
 * Drives one text element's visibility, place, colour and material offset, both in play and on the
 * way to the end screen. Visibility combines the caller's wish with a tutorial hold, and tutorial
 * and game-state events feed into the same SetVisible. Awake must run before the first transition
 * or reset, because it records the in-game place that both of them start from.
 */
#include "game/screens/ZMGameScoreUI.hpp"

#include <algorithm>

#include "eng/log.hpp"
#include "eng/render.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/ZMTutorialManager.hpp"

eng::ui::Text* ZMGameScoreUI::text() {
    // The lookup repeats until a text is found; callers still check for null.
    if (!_text) _text = eng::Ref<eng::ui::Text>(GetComponent<eng::ui::Text>());
    return _text.get();
}

void ZMGameScoreUI::Awake() {
    eng::Ref<ZMGameScoreUI> self(this);
    tutorialListener_ = eng::subscribe(ZMTutorialManager::OnTutorialScreenVisiblityChanged, [self](bool v) {
        if (ZMGameScoreUI* s = self.get()) s->OnTutorialScreenVisibilityChanged(v);
    });
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState st) {
        if (ZMGameScoreUI* s = self.get()) s->OnGameStateChange(st);
    });
    // Whatever place the object has at this moment becomes the in-game place.
    defaultPosition = transform().localPosition;
}

void ZMGameScoreUI::OnDestroy() {
    tutorialListener_.reset();
    stateListener_.reset();
}

void ZMGameScoreUI::SetVisible(bool isVisible) {
    wantsToBeVisible = isVisible;
    if (eng::ui::Text* t = text()) t->setEnabled(wantsToBeVisible && !visiblitySuppressed);
}

bool ZMGameScoreUI::IsVisible() {
    eng::ui::Text* t = text();
    return t && t->enabled();
}

void ZMGameScoreUI::SetColor(const eng::Color& color) {
    if (eng::ui::Text* t = text()) t->color = color;
}

void ZMGameScoreUI::SetReflectionOffset(float v) {
    eng::ui::Text* t = text();
    if (!t) return;
    // A text without a material gets its own here, since the offset is a material property.
    if (!t->material) t->material = std::make_shared<eng::render::Material>("Sprites/Default");
    if (!_offsetId) _offsetId = eng::render::propertyToID("_Offset");
    t->material->SetFloat(*_offsetId, v);
}

void ZMGameScoreUI::ResetToGame() {
    // Colour and alpha are not restored here; ZMGameUIScreen::HandleGameStart sets the colour just
    // before calling this.
    transform().localPosition = defaultPosition;
    SetReflectionOffset(inGameReflectionOffset);
    eng::log::info("gameScoreUI - ResetToGame");
}

void ZMGameScoreUI::TransitionToGameOver(float duration, const eng::AnimationCurve& animationCurve) {
    eng::ui::Text* t = text();
    const eng::Color startColor = t ? t->color : eng::Color(1.0f);
    const eng::Color endColor(startColor.r, startColor.g, startColor.b, 0.0f);
    // The flight starts from the recorded place, not from wherever the text currently is.
    const glm::vec3 from = defaultPosition;
    const glm::vec3 to = transitionPosition ? transitionPosition->transform().localPosition : defaultPosition;
    if (!transitionPosition) eng::log::warning("ZMGameScoreUI: no game-over place is set; the score stays");
    BRVTimer::Create(
        duration,
        [this, to, endColor](BRVTimer&) {
            // Sets the exact end values, whatever the curve returned on the last update.
            transform().localPosition = to;
            SetReflectionOffset(gameOverReflectionOffset);
            SetColor(endColor);
        },
        [this, from, to, startColor, endColor, animationCurve](BRVTimer& tm) {
            const float a = animationCurve.Evaluate(tm.Progress());
            transform().localPosition = from + (to - from) * a;
            SetReflectionOffset(inGameReflectionOffset +
                                (gameOverReflectionOffset - inGameReflectionOffset) * a);
            // The fade runs ahead of the movement: at a = 0.5 the text has lost 60% of its alpha,
            // and from about a = 0.83 it is fully transparent while still moving.
            const float c = std::clamp(a * 1.2f, 0.0f, 1.0f);
            SetColor(startColor + (endColor - startColor) * c);
        },
        std::nullopt, false, this);
}

void ZMGameScoreUI::OnTutorialScreenVisibilityChanged(bool isVisible) {
    visiblitySuppressed = isVisible;
    // Passing the stored wish back in re-evaluates the enabled state, so a score hidden before the
    // tutorial stays hidden after it.
    SetVisible(wantsToBeVisible);
}

void ZMGameScoreUI::OnGameStateChange(ZMGameState state) {
    // This clears the wish itself, so a tutorial closing later does not bring the score back;
    // someone has to call SetVisible(true).
    if (state == ZMGameState::Menu) SetVisible(false);
}
