// The whole game from launch, as the player meets it, headless on the null devices: the entry scene, the
// loading scene, the menu, Play, the tutorial's warm-up and scored play.
// - BM_ScoredGameFrame: the CPU cost of one frame of scored play with everything on (render and audio
//   on their null devices, music, sounds, the HUD).
// - BM_TenMinuteGame: ten minutes of game time from launch, game after game; the counter "x real time"
//   is game time over wall time.
// - BM_LaunchToMenu: the process CPU time from the engine's start to the first frame that shows the
//   menu. The designed waits (the entry pause, the loader's pacing, the hand-over) cost frames on the
//   virtual clock, not wall time, so what is measured is the work those frames do.
// Every run follows the game's own path and stops with an error when the game never gets where it
// should, so a broken game cannot report a fast figure.
//
// The player: before each landing the benchmark turns the platform so that the piece of the ball's
// colour is at the front, at exactly a quarter turn (a perfect landing); a fireball gets a gap at the
// front when there is one. It plays the tutorial's warm-up the same way. The ball stays killable, so a
// landing the player cannot save ends the game and the run reports it. GAME_LOOP_BENCH_ECHO=1 in the
// environment shows the game's log on stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "eng/app.hpp"
#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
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
#include "game/screens/ZMMainMenuScreen.hpp"
#include "scenes/GameStatics.hpp"
#include "scenes/SceneTable.hpp"
#include "services/publisher/AdvertButtonScreen.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMenuFrameLimit = 60 * 30;    // the menu comes within seconds; half a minute is broken
constexpr int kWarmUpFrameLimit = 60 * 120; // the warm-up is a handful of landings

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The text assets: next to the program when the build links them there, else the source tree's
// (the program is built under <source>/build/...); "" when there are none.
std::string assetFolder() {
    if (std::string found = eng::app::findAssetFolder(); !found.empty()) return found;
    std::error_code ec;
    for (std::filesystem::path dir = eng::app::executableFolder(); !dir.empty() && dir != dir.parent_path();
         dir = dir.parent_path())
        if (std::filesystem::is_directory(dir / "data" / "Localization", ec)) return (dir / "data").string();
    return {};
}

// One launch of the game, as the app starts it headless: a fresh data folder (so a first play, with its
// warm-up), the null devices, the scene table and the first scene. The last log lines are kept, to be
// shown when a run fails.
class Game {
  public:
    Game() {
        ::setenv("LC_ALL", "en_US.UTF-8", 1);
        dataFolder_ =
            (std::filesystem::temp_directory_path() / ("zumi-game-loop-bench-" + std::to_string(::getpid())))
                .string();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        std::filesystem::create_directories(dataFolder_, ec);
    }
    ~Game() {
        eng::shutdown();
        eng::audio::shutdown();
        eng::render::shutdown();
        ResetGameStatics();
        if (listener_) eng::log::removeListener(*listener_); // it holds this object
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void launch() {
        ResetGameStatics();
        eng::EngineConfig cfg;
        cfg.headless = true;
        cfg.virtualClock = true;
        cfg.frameSeconds = kFrameSeconds;
        cfg.dataFolder = dataFolder_;
        eng::init(cfg);
        eng::log::setEcho(std::getenv("GAME_LOOP_BENCH_ECHO") != nullptr);
        listener_ = eng::log::addListener([this](eng::log::Level, std::string_view line) {
            lastLines_.emplace_back(line);
            if (lastLines_.size() > 25) lastLines_.pop_front();
        });
        hasAssets_ = !(assets_ = assetFolder()).empty();
        if (hasAssets_) eng::resources::setAssetFolder(assets_);
        (void)eng::prefs::load(eng::app::dataFolder());
        eng::render::init(eng::render::DeviceKind::Null);
        eng::audio::init(eng::audio::DeviceKind::Null);
        zumi::registerScenes();
        eng::scene::load(zumi::firstScene());
    }

    bool hasAssets() const { return hasAssets_; }

    static bool menuShown() {
        return ZMGameStateManager::IsMenu() && BRVUI::IsScreenVisible<ZMMainMenuScreen>();
    }
    // Steps until the menu shows; false when it never does.
    bool untilMenu() {
        for (int i = 0; i < kMenuFrameLimit && !menuShown(); ++i)
            frame();
        return menuShown();
    }
    // Play, as the menu's button does, then the warm-up, played; false when scored play never starts.
    bool untilScoredPlay() {
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        for (int i = 0; i < kWarmUpFrameLimit && !scoredPlay(); ++i) {
            play();
            frame();
        }
        return scoredPlay();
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

    void frame() {
        eng::stepFrame();
        ++frames_;
    }
    long long frames() const { return frames_; }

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
        std::string text = why + " (game state " + toString(ZMGameStateManager::GameState()) + ", manager " +
                           (manager_ ? toString(manager_->gameState) : "none") + ", score " +
                           std::to_string(score()) + ", after " + std::to_string(frames_) + " frames)";
        std::fprintf(stderr, "game_loop_bench: %s; the last log lines:\n", text.c_str());
        for (const auto& l : lastLines_)
            std::fprintf(stderr, "  %s\n", l.c_str());
        state.SkipWithError(text.c_str());
    }

  private:
    std::string dataFolder_, assets_;
    bool hasAssets_ = false;
    std::deque<std::string> lastLines_;
    std::optional<int> listener_;
    QXGameManager* manager_ = nullptr;
    long long frames_ = 0;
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
    eng::GameObject* advert = eng::FindGameObject(AdvertButtonScreen::kButtonName);
    auto* button = advert ? advert->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return false;
    button->Press();
    return true;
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
