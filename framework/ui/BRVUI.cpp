/*
 * Keeps the static registry of loaded screens and starts the loaders for new ones. The LoadScreen
 * overloads all end in CreateScreenLoader, which puts a loader on an object of its own. Screens
 * enter through AddScreen, and OnScreenLoaded then serves the callbacks that FetchScreen queued.
 * While clearing is on, AddScreen also makes sure a helper exists that empties the registry on a
 * scene change. The name table at the end is separate and survives that clearing.
 */
#include "framework/ui/BRVUI.hpp"

#include <algorithm>
#include <map>

#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVScreenLoader.hpp"

bool BRVUI::IsScreenLoaded(BRVScreen* screen) {
    // Entries can hold a reference that has gone empty, and a null argument would match one of
    // those.
    if (!screen) return false;
    for (auto& r : loadedScreens)
        if (r.get() == screen) return true;
    return false;
}

void BRVUI::AddScreen(BRVScreen* screen) {
    // A screen that unloaded itself while it loaded (its object is going) stays out of the registry.
    if (!screen || screen->gameObject().isDestroying()) return;
    if (!sceneChangeHelper && clearScreensOnSceneChange) {
        eng::GameObject* go = eng::GameObject::Create("BVUIHelper");
        BRVUIHelper* helper = go->AddComponent<BRVUIHelper>();
        sceneChangeHelper = eng::Ref<BRVUIHelper>(helper);
        eng::Scene* active = eng::scene::active();
        // The listener reads Scene when a load is announced, not when it subscribes, so the id can
        // be filled in after AddComponent.
        helper->Scene = active ? active->id : 0;
    }
    loadedScreens.emplace_back(screen);
}

void BRVUI::RemoveScreenIfLoaded(BRVScreen* screen) {
    for (auto it = loadedScreens.begin(); it != loadedScreens.end(); ++it)
        if (it->get() == screen) {
            // Only the first match goes, so a screen that was added twice stays registered once.
            // The erase invalidates the iterator, hence the immediate return.
            loadedScreens.erase(it);
            return;
        }
}

bool BRVUI::IsScreenRegistered(BRVScreenClass inType) {
    return std::find(screenTypesLoaded.begin(), screenTypesLoaded.end(), inType) != screenTypesLoaded.end();
}

void BRVUI::OnScreenLoaded(BRVScreen* screen) {
    if (!screen) return;
    const BRVScreenClass t(typeid(*screen));
    // Matching requests are moved out of the queue before any callback runs, because a callback
    // may call FetchScreen and append to screenFuncs, which would break the iteration. With
    // requests for A, B, A and a screen of class A, both A requests are served and B stays.
    std::vector<BRVUIScreenFunc> due;
    for (auto it = screenFuncs.begin(); it != screenFuncs.end();) {
        if (it->type == t) {
            due.push_back(std::move(*it));
            it = screenFuncs.erase(it);
        } else {
            ++it;
        }
    }
    // Tested again before each callback, since an earlier one may have destroyed the screen.
    eng::Ref<BRVScreen> ref(screen);
    for (auto& f : due)
        if (f.callback && ref) f.callback(ref.get());
}

void BRVUI::ClearScreens() {
    if (!clearScreensOnSceneChange) {
        eng::log::info("Screens not cleared, set to persist");
        return;
    }
    eng::log::info("**************CLEAR SCREENS***************");
    loadedScreens.clear();
    // Forgetting the classes lets LoadScreen load them again.
    screenTypesLoaded.clear();
    // With the reference empty, the next AddScreen makes a helper tied to the scene that is active
    // by then.
    sceneChangeHelper.reset();
}

void BRVUI::SetScreensVisible(bool isVisible, BRVScreen* excludeScreen) {
    // Works on a copy so that the loop stays valid if SetVisible leads to screens being added or
    // removed.
    const auto screens = loadedScreens;
    for (auto& r : screens)
        if (BRVScreen* s = r.get(); s && s != excludeScreen) s->SetVisible(isVisible, true);
}

void BRVUI::SetScreenEventsEnabled(bool eventsEnabled, BRVScreen* optionalExclude) {
    for (auto& r : loadedScreens)
        if (BRVScreen* s = r.get(); s && s != optionalExclude) s->SetRespondsToEvents(eventsEnabled);
}

void BRVUI::LoadScreen(const std::string& sceneName, BRVUIScreenLoaded callback) {
    // The index -1 only fills the slot that a request by name does not use.
    CreateScreenLoader(sceneName, -1, std::move(callback), std::nullopt, loading::ThreadPriority::Normal);
}
void BRVUI::LoadScreen(const std::string& sceneName, BRVUIScreenLoaded callback,
                       std::optional<BRVScreenClass> type) {
    CreateScreenLoader(sceneName, -1, std::move(callback), type, loading::ThreadPriority::Normal);
}
void BRVUI::LoadScreen(int sceneIndex, BRVUIScreenLoaded callback) {
    CreateScreenLoader("", sceneIndex, std::move(callback), std::nullopt, loading::ThreadPriority::Normal);
}
void BRVUI::LoadScreen(int sceneIndex, BRVUIScreenLoaded callback, std::optional<BRVScreenClass> type) {
    CreateScreenLoader("", sceneIndex, std::move(callback), type, loading::ThreadPriority::Normal);
}
void BRVUI::LoadScreen(const BRVScreenInformation& info, BRVUIScreenLoaded callback) {
    CreateScreenLoader("", info.scene, std::move(callback), info.ScreenType(), info.threadingPriority);
}

void BRVUI::CreateScreenLoader(const std::string& sceneName, int sceneIndex, BRVUIScreenLoaded callback,
                               std::optional<BRVScreenClass> type, loading::ThreadPriority priority) {
    // The class is registered when the load is requested, not when it finishes, so a second
    // request is dropped even while the first is still running. Requests without a class skip this
    // check and always create a loader.
    if (type) {
        if (IsScreenRegistered(*type)) return;
        RegisterScreen(*type);
    }
    const std::string label = sceneName.empty() ? std::to_string(sceneIndex) : sceneName;
    eng::GameObject* go = eng::GameObject::Create("BRVUIScreenLoader - " + label);
    auto* loader = go->AddComponent<BRVUIScreenLoader>();
    loader->sceneName = sceneName;
    loader->sceneIndex = sceneIndex;
    loader->callback = std::move(callback);
    loader->type = type;
    loader->threadingPriority = priority;
    // Comes last because the loader's fields must be set before it begins.
    loader->Begin();
}

// ----- BRVUIHelper ------------------------------------------------------------------------------

void BRVUIHelper::Awake() {
    eng::Ref<BRVUIHelper> self(this);
    loadedListener_ = eng::subscribe(eng::scene::loadedEvent(), [self](eng::Scene& s, eng::scene::LoadMode) {
        BRVUIHelper* h = self.get();
        // Only the scene id decides; the load mode is not looked at.
        if (h && s.id != h->Scene) BRVUI::ClearScreens();
    });
}

void BRVUIHelper::OnDestroy() {
    loadedListener_.reset();
    BRVUI::ClearScreens();
}

// ----- screen classes by name -------------------------------------------------------------------

namespace screen_types {
namespace {
using Table = std::map<std::string, BRVScreenClass>;
void addTo(Table& t, const std::type_info& type) {
    t.insert_or_assign(eng::typeName(type), BRVScreenClass(type));
}
Table frameworkClasses() {
    Table t;
    addTo(t, typeid(BRVScreen));
    addTo(t, typeid(BRVModal));
    return t;
}
Table& table() {
    // Built on first use, so add works during static initialisation whatever order the source
    // files are initialised in.
    static Table t = frameworkClasses();
    return t;
}
} // namespace
void add(const std::type_info& t) { addTo(table(), t); }
std::optional<BRVScreenClass> find(const std::string& name) {
    if (auto it = table().find(name); it != table().end()) return it->second;
    return std::nullopt;
}
void clear() { table() = frameworkClasses(); }
} // namespace screen_types
