// The platform-control lesson, the first stage of the full tutorial: with the ball hidden the manager
// spins the platform up by itself, asks for a tap that stops it, asks for a swipe fast enough to throw
// it into a spin, eases that spin to a steady speed and asks for a final tap. The labels and finger
// loops are the platform instructions' (ZMTutorialPlatformUIController); the reward effect ends the
// lesson and shape matching follows.
#include <cmath>

#include "eng/log.hpp"
#include "framework/BRVEase.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/core/ZMTutorialBounceController.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"

namespace {
constexpr float kSpinUpDuration = 1.0f;
constexpr float kFauxDegradeDuration = 2.2f;
constexpr float kLabelFade = 0.4f;
constexpr float kCompleteFade = 0.5f;
constexpr float kTapFadeDelay = 0.1f;
constexpr float kRecolourAlpha = 0.9f;
} // namespace

// ----- the platform-control hooks --------------------------------------------------------------------

void ZMTutorialManager::OnPlatformInputUp() {
    auto* m = Silent();
    if (!m || !m->onPlatformInputUpCallback) return;
    Callback action = std::move(m->onPlatformInputUpCallback);
    m->onPlatformInputUpCallback = nullptr;
    action();
}

void ZMTutorialManager::OnPlatformSpinStart() {
    if (!Exists()) return;
    auto* m = Silent();
    if (m && m->tutorialStage == ZMTutorialStage::PlatformControl) m->TestPlatformSwipe();
}

// ----- helpers ---------------------------------------------------------------------------------------

PlatformWheelMomentum* ZMTutorialManager::platformSpin() {
    QXPlatform* p = platform.get();
    return p ? p->platformWheelMomentum() : nullptr;
}

ZMTutorialPlatformUIController* ZMTutorialManager::platformUI() {
    ZMTutorialUI* ui = tutorialUI();
    return ui ? ui->platformUIController.get() : nullptr;
}

bool ZMTutorialManager::InPlatformControl() const {
    return tutorialStage == ZMTutorialStage::PlatformControl && !platformControlsComplete_;
}

// ----- stage entry -----------------------------------------------------------------------------------

void ZMTutorialManager::OnPlatformControl() {
    eng::log::info("OnPlatformControl");
    platformStage = ZMPlatformStage::Idle;
    platformControlsComplete_ = false;
    onPlatformInputUpCallback = nullptr;
    if (QXBounceShape* b = ball.get()) {
        if (ZMBounceShapeInputController* ic = b->inputController()) ic->Disable();
        b->SetVisible(false, false);
    }
    if (auto* c = tutorialBounceController.get()) c->Disable();
    if (PlatformWheelMomentum* spin = platformSpin()) spin->setEnabled(true);
    eng::Ref<ZMTutorialManager> self(this);
    BRVUI::FetchScreen<ZMTutorialScreen>([self](BRVScreen* s) {
        ZMTutorialManager* m = self.get();
        auto* screen = dynamic_cast<ZMTutorialScreen*>(s);
        if (!m || !screen || !m->InPlatformControl()) return;
        tutorialScreen(screen);
        screen->OnTutorialStart();
        m->StartPlatformSpinUp();
    });
}

// ----- spin-up ---------------------------------------------------------------------------------------

void ZMTutorialManager::StartPlatformSpinUp() {
    PlatformWheelMomentum* spin = platformSpin();
    QXPlatform* p = platform.get();
    if (!spin || !p) {
        eng::log::error("ZMTutorialManager has no platform spin input: the platform lesson cannot spin it");
        return;
    }
    spin->DegradeSpinPowerOverTime = false;
    p->SetInputDisabled(true);
    p->AlwaysUpdate = true;
    if (ZMTutorialPlatformUIController* puc = platformUI())
        if (auto* swipe = puc->swipeInstructionLabel.get()) swipe->SetVisible(false);
    const float start = spin->SpinSpeed();
    const float target = platformSpinUpSpeed;
    eng::Ref<ZMTutorialManager> self(this);
    BRVTimer::Reuse(
        platformSpinUpTimer_, kSpinUpDuration,
        [self](BRVTimer&) {
            if (auto* m = self.get(); m && m->InPlatformControl()) m->OnPlatformSpunUp();
        },
        [self, start, target](BRVTimer& t) {
            ZMTutorialManager* m = self.get();
            if (!m || !m->InPlatformControl()) {
                t.Invalidate(); // the lesson was left (skipped or restarted) during the spin-up
                return;
            }
            if (PlatformWheelMomentum* s = m->platformSpin())
                s->SpinSpeed(BRVMath::Lerp(start, target, BRVEase::QuadIn(t.Progress())));
        },
        std::nullopt, false, this);
}

void ZMTutorialManager::OnPlatformSpunUp() {
    if (PlatformWheelMomentum* spin = platformSpin()) spin->SpinSpeed(platformSpinUpSpeed);
    if (QXPlatform* p = platform.get()) p->SetInputDisabled(false);
    if (ZMTutorialPlatformUIController* puc = platformUI()) {
        if (auto* swipe = puc->swipeInstructionLabel.get()) swipe->SetVisible(false);
        if (auto* tap = puc->tapInstructionLabel.get()) tap->Animate(kLabelFade, 1.0f);
        puc->StartTapEffectLoop();
    }
    platformStage = ZMPlatformStage::TapInstruction;
}

// ----- the front piece changes -----------------------------------------------------------------------

void ZMTutorialManager::HandleOnPlatformPieceChanged(QXPlatformPiece* piece) {
    if (!piece || tutorialStage != ZMTutorialStage::PlatformControl) return;
    if (platformStage != ZMPlatformStage::TapInstruction &&
        platformStage != ZMPlatformStage::SwipedFastEnoughComplete)
        return;
    ZMTutorialPlatformUIController* puc = platformUI();
    UIColorAnimation* tap = puc ? puc->tapInstructionLabel.get() : nullptr;
    if (!tap || !tap->IsVisible() || tap->Alpha() < kRecolourAlpha) return;
    puc->SetTapColor(QXGameManager::GetColor(piece->type));
}

// ----- a tap stops the platform ----------------------------------------------------------------------

void ZMTutorialManager::HandleOnPlatformSpinStop() {
    if (!InPlatformControl()) return;
    if (platformFauxDegradeTimer && platformFauxDegradeTimer->IsRunning())
        platformFauxDegradeTimer->Invalidate();
    switch (platformStage) {
    case ZMPlatformStage::SwipedFastEnough:
    case ZMPlatformStage::SwipedFastEnoughComplete:
        OnPlatformControlsComplete();
        break;
    case ZMPlatformStage::TapInstruction:
        OnPlatformTapStopped();
        break;
    default:
        break;
    }
}

void ZMTutorialManager::OnPlatformTapStopped() {
    if (PlatformWheelMomentum* spin = platformSpin()) spin->DegradeSpinPowerOverTime = true;
    if (ZMTutorialPlatformUIController* puc = platformUI()) {
        if (auto* tap = puc->tapInstructionLabel.get()) tap->SetVisible(false);
        eng::Ref<ZMTutorialPlatformUIController> ref(puc);
        puc->StopTapEffectLoop([ref] {
            ZMTutorialPlatformUIController* c = ref.get();
            if (!c) return;
            if (auto* swipe = c->swipeInstructionLabel.get()) swipe->Animate(kLabelFade, 1.0f, 0.0f);
            c->StartSwipeEffectLoop();
        });
    }
    platformStage = ZMPlatformStage::TapInstructionComplete;
    eng::Ref<ZMTutorialManager> self(this);
    SetOnPlatformInputUpCallback([self] {
        if (auto* m = self.get(); m && m->InPlatformControl())
            m->platformStage = ZMPlatformStage::SwipeInstruction;
    });
}

// ----- the swipe test --------------------------------------------------------------------------------

void ZMTutorialManager::TestPlatformSwipe() {
    if (!InPlatformControl() || platformStage != ZMPlatformStage::SwipeInstruction) return;
    PlatformWheelMomentum* spin = platformSpin();
    if (!spin) return;
    const float speed = spin->SpinSpeed();
    ZMTutorialPlatformUIController* puc = platformUI();
    if (std::fabs(speed) < platformMinimumSpinSpeed) {
        eng::log::info("OnPlatformSpinStopTooSlow");
        if (puc) puc->TriggerFasterEffect();
        return;
    }
    if (puc) {
        if (auto* swipe = puc->swipeInstructionLabel.get()) swipe->Animate(kLabelFade, 0.0f);
        if (auto* tap = puc->tapInstructionLabel.get()) tap->SetVisible(false);
        eng::Ref<ZMTutorialPlatformUIController> ref(puc);
        eng::Ref<ZMTutorialManager> self(this);
        puc->StopSwipeEffectLoop([ref, self] {
            if (ZMTutorialPlatformUIController* c = ref.get()) {
                c->StartTapEffectLoop();
                if (auto* tap = c->tapInstructionLabel.get())
                    tap->Animate(kLabelFade, 1.0f, 0.0f, kTapFadeDelay, true);
            }
            if (auto* m = self.get(); m && m->InPlatformControl())
                m->platformStage = ZMPlatformStage::SwipedFastEnoughComplete;
        });
    }
    spin->DegradeSpinPowerOverTime = false;
    const float initial = speed;
    const float target = platformSpinUpSpeed * (speed < 0.0f ? -1.0f : 1.0f);
    platformStage = ZMPlatformStage::SwipedFastEnough;
    eng::Ref<ZMTutorialManager> self(this);
    BRVTimer::Reuse(
        platformFauxDegradeTimer, kFauxDegradeDuration,
        [self, target](BRVTimer&) {
            ZMTutorialManager* m = self.get();
            if (!m || !m->InPlatformControl()) return;
            if (PlatformWheelMomentum* s = m->platformSpin()) s->SpinSpeed(target);
        },
        [self, initial, target](BRVTimer& t) {
            ZMTutorialManager* m = self.get();
            if (!m || !m->InPlatformControl()) {
                t.Invalidate();
                return;
            }
            if (PlatformWheelMomentum* s = m->platformSpin())
                s->SpinSpeed(BRVMath::Lerp(initial, target, BRVEase::QuadOut(t.Progress())));
        },
        std::nullopt, false, this);
}

// ----- controls complete -----------------------------------------------------------------------------

void ZMTutorialManager::OnPlatformControlsComplete() {
    platformControlsComplete_ = true;
    onPlatformInputUpCallback = nullptr;
    if (ZMTutorialPlatformUIController* puc = platformUI()) {
        puc->FadeInstructions(kCompleteFade, 0.0f);
        puc->StopTapEffectLoop(nullptr);
        puc->StopSwipeEffectLoop(nullptr);
    }
    eng::Ref<ZMTutorialManager> self(this);
    auto toShapeMatch = [self] {
        ZMTutorialManager* m = self.get();
        if (m && m->tutorialStage == ZMTutorialStage::PlatformControl)
            m->SetTutorialStage(ZMTutorialStage::ShapeMatch);
    };
    if (QXPlatform* p = platform.get()) p->AlwaysUpdate = false;
    if (PlatformWheelMomentum* spin = platformSpin()) spin->DegradeSpinPowerOverTime = true;
    if (ZMTutorialUI* ui = tutorialUI())
        ui->TriggerRewardEffect(toShapeMatch, true);
    else
        toShapeMatch();
}
