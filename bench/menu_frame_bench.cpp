// The menu screen's frame on the GL device: the game from launch in a real window (the display in
// DISPLAY; Xvfb on a machine without one), through the entry and loading scenes to the menu, then whole
// frames of the menu as the player sees it: update, drawing and the buffer swap (eng::stepFrame).
// - BM_MenuFrameGL: the main thread's CPU time per menu frame (the reported time; the goal is under
//   1 ms on the CI machine), with the wall time of the same frames as the counter "wall us" and the
//   whole process's CPU time (the GL driver's own threads included) as "process CPU us".
// The window does not wait for the display's refresh (no vsync), the clock is the virtual one (every
// frame lasts 1/60 s of game time, so each run shows the same menu), sounds go to the null device.
// Without a display the benchmark is skipped with the reason; a game that never reaches the menu stops
// it with an error and the game's last log lines, so a broken game cannot report a fast frame.
// MENU_FRAME_BENCH_ECHO=1 in the environment shows the game's log on stderr.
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
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/window.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "scenes/GameStatics.hpp"
#include "scenes/SceneTable.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMenuFrameLimit = 60 * 30; // the menu comes within seconds; half a minute is broken
constexpr int kSettleFrames = 120;       // the menu's entrance and its first bubbles before measuring

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The text assets: next to the program when the build links them there, else the source tree's.
std::string assetFolder() {
    if (std::string found = eng::app::findAssetFolder(); !found.empty()) return found;
    std::error_code ec;
    for (std::filesystem::path dir = eng::app::executableFolder(); !dir.empty() && dir != dir.parent_path();
         dir = dir.parent_path())
        if (std::filesystem::is_directory(dir / "data" / "Localization", ec)) return (dir / "data").string();
    return {};
}

// One launch of the game in a window, as zumi starts it (a fresh data folder, so a first run), with the
// GL device the window starts. The last log lines are kept, to be shown when a run fails.
class WindowedGame {
  public:
    WindowedGame() {
        ::setenv("LC_ALL", "en_US.UTF-8", 1);
        dataFolder_ =
            (std::filesystem::temp_directory_path() / ("zumi-menu-frame-bench-" + std::to_string(::getpid())))
                .string();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        std::filesystem::create_directories(dataFolder_, ec);
    }
    ~WindowedGame() {
        eng::shutdown();
        eng::audio::shutdown();
        eng::render::shutdown();
        eng::window::close();
        ResetGameStatics();
        if (listener_) eng::log::removeListener(*listener_); // it holds this object
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // "" when the game is up in its window, else why not.
    std::string launch() {
        ResetGameStatics();
        eng::EngineConfig cfg;
        cfg.headless = false;
        cfg.virtualClock = true;
        cfg.frameSeconds = kFrameSeconds;
        cfg.dataFolder = dataFolder_;
        eng::init(cfg);
        eng::log::setEcho(std::getenv("MENU_FRAME_BENCH_ECHO") != nullptr);
        listener_ = eng::log::addListener([this](eng::log::Level, std::string_view line) {
            if (line.rfind("window: ", 0) == 0) windowLine_ = std::string(line);
            lastLines_.emplace_back(line);
            if (lastLines_.size() > 25) lastLines_.pop_front();
        });
        const std::string assets = assetFolder();
        if (assets.empty()) return "the game's text assets (data/) were not found";
        eng::resources::setAssetFolder(assets);
        (void)eng::prefs::load(eng::app::dataFolder());
        if (!eng::window::open({.title = "menu frame bench", .vsync = false}))
            return "no window with a GL 3.3 core context on the display " +
                   std::string(std::getenv("DISPLAY"));
        if (eng::render::deviceKind() != eng::render::DeviceKind::GL) return "the GL device did not start";
        eng::audio::init(eng::audio::DeviceKind::Null);
        zumi::registerScenes();
        eng::scene::load(zumi::firstScene());
        return "";
    }

    static bool menuShown() {
        return ZMGameStateManager::IsMenu() && BRVUI::IsScreenVisible<ZMMainMenuScreen>();
    }
    // Steps until the menu shows, then lets it settle; false when it never shows.
    bool untilMenu() {
        for (int i = 0; i < kMenuFrameLimit && !menuShown(); ++i)
            eng::stepFrame();
        eng::stepFrames(kSettleFrames);
        return menuShown();
    }
    // "window: W x H, GL version, renderer" as the window logged it.
    const std::string& windowLine() const { return windowLine_; }

    void fail(benchmark::State& state, const std::string& why) const {
        const std::string text = why + " (game state " + toString(ZMGameStateManager::GameState()) + ")";
        std::fprintf(stderr, "menu_frame_bench: %s; the last log lines:\n", text.c_str());
        for (const auto& l : lastLines_)
            std::fprintf(stderr, "  %s\n", l.c_str());
        state.SkipWithError(text.c_str());
    }

  private:
    std::string dataFolder_, windowLine_;
    std::deque<std::string> lastLines_;
    std::optional<int> listener_;
};

void BM_MenuFrameGL(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        const char* why = "skipped: no DISPLAY, the menu frame is drawn in a window (run it under Xvfb: "
                          "Xvfb :93 -screen 0 1280x1024x24 & DISPLAY=:93 menu_frame_bench)";
        std::fprintf(stderr, "menu_frame_bench: %s\n", why);
        state.SkipWithError(why);
        return;
    }
    WindowedGame game;
    if (const std::string why = game.launch(); !why.empty()) return game.fail(state, why);
    if (!game.untilMenu()) return game.fail(state, "the menu never showed");
    double wall = 0.0, mainCpu = 0.0, processCpu = 0.0, longestMain = 0.0;
    long long drawCalls = 0;
    for (auto _ : state) {
        const double cpu0 = seconds(CLOCK_THREAD_CPUTIME_ID), proc0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall0 = wallSeconds();
        eng::stepFrame();
        const double main = seconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += wallSeconds() - wall0;
        processCpu += seconds(CLOCK_PROCESS_CPUTIME_ID) - proc0;
        mainCpu += main;
        longestMain = std::max(longestMain, main);
        drawCalls += eng::render::stats().drawCalls;
        state.SetIterationTime(main);
    }
    if (!WindowedGame::menuShown()) return game.fail(state, "the menu went away while it was measured");
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["main CPU us"] = mainCpu / frames * 1e6;
    state.counters["longest main CPU us"] = longestMain * 1e6;
    state.counters["wall us"] = wall / frames * 1e6;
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

} // namespace
