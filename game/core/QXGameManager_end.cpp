// The game-over sequence and the game-over bounce. The start of the sequence as the losses need it
// today; the end screen, restart and quit of the whole sequence come with their own work.
#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/ZMTutorialManager.hpp"

void QXGameManager::TriggerGameOverSegue() {
    QXGameManager* m = Current();
    if (!m) return;
    m->gameSpeed = 1.0f;
    ZMTutorialManager::OnGameQuit();
    BRVGameEventManager::TriggerGameOver();
    m->gameOverSegue = true;
    QXPlatform* p = m->platform.get();
    if (!m->gameInputDisabled) {
        m->gameInputDisabled = true;
        if (p) p->inputDisabled = true;
    }
    m->gameSpeed = 1.0f;
    if (p) {
        p->RotateRemainingPieceToFront();
        p->ResetMomentum();
        p->inputDisabled = true;
    }
    if (QXBounceShape* b = m->ball.get()) b->StopDeath();
}

void QXGameManager::OnGameOverBounce() {
    // WIRE: QXGameManager::OnGameOverBounce() - the game-over bounce of the end sequence (end screen after 1
    // s)
}
