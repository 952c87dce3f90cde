// The tutorial's stage machine: setting a run up, entering stages, the shape-match stage, the end of
// a run and the hand-over to scored play, skipping and quitting.
#include <string>

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceMissedShapeAnimator.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/core/ZMShapeEyes.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialBounceController.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "services/FBook/FBAnalytics.hpp"

namespace {
// The piece opposite the front piece (two places on in colour order); nullptr without a platform.
QXPlatformPiece* oppositeOfFront(QXPlatform* p) {
    if (!p) return nullptr;
    QXPlatformPiece* front = p->CurrentPlatformPiece();
    return front ? p->GetPieceWithType(front->type, 2) : nullptr;
}
QXShape* currentShape(QXBounceShape* b) { return b ? b->CurrentShape() : nullptr; }
void fadeOutMatchLabel(ZMTutorialUI* ui) {
    if (ui && ui->matchToGo) ui->matchToGo->Animate(0.5f, 0.0f);
}
} // namespace

// ----- setting a run up ------------------------------------------------------------------------------

void ZMTutorialManager::DoSetup(bool skipToShapeMatch) {
    if (skipToShapeMatch) {
        fullTutorial = false;
        triggerMatchComplete = true;
    } else {
        triggerMatchComplete = false;
        if (fullTutorial) {
            ZMTutorial::Checkpoint_FireAvoid(false);
            ZMTutorial::Checkpoint_CoinCollect(false);
            SetTutorialStage(ZMTutorialStage::PlatformControl);
            tutorialRunning = true;
            return;
        }
    }
    // The warm-up.
    if (QXPlatform* p = platform.get()) {
        p->SetInputDisabled(false);
        p->AlwaysUpdate = false;
        if (PlatformWheelMomentum* spin = p->platformWheelMomentum()) spin->setEnabled(true);
    }
    SetTutorialStage(ZMTutorialStage::ShapeMatch);
    if (ZMTutorialUI* ui = tutorialUI()) {
        if (QXShape* s = currentShape(ball.get())) ui->UpdateMatchText(s->type, true, true);
    }
    if (ZMTutorialScreen* screen = tutorialScreen()) screen->Fade(1.0f, 0.0f, 2.0f);
    tutorialRunning = true;
}

// ----- stages ----------------------------------------------------------------------------------------

void ZMTutorialManager::SetTutorialStage(ZMTutorialStage newStage) {
    if (newStage == tutorialStage) return;
    tutorialStage = newStage;
    if (ZMTutorialScreen* screen = tutorialScreen()) {
        if (screen->tutorialUI.currentTutorialStage != static_cast<int>(newStage))
            screen->tutorialUI.SetTutorialStage(newStage);
        screen->Show(true);
    }
    RunStageEntry(newStage);
}

void ZMTutorialManager::SetTutorialStage(ZMTutorialStage newStage, float delay) {
    eng::Ref<ZMTutorialManager> self(this);
    After(delay, [self, newStage] {
        if (auto* m = self.get()) m->SetTutorialStage(newStage);
    });
}

void ZMTutorialManager::RunStageEntry(ZMTutorialStage stage) {
    switch (stage) {
    case ZMTutorialStage::PlatformControl:
        OnPlatformControl();
        break;
    case ZMTutorialStage::ShapeMatch:
        OnShapeMatch();
        break;
    case ZMTutorialStage::FireAvoid:
        OnFireAvoid();
        break;
    case ZMTutorialStage::CoinCollect:
        OnCoinCollect();
        break;
    case ZMTutorialStage::Invalid:
        break;
    }
}

// ----- the shape-match stage -------------------------------------------------------------------------

void ZMTutorialManager::OnShapeMatch() {
    eng::log::info("OnShapeMatch");
    QXBounceShape* b = ball.get();
    if (!b) {
        eng::log::error("ZMTutorialManager has no ball: the shape-match stage cannot drop a shape");
        return;
    }
    if (!tutorialBounceController) {
        tutorialBounceController =
            eng::Ref<ZMTutorialBounceController>(b->gameObject().AddComponent<ZMTutorialBounceController>());
    } else {
        tutorialBounceController->Reset();
        b->gameObject().SetActive(true);
    }
    if (ZMBounceShapeInputController* ic = b->inputController()) ic->Disable();
    if (QXPlatformPiece* opposite = oppositeOfFront(platform.get())) b->UpdateShape(opposite->type);
    ZMTutorialBounceController* c = tutorialBounceController.get();
    b->SetController(c);
    c->Enable();
    c->FallFromTop(true);
    b->SetVisible(true, false);
    HandleOnShapeChanged();
}

void ZMTutorialManager::HandleOnShapeChanged() {
    if (tutorialStage == ZMTutorialStage::FireAvoid) {
        OnFireAvoidShapeChanged();
        return;
    }
    if (!tutorialRunning || tutorialStage != ZMTutorialStage::ShapeMatch) return;
    ZMTutorialUI* ui = tutorialUI();
    QXShape* s = currentShape(ball.get());
    if (ui && ui->matchToGo && s) ui->matchToGo->SetColor(QXGameManager::GetColor(s->type));
}

void ZMTutorialManager::HandleOnShapeBounced() {
    if (!tutorialRunning || tutorialStage != ZMTutorialStage::ShapeMatch) return;
    ++correctMatchCount;
    if (auto* c = tutorialBounceController.get()) c->currentTopY = c->jumpPeakY;
    if (correctMatchCount < CorrectMatchRequiredCount()) {
        if (QXBounceShape* b = ball.get()) b->UpdateShape();
        return;
    }
    if (!fullTutorial || triggerMatchComplete) {
        OnMatchBounceComplete();
        return;
    }
    OnMatchBounce();
}

void ZMTutorialManager::OnMatchBounce() {
    QXBounceShape* b = ball.get();
    if (QXPlatformPiece* opposite = oppositeOfFront(platform.get()); b && opposite) {
        b->UpdateShape(opposite->type);
        HandleOnShapeChanged();
    }
    ZMTutorialUI* ui = tutorialUI();
    if (ui && ui->matchToGo) ui->matchToGo->SetVisible(false);
    triggerMatchComplete = true;
    matchBounceCompleteHasFired = false;
    eng::log::info("OnMatchBounce - Reward Effect trigger");
    eng::Ref<ZMTutorialManager> self(this);
    auto onHidden = [self] {
        ZMTutorialManager* m = self.get();
        if (!m) return;
        eng::log::info("OnMatchBounce - Reward Effect complete");
        if (m->matchBounceCompleteHasFired) {
            eng::log::info("matchBounceCompleteHasFired!");
            return;
        }
        ZMTutorialUI* u = tutorialUI();
        QXShape* s = currentShape(m->ball.get());
        if (u && s) u->UpdateMatchText(s->type, true, true);
    };
    if (ui) ui->TriggerRewardEffect(onHidden, false);
    eng::log::info("Tutorial bounce match complete!");
    if (!ui) onHidden();
}

void ZMTutorialManager::HandleOnShapeBounceMissed() {
    if (!tutorialRunning || tutorialStage != ZMTutorialStage::ShapeMatch) return;
    ZMSoundManager::Play(ZMSoundEvent::Monster_Jump_Near_Miss);
    SetControllerFallFromTop();
    QXBounceShape* b = ball.get();
    QXShape* s = currentShape(b);
    ZMBounceMissedShapeAnimator* copy = s ? DeadShapeAnimator(s->type) : nullptr;
    if (b) b->SetVisible(false, false);
    if (auto* c = tutorialBounceController.get()) c->Disable();
    QXGameManager::ResetGodMode();
    if (b) b->DisableGodMode();
    eng::Ref<ZMTutorialManager> self(this);
    auto afterFlyOff = [self] {
        if (auto* m = self.get(); m && m->tutorialStage == ZMTutorialStage::ShapeMatch)
            m->EnableFallFromTop();
    };
    if (copy) {
        copy->Run(afterFlyOff);
    } else {
        eng::log::warning("ZMTutorialManager: no copy of the missed shape to fly off; dropping it again");
        afterFlyOff();
    }
}

ZMBounceMissedShapeAnimator* ZMTutorialManager::DeadShapeAnimator(QXMatchType type) {
    auto& shapes = deadShapeAnimators();
    if (auto it = shapes.find(type); it != shapes.end() && it->second) return it->second.get();
    QXShape* s = currentShape(ball.get());
    if (!s) return nullptr;
    QXShape* clone = nullptr;
    eng::GameObject* copy = s->CreateFacade(clone);
    if (!copy) return nullptr;
    if (clone) {
        clone->SetEmotion(QXMonsterEmotion::Dead);
        if (ZMShapeEyes* eyes = clone->shapeEyes.get()) {
            eyes->SetEyesVisible(true);
            eyes->SetEyeState(ZMShapeEyeState::Dead, true);
        }
    }
    auto* animator = copy->AddComponent<ZMBounceMissedShapeAnimator>();
    shapes[clone ? clone->type : type] = eng::Ref<ZMBounceMissedShapeAnimator>(animator);
    DynamicObjects::Add(copy);
    return animator;
}

std::map<QXMatchType, eng::Ref<ZMBounceMissedShapeAnimator>>& ZMTutorialManager::deadShapeAnimators() {
    hasDeadShapes_ = true;
    return _deadShapes;
}

void ZMTutorialManager::RemoveDeadShapeAnimators() {
    if (!hasDeadShapes_) return;
    eng::log::info("deadShapeAnimators cleanup");
    for (auto& [type, animator] : _deadShapes)
        if (auto* a = animator.get()) a->Remove();
    _deadShapes.clear();
    hasDeadShapes_ = false;
}

void ZMTutorialManager::SetControllerFallFromTop() {
    if (auto* c = tutorialBounceController.get()) c->FallFromTop(false);
}

void ZMTutorialManager::EnableFallFromTop() {
    if (auto* c = tutorialBounceController.get()) {
        c->Enable();
        c->FallFromTop(false);
    }
    if (QXBounceShape* b = ball.get()) b->SetVisible(true, false);
}

void ZMTutorialManager::EnableFallFromTop(float delay) {
    eng::Ref<ZMTutorialManager> self(this);
    After(delay, [self] {
        if (auto* m = self.get()) m->EnableFallFromTop();
    });
}

// ----- the end of the shape-match stage and of a run -------------------------------------------------

void ZMTutorialManager::OnMatchBounceComplete() {
    eng::log::info("OnMatchBounceComplete");
    if (auto* c = tutorialBounceController.get()) c->Disable();
    if (QXBounceShape* b = ball.get()) {
        b->SetController(nullptr);
        if (ZMBounceShapeInputController* ic = b->inputController()) ic->Enable();
    }
    matchBounceCompleteHasFired = true;
    ZMTutorial::Enabled(false);
    ZMTutorialUI* ui = tutorialUI();
    if (fullTutorial || ZMTutorial::Checkpoint_FireAvoid()) {
        if (ZMTutorial::Checkpoint_FireAvoid()) {
            fullTutorial = true;
            eng::log::info("SETUP WITH CHECKPOINT_FIREAVOID");
        }
        SetTutorialStage(ZMTutorialStage::FireAvoid, 1.5f);
        if (ui && ui->matchToGo && ui->matchToGo->IsVisible()) {
            eng::log::info("MatchBounce complete - tutorialUI.matchToGo.IsVisible = true, so fade out");
            fadeOutMatchLabel(ui);
        } else {
            eng::log::info(
                "MatchBounce complete - tutorialUI.matchToGo.IsVisible = false, so leave it hidden");
        }
    } else if (ZMTutorial::Checkpoint_CoinCollect()) {
        fullTutorial = true;
        fireballTutorialComplete = true;
        eng::log::info("SETUP WITH CHECKPOINT_COINCOLLECT");
        SetTutorialStage(ZMTutorialStage::CoinCollect);
        fadeOutMatchLabel(ui);
    } else {
        EndTutorial();
    }
    FinishMainTutorialStages();
}

void ZMTutorialManager::FinishMainTutorialStages() {
    eng::log::info("FinishMainTutorialStages");
    if (QXPlatform* p = platform.get()) p->ResetTricks();
    QXGameManager::EndTutorial(false);
    RemoveDeadShapeAnimators();
    if (ZMTutorialScreen* screen = tutorialScreen()) screen->OnTutorialComplete();
    tutorialRunning = false;
}

void ZMTutorialManager::EndTutorial() {
    eng::log::info("EndTutorial");
    tutorialRunning = false;
    isTutorialComplete = true;
    SetTutorialStage(ZMTutorialStage::Invalid);
    _disableFireballSpawning = false;
    fireballTutorialComplete = true;
    ZMTutorialUI* ui = tutorialUI();
    auto hideScreen = [] {
        if (ZMTutorialScreen* screen = tutorialScreen()) screen->Hide(true);
        if (ZMTutorialUI* u = tutorialUI()) u->SetGameScoreUIVisible(true);
    };
    if (!fullTutorial || !ui) {
        hideScreen();
        return;
    }
    BRV::FBook::FBAnalytics::LogTutorialCompleted();
    eng::log::info("EndTutorial - Reward Effect trigger");
    ui->TriggerRewardEffect(
        [hideScreen] {
            eng::log::info("EndTutorial - Reward Effect complete");
            hideScreen();
        },
        true);
}

void ZMTutorialManager::EndTutorial(float delay) {
    eng::Ref<ZMTutorialManager> self(this);
    After(delay, [self] {
        if (auto* m = self.get()) m->EndTutorial();
    });
}

// ----- skip and quit ---------------------------------------------------------------------------------

void ZMTutorialManager::DoSkipTutorial() {
    const ZMTutorialStage wasStage = tutorialStage;
    ZMTutorialUI* ui = tutorialUI();
    if (ui) {
        if (auto* p = ui->platformUIController.get()) {
            p->StopTapEffectLoop(nullptr);
            p->StopSwipeEffectLoop(nullptr);
        }
    }
    QXGameManager::RestartedFromEndScreen = false;
    BRVGameEventManager::TriggerGameRestart(); // the game manager resets and starts a warm-up
    if (wasStage != ZMTutorialStage::ShapeMatch) return;
    // The warm-up found the stage unchanged and skipped its entry: the display is restored here.
    eng::log::info("SkipTutorial - wasShapeMatch");
    SetControllerFallFromTop();
    ui = tutorialUI();
    if (ui) {
        ui->UpdateLabels();
        if (ui->matchToGo) ui->matchToGo->SetVisible(true);
    }
    if (ZMTutorialScreen* screen = tutorialScreen()) {
        screen->Show(true);
        screen->Fade(1.0f, 0.0f, 0.5f);
    }
    if (ui) ui->UpdateMatchText(true, true);
    RemoveDeadShapeAnimators();
}

void ZMTutorialManager::DoGameQuit() {
    _ForceFireballSpawn = false;
    if (tutorialStage == ZMTutorialStage::CoinCollect) {
        eng::log::info("Set tutorial stage to Coin Collect on return");
        ZMTutorial::Checkpoint_FireAvoid(false);
        ZMTutorial::Checkpoint_CoinCollect(true);
    } else if (tutorialStage == ZMTutorialStage::FireAvoid) {
        eng::log::info("Set tutorial stage to fireball on return");
        ZMTutorial::Checkpoint_FireAvoid(true);
        ZMTutorial::Checkpoint_CoinCollect(false);
    }
}
