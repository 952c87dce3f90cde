// The player of the whole-game benchmarks, on a launch of the game by a player who has been through the
// tutorial: Play as the menu's button does (and the start advert's button when it shows), the warm-up
// played, then scored play. Before each landing the player turns the platform so that the piece
// of the ball's colour is at the front, at exactly a quarter turn (a perfect landing); a fireball gets a
// gap at the front when there is one. The ball stays killable, so a landing the player cannot save ends
// the game.
#pragma once

#include <string>

#include "bench/launched_game.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"

namespace bench_game {

constexpr int kWarmUpFrameLimit = 60 * 120; // the warm-up is a handful of landings

// One launch of the game (the tutorial done: a game opens with its warm-up) and the player who plays it.
class PlayedGame : public LaunchedGame {
  public:
    PlayedGame(std::string program, Display display) : LaunchedGame(std::move(program), display) {
        returningPlayer();
    }

    // Play, as the menu's button does, then the warm-up, played; false when scored play never starts.
    bool untilScoredPlay() {
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        for (int i = 0; i < kWarmUpFrameLimit && !scoredPlay(); ++i) {
            pressAdvert();
            play();
            frame();
        }
        return scoredPlay();
    }
    // The start advert's button, pressed when it shows; false when it does not.
    static bool pressAdvert() {
        eng::GameObject* advert = eng::FindGameObject(AdvertButtonScreen::kButtonName);
        auto* button = advert ? advert->GetComponent<eng::ui::Button>() : nullptr;
        if (!button || !button->isActiveAndEnabled()) return false;
        button->Press();
        return true;
    }
    // A manager that runs a scored game (the warm-up over).
    bool scoredPlay() {
        manager_ = QXGameManager::Exists() ? QXGameManager::Instance() : nullptr;
        return manager_ && manager_->gameState == ZMGameState::Game;
    }
    // Still playing: scored play or the coin rush and the moon it leads to, the game not ending.
    bool alive() const {
        const ZMGameState global = ZMGameStateManager::GameState();
        return manager_ &&
               (global == ZMGameState::Game || global == ZMGameState::CoinRush ||
                global == ZMGameState::MoonReached) &&
               (manager_->gameState == ZMGameState::Game || manager_->gameState == ZMGameState::CoinRush) &&
               !QXGameManager::IsGameOverSegueRunning();
    }
    // The score of the game in play (-1 without one).
    int score() const { return manager_ && manager_->scoreManager ? manager_->scoreManager->Score() : -1; }

    // The player's move for this frame: the piece of the ball's colour to the front (a gap for a
    // fireball), only when the front piece is not already the right one.
    void play() {
        QXPlatform* p = QXGameManager::Platform();
        QXBounceShape* ball = QXGameManager::Ball();
        const QXShape* shape = ball ? ball->CurrentShape() : nullptr;
        if (!p || !shape) return;
        const QXPlatformPiece* front = p->CurrentPlatformPiece();
        if (shape->IsFireball()) {
            if (front && !front->IsRaised()) return;
            if (const QXPlatformPiece* gap = p->GetLostPiece()) p->SetActivePlatform(gap->pieceIndex, 0);
            return;
        }
        if (front && front->IsRaised() && front->type == shape->type && p->IsPerfectAngle()) return;
        if (const QXPlatformPiece* match = p->GetPieceWithType(shape->type); match && match->IsRaised())
            p->SetActivePlatform(match->pieceIndex, 0);
    }

    // Stops the benchmark with the reason and the game's last log lines.
    void fail(benchmark::State& state, const std::string& why) const {
        LaunchedGame::fail(state, why,
                           std::string(", manager ") + (manager_ ? toString(manager_->gameState) : "none") +
                               ", score " + std::to_string(score()) + ", after " + std::to_string(frames()) +
                               " frames");
    }

  private:
    QXGameManager* manager_ = nullptr;
};

} // namespace bench_game
