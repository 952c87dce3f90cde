// What the whole-game benchmarks share: one launch of the game as the app starts it (a fresh data folder,
// so a first run; the virtual clock at 60 frames a second; the null sound device), headless on the null
// renderer or in a window on the GL device, stepped to the menu; the clocks they read; and the failure
// report with the game's last log lines, so a broken game cannot report a fast figure. <PROGRAM>_ECHO=1
// in the environment (MENU_FRAME_BENCH_ECHO, GAME_LOOP_BENCH_ECHO) shows the game's log on stderr.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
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
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "scenes/GameStatics.hpp"
#include "scenes/SceneTable.hpp"

namespace bench_game {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMenuFrameLimit = 60 * 30; // the menu comes within seconds; half a minute is broken

inline double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
inline double processCpuSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The text assets: next to the program when the build links them there, else the source tree's
// (the program is built under <source>/build/...); "" when there are none.
inline std::string assetFolder() {
    if (std::string found = eng::app::findAssetFolder(); !found.empty()) return found;
    std::error_code ec;
    for (std::filesystem::path dir = eng::app::executableFolder(); !dir.empty() && dir != dir.parent_path();
         dir = dir.parent_path())
        if (std::filesystem::is_directory(dir / "data" / "Localization", ec)) return (dir / "data").string();
    return {};
}

enum class Display { Headless, Window };

// One launch of the game by the benchmark program `program` ("menu_frame_bench"). The last log lines
// are kept, to be shown when a run fails.
class LaunchedGame {
  public:
    LaunchedGame(std::string program, Display display) : program_(std::move(program)), display_(display) {
        ::setenv("LC_ALL", "en_US.UTF-8", 1);
        dataFolder_ = (std::filesystem::temp_directory_path() /
                       ("zumi-" + spelled('-') + "-" + std::to_string(::getpid())))
                          .string();
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        std::filesystem::create_directories(dataFolder_, ec);
    }
    ~LaunchedGame() {
        eng::shutdown();
        eng::audio::shutdown();
        eng::render::shutdown();
        if (display_ == Display::Window) eng::window::close();
        ResetGameStatics();
        if (listener_) eng::log::removeListener(*listener_); // it holds this object
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
    }
    LaunchedGame(const LaunchedGame&) = delete;
    LaunchedGame& operator=(const LaunchedGame&) = delete;

    // From the next launch on, a player who has been through the tutorial (a game opens with the warm-up
    // only), not a first launch.
    void returningPlayer() { returningPlayer_ = true; }

    // Starts the game and loads its first scene; "" when it is up, else why not (in a window: no window
    // or no GL device; the launch stops there). A launch without the text assets goes on (hasAssets).
    std::string launch() {
        ResetGameStatics();
        eng::EngineConfig cfg;
        cfg.headless = display_ == Display::Headless;
        cfg.virtualClock = true;
        cfg.frameSeconds = kFrameSeconds;
        cfg.dataFolder = dataFolder_;
        eng::init(cfg);
        std::string echo = spelled('_');
        std::transform(echo.begin(), echo.end(), echo.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        eng::log::setEcho(std::getenv((echo + "_ECHO").c_str()) != nullptr);
        listener_ = eng::log::addListener([this](eng::log::Level, std::string_view line) {
            if (line.rfind("window: ", 0) == 0) windowLine_ = std::string(line);
            lastLines_.emplace_back(line);
            if (lastLines_.size() > 25) lastLines_.pop_front();
        });
        const std::string assets = assetFolder();
        hasAssets_ = !assets.empty();
        if (hasAssets_) eng::resources::setAssetFolder(assets);
        (void)eng::prefs::load(eng::app::dataFolder());
        if (returningPlayer_) {
            ZMTutorial::Enabled(false);
            ZMTutorial::Message_AvoidFireball(false);
            ZMTutorial::Message_TiltToCollect(false);
        }
        if (const std::string why = startRenderer(); !why.empty()) return why;
        eng::audio::init(eng::audio::DeviceKind::Null);
        zumi::registerScenes();
        eng::scene::load(zumi::firstScene());
        return "";
    }

    bool hasAssets() const { return hasAssets_; }

    static bool menuShown() {
        return ZMGameStateManager::IsMenu() && BRVUI::IsScreenVisible<ZMMainMenuScreen>();
    }
    // Steps until the menu shows, then `settleFrames` more; false when it never shows.
    bool untilMenu(int settleFrames = 0) {
        for (int i = 0; i < kMenuFrameLimit && !menuShown(); ++i)
            frame();
        for (int i = 0; i < settleFrames; ++i)
            frame();
        return menuShown();
    }

    void frame() {
        eng::stepFrame();
        ++frames_;
    }
    long long frames() const { return frames_; }

    // "window: W x H, GL version, renderer" as the window logged it.
    const std::string& windowLine() const { return windowLine_; }

    // Stops the benchmark with the reason, the game's state (and `more` about it) and its last log lines.
    void fail(benchmark::State& state, const std::string& why, const std::string& more = "") const {
        const std::string text =
            why + " (game state " + toString(ZMGameStateManager::GameState()) + more + ")";
        std::fprintf(stderr, "%s: %s; the last log lines:\n", program_.c_str(), text.c_str());
        for (const auto& l : lastLines_)
            std::fprintf(stderr, "  %s\n", l.c_str());
        state.SkipWithError(text.c_str());
    }

  private:
    // The program's name with its underscores as `sep` ("menu-frame-bench", "menu frame bench").
    std::string spelled(char sep) const {
        std::string s = program_;
        std::replace(s.begin(), s.end(), '_', sep);
        return s;
    }

    std::string startRenderer() {
        if (display_ == Display::Headless) {
            eng::render::init(eng::render::DeviceKind::Null);
            return "";
        }
        if (!eng::window::open({.title = spelled(' '), .vsync = false}))
            return "no window with a GL 3.3 core context on the display " +
                   std::string(std::getenv("DISPLAY"));
        if (eng::render::deviceKind() != eng::render::DeviceKind::GL) return "the GL device did not start";
        return "";
    }

    std::string program_;
    Display display_;
    std::string dataFolder_, windowLine_;
    bool hasAssets_ = false;
    bool returningPlayer_ = false;
    std::deque<std::string> lastLines_;
    std::optional<int> listener_;
    long long frames_ = 0;
};

} // namespace bench_game
