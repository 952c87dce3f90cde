// The frame loop, in the order engine.hpp lists.
#include "eng/engine.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "core/internals.hpp"
#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/prefs.hpp"
#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "eng/script.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "eng/tween.hpp"
#include "eng/ui.hpp"

namespace eng {

namespace app {
void deliverQuit();
}
namespace scene {
void setInFrame(bool b);
}
namespace animation {
void forgetReportedNames();
}
namespace render {
void resetSortingLayers();
}
namespace audio {
void resetMix();
}
void resetLayerNames();

namespace {
struct HookEntry {
    int id;
    Hook at;
    int order;
    std::function<void()> fn;
};
struct Loop {
    std::vector<HookEntry> hooks;
    int nextId = 0;
    bool running = false;
    std::chrono::steady_clock::time_point last;
    bool hasLast = false;
};
Loop& L() {
    static Loop l;
    return l;
}

void runHooks(Hook at) {
    // Hooks may be added or removed by hooks: walk a copy.
    std::vector<std::function<void()>> fns;
    for (auto& h : L().hooks)
        if (h.at == at) fns.push_back(h.fn);
    for (auto& f : fns)
        f();
}

float measureRealSeconds() {
    auto& l = L();
    const auto now = std::chrono::steady_clock::now();
    float dt = 1.0f / 60.0f;
    if (l.hasLast) dt = std::chrono::duration<float>(now - l.last).count();
    l.last = now;
    l.hasLast = true;
    return std::clamp(dt, 0.0f, 1.0f);
}
} // namespace

int addHook(Hook at, std::function<void()> fn, int order) {
    auto& l = L();
    HookEntry e{++l.nextId, at, order, std::move(fn)};
    auto it = std::upper_bound(l.hooks.begin(), l.hooks.end(), e,
                               [](const HookEntry& a, const HookEntry& b) { return a.order < b.order; });
    l.hooks.insert(it, std::move(e));
    return l.nextId;
}
void removeHook(int id) {
    std::erase_if(L().hooks, [id](const HookEntry& h) { return h.id == id; });
}

void init(const EngineConfig& cfg) {
    shutdown();
    // A run starts with no captured log or traced lines, an empty preference store, no registered
    // scenes, templates or assets, the built-in layer names, and every once-a-run report unsaid; the log
    // file and the trace file are the caller's.
    log::reset();
    trace::keepInMemory(false);
    trace::clear();
    prefs::reset();
    scene::clearRegistry();
    resources::reset();
    resetLayerNames();
    render::resetSortingLayers();
    animation::forgetReportedNames();
    particles::restartSeeds();
    audio::resetMix();
    app::setHeadless(cfg.headless);
    app::setDevelopment(cfg.development);
    if (!cfg.dataFolder.empty()) app::setDataFolder(cfg.dataFolder);
    time::useVirtualClock(cfg.virtualClock, cfg.frameSeconds);
    random::seed(cfg.seed);
    input::setScreen(cfg.screenWidth, cfg.screenHeight, cfg.screenDpi);
    L().hasLast = false;
    L().running = true;
}

void stepFrame() {
    const float real = time::virtualClock() ? time::virtualFrameSeconds() : measureRealSeconds();
    time::beginFrame(real);
    // 1. Platform events and input; pending scene loads.
    runHooks(Hook::Platform);
    input::beginFrame(real);
    scene::update();
    // 2. Fixed steps.
    while (time::takeFixedStep()) {
        time::beginFixedStep();
        Internals::runStarts();
        Internals::runFixedUpdate();
        runHooks(Hook::Physics);
        routines::runFixedStep();
        time::endFixedStep();
    }
    // 3. Per-frame callbacks, frame routines, late per-frame callbacks.
    Internals::runStarts();
    Internals::runUpdate();
    routines::runFramePhase();
    Internals::runInvokes();
    Internals::runLateUpdate();
    // 4-5. Animation and the rest, drawing, end-of-frame routines.
    runHooks(Hook::Animate);
    runHooks(Hook::Render);
    routines::runEndOfFrame();
    // 6. Teardown of what was destroyed.
    runHooks(Hook::EndOfFrame);
    Internals::endOfFrame();
    scene::setInFrame(false);
}

void stepFrames(int n) {
    for (int i = 0; i < n; ++i)
        stepFrame();
}

long long run(long long maxFrames) {
    long long frames = 0;
    while (!app::quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        const auto start = std::chrono::steady_clock::now();
        stepFrame();
        ++frames;
        if (!time::virtualClock() && app::targetFrameRate() > 0) {
            // Vsync paces the frames where the window has it; the sleep is the fallback, and also
            // covers a driver that accepts vsync but does not wait (the frame then took under half its
            // time).
            const auto budget = std::chrono::duration<double>(1.0 / app::targetFrameRate());
            const auto spent = std::chrono::steady_clock::now() - start;
            if (spent < budget && (!app::framesPacedByDisplay() || spent < budget / 2))
                std::this_thread::sleep_for(budget - spent);
        }
    }
    app::deliverQuit();
    return frames;
}

void shutdown() {
    script::stop();
    (void)prefs::flush(); // quit waits for the last save to be on disk
    scene::reset();
    // The physics settings a run made (layer pairs ignored, gravity) do not outlive it.
    physics::reset();
    physics2d::reset();
    tween::stopAll();
    Internals::reset();
    ui::reset();
    ui::devgui::shutdown();
    routines::reset();
    time::reset();
    input::reset();
    app::reset();
}

} // namespace eng
