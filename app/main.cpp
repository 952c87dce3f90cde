// zumi: plays the game in a window, or runs it headless on the virtual clock (see the README).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "AppScript.hpp"
#include "DevelopmentScene.hpp"
#include "Options.hpp"
#include "eng/app.hpp"
#include "eng/audio.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/script.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "eng/window.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "scenes/SceneTable.hpp"
#include "services/publisher/Fernhub.hpp"

namespace {
int fail(const std::string& message) {
    std::fprintf(stderr, "zumi: %s\n%s", message.c_str(), usage());
    return 2;
}

// "" when `path` can be opened for writing (it is created when missing), else the reason.
std::string cannotWrite(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "";
}

// The screenshots that could not be written (each has its log line with the reason).
int& failedShots() {
    static int n = 0;
    return n;
}
void screenshot(const std::string& file) {
    eng::render::requestScreenshot(file, [](bool written) { failedShots() += written ? 0 : 1; });
}

// A lost display ends the run from inside the window: the store is written first.
void saveOnDisplayLost() {
    // The process ends right after this: wait for the store's writer so the save is on the disk.
    if (eng::prefs::save()) (void)eng::prefs::flush();
    eng::trace::close();
}

// Null devices headless; a window with GL and OpenAL otherwise (OpenAL falls back to silence).
bool startDevices(const Options& o) {
    if (o.headless) {
        eng::render::init(eng::render::DeviceKind::Null);
        eng::audio::init(eng::audio::DeviceKind::Null);
        return true;
    }
    // The window sets the screen size, the background handler and the GL device itself.
    if (!eng::window::open({.onDisplayLost = saveOnDisplayLost})) return false;
    if (!eng::audio::init(eng::audio::DeviceKind::OpenAL)) eng::audio::init(eng::audio::DeviceKind::Null);
    return true;
}

// --screenshot FRAME:FILE: asks for the picture during that frame, written once it is drawn.
void scheduleScreenshots(const std::vector<Options::Shot>& shots) {
    if (shots.empty()) return;
    eng::addHook(eng::Hook::Platform, [shots] {
        for (const auto& s : shots)
            if (s.frame == eng::time::frameCount()) screenshot(s.file);
    });
}

// 0 when every picture asked for was written, else 1 with a line for each that was not.
int screenshotsStatus(const Options& o, long long frames) {
    int status = 0;
    for (const auto& s : o.screenshots)
        if (s.frame > frames) {
            eng::log::error("--screenshot " + std::to_string(s.frame) + ":" + s.file +
                            " was never written: the run ended after frame " + std::to_string(frames));
            status = 1;
        }
    if (const int line = app_script::pendingScreenshotLine()) {
        eng::log::error("script " + o.script + " line " + std::to_string(line) +
                        ": the screenshot never ran: the run ended after frame " + std::to_string(frames));
        status = 1;
    }
    if (failedShots() > 0) {
        eng::log::error(std::to_string(failedShots()) + " screenshot(s) could not be written (see above)");
        status = 1;
    }
    return status;
}
// --platform: the platform name the services read, and the publisher's back-end.
void selectPlatform(const std::string& name) {
    eng::app::setPlatformName(name == "android" ? "Android" : name == "ios" ? "iOS" : "Linux");
    Fernhub::SelectPlatform(name);
}

// Every change of the game state, in the trace ("gamestate Loading Menu").
void traceGameStates() {
    static eng::Subscription listener;
    listener = eng::subscribe(ZMGameStateManager::OnGameStateChange, [](ZMGameState state) {
        eng::trace::record("gamestate", std::string(toString(ZMGameStateManager::PreviousGameState())) + " " +
                                            toString(state));
    });
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = parseOptions(argc, argv, error);
    if (!parsed) return fail(error);
    const Options& o = *parsed;
    if (o.help) {
        std::fputs(usage(), stdout);
        return 0;
    }
    std::vector<app_script::Step> script;
    if (!o.script.empty()) {
        auto p = app_script::parseFile(o.script);
        if (!p.ok) return fail("script " + o.script + ": " + p.error);
        script = std::move(p.steps);
        if (const int line = eng::script::firstScreenshotLine(app_script::engineCommands(script));
            line && o.headless)
            return fail("script " + o.script + ": line " + std::to_string(line) +
                        ": screenshot needs a window: run without --headless");
    }
    if (!o.log.empty()) {
        if (auto why = cannotWrite(o.log); !why.empty())
            return fail("cannot write the log file " + o.log + ": " + why);
        if (!eng::log::toFile(o.log)) return fail("cannot write the log file " + o.log);
        if (o.headless) eng::log::setEcho(false);
    }
    if (!o.trace.empty()) {
        if (auto why = cannotWrite(o.trace); !why.empty())
            return fail("cannot write the trace file " + o.trace + ": " + why);
        if (!eng::trace::open(o.trace)) return fail("cannot write the trace file " + o.trace);
    }
    if (o.headless && !o.screenshots.empty())
        return fail("--screenshot needs a window: run without --headless (Xvfb serves on a machine without a "
                    "display)");

    eng::EngineConfig cfg;
    cfg.headless = o.headless;
    cfg.development = o.dev;
    cfg.virtualClock = o.headless;
    cfg.seed =
        o.seedGiven ? o.seed : (o.headless ? 1ULL : static_cast<unsigned long long>(std::time(nullptr)));
    cfg.dataFolder = o.data.empty() ? eng::app::defaultDataFolder() : o.data;
    if (o.headless || o.screenGiven) {
        cfg.screenWidth = o.width;
        cfg.screenHeight = o.height;
        cfg.screenDpi = o.dpi;
    }
    eng::init(cfg);
    selectPlatform(o.platform);
    if (const std::string assets = eng::app::findAssetFolder(); !assets.empty())
        eng::resources::setAssetFolder(assets);
    else
        eng::log::error("zumi: no data folder at " + eng::app::executableFolder() + "/data or " +
                        eng::app::executableFolder() +
                        "/../share/zumi/data; the game's text assets are missing");
    (void)eng::prefs::load(eng::app::dataFolder());
    eng::script::applySettings(app_script::engineCommands(script));

    // The scene table before the devices: --scene is checked against it without opening a window.
    zumi::registerScenes();
    if (auto why = checkDevelopmentScene(o, zumi::developmentScenes()); !why.empty()) {
        eng::shutdown();
        eng::trace::close();
        return fail(why);
    }
    if (!startDevices(o)) {
        std::fprintf(stderr, "zumi: no window could be opened (no display?); --headless runs without one\n");
        return 1;
    }
    scheduleScreenshots(o.screenshots);

    traceGameStates();
    eng::Subscription developmentScene;
    if (!o.scene.empty()) developmentScene = development_scene::OpenAtMenu(o.scene);
    eng::scene::load(zumi::firstScene());
    if (!script.empty()) app_script::start(std::move(script), o.script, screenshot);
    const long long frames = eng::run(o.frames);
    eng::log::info("zumi ran " + std::to_string(frames) + " frames");
    // A game command of the script that failed ends the run as a bad script line does.
    const int status = app_script::failure().empty() ? screenshotsStatus(o, frames) : 2;
    if (status == 2) std::fprintf(stderr, "zumi: %s\n", app_script::failure().c_str());
    app_script::stop();
    developmentScene.reset();
    eng::shutdown();
    eng::audio::shutdown();
    eng::render::shutdown();
    eng::window::close();
    eng::trace::close();
    return status;
}
