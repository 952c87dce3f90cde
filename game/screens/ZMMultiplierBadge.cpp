/*
 * Answers the game manager's multiplier and quit events. A change restores full alpha and runs a
 * 0.6 s flip through UpdateFlip, which swaps the number half way; its end squares the badge, waits
 * 0.8 s and fades it over 0.7 s. Quitting sets the resting alpha and the current number without a
 * flip.
 */
#include "game/screens/ZMMultiplierBadge.hpp"

#include <string>

#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "game/core/QXGameManager.hpp"

void ZMMultiplierBadge::Awake() {
    // Cached before subscribing, since both handlers lead to code that writes through it.
    _transform = &transform();
    eng::Ref<ZMMultiplierBadge> self(this);
    multiplierListener_ = eng::subscribe(QXGameManager::OnMultiplierChange, [self] {
        if (ZMMultiplierBadge* b = self.get()) b->OnMultiplierChange();
    });
    quitListener_ = eng::subscribe(QXGameManager::OnPreGameQuit, [self] {
        if (ZMMultiplierBadge* b = self.get()) b->OnPreGameQuit();
    });
}

void ZMMultiplierBadge::OnDestroy() {
    multiplierListener_.reset();
    quitListener_.reset();
}

void ZMMultiplierBadge::ShowMultiplier() {
    if (eng::ui::Text* t = label.get())
        t->text = std::to_string(QXGameManager::ScoreMultiplierTurboAffected());
}

void ZMMultiplierBadge::OnMultiplierChange() {
    // A fade still running would overwrite the full alpha on its next update.
    if (fadeTimer) fadeTimer->Invalidate();
    SetAlpha(1.0f);
    flipRotation = false;
    // The direction is judged by the plain multiplier, though the label shows the turbo-affected
    // one; an equal value counts as not fallen.
    const int multiplier = QXGameManager::ScoreMultiplier();
    mirrorRotation = multiplier < previousMultiplier;
    previousMultiplier = multiplier;
    BRVTimer::Reuse(
        animationTimer, 0.6f, [this](BRVTimer&) { OnFlipComplete(); },
        [this](BRVTimer& t) { UpdateFlip(t.Progress()); }, std::nullopt, false, this);
}

void ZMMultiplierBadge::UpdateFlip(float p) {
    easedProgress = BRVEase::BackOut(p);
    if (BRVMath::DidTransition(previousTimerProgress, easedProgress, 0.5f, false)) {
        flipRotation = true;
        ShowMultiplier();
    }
    float base = 0.0f;
    if (flipRotation) {
        base = 180.0f;
        if (!mirrorRotation && BRVMath::DidTransition(previousTimerProgress, easedProgress, 0.8f, false))
            if (eng::ParticleSystem* ps = particleEffect.get()) ps->Play();
    }
    // At eased 0.5 the angle jumps from 90 to 270 degrees, edge-on both times, which hides the
    // change of number; at 1 it reaches 360, facing front again.
    float angle = base + easedProgress * 180.0f;
    if (mirrorRotation) angle = -angle;
    yRotation = angle;
    _transform->localRotation = eng::eulerToQuat(glm::vec3(0.0f, angle, 0.0f));
    previousTimerProgress = easedProgress;
}

void ZMMultiplierBadge::OnFlipComplete() {
    _transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    StartFadeTimer();
}

void ZMMultiplierBadge::StartFadeTimer() { eng::startRoutine(*this, FadeAfterDelay(), "FadeAfterDelay"); }

eng::Routine ZMMultiplierBadge::FadeAfterDelay() {
    co_await eng::seconds(0.8f);
    Fade();
}

void ZMMultiplierBadge::Fade() {
    BRVTimer::Reuse(
        fadeTimer, 0.7f, [this](BRVTimer&) { SetAlpha(fadeDownAlpha); },
        [this](BRVTimer& t) { SetAlpha(1.0f + (fadeDownAlpha - 1.0f) * t.Progress()); }, std::nullopt, false,
        this);
}

void ZMMultiplierBadge::OnPreGameQuit() {
    if (fadeTimer) fadeTimer->Invalidate();
    SetAlpha(fadeDownAlpha);
    _transform->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    ShowMultiplier();
}
