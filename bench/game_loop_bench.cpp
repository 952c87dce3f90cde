// The whole game from launch, as a player who has been through the tutorial meets it, headless on the
// null devices: the entry scene, the loading scene, the menu, Play, the tutorial's warm-up and scored play.
// - BM_ScoredGameFrame: the CPU cost of one frame of scored play with everything on (render and audio
//   on their null devices, music, sounds, the HUD).
// - BM_TenMinuteGame: ten minutes of game time from launch, game after game; the counter "x real time"
//   is game time over wall time.
// - BM_LaunchToMenu: the process CPU time from the engine's start to the first frame that shows the
//   menu. The designed waits (the entry pause, the loader's pacing, the hand-over) cost frames on the
//   virtual clock, not wall time, so what is measured is the work those frames do.
// Every run follows the game's own path and stops with an error when the game never gets where it
// should, so a broken game cannot report a fast figure.
// The player is bench_game::PlayedGame's; GAME_LOOP_BENCH_ECHO=1 in the environment shows the game's log
// on stderr.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/played_game.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"

namespace {

using bench_game::kFrameSeconds;
using bench_game::kWarmUpFrameLimit;
using bench_game::processCpuSeconds;
using bench_game::wallSeconds;

// One launch of the game, headless, and the player who plays it.
class Game : public bench_game::PlayedGame {
  public:
    Game() : PlayedGame("game_loop_bench", bench_game::Display::Headless) {}
};

// Two minutes of scored play after the warm-up (the game speeding up from 1 to about 4), frame by
// frame; each repetition is a fresh launch of the same seeded game. Besides the mean frame, the
// counters give the mean and the longest frame with a scored landing (wall time: the steady clock
// costs a few nanoseconds to read, the thread CPU clock a microsecond).
void BM_ScoredGameFrame(benchmark::State& state) {
    Game game;
    game.launch();
    if (!game.hasAssets()) return game.fail(state, "the game's text assets (data/) were not found");
    if (!game.untilMenu()) return game.fail(state, "the menu never showed");
    if (!game.untilScoredPlay()) return game.fail(state, "scored play never started after Play");
    const int scoreBefore = game.score();
    int landings = 0;
    double landingSeconds = 0.0, longestLanding = 0.0;
    for (auto _ : state) {
        const int before = game.score();
        const double start = wallSeconds();
        game.play();
        game.frame();
        const double took = wallSeconds() - start;
        if (game.score() > before) {
            ++landings;
            landingSeconds += took;
            longestLanding = std::max(longestLanding, took);
        }
        if (!game.alive()) {
            game.fail(state, "the game ended while the player played it");
            break;
        }
    }
    if (state.error_occurred()) return;
    if (game.score() <= scoreBefore || landings == 0)
        return game.fail(state, "nothing was scored while the player played");
    state.counters["landings"] = landings;
    state.counters["landing frame us"] = landingSeconds / landings * 1e6;
    state.counters["longest landing us"] = longestLanding * 1e6;
    state.SetLabel("a scored game frame, null devices");
}
BENCHMARK(BM_ScoredGameFrame)
    ->Iterations(7200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// From launch to 36,000 frames (ten minutes of game time) as a player spends them: the menu, Play, the
// warm-up, then game after game: the player plays each one to a score of kGameScore (short of the coin
// rush), lets it be lost, and at the end screen presses Play again and clicks the restart's advert. The
// run fails when a game does not end, no end screen comes, or a restart does not reach scored play.
constexpr int kGameScore = 60;

// The end screen's Play and the desktop advert after it, clicked as the player does.
bool playAgain() {
    ZMEndScreenOverlay* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    if (!end || !end->IsVisible()) return false;
    end->OnPressPlay(false);
    eng::stepFrame();
    return bench_game::PlayedGame::pressAdvert();
}

void BM_TenMinuteGame(benchmark::State& state) {
    constexpr int kFrames = 36000;
    constexpr int kGameFrameLimit = 60 * 240; // a game to 60 points and its loss: well within 4 minutes
    double wall = 0.0, gameTime = 0.0;
    int games = 0;
    for (auto _ : state) {
        Game g;
        const double start = wallSeconds();
        g.launch();
        if (!g.hasAssets()) return g.fail(state, "the game's text assets (data/) were not found");
        if (!g.untilMenu()) return g.fail(state, "the menu never showed");
        if (!g.untilScoredPlay()) return g.fail(state, "scored play never started after Play");
        games = 1;
        long long gameStart = g.frames();
        while (g.frames() < kFrames) {
            if (g.scoredPlay() && g.score() < kGameScore) g.play(); // else the landings go as they fall
            g.frame();
            if (g.frames() - gameStart > kGameFrameLimit)
                return g.fail(state, "a game neither ended nor scored on");
            if (!BRVUI::IsScreenVisible<ZMEndScreenOverlay>()) continue;
            if (!playAgain())
                return g.fail(state, "the end screen's Play and its advert could not be pressed");
            for (int i = 0; i < kWarmUpFrameLimit && !g.scoredPlay() && g.frames() < kFrames; ++i) {
                g.play();
                g.frame();
            }
            if (!g.scoredPlay() && g.frames() < kFrames)
                return g.fail(state, "a restart never reached scored play");
            ++games;
            gameStart = g.frames();
        }
        const double took = wallSeconds() - start;
        state.SetIterationTime(took);
        wall += took;
        gameTime += static_cast<double>(g.frames()) * kFrameSeconds;
    }
    if (games < 3) return state.SkipWithError("fewer than three games in ten minutes: the cycle is broken");
    state.counters["x real time"] = gameTime / wall;
    state.counters["games"] = games;
    state.SetLabel(
        "launch, menu, then game after game (play, loss, end screen, Play again) for 10 min, headless");
}
BENCHMARK(BM_TenMinuteGame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LaunchToMenu(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        Game g;
        const double start = processCpuSeconds();
        g.launch();
        const bool shown = g.untilMenu();
        const double took = processCpuSeconds() - start;
        if (!g.hasAssets()) return g.fail(state, "the game's text assets (data/) were not found");
        if (!shown) return g.fail(state, "the menu never showed");
        state.SetIterationTime(took);
        frames = g.frames();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["game s"] = static_cast<double>(frames) * kFrameSeconds;
    state.SetLabel("process CPU time from launch to the menu's first drawn frame");
}
BENCHMARK(BM_LaunchToMenu)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
