// zumi: plays the game in a window, or runs it headless on the virtual clock (see the README).
#include <cstdio>
#include <ctime>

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
#include "scenes/SceneTable.hpp"

namespace {
int fail(const std::string& message) {
    std::fprintf(stderr, "zumi: %s\n%s", message.c_str(), usage());
    return 2;
}

// Null devices headless; a window with GL and OpenAL otherwise (OpenAL falls back to silence).
bool startDevices(const Options& o) {
    if (o.headless) {
        eng::render::init(eng::render::DeviceKind::Null);
        eng::audio::init(eng::audio::DeviceKind::Null);
        return true;
    }
    // The window sets the screen size, the background handler and the GL device itself.
    if (!eng::window::open({})) return false;
    if (!eng::audio::init(eng::audio::DeviceKind::OpenAL)) eng::audio::init(eng::audio::DeviceKind::Null);
    return true;
}

// --screenshot FRAME:FILE: asks for the picture during that frame, written once it is drawn.
void scheduleScreenshots(const std::vector<Options::Shot>& shots) {
    if (shots.empty()) return;
    eng::addHook(eng::Hook::Platform, [shots] {
        for (const auto& s : shots)
            if (s.frame == eng::time::frameCount()) eng::render::requestScreenshot(s.file);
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
    std::vector<eng::script::Command> script;
    if (!o.script.empty()) {
        auto p = eng::script::parseFile(o.script);
        if (!p.ok) return fail("script " + o.script + ": " + p.error);
        script = std::move(p.commands);
    }
    if (!o.log.empty()) {
        if (!eng::log::toFile(o.log)) return fail("cannot write the log file " + o.log);
        if (o.headless) eng::log::setEcho(false);
    }
    if (!o.trace.empty() && !eng::trace::open(o.trace)) return fail("cannot write the trace file " + o.trace);
    if (o.headless && !o.screenshots.empty())
        return fail("--screenshot needs a window: run without --headless (Xvfb serves on a machine without a display)");

    eng::EngineConfig cfg;
    cfg.headless = o.headless;
    cfg.development = o.dev;
    cfg.virtualClock = o.headless;
    cfg.seed = o.seedGiven ? o.seed : (o.headless ? 1ULL : static_cast<unsigned long long>(std::time(nullptr)));
    cfg.dataFolder = o.data.empty() ? eng::app::defaultDataFolder() : o.data;
    if (o.headless || o.screenGiven) {
        cfg.screenWidth = o.width;
        cfg.screenHeight = o.height;
        cfg.screenDpi = o.dpi;
    }
    eng::init(cfg);
    eng::app::setPlatformName(o.platform == "android" ? "Android" : "Linux");
    if (const std::string assets = eng::app::findAssetFolder(); !assets.empty())
        eng::resources::setAssetFolder(assets);
    else
        eng::log::error("zumi: no data folder at " + eng::app::executableFolder() + "/data or " + eng::app::executableFolder() +
                        "/../share/zumi/data; the game's text assets are missing");
    (void)eng::prefs::load(eng::app::dataFolder());
    eng::script::applySettings(script);

    if (!startDevices(o)) {
        std::fprintf(stderr, "zumi: no window could be opened (no display?); --headless runs without one\n");
        return 1;
    }
    scheduleScreenshots(o.screenshots);

    zumi::registerScenes();
    eng::scene::load(zumi::firstScene());
    if (!script.empty())
        eng::script::start(std::move(script), [](const std::string& file) { eng::render::requestScreenshot(file); });
    const long long frames = eng::run(o.frames);
    eng::log::info("zumi ran " + std::to_string(frames) + " frames");
    eng::shutdown();
    eng::audio::shutdown();
    eng::render::shutdown();
    eng::window::close();
    eng::trace::close();
    return 0;
}
