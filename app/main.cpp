// zumi: plays the game in a window, or runs it headless on the virtual clock (see the README).
#include <cstdio>
#include <ctime>

#include "Options.hpp"
#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/script.hpp"
#include "eng/trace.hpp"
#include "scenes/SceneTable.hpp"

namespace {
int fail(const std::string& message) {
    std::fprintf(stderr, "zumi: %s\n%s", message.c_str(), usage());
    return 2;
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
    eng::resources::setAssetFolder(ZUMI_DATA_DIR);
    (void)eng::prefs::load(eng::app::dataFolder());
    eng::script::applySettings(script);

    if (!o.headless) return fail("this build has no window yet; run with --headless");

    zumi::registerScenes();
    eng::scene::load(zumi::firstScene());
    if (!script.empty()) eng::script::start(std::move(script));
    const long long frames = eng::run(o.frames);
    eng::log::info("zumi ran " + std::to_string(frames) + " frames");
    eng::shutdown();
    eng::trace::close();
    return 0;
}
