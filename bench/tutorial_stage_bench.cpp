// The per-frame cost of the tutorial on top of a game frame, headless on the null devices: a whole frame
// of the game with the tutorial in each of its stages, beside a plain scored frame of the same game. Each
// repetition is a fresh launch to the menu, then Play as the menu's button does, with the stored tutorial
// flags and checkpoints that lead the game itself to the stage:
// - platform control: a first run (the full tutorial opens with it);
// - shape match: a returning player's warm-up, its shapes left to land as they fall;
// - fire avoid / coin collect: the checkpoint of the stage stored, the warm-up's match played, and the
//   game enters the stage;
// - plain: a returning player with the tutorial done, past the warm-up in scored play.
// Then 600 frames (ten seconds of game time) are timed, whatever the stage does in them; the counter
// "in stage" is the share of those frames that began in the stage (a stage that hands on early measures
// what follows it). The tutorial's cost is a stage's mean frame less the plain frame's. The player
// matches the ball's colour outside the platform-control stage, and the ball cannot be killed, so no
// game ends under the clock. TUTORIAL_STAGE_BENCH_ECHO=1 in the environment shows the game's log.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/launched_game.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"

namespace {

constexpr int kReachFrameLimit = 60 * 60; // every stage comes within a minute of Play
constexpr int kTimedFrames = 600;

// What the timed frames run in: a tutorial stage, or plain scored play (Invalid).
enum class Run { PlatformControl, ShapeMatch, FireAvoid, CoinCollect, Plain };

ZMTutorialStage stageOf(Run run) {
    switch (run) {
    case Run::PlatformControl:
        return ZMTutorialStage::PlatformControl;
    case Run::ShapeMatch:
        return ZMTutorialStage::ShapeMatch;
    case Run::FireAvoid:
        return ZMTutorialStage::FireAvoid;
    case Run::CoinCollect:
        return ZMTutorialStage::CoinCollect;
    case Run::Plain:
        break;
    }
    return ZMTutorialStage::Invalid;
}

class Tutorial : public bench_game::LaunchedGame {
  public:
    explicit Tutorial(Run run)
        : LaunchedGame("tutorial_stage_bench", bench_game::Display::Headless), run_(run) {}

    // The stored flags of the player the run needs, set at the menu before Play.
    void storeFlags() const {
        if (run_ == Run::PlatformControl) return; // a fresh data folder: the first run's full tutorial
        ZMTutorial::Enabled(false);
        ZMTutorial::Checkpoint_FireAvoid(run_ == Run::FireAvoid);
        ZMTutorial::Checkpoint_CoinCollect(run_ == Run::CoinCollect);
        if (run_ == Run::Plain) {
            ZMTutorial::Message_AvoidFireball(false);
            ZMTutorial::Message_TiltToCollect(false);
        }
    }
    // Play, then frames until the run's stage (or scored play past the warm-up) is current.
    bool reach() {
        storeFlags();
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        for (int i = 0; i < kReachFrameLimit && !reached(); ++i) {
            play();
            frame();
        }
        if (QXBounceShape* ball = QXGameManager::Ball()) ball->SetCanBeKilled(false);
        return reached();
    }
    // The run's stage has been entered: it is current, a later one is, or (a stage that hands on at
    // once) the run has ended since the warm-up or lesson before it was seen.
    bool reached() {
        const ZMTutorialStage now = ZMTutorialManager::TutorialStage();
        if (now != ZMTutorialStage::Invalid) furthest_ = std::max(furthest_, static_cast<int>(now));
        if (run_ != Run::Plain)
            return furthest_ >= static_cast<int>(stageOf(run_)) ||
                   (furthest_ > 0 && now == ZMTutorialStage::Invalid &&
                    ZMTutorialManager::IsTutorialComplete());
        QXGameManager* m = QXGameManager::Exists() ? QXGameManager::Instance() : nullptr;
        return m && m->gameState == ZMGameState::Game && !ZMTutorialManager::IsTutorialRunning();
    }
    bool inStage() const { return ZMTutorialManager::TutorialStage() == stageOf(run_); }

    // The ball's colour to the front (not in the platform lesson, which teaches the platform itself).
    void play() const {
        if (ZMTutorialManager::TutorialStage() == ZMTutorialStage::PlatformControl) return;
        QXPlatform* p = QXGameManager::Platform();
        QXBounceShape* ball = QXGameManager::Ball();
        const QXShape* shape = ball ? ball->CurrentShape() : nullptr;
        if (!p || !shape || shape->IsFireball()) return;
        if (run_ == Run::ShapeMatch) return; // the warm-up's shapes land as they fall
        const QXPlatformPiece* front = p->CurrentPlatformPiece();
        if (front && front->IsRaised() && front->type == shape->type) return;
        if (const QXPlatformPiece* match = p->GetPieceWithType(shape->type); match && match->IsRaised())
            p->SetActivePlatform(match->pieceIndex, 0);
    }

  private:
    Run run_;
    int furthest_ = 0; // the furthest stage seen since Play
};

void BM_TutorialFrame(benchmark::State& state, Run run, const char* label) {
    Tutorial game(run);
    game.launch();
    if (!game.hasAssets()) return game.fail(state, "the game's text assets (data/) were not found");
    if (!game.untilMenu()) return game.fail(state, "the menu never showed");
    if (!game.reach()) return game.fail(state, std::string("never reached: ") + label);
    int inStage = 0;
    for (auto _ : state) {
        if (game.inStage()) ++inStage;
        game.play();
        game.frame();
    }
    state.counters["in stage"] = static_cast<double>(inStage) / static_cast<double>(state.iterations());
    state.SetLabel(label);
}

#define ZUMI_TUTORIAL_FRAME(name, run, label)                                                                \
    BENCHMARK_CAPTURE(BM_TutorialFrame, name, run, label)                                                    \
        ->Iterations(kTimedFrames)                                                                           \
        ->Repetitions(5)                                                                                     \
        ->ReportAggregatesOnly(true)                                                                         \
        ->Unit(benchmark::kMicrosecond)

ZUMI_TUTORIAL_FRAME(PlainScored, Run::Plain, "a plain scored frame (the tutorial done)");
ZUMI_TUTORIAL_FRAME(PlatformControl, Run::PlatformControl, "a frame in the platform-control stage");
ZUMI_TUTORIAL_FRAME(ShapeMatch, Run::ShapeMatch, "a frame in the shape-match stage (the warm-up)");
ZUMI_TUTORIAL_FRAME(FireAvoid, Run::FireAvoid, "a frame in the fire-avoid stage (from its checkpoint)");
ZUMI_TUTORIAL_FRAME(CoinCollect, Run::CoinCollect, "a frame in the coin-collect stage (from its checkpoint)");

} // namespace
