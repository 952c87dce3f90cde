// The menu screen's frame on the GL device: the game from launch in a real window (the display in
// DISPLAY; Xvfb on a machine without one), through the entry and loading scenes to the menu, then whole
// frames of the menu as the player sees it: update, drawing and the buffer swap (eng::stepFrame).
// - BM_MenuFrameGL: the main thread's CPU time per menu frame (the reported time; the goal is under
//   1 ms on the CI machine), with the wall time of the same frames as the counter "wall us", the frames
//   a second they make as "fps" (the goal is at least 120 at 540 x 960 on Mesa's software renderer), and
//   the whole process's CPU time (the GL driver's own threads included) as "process CPU us".
// - BM_MenuFrameHeadless: the same menu frames on the null devices, without a display (the goal is under
//   150 microseconds).
// The window does not wait for the display's refresh (no vsync), the clock is the virtual one (every
// frame lasts 1/60 s of game time, so each run shows the same menu), sounds go to the null device.
// Without a display the benchmark is skipped with the reason; a game that never reaches the menu stops
// it with an error and the game's last log lines, so a broken game cannot report a fast frame.
// MENU_FRAME_BENCH_ECHO=1 in the environment shows the game's log on stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/launched_game.hpp"
#include "eng/engine.hpp"
#include "eng/render.hpp"

namespace {

using bench_game::clockSeconds;
using bench_game::LaunchedGame;
using bench_game::wallSeconds;

constexpr int kSettleFrames = 120; // the menu's entrance and its first bubbles before measuring

void BM_MenuFrameGL(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* why = "skipped: no DISPLAY, the menu frame is drawn in a window (run it under Xvfb: "
                          "Xvfb :93 -screen 0 1280x1024x24 & DISPLAY=:93 menu_frame_bench)";
        std::fprintf(stderr, "menu_frame_bench: %s\n", why);
        state.SkipWithError(why);
        return;
    }
    LaunchedGame game("menu_frame_bench", bench_game::Display::Window);
    if (const std::string why = game.launch(); !why.empty()) return game.fail(state, why);
    if (!game.hasAssets()) return game.fail(state, "the game's text assets (data/) were not found");
    if (!game.untilMenu(kSettleFrames)) return game.fail(state, "the menu never showed");
    double wall = 0.0, mainCpu = 0.0, processCpu = 0.0, longestMain = 0.0;
    long long drawCalls = 0;
    for (auto _ : state) {
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID),
                     proc0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = wallSeconds();
        eng::stepFrame();
        const double main = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += wallSeconds() - wall0;
        processCpu += clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - proc0;
        mainCpu += main;
        longestMain = std::max(longestMain, main);
        drawCalls += eng::render::stats().drawCalls;
        state.SetIterationTime(main);
    }
    if (!LaunchedGame::menuShown()) return game.fail(state, "the menu went away while it was measured");
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["main CPU us"] = mainCpu / frames * 1e6;
    state.counters["longest main CPU us"] = longestMain * 1e6;
    state.counters["wall us"] = wall / frames * 1e6;
    state.counters["fps"] = frames / wall;
    state.counters["process CPU us"] = processCpu / frames * 1e6;
    state.counters["draw calls"] = static_cast<double>(drawCalls) / frames;
    state.SetLabel("menu frame, GL device; " + game.windowLine());
}
// 600 frames: ten seconds of the menu (its camera's zoom, the bubbles' timer), each repetition a fresh
// launch in a fresh window.
BENCHMARK(BM_MenuFrameGL)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_MenuFrameHeadless(benchmark::State& state) {
    LaunchedGame game("menu_frame_bench", bench_game::Display::Headless);
    if (const std::string why = game.launch(); !why.empty()) return game.fail(state, why);
    if (!game.hasAssets()) return game.fail(state, "the game's text assets (data/) were not found");
    if (!game.untilMenu(kSettleFrames)) return game.fail(state, "the menu never showed");
    for (auto _ : state)
        eng::stepFrame();
    if (!LaunchedGame::menuShown()) return game.fail(state, "the menu went away while it was measured");
    state.SetLabel("menu frame, null devices");
}
BENCHMARK(BM_MenuFrameHeadless)
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
