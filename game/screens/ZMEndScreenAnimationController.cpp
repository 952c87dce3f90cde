/*
 * Runs the end screen's way in and way out from one shared timer, with delayed routines for the
 * steps that follow the slide. TriggerTransition slides the title and buttons in, and its
 * completion arms the score step and the polaroid step. The score step flashes the sky, fades the
 * score UI in and lands the golden score, whose callback reveals the hat. TriggerTransitionToGame
 * plays the slide backwards, while ReturnToGame and CancelAnimation cut things short. Most wired
 * elements are optional: a missing one is skipped or logged and the sequence goes on.
 */
#include "game/screens/ZMEndScreenAnimationController.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"

namespace {
const char* truth(bool b) { return b ? "True" : "False"; }

// The component T of the polaroid's object; none (with its line) when the object or the component is
// missing.
template <class T> T* polaroidPart(eng::GameObject* polaroid, const char* what) {
    // A null polaroid is accepted, so callers can pass on whatever the overlay lookup gave and
    // test only the returned component.
    T* part = polaroid ? polaroid->GetComponent<T>() : nullptr;
    if (!part)
        eng::log::warning(std::string("ZMEndScreenAnimationController: no polaroid ") + what + " is set");
    return part;
}
} // namespace

ZMEndScreenOverlay* ZMEndScreenAnimationController::endScreenOverlay() {
    // While the cached reference is empty the lookup is repeated on the next call, so an overlay
    // added later is still found.
    if (!_endScreenOverlay)
        _endScreenOverlay = eng::Ref<ZMEndScreenOverlay>(GetComponent<ZMEndScreenOverlay>());
    return _endScreenOverlay.get();
}

void ZMEndScreenAnimationController::SetMainUIObjectsActive(bool active) {
    for (BRVUIBasicAnimation* a :
         {titleAnimation.get(), menuButtonAnimation.get(), playButtonAnimation.get()})
        if (a) a->gameObject().SetActive(active);
}

void ZMEndScreenAnimationController::Awake() {
    // The title and buttons stay inactive from Awake until Start switches them on. The score
    // elements get their hidden state from the same method that answers the hide message.
    SetMainUIObjectsActive(false);
    OnScreenHide();
}

void ZMEndScreenAnimationController::Start() { SetMainUIObjectsActive(true); }

void ZMEndScreenAnimationController::OnScreenHide() {
    if (ZMGameOverScoreText* g = goldScoreText.get()) g->SetTextEnabled(false);
    if (UIColorAnimation* a = scoreHeader.get()) a->SetVisible(false);
    if (UIColorAnimation* a = scoreContainer.get()) a->SetVisible(false);
}

// Progress 0 puts the title and both buttons away and 1 puts them in place; unset ones are
// skipped.
void ZMEndScreenAnimationController::SetMainUIAnimationProgress(float progress) {
    for (BRVUIBasicAnimation* a :
         {titleAnimation.get(), menuButtonAnimation.get(), playButtonAnimation.get()})
        if (a) a->SetProgress(progress);
}

void ZMEndScreenAnimationController::SetScoreUIAnimationProgress(float progress) {
    for (BRVUIBasicAnimation* a : {scoreHeaderAnimation.get(), scoreContainerAnimation.get()})
        if (a) a->SetProgress(progress);
}

void ZMEndScreenAnimationController::TriggerTransition(float duration, const eng::AnimationCurve& curve) {
    isPolaroidTransitioning = true;
    // A cancel from the previous round must not carry over: TriggerTransitionToGame reads this
    // flag to decide whether the polaroid still has to be hidden.
    cancelAnimation = false;
    SetMainUIAnimationProgress(0.0f);
    BRVTimer::Reuse(
        transitionTimer, duration,
        [this](BRVTimer&) {
            // Completion sets exactly 1, so the resting place does not depend on the value the
            // curve ends with.
            SetMainUIAnimationProgress(1.0f);
            // Both delays count from the end of the slide, not from each other. With a duration of
            // 0.5 s the score step runs about 1.2 s after the call and the polaroid step about
            // 2.55 s after it.
            TriggerScoreText(0.7f);
            TriggerPolaroid(2.05f);
        },
        [this, curve](BRVTimer& t) { SetMainUIAnimationProgress(curve.Evaluate(t.Progress())); },
        std::nullopt, false, this);
}

eng::Routine ZMEndScreenAnimationController::TriggerScoreTextWithDelay(float delay) {
    // Set before the wait, so that IsAnimating stays true through the delay, when the transition
    // timer has already finished.
    isScoreAnimating = true;
    co_await eng::seconds(delay);
    TriggerScoreText();
}

void ZMEndScreenAnimationController::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, hatUnlockAnimationController.get(),
            "ZMEndScreenAnimationController::hatUnlockAnimationController");
    Require(out, goldScoreText.get(), "ZMEndScreenAnimationController::goldScoreText");
    Require(out, titleAnimation.get(), "ZMEndScreenAnimationController::titleAnimation");
    Require(out, menuButtonAnimation.get(), "ZMEndScreenAnimationController::menuButtonAnimation");
    Require(out, playButtonAnimation.get(), "ZMEndScreenAnimationController::playButtonAnimation");
}

void ZMEndScreenAnimationController::FlashGameBackground() {
    // Looked up only when no sky is wired or the stored one is gone, then kept for the next flash.
    if (!gameBackground) gameBackground = eng::Ref<QXBackground>(eng::FindObjectOfType<QXGameBackground>());
    if (QXBackground* sky = gameBackground.get())
        sky->Flash();
    else
        eng::log::warning("ZMEndScreenAnimationController: no game background is loaded; nothing flashes");
}

void ZMEndScreenAnimationController::RevealHat() {
    if (ZMHatUnlockAnimationController* hat = hatUnlockAnimationController.get())
        hat->TriggerReveal();
    else
        eng::log::warning("ZMEndScreenAnimationController: no hat panel is set");
}

void ZMEndScreenAnimationController::TriggerScoreText() {
    FlashGameBackground();
    FadeInScoreUI();
    ZMGameOverScoreText* gold = goldScoreText.get();
    if (!gold) {
        // Without the golden text no impact callback will come, so its two duties are done here:
        // the flag is cleared, or IsAnimating would stay true, and the hat is revealed.
        eng::log::warning("ZMEndScreenAnimationController: no golden score text is set");
        isScoreAnimating = false;
        RevealHat();
        return;
    }
    // The text is refreshed before the impact starts, so the number that lands is the current one.
    gold->UpdateScoreText();
    isScoreAnimating = true;
    // The hat waits for the impact to end. The flag is cleared first, so IsAnimating no longer
    // counts the score when the reveal begins.
    gold->TriggerImpactAnimation([this] {
        eng::log::info("Score impact animation complete");
        isScoreAnimating = false;
        RevealHat();
    });
}

void ZMEndScreenAnimationController::FadeInScoreUI() {
    for (UIColorAnimation* a : {scoreHeader.get(), scoreContainer.get()})
        if (a) a->Animate(1.0f, 1.0f, 0.0f, 0.5f, true);
}

void ZMEndScreenAnimationController::FadeOutScoreUI() {
    for (UIColorAnimation* a : {scoreHeader.get(), scoreContainer.get()})
        if (a) a->Animate(1.0f, 0.0f, 1.0f);
}

void ZMEndScreenAnimationController::TriggerPolaroid(float delay) {
    transitionPolaroid = true;
    eng::log::info("Set transitionPolaroid to true");
    eng::startRoutine(*this, TriggerPolaroidWithDelay(delay), "TriggerPolaroidWithDelay");
}

eng::Routine ZMEndScreenAnimationController::TriggerPolaroidWithDelay(float delay) {
    // The wait belongs to this routine; the overload without a delay does the work at once.
    co_await eng::seconds(delay);
    eng::log::info(fmt::format("Trigger with delay - will call? {0} - DidCancel? {1}",
                               truth(transitionPolaroid), truth(cancelAnimation)));
    TriggerPolaroid();
}

void ZMEndScreenAnimationController::TriggerPolaroid() {
    if (!transitionPolaroid) eng::log::info("CALLED BUT FALSE");
    if (cancelAnimation) eng::log::info("cancelAnimation!!!!");
    eng::log::info("EndScreenAninCont - TriggerPolaroid");
    ZMEndScreenOverlay* overlay = endScreenOverlay();
    eng::GameObject* polaroid = overlay ? overlay->polaroidAnimationController.get() : nullptr;
    // The polaroid's object is switched on before its controller is asked to play the reveal.
    if (polaroid) polaroid->SetActive(true);
    // Ends the state that TriggerTransition opened, even when no polaroid is set.
    isPolaroidTransitioning = false;
    ZMShareImageSceneManager::Setup();
    if (auto* a = polaroidPart<ZMPolaroidAnimationController>(polaroid, "animation controller"))
        a->TriggerRevealAnimation();
}

void ZMEndScreenAnimationController::TriggerScoreText(float delay) {
    eng::startRoutine(*this, TriggerScoreTextWithDelay(delay), "TriggerScoreTextWithDelay");
}

void ZMEndScreenAnimationController::ReturnToGame() {
    // The score and polaroid steps are armed by the timer's completion, so stopping the slide
    // early means they are not armed at all.
    if (transitionTimer) transitionTimer->Invalidate();
    SetMainUIAnimationProgress(0.0f);
    SetScoreUIAnimationProgress(1.0f);
}

void ZMEndScreenAnimationController::CancelAnimation() {
    eng::log::info("CancelAnimation");
    transitionPolaroid = false;
    cancelAnimation = true;
    eng::log::info("Set transitionPolaroid to false");
    ZMEndScreenOverlay* overlay = endScreenOverlay();
    eng::GameObject* polaroid = overlay ? overlay->polaroidAnimationController.get() : nullptr;
    // The share component is reset before the hide starts. The two parts are looked up separately,
    // so one that is missing is logged and does not keep the other from its call.
    if (auto* p = polaroidPart<ZMPolaroid>(polaroid, "share component")) p->Reset();
    if (auto* a = polaroidPart<ZMPolaroidAnimationController>(polaroid, "animation controller"))
        a->TriggerHideAnimation();
}

bool ZMEndScreenAnimationController::IsAnimating() const {
    // The timer covers the slide in both directions and the flag covers the score step from its
    // delay to its impact. The wait for the polaroid is not counted.
    return (transitionTimer && transitionTimer->IsRunning()) || isScoreAnimating;
}

void ZMEndScreenAnimationController::TriggerTransitionToGame(float duration,
                                                             const eng::AnimationCurve& curve) {
    FadeOutScoreUI();
    if (ZMHatUnlockAnimationController* hat = hatUnlockAnimationController.get())
        hat->TriggerHide();
    else
        eng::log::warning("ZMEndScreenAnimationController: no hat panel is set");
    transitionPolaroid = true;
    if (ZMGameOverScoreText* g = goldScoreText.get()) g->TriggerOffscreenAnimation(duration, curve);
    // After CancelAnimation the polaroid has already been told to hide, so it is not told again.
    // The flag stays set until the next TriggerTransition.
    if (!cancelAnimation) {
        ZMEndScreenOverlay* overlay = endScreenOverlay();
        eng::GameObject* polaroid = overlay ? overlay->polaroidAnimationController.get() : nullptr;
        if (auto* a = polaroidPart<ZMPolaroidAnimationController>(polaroid, "animation controller"))
            a->TriggerHideAnimation();
    }
    SetMainUIAnimationProgress(0.0f);
    SetScoreUIAnimationProgress(0.0f);
    BRVTimer::Reuse(
        transitionTimer, duration,
        [this](BRVTimer&) {
            // The same resting state as ReturnToGame: the main UI away, the score UI back in its
            // place. The way in moves only the main UI, so the score UI has to be left in position
            // here.
            SetMainUIAnimationProgress(0.0f);
            SetScoreUIAnimationProgress(1.0f);
        },
        [this, curve](BRVTimer& t) {
            // The curve is mirrored, so one curve can serve both ways: where it gives 0.25 the
            // elements stand at 0.75, and at 1 they are fully away.
            const float p = 1.0f - curve.Evaluate(t.Progress());
            SetMainUIAnimationProgress(p);
            SetScoreUIAnimationProgress(p);
        },
        std::nullopt, false, this);
}

const eng::MessageTable& ZMEndScreenAnimationController::messageTable() const {
    // Built on the first call and shared by all instances, on top of the base behaviour's table.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnScreenHide", &ZMEndScreenAnimationController::OnScreenHide},
                                         });
    return table;
}
