// The next shape's fireball chance, fireball accounting, losses of pieces and colours (the ball starts
// the game-over sequence on the loss that leaves one colour), revival, and the ball's reports of a
// missed landing and of its next shape.
#include "eng/log.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMCoinRushTrigger.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"

// Decides how likely the next shape is a fireball and carries a colour's loss or revival to the
// platform, the ball and listeners. A death enters through KillType, which may record why the
// session ended, and goes on through RemovePieces to both platform and ball. OnShapeKilled and
// OnPlatformPieceRevived change a shape's state first and then announce the new count through the
// mask hub. Without a current manager, the chance is 0 and nothing is removed.
float QXGameManager::FireballSpawnChance(bool previouslyFire) {
    QXGameManager* m = Current();
    if (!m) return 0.0f;
    // Tested before the disabling switch, so forcing wins when both are set, and it also skips the
    // score and platform conditions below.
    if (ZMTutorialManager::ForceFireballSpawn()) {
        eng::log::info("<b><color=#ff0000ff>Fireballs are FORCED</color></b>");
        return 1.0f;
    }
    if (ZMTutorialManager::DisableFireballSpawning()) {
        eng::log::info("<b><color=#ffff00ff>Fireballs are disabled</color></b>");
        return 0.0f;
    }
    const int score = m->Score();
    if (score < 20) return 0.0f;
    // Keeps a margin before the next rush: with a trigger score of 100, a score of 95 still
    // passes, while 96 gives 0.
    if (score + 5 > ZMCoinRushTrigger::GetCoinRushTriggerScore(m->StatRushes())) {
        eng::log::info("FIREBALL SPAWNING DISABLED BEFORE RUSHES");
        return 0.0f;
    }
    const int missing = m->platform ? m->platform->MissingPlatformPieceCount() : 0;
    float chance = missing <= 0 ? 0.0f : (missing == 1 ? 0.25f : 0.4f);
    // A fireball just before cuts the chance to 0.1 with one piece missing and to 0.16 with two or
    // more.
    if (previouslyFire && chance > 0.0f) chance *= 0.4f;
    if (chance > 0.0f && ZMTutorial::Message_TiltToCollect()) {
        eng::log::info("Suppressing fireball chance due to TiltToCollect");
        return 0.0f;
    }
    return chance;
}

void QXGameManager::OnFireballSpawn() {
    if (QXGameManager* m = Current()) m->StatFireballsSpawned();
    if (ZMTutorialManager::TutorialStage() == ZMTutorialStage::FireAvoid) {
        eng::log::info("DisplayFireballAvoid");
        ZMTutorialManager::TriggerOnFireballSpawned();
    }
}

void QXGameManager::OnFireballCollide() {
    if (QXGameManager* m = Current()) m->StatFireballsHit();
}

void QXGameManager::KillType(QXMatchType type, ZMDeathType deathType, int AliveShapeCount, bool IsFireball) {
    // With three or more alive the stored cause stays untouched. It is written before RemovePieces
    // because removing the ball's shape can start the game-over sequence.
    if (AliveShapeCount <= 2) {
        if (deathType == ZMDeathType::HitPlatform)
            ZMStats::SessionEndAction =
                IsFireball ? ZUMI::Analytics::DeathByFireball : ZUMI::Analytics::DeathByWrongPlatform;
        else
            ZMStats::SessionEndAction = ZUMI::Analytics::DeathByLava;
    }
    RemovePieces(type);
}

void QXGameManager::RemovePieces(QXMatchType type) { RemovePieces(static_cast<int>(type)); }

// The index is the numeric value of the match type. Platform and ball are handled separately, so
// if one is absent that is logged and the other still loses its colour.
void QXGameManager::RemovePieces(int index) {
    QXGameManager* m = Current();
    if (!m) return;
    if (QXPlatform* p = m->platform.get())
        p->RemovePiece(index);
    else
        eng::log::error("QXGameManager.RemovePieces: no platform");
    if (QXBounceShape* b = m->ball.get())
        b->RemoveShape(index);
    else
        eng::log::error("QXGameManager.RemovePieces: no ball");
    m->DisableGodMode();
}

void QXGameManager::SlowGameSpeed() {
    // The field is a fraction despite its name: at 0.2, a speed of 1.5 falls to 1.2, and 1.1 would
    // fall to 0.88 but is held at 1.
    if (QXGameManager* m = Current())
        m->gameSpeed = std::max(1.0f, m->gameSpeed * (1.0f - m->gameSpeedSlowByPercentOnDeath));
}

void QXGameManager::OnShapeKilled(QXShape* shape) {
    QXGameManager* m = Current();
    if (!m) return;
    // The flag is cleared before DisableGodMode raises its event, so listeners already read god
    // mode as off.
    if (m->godModeEnabled) {
        m->godModeEnabled = false;
        m->DisableGodMode();
    }
    if (shape) shape->SetZombie(true);
    OnShapeCountChanged();
}

void QXGameManager::OnShapeCountChanged() { ZMMaskManagerHub::OnShapeCountChangedEvent.raise(); }

void QXGameManager::OnPlatformPieceRevived(QXPlatformPiece* platformPiece) {
    eng::log::info("Platform peice revived: " +
                   (platformPiece ? platformPiece->ToString() : std::string("null")));
    QXGameManager* m = Current();
    // A null piece is logged above but revives nothing and raises no event.
    if (!m || !platformPiece) return;
    if (QXBounceShape* b = m->ball.get())
        if (QXShape* s = b->GetShapeWithType(platformPiece->type)) s->SetAlive(true);
    OnShapeCountChanged();
}

void QXGameManager::OnBounceMissed() { OnShapeBounceMissed.raise(); }

void QXGameManager::OnShapeUpdated(QXMatchType type) {
    (void)type; // the listeners read the ball
    OnShapeChanged.raise();
}
