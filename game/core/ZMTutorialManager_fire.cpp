// The tutorial's last two stages, inside scored play. Fire avoid: after the first lost piece the next
// shape is a fireball; its message freezes the game in slow motion over a highlighted lava hole and
// keeps the ball invincible while it is the fireball, until a fireball falls through a gap (twice, the
// second fireball by the game's own chance). Coin collect: the first tilt coin formation shows the tilt
// instruction in slow motion, then the tutorial ends.
#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/TemplatePool.hpp"
#include "game/core/LavaHoleHighlight.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"

namespace {
// Runs the fire-avoid and coin-collect stages as reactions to game events. A lost piece forces a
// fireball, its spawn shows the message, and its fall through a gap takes the message down; the
// remaining-message count decides whether that fall repeats the lesson or completes it. Completion
// moves on to coin collect, where the tilt trigger shows its instruction in slow motion and the
// end of that effect ends the tutorial. The force and disable flags, the message-displayed flag
// and the invincibility flag carry state between these events, so each handler must leave them
// consistent.
const char* boolText(bool b) { return b ? "True" : "False"; }
bool ballIsFireball(QXBounceShape* b) {
    QXShape* s = b ? b->CurrentShape() : nullptr;
    return s && s->IsFireball();
}
// The static reference holds a plain component, so the highlight type is recovered by a run-time
// cast; the result is null when nothing is remembered or the object is of another type.
LavaHoleHighlight* rememberedHighlight() {
    return dynamic_cast<LavaHoleHighlight*>(ZMTutorialManager::highlightEffect.get());
}
} // namespace

void ZMTutorialManager::UnsetReferences(std::vector<std::string>& out) const {
    // The pool is held weakly, so it counts as unset both when it was never assigned and when its
    // owner has released it.
    Require(out, !lavaHoleHighlightPool.expired(), "ZMTutorialManager::lavaHoleHighlightPool");
}

// ----- static entry points ---------------------------------------------------------------------------

void ZMTutorialManager::TriggerOnFireballSpawned() {
    if (auto* m = Silent()) m->OnFireballSpawned();
}
void ZMTutorialManager::FireballHitFallenPlatform() {
    if (auto* m = Silent()) m->OnFireballHitFallenPlatform();
}
void ZMTutorialManager::DisplayFireballAvoid() {
    if (auto* m = Silent()) m->DoDisplayFireballAvoid();
}
void ZMTutorialManager::TriggerTiltToCollect() {
    if (auto* m = Warned()) m->DoTriggerTiltToCollect();
}

// ----- the fire-avoid stage --------------------------------------------------------------------------

void ZMTutorialManager::OnFireAvoid() {
    eng::Ref<ZMTutorialManager> self(this);
    pieceLostSubscription_ = eng::subscribe(QXGameManager::OnPlatformPieceLost, [self] {
        if (auto* m = self.get()) m->HandleOnPlatformPieceLost();
    });
    // Two messages by default: the first spawn leaves 1, so the first hit only hides the message;
    // the second leaves 0, so the second hit completes the stage.
    fireballMessageCountRemaining = fireballMessageCountMax;
    // A game left while a message showed never hid it: the resumed stage starts with none displayed.
    fireballMessageDisplayed = false;
    fireballInvincible_ = false;
    if (ZMTutorialScreen* screen = tutorialScreen()) screen->Hide(true);
    if (ZMTutorialUI* ui = tutorialUI()) ui->SetGameScoreUIVisible(true);
}

void ZMTutorialManager::HandleOnPlatformPieceLost() {
    const bool fireAvoid = tutorialStage == ZMTutorialStage::FireAvoid;
    eng::log::info(
        fmt::format("HandleOnPlatformPieceLost - !DisableFireballSpawning: {0}, fullTutorial: {1}, "
                    "tutorialStage==FireAvoid?: {2}",
                    boolText(!_disableFireballSpawning), boolText(fullTutorial), boolText(fireAvoid)));
    // Returning here keeps the subscription, so a later loss can still qualify. Past this point it
    // is dropped, and further lost pieces do not force another fireball.
    if (_disableFireballSpawning || !fullTutorial || !fireAvoid) return;
    pieceLostSubscription_.reset();
    _ForceFireballSpawn = true;
    _disableFireballSpawning = false;
}

void ZMTutorialManager::OnFireballSpawned() {
    // A spawn while a message is still up uses none of the count, so several fireballs in a row
    // cannot exhaust the lesson before the player clears one.
    if (fireballMessageCountRemaining <= 0 || fireballMessageDisplayed) return;
    --fireballMessageCountRemaining;
    // Stays set until a fireball hits a fallen platform, so the following shapes are fireballs too
    // while the lesson is unsolved.
    _ForceFireballSpawn = true;
    ShowFireballInstructionMessage();
}

// Shows the message again without using up the count, unlike OnFireballSpawned.
void ZMTutorialManager::DoDisplayFireballAvoid() {
    if (tutorialStage == ZMTutorialStage::FireAvoid && fullTutorial && fireballMessageCountRemaining > 0)
        ShowFireballInstructionMessage();
}

void ZMTutorialManager::ShowFireballInstructionMessage() {
    eng::log::info("<color=#ffff00ff>ShowFireballInstructionMessage</color>");
    fireballMessageDisplayed = true;
    if (ZMTutorialScreen* screen = tutorialScreen()) screen->Show(true);
    if (ZMTutorialUI* ui = tutorialUI()) {
        if (auto* match = ui->matchToGo.get()) match->SetVisible(false);
        if (auto* fire = ui->fireInstructionLabel.get()) {
            // The label may still carry the animation started when the previous message was
            // hidden, so it is invalidated and its alpha written directly; otherwise the second
            // message could appear faded.
            fire->Invalidate();
            fire->SetVisible(true);
            eng::Color c = fire->color();
            c.a = fire->alphaMultiplier;
            fire->color(c);
        }
        if (auto* warning = ui->fireWarningLabel.get()) warning->SetVisible(false);
    }
    ShowFireballHighlight();
    // No callback is passed: the message comes down when a fireball hits a gap, not when the slow
    // motion ends.
    BRVTimeFlow::SlowMotion(1.2f, 1.9f, 0.05f, nullptr, true);
}

// Puts a lava-hole highlight over a random lowered piece; without a piece, a pool or a free highlight
// the message shows without one.
void ZMTutorialManager::ShowFireballHighlight() {
    QXPlatform* p = platform.get();
    QXPlatformPiece* piece = p ? p->GetRandomFallenPlatformPiece() : nullptr;
    if (!piece) {
        eng::log::error("Fallen Platform Piece could not be found - there should be one now so something is "
                        "probably wrong.");
        return;
    }
    // Locking keeps the pool alive for the rest of this method, and an expired pool gives null.
    std::shared_ptr<ITemplatePool> pool = lavaHoleHighlightPool.lock();
    if (!pool) {
        eng::log::error("ZMTutorialManager has no lava-hole highlight pool: the fireball message shows no "
                        "highlight");
        return;
    }
    eng::GameObject* go = pool->GetObject(); // a spent pool logs it and hands out nothing
    if (!go) return;
    auto* highlight = go->GetComponent<LavaHoleHighlight>();
    if (!highlight) {
        eng::log::error("The lava-hole highlight " + go->name + " has no highlight component: none shows");
        // The object was already taken from the pool, so it is given back before leaving;
        // otherwise each failed attempt would use up one more.
        pool->RemoveObject(go);
        return;
    }
    // Remembered so that HideFireAvoidMessage can find it later. The cast goes through the
    // run-time type because LavaHoleHighlight is not used here as a component type.
    highlightEffect = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(highlight));
    if (!piece->lavaHole)
        eng::log::warning("The fallen piece " + piece->gameObject().name +
                          " has no lava hole: the "
                          "highlight stands on the piece");
    eng::Transform* hole = piece->lavaHole ? &piece->lavaHole->transform() : &piece->transform();
    go->transform().SetParent(hole, false);
    // Pooled objects may keep the placement of their last use, so position and rotation are reset
    // relative to the new parent. The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
    go->transform().localPosition = glm::vec3(0.0f);
    go->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    highlight->Show(3.0f);
}

void ZMTutorialManager::OnFireAvoidShapeChanged() {
    QXBounceShape* b = ball.get();
    const bool fire = ballIsFireball(b);
    eng::log::info(fmt::format("OnFireAvoidShapeChanged: IsFireball? {0}, Force? {1}", boolText(fire),
                               boolText(_ForceFireballSpawn)));
    if (!b) return;
    // The flag records that the invincibility came from here. A change from fireball to ordinary
    // shape restores killing once; a change between two ordinary shapes leaves the ball's setting
    // alone, so protection given elsewhere is not removed.
    if (fire && fullTutorial) {
        b->StopDeath();
        fireballInvincible_ = true;
    } else if (!fire && fireballInvincible_) {
        // The invincibility was the fireball's: an ordinary shape can lose its piece again.
        b->SetCanBeKilled(true);
        fireballInvincible_ = false;
    }
}

void ZMTutorialManager::OnFireballHitFallenPlatform() {
    if (!fullTutorial || tutorialStage != ZMTutorialStage::FireAvoid) return;
    // Releases the forced spawn, so after the first hit the next fireball comes from the game's
    // ordinary choice.
    _disableFireballSpawning = _ForceFireballSpawn = false;
    if (QXBounceShape* b = ball.get()) b->SetCanBeKilled(true);
    fireballInvincible_ = false;
    // Reached with 1 left after the first message and 0 after the second, given a maximum of 2.
    if (fireballMessageCountRemaining <= 0) {
        OnFireAvoidComplete();
        return;
    }
    HideFireAvoidMessage();
}

void ZMTutorialManager::HideFireAvoidMessage() {
    if (LavaHoleHighlight* h = rememberedHighlight()) h->Hide(0.8f);
    ZMTutorialUI* ui = tutorialUI();
    if (ui && ui->fireInstructionLabel) ui->fireInstructionLabel->Animate(0.4f, 0.0f, 1.0f);
    eng::Ref<ZMTutorialManager> self(this);
    auto onHidden = [self] {
        if (ZMTutorialScreen* screen = tutorialScreen()) screen->Hide(true);
        // Cleared only once the reward effect has finished, so a fireball spawned during the
        // effect does not start a new message over the old one.
        if (auto* m = self.get()) m->fireballMessageDisplayed = false;
    };
    // Without a tutorial UI there is no effect to wait for, so the callback runs at once; skipping
    // it would leave the displayed flag set and block later messages.
    if (ui)
        ui->TriggerRewardEffect(onHidden, true);
    else
        onHidden();
}

void ZMTutorialManager::OnFireAvoidComplete() {
    eng::log::info("OnFireAvoidComplete -----------------------");
    ZMTutorial::Message_AvoidFireball(false);
    // Lifts SuppressCoinSpawning, which the next stage needs since it waits for a coin formation.
    fireballTutorialComplete = true;
    _ForceFireballSpawn = _disableFireballSpawning = false;
    HideFireAvoidMessage();
    ZMTutorial::Checkpoint_FireAvoid(false);
    SetTutorialStage(ZMTutorialStage::CoinCollect);
}

// ----- the coin-collect stage ------------------------------------------------------------------------

void ZMTutorialManager::OnCoinCollect() {
    eng::log::info("OnCoinCollect");
    if (tutorialStage == ZMTutorialStage::CoinCollect && fullTutorial)
        ZMTutorial::Message_TiltToCollect(true);
}

void ZMTutorialManager::DoTriggerTiltToCollect() {
    if (tutorialStage != ZMTutorialStage::CoinCollect) return;
    ZMTutorial::Message_TiltToCollect(false);
    // Keeps fireballs from being chosen while the tilt instruction is up.
    _disableFireballSpawning = true;
    ZMTutorialUI* ui = tutorialUI();
    // Hidden first, so that leftovers from the fire stage do not show beside the tilt label and
    // visual.
    if (ui) ui->HideAllLabels(false);
    if (ZMTutorialScreen* screen = tutorialScreen()) screen->Show(true);
    if (ui) {
        for (UIColorAnimation* a : {ui->tiltInstructionLabel.get(), ui->tiltVisual.get()}) {
            if (!a) continue;
            a->SetVisible(true);
            a->Animate(1.0f, 1.0f, 0.0f);
        }
    }
    eng::Ref<ZMTutorialManager> self(this);
    // The stage ends from this callback, so the instruction stays up as long as the slow motion
    // lasts; the checked reference covers a manager destroyed meanwhile.
    BRVTimeFlow::SlowMotion(0.4f, 2.0f, 0.1f, [self] {
        if (auto* m = self.get()) m->OnCoinCollectComplete();
    });
}

void ZMTutorialManager::OnCoinCollectComplete() {
    if (ZMTutorialUI* ui = tutorialUI()) {
        for (UIColorAnimation* a : {ui->tiltInstructionLabel.get(), ui->tiltVisual.get()})
            if (a) a->Animate(0.5f, 0.0f);
    }
    // The 0.6 delay is slightly longer than the 0.5 given to the fades, so they can finish before
    // the run ends. The checkpoint call below does not wait for it.
    EndTutorial(0.6f);
    ZMTutorial::Checkpoint_CoinCollect(false);
}
