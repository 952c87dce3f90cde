// The game manager's accessors and its small triggers.
#include "eng/app.hpp"
#include "eng/log.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/ZMColor.hpp"

// Like the other accessors here it goes through Current() and falls back to a neutral value
// without a manager, so a caller must be ready for nullptr.
QXBounceShape* QXGameManager::Ball() {
    QXGameManager* m = Current();
    return m ? m->ball.get() : nullptr;
}

QXPlatform* QXGameManager::Platform() {
    QXGameManager* m = Current();
    return m ? m->platform.get() : nullptr;
}

eng::Transform* QXGameManager::LavaHoleParent() {
    QXGameManager* m = Current();
    return m ? m->lavaHoleParent.get() : nullptr;
}

std::int32_t QXGameManager::CompletedCoinRushCount() {
    QXGameManager* m = Current();
    return m ? m->StatRushes() : 0;
}

ZMGameState QXGameManager::GameState() {
    QXGameManager* m = Current();
    // None can also be read as a real state, so the missing manager is logged as well.
    if (!m) {
        eng::log::error("QXGameManager.GameState needs a game manager in the scene");
        return ZMGameState::None;
    }
    return m->gameState;
}

bool QXGameManager::IsPaused() {
    // No manager counts as not paused.
    QXGameManager* m = Current();
    return m && m->paused;
}

bool QXGameManager::IsGameOverSegueRunning() {
    QXGameManager* m = Current();
    return m && m->gameOverSegue;
}

glm::vec4 QXGameManager::GetColor(QXMatchType type) { return displayColorOf(type); }

glm::vec4 QXGameManager::GetPlatformColor() {
    QXPlatform* p = Platform();
    QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
    // Magenta marks the case where there is no platform or no front piece to take a colour from.
    if (!front) return {1.0f, 0.0f, 1.0f, 1.0f};
    return GetColor(front->type);
}

// Keeps the manager's flag and the platform's in step. A call that repeats the manager's current
// value returns early and leaves the platform's flag untouched.
void QXGameManager::SetGameInputDisabled(bool isGameInputDisabled) {
    QXGameManager* m = Current();
    if (!m || m->gameInputDisabled == isGameInputDisabled) return;
    m->gameInputDisabled = isGameInputDisabled;
    if (QXPlatform* p = m->platform.get()) p->inputDisabled = isGameInputDisabled;
}
