// The tutorial screen and its label record.
#include "game/core/ZMTutorialScreen.hpp"

#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMRewardEffect.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"

namespace {
void setVisible(const eng::Ref<UIColorAnimation>& a, bool visible) {
    if (auto* e = a.get()) e->SetVisible(visible);
}
} // namespace

// ----- the record ------------------------------------------------------------------------------------

void ZMTutorialUI::SetTutorialStage(ZMTutorialStage stage) { SetTutorialStage(static_cast<int>(stage)); }

void ZMTutorialUI::SetTutorialStage(int stage) {
    // The recorded stage starts at -1, so a first call with 0 still counts as a change. To apply
    // the same stage again, call UpdateLabels, which skips this test.
    if (stage == currentTutorialStage) return;
    currentTutorialStage = stage;
    SetLabelsVisible();
}

void ZMTutorialUI::UpdateLabels() { SetLabelsVisible(); }

void ZMTutorialUI::Setup(ZMTutorialScreen* screen) {
    tutorialScreen = eng::Ref<ZMTutorialScreen>(screen);
    SetLabelsVisible();
}

// Turns the recorded stage into label states, but not for every label at every stage. Stage 2 of
// the full tutorial shows the match label and the skip button and hides the go, fire and tilt
// labels and the learn-to-play button. At stage 3 the fire labels keep the state they have, and
// from stage 4 the tilt labels do too.
void ZMTutorialUI::SetLabelsVisible() {
    const int s = currentTutorialStage;
    // The screen loads before the game scene and its manager: no missing-instance warning then.
    const bool full = ZMTutorialManager::Exists() && ZMTutorialManager::IsFullTutorial();
    setVisible(goLabel, false);
    // The platform labels are switched on at stage 1 but not off at the others; in this record
    // HideAllLabels does that.
    if (s == 1) {
        if (auto* p = platformUIController.get()) p->Show();
    }
    setVisible(matchToGo, s == 2);
    if (s < 3) {
        setVisible(fireWarningLabel, false);
        setVisible(fireInstructionLabel, false);
    }
    if (s <= 3) {
        setVisible(tiltInstructionLabel, false);
        setVisible(tiltVisual, false);
    }
    // The test also holds for -1, so in a full tutorial the skip button shows before any stage has
    // been recorded.
    setVisible(skipTutorialButton, s <= 2 && full);
    setVisible(learnToPlayButton, s == 2 && !full);
}

// The skip and learn-to-play buttons are not touched here; their state comes from SetLabelsVisible
// alone.
void ZMTutorialUI::HideAllLabels(bool hideRewardLabel) {
    (void)hideRewardLabel; // the reward effect hides itself when its animation ends
    if (auto* p = platformUIController.get()) p->Hide();
    setVisible(goLabel, false);
    setVisible(matchToGo, false);
    setVisible(fireWarningLabel, false);
    setVisible(fireInstructionLabel, false);
    setVisible(tiltInstructionLabel, false);
    setVisible(tiltVisual, false);
}

void ZMTutorialUI::UpdateMatchText(QXMatchType type, bool forceIntroText, bool forceColorUpdate) {
    UIColorAnimation* label = matchToGo.get();
    if (!label) return;
    const bool full = ZMTutorialManager::IsFullTutorial();
    // The match title needs both a full tutorial and no forced intro; every other combination
    // gives the intro title.
    const char* key = (forceIntroText || !full) ? "INTRO_TITLE" : "MATCH_TITLE";
    if (auto* text = label->gameObject().GetComponent<eng::ui::Text>())
        text->text = LocalizeLabel::UpperCase(LocalizationLookup::Get(key, "TUTORIAL"));
    // In a full tutorial the label keeps its colour unless the caller forces the change; outside
    // one it takes the colour of the type on each call.
    if (forceColorUpdate || !full) {
        label->Invalidate();
        label->SetColor(QXGameManager::GetColor(type));
    }
}

void ZMTutorialUI::UpdateMatchText(bool forceIntroText, bool forceColorUpdate) {
    QXBounceShape* ball = QXGameManager::Ball();
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    // With no ball, or a ball without a current shape, text and colour both stay as they were.
    if (!shape) return;
    UpdateMatchText(shape->type, forceIntroText, forceColorUpdate);
}

void ZMTutorialUI::SetMatchColor(const eng::Color& color) {
    if (auto* m = matchToGo.get()) m->SetColor(color);
}

void ZMTutorialUI::TriggerRewardEffect() { TriggerRewardEffect(0.0f, nullptr, true); }
void ZMTutorialUI::TriggerRewardEffect(Callback callback) {
    TriggerRewardEffect(0.0f, std::move(callback), true);
}
void ZMTutorialUI::TriggerRewardEffect(Callback callback, bool autoHandleScoreUI) {
    TriggerRewardEffect(0.0f, std::move(callback), autoHandleScoreUI);
}

// The other overloads end up here with a delay of 0.
void ZMTutorialUI::TriggerRewardEffect(float delay, Callback callback, bool autoHandleScoreUI) {
    IZMTutorialHud* hud = gameUIScreen();
    // Taken before anything is hidden. A score display that was already off gives false, so it is
    // neither hidden now nor switched on when the effect ends.
    const bool scoreWasVisible = hud && hud->HasGameScoreUI() && hud->IsGameScoreUIVisible();
    if (scoreWasVisible && autoHandleScoreUI) SetGameScoreUIVisible(false);
    // The score display comes back before the callback runs, so a callback that hides it again has
    // the last word. The lambda holds a plain pointer to this record, which therefore has to
    // outlive the effect.
    auto onHidden = [this, scoreWasVisible, autoHandleScoreUI, callback = std::move(callback)] {
        if (scoreWasVisible && autoHandleScoreUI) SetGameScoreUIVisible(true);
        if (callback) callback();
    };
    ZMRewardEffect* effect = rewardEffect.get();
    if (!effect || !effect->gameObject().activeInHierarchy()) {
        // A reward text that is missing or not on screen could never end: the lesson goes on at once.
        eng::log::info("TriggerRewardEffect: no reward text on screen, going on");
        // On this path the callback runs before TriggerRewardEffect returns, so callers must be
        // ready for it at once and not only after an animation.
        onHidden();
        return;
    }
    effect->Trigger(delay, onHidden);
}

void ZMTutorialUI::SetGameScoreUIVisible(bool isVisible) {
    IZMTutorialHud* hud = gameUIScreen();
    if (hud && hud->HasGameScoreUI()) hud->SetGameScoreUIVisible(isVisible);
}

IZMTutorialHud* ZMTutorialUI::gameUIScreen() {
    // An empty reference is looked up again on the next call, so a display that appears after the
    // first request is still found.
    if (!_gameUIScreen) _gameUIScreen = eng::Ref<BRVScreen>(BRVUI::GetScreenImplementing<IZMTutorialHud>());
    // The reference is kept as a BRVScreen, so the display interface has to be reached by a
    // cross-cast; an empty reference gives nullptr, which the callers test.
    return dynamic_cast<IZMTutorialHud*>(_gameUIScreen.get());
}

// ----- the screen ------------------------------------------------------------------------------------

const eng::MessageTable& ZMTutorialScreen::messageTable() const {
    // Built on the first call and shared by all instances; it starts from the BRVScreen table and
    // adds the two button messages.
    static const eng::MessageTable table(
        BRVScreen::messageTable(), {
                                       {"OnSkipPressed", &ZMTutorialScreen::OnSkipPressed},
                                       {"OnPlayTutorialPressed", &ZMTutorialScreen::OnPlayTutorialPressed},
                                   });
    return table;
}

void ZMTutorialScreen::OnAwake() {
    eng::Ref<ZMTutorialScreen> self(this);
    // The labels set at the end of OnAwake may be worked out without a tutorial manager, which
    // counts as not full. Entering the Game state works them out again. The handler captures a
    // reference instead of a plain pointer and tests it before use.
    subscriptions_.push_back(eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState state) {
        if (auto* s = self.get(); s && state == ZMGameState::Game) s->tutorialUI.UpdateLabels();
    }));
    subscriptions_.push_back(eng::subscribe(BRVGameEventManager::GamePaused, [] {}));
    tutorialUI.tutorialScreen = self;
    tutorialUI.UpdateLabels();
}

void ZMTutorialScreen::OnDestroy() {
    subscriptions_.clear();
    BRVScreen::OnDestroy();
}

void ZMTutorialScreen::OnShow() {
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(this);
    ZMTutorialManager::TriggerOnTutorialScreenVisiblityChanged(true);
}

void ZMTutorialScreen::OnHide() { ZMTutorialManager::TriggerOnTutorialScreenVisiblityChanged(false); }

void ZMTutorialScreen::Fade(float to, float from, std::optional<float> customDuration) {
    // Only an absent value falls back to fadeDuration; an explicit 0 is passed on as the duration.
    const float duration = customDuration.value_or(fadeDuration);
    for (auto& r : fadeUIElements) {
        UIColorAnimation* e = r.get();
        if (!e || !e->IsVisible()) continue;
        e->Animate(duration, to, from); // Animate applies the element's alphaMultiplier
    }
}

void ZMTutorialScreen::OnSkipPressed() { ZMTutorialManager::SkipTutorial(); }
void ZMTutorialScreen::OnPlayTutorialPressed() { ZMTutorialManager::StartTutorial(0.0f); }

void ZMTutorialScreen::OnTutorialStart() {
    // Only the alpha is cleared, so the go label keeps its red, green and blue and starts the
    // tutorial transparent.
    if (auto* g = tutorialUI.goLabel.get()) {
        eng::Color c = g->color();
        c.a = 0.0f;
        g->color(c);
    }
    Show(true);
    isLockedIn = false;
}

void ZMTutorialScreen::OnTutorialLockedIn() {
    isLockedIn = true;
    // The target comes first and the start second: the elements go from 1 to 0 over fadeDuration,
    // 0.5 s by default.
    Fade(0.0f, 1.0f);
}
