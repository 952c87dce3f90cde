// The player of the tests that play the real game from launch: it reads the game as a person sees it
// (the manager's state, the score, the screens shown) and, before each landing, turns the platform so
// that the ball's colour is at the front, or so that another colour takes the landing.
#pragma once

#include "framework/ui/BRVScreen.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"

namespace test_player {

inline QXGameManager* gm() { return QXGameManager::Exists() ? QXGameManager::Instance() : nullptr; }
// Scored play runs: the tutorial or warm-up has handed over.
inline bool scored() { return gm() && gm()->gameState == ZMGameState::Game; }
inline int score() { return gm() && gm()->scoreManager ? gm()->scoreManager->Score() : -1; }
inline bool shown(BRVScreen* s) { return s && s->IsVisible(); }

// The ball's colour to the front, a little off its middle (a match that is not perfect).
inline void match() {
    QXPlatform* p = QXGameManager::Platform();
    QXShape* s = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
    if (!p || !s || s->type == QXMatchType::Fire) return;
    QXPlatformPiece* piece = p->GetPieceWithType(s->type);
    if (piece && piece->IsRaised() && p->CurrentPlatformPiece() != piece)
        p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f + 15.0f, false);
}

// Another colour to the front, so that the landing is lost.
inline void miss() {
    QXPlatform* p = QXGameManager::Platform();
    QXShape* s = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
    if (!p || !s || s->type == QXMatchType::Fire || QXGameManager::IsGameOverSegueRunning()) return;
    QXPlatformPiece* front = p->CurrentPlatformPiece();
    if (!front || front->type == s->type) p->SetActivePlatform(s->type, 1);
}

} // namespace test_player
