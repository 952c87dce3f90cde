/*
 * Conducts the change from play to the end screen and back, handing each part its duration and
 * curve while the parts animate themselves. Going over, it hides the platform and ball, sinks the
 * volcano, moves the score, starts the eruption and launches a copy of the dead shape; a record
 * adds fireworks later. ReturnToGame reverses the animated parts and passes the caller's
 * continuation to the volcano. Each collaborator is looked up and checked separately, so a missing
 * one costs a warning and not the rest of the transition.
 */
#include "game/screens/ZMGameOverTransitionManager.hpp"

#include "eng/log.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMGameScoreUI.hpp"
#include "game/screens/ZMGameUIScreen.hpp"

namespace {
void missing(const char* what) { eng::log::warning(std::string("ZMGameOverTransitionManager: ") + what); }
} // namespace

ZMGameUIScreen* ZMGameOverTransitionManager::GameUIScreen() { return BRVUI::GetScreen<ZMGameUIScreen>(); }

ZMGameScoreUI* ZMGameOverTransitionManager::GameScoreUI() {
    ZMGameUIScreen* hud = GameUIScreen();
    return hud ? hud->scoreUI.get() : nullptr;
}

ZMEndScreenOverlay* ZMGameOverTransitionManager::EndScreenOverlay() {
    return BRVUI::GetScreen<ZMEndScreenOverlay>();
}

ZMEndScreenAnimationController* ZMGameOverTransitionManager::EndScreenAnimationController() {
    // Found once and then kept; while the overlay is not loaded the cache stays empty and the next
    // call looks again.
    if (!_EndScreenAnimationController)
        if (ZMEndScreenOverlay* o = EndScreenOverlay())
            _EndScreenAnimationController =
                eng::Ref<ZMEndScreenAnimationController>(o->endScreenAnimationController());
    return _EndScreenAnimationController.get();
}

void ZMGameOverTransitionManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, volcano.get(), "ZMGameOverTransitionManager::volcano");
    Require(out, eruption.get(), "ZMGameOverTransitionManager::eruption");
}

void ZMGameOverTransitionManager::TriggerTransitionToGameOver() {
    // Requested first because the controller used further down can be found only once this overlay
    // is loaded.
    BRVUI::LazySetVisible<ZMEndScreenOverlay>(true, true);
    if (ZMGameUIScreen* hud = GameUIScreen())
        hud->SetInGameUIComponentsActive(false);
    else
        missing("no heads-up display is loaded");
    if (QXPlatform* p = QXGameManager::Platform())
        p->SetVisible(false);
    else
        missing("no platform to hide");
    if (QXBounceShape* b = QXGameManager::Ball())
        b->SetVisible(false, std::nullopt);
    else
        missing("no ball to hide");
    // The volcano, the big score and the end screen share one duration and curve, so they move in
    // step.
    if (ZMGameVolcano* v = volcano.get())
        v->TriggerDisableAnimation(disableDuration, disableCurve);
    else
        missing("no game volcano to sink");
    if (ZMGameScoreUI* s = GameScoreUI())
        s->TransitionToGameOver(disableDuration, disableCurve);
    else
        missing("no big score on the heads-up display");
    if (ZMEndScreenAnimationController* e = EndScreenAnimationController())
        e->TriggerTransition(disableDuration, disableCurve);
    else
        missing("no end-screen overlay with its animation controller is loaded");
    if (eng::ParticleSystem* e = eruptionEffect.get()) e->Play();
    LaunchDeadShape();
    // Fireworks wait two seconds, leaving the eruption and the launch to be seen first.
    if (ZMStats::BeatHighscore()) EnableFireworksWithDelay(2.0f);
}

// The real ball is already hidden by now, so a separate copy is what flies out of the volcano. The
// copy is placed, shown and given its dead face before the eruption receives its transform.
void ZMGameOverTransitionManager::LaunchDeadShape() {
    QXBounceShape* ball = QXGameManager::Ball();
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    if (!shape) {
        missing("no current shape to launch");
        return;
    }
    QXShape* copyShape = nullptr;
    eng::GameObject* copy = shape->CreateFacade(copyShape);
    if (!copy || !copyShape) return; // the fireball gives no copy
    // Takes x and z from the ball but the height from minY, so the launch begins at the
    // controller's lowest level wherever the ball was in its bounce.
    if (ZMBounceShapeInputController* ic = ball->inputController())
        copy->transform().setPosition(glm::vec3(ic->ballPosition.x, ic->minY, ic->ballPosition.z));
    copyShape->SetVisible(true);
    copyShape->SetEmotion(QXMonsterEmotion::Dead, true);
    if (ZMEruption* e = eruption.get()) {
        e->AddTransformToDeadShapeLaunch(copy->transform());
    } else {
        // Nothing would clear the copy at the restart.
        missing("no eruption to launch the dead shape");
        eng::Destroy(copy);
    }
}

void ZMGameOverTransitionManager::EnableFireworksWithDelay(float delay) {
    // The name is the handle by which ReturnToGame stops this routine, so the two strings must
    // stay the same.
    eng::startRoutine(*this, FireworksAfter(delay), "EnableFireworksWithDelay");
}

eng::Routine ZMGameOverTransitionManager::FireworksAfter(float delay) {
    co_await eng::seconds(delay);
    // Asks again after the wait instead of assuming the answer from before it.
    SetFireworksEnabled(ZMStats::BeatHighscore());
}

void ZMGameOverTransitionManager::SetFireworksEnabled(bool isEnabled) {
    for (auto& p : fireworkEmitterPoints)
        if (eng::Behaviour* b = p.get()) b->setEnabled(isEnabled);
}

void ZMGameOverTransitionManager::ReturnToGame(Callback onComplete) {
    if (ZMGameScoreUI* s = GameScoreUI()) s->ResetToGame();
    if (ZMGameUIScreen* hud = GameUIScreen())
        hud->Hide(true);
    else
        missing("no heads-up display is loaded");
    if (ZMEndScreenAnimationController* e = EndScreenAnimationController())
        e->TriggerTransitionToGame(returnDuration, returnCurve);
    else
        missing("no end-screen overlay with its animation controller is loaded");
    // A return within the two-second delay would otherwise let the fireworks start during the new
    // game.
    eng::stopRoutine(*this, "EnableFireworksWithDelay");
    if (ZMGameVolcano* v = volcano.get()) {
        // The continuation goes to the volcano here or is called directly below, never both;
        // dropping it in either branch would leave the caller waiting.
        v->TriggerReturnToGameAnimation(returnDuration, returnCurve, std::move(onComplete));
    } else {
        missing("no game volcano to raise; the return to the game goes on at once");
        if (onComplete) onComplete();
    }
    // Stopping the routine only prevents a start still to come; emitters that are already on have
    // to be switched off here.
    SetFireworksEnabled(false);
}
