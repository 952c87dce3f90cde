// The platform lesson's instructions.
#include "game/core/ZMTutorialPlatformUIController.hpp"

#include "eng/log.hpp"

// The faster prompt is not part of this pair: TriggerFasterEffect alone switches its text on,
// while Hide switches it off together with the two labels.
void ZMTutorialPlatformUIController::Show() {
    if (auto* s = swipeInstructionLabel.get()) s->SetVisible(true);
    if (auto* t = tapInstructionLabel.get()) t->SetVisible(true);
}

// Only labels change here. The loop flags are left as they are, so a running finger loop goes on
// until one of the Stop calls or the other loop's Start call clears its flag.
void ZMTutorialPlatformUIController::Hide() {
    if (auto* s = swipeInstructionLabel.get()) s->SetVisible(false);
    if (auto* t = tapInstructionLabel.get()) t->SetVisible(false);
    if (auto* f = fasterInstructionLabel.get()) f->setEnabled(false);
}

void ZMTutorialPlatformUIController::FadeInstructions(float duration, float toAlpha) {
    if (auto* s = swipeInstructionLabel.get()) s->Animate(duration, toAlpha);
    if (auto* t = tapInstructionLabel.get()) t->Animate(duration, toAlpha);
}

void ZMTutorialPlatformUIController::TriggerTapEffect() {
    eng::ParticleSystem* p = tapEffect.get();
    if (!p) return;
    // TapLoop calls this once per interval, so particles left from the previous step are dropped
    // before the next burst.
    p->Clear();
    p->Play();
}

void ZMTutorialPlatformUIController::TriggerSwipeEffect() {
    eng::Animator* a = swipeEffectAnimator.get();
    if (!a) return;
    a->setEnabled(true);
    a->Play("SwipeVisual", -1, 0.0f);
}

void ZMTutorialPlatformUIController::TriggerFasterEffect() {
    if (auto* f = fasterInstructionLabel.get()) f->setEnabled(true);
    eng::Animator* a = fasterInstructionAnimator.get();
    if (!a) return;
    a->setEnabled(true);
    a->Play("SwipeFaster", -1, 0.0f);
}

// Tap and swipe exclude each other: clearing the other flag ends that loop at its next wake-up.
// Both completion actions are dropped even when this loop is already running, so an action handed
// to an earlier Stop call no longer fires.
void ZMTutorialPlatformUIController::StartTapEffectLoop() {
    swipeEffectLoop = false;
    tapEffectCompleteCallback = nullptr;
    swipeEffectCompleteCallback = nullptr;
    if (tapEffectLoop) {
        eng::log::info("Tap effect already playing");
        return;
    }
    tapEffectLoop = true;
    // Without this, Stop at 0.3 s and Start at 0.5 s would leave the old routine waiting; at 1.0 s
    // it would find the flag true again and play beside the new one.
    eng::stopRoutine(*this, "TapLoop"); // a stopped loop still waiting for its next step
    eng::startRoutine(*this, TapLoop(), "TapLoop");
}

// Only the flag and the action are set here; TapLoop notices them after its current wait, so up to
// tapRepeatInterval can pass before the action runs. It needs a running loop: with none, nothing
// picks the action up and the next Start call drops it.
void ZMTutorialPlatformUIController::StopTapEffectLoop(Callback action) {
    tapEffectLoop = false;
    tapEffectCompleteCallback = std::move(action);
}

void ZMTutorialPlatformUIController::StartSwipeEffectLoop() {
    tapEffectLoop = false;
    tapEffectCompleteCallback = nullptr;
    swipeEffectCompleteCallback = nullptr;
    if (swipeEffectLoop) {
        eng::log::info("Swipe effect already playing");
        return;
    }
    swipeEffectLoop = true;
    eng::stopRoutine(*this, "SwipeLoop");
    eng::startRoutine(*this, SwipeLoop(), "SwipeLoop");
}

void ZMTutorialPlatformUIController::StopSwipeEffectLoop(Callback action) {
    swipeEffectLoop = false;
    swipeEffectCompleteCallback = std::move(action);
}

eng::Routine ZMTutorialPlatformUIController::TapLoop() {
    while (tapEffectLoop) {
        TriggerTapEffect();
        co_await eng::seconds(tapRepeatInterval);
    }
    if (tapEffectCompleteCallback) {
        // The action is moved out and the member emptied before the call, so an action that stores
        // a new callback neither destroys the function being run nor has its own wiped afterwards.
        Callback action = std::move(tapEffectCompleteCallback);
        tapEffectCompleteCallback = nullptr;
        action();
    }
}

eng::Routine ZMTutorialPlatformUIController::SwipeLoop() {
    while (swipeEffectLoop) {
        TriggerSwipeEffect();
        co_await eng::seconds(swipeRepeatInterval);
    }
    if (swipeEffectCompleteCallback) {
        Callback action = std::move(swipeEffectCompleteCallback);
        swipeEffectCompleteCallback = nullptr;
        action();
    }
}

void ZMTutorialPlatformUIController::SetTapColor(const eng::Color& color) {
    if (auto* t = tapInstructionLabel.get()) t->SetColor(color);
    eng::ParticleSystem* p = tapEffect.get();
    if (!p) {
        eng::log::error("tapEffect is missing");
        return;
    }
    // The alpha passed in is ignored for the particles: a colour with alpha 1 or 0.2 gives 0.5
    // either way, while the label gets the colour unchanged.
    p->startColor = eng::MinMaxColor(eng::Color(color.r, color.g, color.b, 0.5f));
    if (!p->isPlaying()) return;
    // The time has to be read before the system is emptied. Simulating up to that point rebuilds
    // the burst in the new colour, so a change 0.4 s into a tap resumes at 0.4 s instead of
    // starting over.
    const float playback = p->time();
    p->Clear();
    p->Simulate(playback, true, true);
    p->Play();
}
