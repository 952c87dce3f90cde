// Scenes: the registered builders, the loaded scenes and pending loads and unloads.
#include "eng/scene.hpp"

#include <algorithm>
#include <deque>

#include "core/internals.hpp"
#include "eng/log.hpp"
#include "eng/trace.hpp"

namespace eng {

// Keeps the table of registered scene builders, the loaded scenes and a queue of loads and
// unloads. A load outside the frame builds at once; one made during a frame waits in the queue, as
// asynchronous requests do. update() advances the entry at the front of the queue, so one call
// finishes at most one request. Building and unloading share the state behind S(), which also
// holds the active scene, the scene under construction and the two events. While a builder runs,
// current() returns its scene and load() refuses.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : Internals::objects())
        if (g && g->scene() == this && !g->transform().parent()) out.push_back(g);
    return out;
}

namespace scene {

namespace {
struct Registered {
    std::string name;
    Builder build;
};
struct PendingOp {
    bool unload = false;
    int buildIndex = -1;
    std::string name;
    LoadMode mode = LoadMode::Single;
    std::shared_ptr<AsyncOperation> op;
    // 0 is freshly queued, 1 has reported its progress and waits for activation, 2 is a load()
    // deferred from within a frame, which skips the progress step.
    int stage = 0;
};
struct Scenes {
    std::vector<Registered> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistentScene;
    // Points into `loaded` without owning, so unloadNow and reset replace or clear it when its
    // scene goes.
    Scene* activeScene = nullptr;
    // Set while a builder runs and null otherwise; current() prefers it to the active scene.
    Scene* building = nullptr;
    std::deque<PendingOp> pending;
    std::uint32_t nextId = 1;
    Event<Scene&, LoadMode> loadedEv;
    Event<Scene&> unloadedEv;
};
Scenes& S() {
    static Scenes s;
    return s;
}

Scene* makeScene(std::string name, int index) {
    auto sc = std::make_unique<Scene>();
    sc->name = std::move(name);
    sc->buildIndex = index;
    sc->id = S().nextId++;
    Scene* raw = sc.get();
    S().loaded.push_back(std::move(sc));
    return raw;
}

// rootObjects returns its own vector, so tearing objects down does not disturb this loop.
// Compacting waits until the last root is done.
void tearDownScene(Scene* sc) {
    for (GameObject* g : sc->rootObjects())
        Internals::teardown(g);
    Internals::compact();
}

void unloadNow(Scene* sc) {
    auto& s = S();
    tearDownScene(sc);
    sc->isLoaded = false;
    trace::record("scene", "unload " + sc->name);
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [sc](auto& u) { return u.get() == sc; });
    // Takes the scene out of the list but holds it alive to the end of the function, because the
    // event below still passes a reference to it. Handlers therefore no longer find it through
    // byName or at.
    std::unique_ptr<Scene> keep;
    if (it != s.loaded.end()) {
        keep = std::move(*it);
        s.loaded.erase(it);
    }
    // The longest loaded of the remaining scenes takes over; with none left, current() makes an
    // untitled one on demand.
    if (s.activeScene == sc) s.activeScene = s.loaded.empty() ? nullptr : s.loaded.front().get();
    // The untitled scene made by current() has index -1 and goes without an event.
    if (keep && keep->buildIndex >= 0) s.unloadedEv.raise(*keep);
}

void build(int index, LoadMode mode) {
    auto& s = S();
    const Registered& r = s.registry[static_cast<std::size_t>(index)];
    if (mode == LoadMode::Single) {
        // unloadNow erases from `loaded`, so the pointers are copied first. The persistent scene
        // is not in that list and survives a single load.
        std::vector<Scene*> old;
        for (auto& u : s.loaded)
            old.push_back(u.get());
        for (Scene* o : old)
            unloadNow(o);
    }
    Scene* sc = makeScene(r.name, index);
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadMode::Single || !s.activeScene) s.activeScene = sc;
    trace::record("scene", "load " + r.name + (mode == LoadMode::Single ? " single" : " additive"));
    Scene* outer = s.building;
    s.building = sc;
    // isLoaded turns true and the event is raised after the builder returns, so handlers see a
    // finished scene.
    r.build(*sc);
    s.building = outer;
    sc->isLoaded = true;
    s.loadedEv.raise(*sc, mode);
}

int resolve(std::string_view name) {
    const int i = buildIndexOf(name);
    if (i < 0)
        log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the scene table");
    return i;
}
bool& inFrameFlag() {
    static bool b = false;
    return b;
}
} // namespace

void registerScene(std::string name, Builder b) { S().registry.push_back({std::move(name), std::move(b)}); }
bool isRegistered(std::string_view name) { return buildIndexOf(name) >= 0; }
int buildIndexOf(std::string_view name) {
    auto& r = S().registry;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].name == name) return static_cast<int>(i);
    return -1;
}
std::string nameOfBuildIndex(int i) {
    auto& r = S().registry;
    return (i >= 0 && i < static_cast<int>(r.size())) ? r[static_cast<std::size_t>(i)].name : std::string();
}
int registeredCount() { return static_cast<int>(S().registry.size()); }

bool load(int index, LoadMode mode) {
    if (index < 0 || index >= registeredCount()) {
        log::error("Scene with build index " + std::to_string(index) +
                   " couldn't be loaded: it is not in the scene table");
        return false;
    }
    // Checked before the frame flag, so a builder's request is refused rather than queued.
    if (S().building) {
        log::error("A scene cannot be loaded while another scene is being built");
        return false;
    }
    // Here true means accepted, not built: the scene appears when update() next reaches the entry.
    // It goes to the front, ahead of waiting asynchronous requests.
    if (inFrameFlag()) { // applied at a fixed point: the start of the next frame
        PendingOp p;
        p.buildIndex = index;
        p.mode = mode;
        // Nobody receives this operation, but update() finishes it like the others and needs it to
        // exist.
        p.op = std::make_shared<AsyncOperation>();
        p.stage = 2;
        S().pending.push_front(std::move(p));
        return true;
    }
    build(index, mode);
    return true;
}
bool load(std::string_view name, LoadMode mode) {
    const int i = resolve(name);
    return i >= 0 && load(i, mode);
}

std::shared_ptr<AsyncOperation> loadAsync(int index, LoadMode mode) {
    if (index < 0 || index >= registeredCount()) {
        log::error("Scene with build index " + std::to_string(index) +
                   " couldn't be loaded: it is not in the scene table");
        return nullptr;
    }
    PendingOp p;
    p.buildIndex = index;
    p.mode = mode;
    p.op = std::make_shared<AsyncOperation>();
    // The queue and the caller share one operation, so update() sees the caller's change to
    // allowSceneActivation.
    S().pending.push_back(p);
    return p.op;
}
std::shared_ptr<AsyncOperation> loadAsync(std::string_view name, LoadMode mode) {
    const int i = resolve(name);
    return i >= 0 ? loadAsync(i, mode) : nullptr;
}

std::shared_ptr<AsyncOperation> unloadAsync(std::string_view name) {
    // The name is looked up again when the entry runs; if the scene has gone by then, the
    // operation still completes.
    if (!byName(name)) {
        log::error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    PendingOp p;
    p.unload = true;
    p.name = std::string(name);
    p.op = std::make_shared<AsyncOperation>();
    S().pending.push_back(p);
    return p.op;
}

Scene* active() { return S().activeScene; }
bool setActive(Scene* sc) {
    for (auto& u : S().loaded)
        if (u.get() == sc) {
            S().activeScene = sc;
            return true;
        }
    return false;
}
int count() { return static_cast<int>(S().loaded.size()); }
Scene* at(int i) { return (i >= 0 && i < count()) ? S().loaded[static_cast<std::size_t>(i)].get() : nullptr; }
Scene* byName(std::string_view name) {
    for (auto& u : S().loaded)
        if (u->name == name) return u.get();
    return nullptr;
}
// Made on first use and kept outside `loaded`, so count(), at() and byName() do not show it.
Scene* persistent() {
    auto& s = S();
    if (!s.persistentScene) {
        s.persistentScene = std::make_unique<Scene>();
        s.persistentScene->name = "DontDestroyOnLoad";
        s.persistentScene->isLoaded = true;
    }
    return s.persistentScene.get();
}
Scene* current() {
    auto& s = S();
    if (s.building) return s.building;
    // Objects need a scene to belong to even before the first load, so an untitled one is made and
    // becomes active.
    if (!s.activeScene) {
        s.activeScene = makeScene("Untitled", -1);
        s.activeScene->isLoaded = true;
    }
    return s.activeScene;
}

Event<Scene&, LoadMode>& loadedEvent() { return S().loadedEv; }
Event<Scene&>& unloadedEvent() { return S().unloadedEv; }

static void finish(AsyncOperation& op) {
    op.progress = 1.0f;
    op.isDone = true;
    op.completed.raise();
}

void update() {
    auto& s = S();
    inFrameFlag() = false; // builders run outside the per-frame walk
    // Only the first pending operation advances; the rest wait their turn.
    if (!s.pending.empty()) {
        PendingOp& p = s.pending.front();
        if (p.unload) {
            if (Scene* sc = byName(p.name)) unloadNow(sc);
            // Both branches that finish an entry copy what they need before pop_front, which
            // destroys `p`. Removing it first also lets handlers queue new requests.
            auto op = p.op;
            s.pending.pop_front();
            finish(*op);
        } else if (p.stage == 0) {
            p.stage = 1;
            // An asynchronous load takes at least two updates: the first shows 0.9, a later one
            // builds.
            p.op->progress = 0.9f;
        } else if (p.stage >= 1 && p.op->allowSceneActivation) {
            auto op = p.op;
            const int index = p.buildIndex;
            const LoadMode mode = p.mode;
            s.pending.pop_front();
            build(index, mode);
            finish(*op);
        }
    }
    inFrameFlag() = true;
}

void setInFrame(bool b) { inFrameFlag() = b; }

// Drops scenes, requests and event handlers without raising unload events. Dropped requests never
// complete. The registry, the id counter and the emptied persistent scene stay.
void reset() {
    auto& s = S();
    s.pending.clear();
    std::vector<Scene*> all;
    for (auto& u : s.loaded)
        all.push_back(u.get());
    for (Scene* sc : all)
        tearDownScene(sc);
    if (s.persistentScene) tearDownScene(s.persistentScene.get());
    s.loaded.clear();
    s.activeScene = nullptr;
    s.building = nullptr;
    s.loadedEv.clear();
    s.unloadedEv.clear();
}

void clearRegistry() { S().registry.clear(); }

} // namespace scene
} // namespace eng
