// The registry of loaded screens: lookup by exact class, queued requests for screens not loaded yet,
// pointer input of all screens, loading a screen's own scene additively, and clearing on scene change.
// Depends on: BRVScreen, BRVUIScreenLoader, eng core and scene.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"

class BRVScreenInformation;
class BRVUIHelper;

// A screen class as the registry compares it: exactly, by run-time type.
using BRVScreenClass = std::type_index;

// A queued request: the class wanted and the callback for when such a screen is set up.
class BRVUIScreenFunc {
  public:
    BRVUIScreenFunc(BRVScreenClass type, BRVUIScreenCallback callback)
        : type(type), callback(std::move(callback)) {}
    BRVScreenClass type;
    BRVUIScreenCallback callback;
};

class BRVUI {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        loadedScreens.clear();
        sceneChangeHelper = nullptr;
        screenTypesLoaded.clear();
        screenFuncs.clear();
        clearScreensOnSceneChange = true;
    }

    static inline std::vector<eng::Ref<BRVScreen>> loadedScreens;
    static inline eng::Ref<BRVUIHelper> sceneChangeHelper;
    static inline std::vector<BRVScreenClass> screenTypesLoaded;
    static inline std::vector<BRVUIScreenFunc> screenFuncs;
    static inline bool clearScreensOnSceneChange = true;

    // The first registered screen whose run-time class is exactly T (a subclass does not match).
    template <class T> static T* GetScreen() {
        for (auto& r : loadedScreens)
            if (BRVScreen* s = r.get(); s && typeid(*s) == typeid(T)) return static_cast<T*>(s);
        return nullptr;
    }
    template <class T> static bool IsScreenLoaded() { return GetScreen<T>() != nullptr; }
    // The first registered screen that implements the interface I (for layers below the screens, which
    // know a screen only by an interface it implements).
    template <class I> static BRVScreen* GetScreenImplementing() {
        for (auto& r : loadedScreens)
            if (BRVScreen* s = r.get(); s && dynamic_cast<I*>(s)) return s;
        return nullptr;
    }
    template <class I> static bool IsScreenImplementingVisible() {
        BRVScreen* s = GetScreenImplementing<I>();
        return s && s->IsVisible();
    }
    static bool IsScreenLoaded(BRVScreen* screen);
    template <class T> static bool IsScreenVisible() {
        T* s = GetScreen<T>();
        return s && s->IsVisible();
    }
    // Calls back with the registered screen of class T; nothing when there is none.
    template <class T> static void LazyGet(const BRVUIScreenCallback& callback) {
        if (T* s = GetScreen<T>(); s && callback) callback(s);
    }
    template <class T> static void LazySetVisible(bool isVisible, bool skipTransition) {
        if (T* s = GetScreen<T>()) s->SetVisible(isVisible, skipTransition);
    }
    // Calls back at once with the registered screen of class T, else queues the request until the screen
    // loader sets such a screen up.
    template <class T> static void FetchScreen(BRVUIScreenCallback callback) {
        if (T* s = GetScreen<T>()) {
            if (callback) callback(s);
            return;
        }
        screenFuncs.emplace_back(BRVScreenClass(typeid(T)), std::move(callback));
    }

    // Registers a screen (appended again when already there; not one whose object is being destroyed).
    static void AddScreen(BRVScreen* screen);
    static void RemoveScreenIfLoaded(BRVScreen* screen);
    static void RegisterScreen(BRVScreenClass screenType) { screenTypesLoaded.push_back(screenType); }
    template <class T> static void RegisterScreen() { RegisterScreen(BRVScreenClass(typeid(T))); }
    static bool IsScreenRegistered(BRVScreenClass inType);
    template <class T> static bool IsScreenRegistered() {
        return IsScreenRegistered(BRVScreenClass(typeid(T)));
    }
    // Serves the queued requests for this screen's exact class (in order; the others stay).
    static void OnScreenLoaded(BRVScreen* screen);
    // Empties the registry and the loaded classes (not the queue) when clearing is on.
    static void ClearScreens();
    static void SetClearScreensOnSceneChange(bool clearScreens) { clearScreensOnSceneChange = clearScreens; }
    // SetVisible(isVisible, skip the slide) on every registered screen but one.
    static void SetScreensVisible(bool isVisible, BRVScreen* excludeScreen);
    // Pointer input on or off for every registered screen but one.
    static void SetScreenEventsEnabled(bool eventsEnabled, BRVScreen* optionalExclude);

    // Loads a screen's scene additively and calls back with its screen once registered. With a class
    // that was loaded before, nothing is loaded and the callback never comes.
    static void LoadScreen(const std::string& sceneName, BRVUIScreenLoaded callback);
    static void LoadScreen(const std::string& sceneName, BRVUIScreenLoaded callback,
                           std::optional<BRVScreenClass> type);
    template <class T> static void LoadScreen(const std::string& sceneName, BRVUIScreenLoaded callback) {
        LoadScreen(sceneName, std::move(callback), BRVScreenClass(typeid(T)));
    }
    static void LoadScreen(int sceneIndex, BRVUIScreenLoaded callback);
    static void LoadScreen(int sceneIndex, BRVUIScreenLoaded callback, std::optional<BRVScreenClass> type);
    template <class T> static void LoadScreen(int sceneIndex, BRVUIScreenLoaded callback) {
        LoadScreen(sceneIndex, std::move(callback), BRVScreenClass(typeid(T)));
    }
    static void LoadScreen(const BRVScreenInformation& screenInformation, BRVUIScreenLoaded callback);

  private:
    static void CreateScreenLoader(const std::string& sceneName, int sceneIndex, BRVUIScreenLoaded callback,
                                   std::optional<BRVScreenClass> type, loading::ThreadPriority priority);
};

// Watches scene loads for the registry: a load of another scene (or its own scene's unload) clears it.
class BRVUIHelper : public eng::Behaviour {
  public:
    BRVUIHelper() { setWantsUpdate(false); }
    // The id of the scene that was active when the helper was made (0 at first).
    std::uint32_t Scene = 0;
    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Subscription loadedListener_;
};

// Screen classes by name, for records that name their screen's class as text. The table is filled at
// start-up, before any scene loads: the framework's own classes (BRVScreen, BRVModal) are always in it,
// and the game adds its screen classes (RegisterScreenClasses in game/screens, called by the scene
// table). A class that was never added is unknown, however many of its screens have woken.
namespace screen_types {
// Makes a class known by its run-time name ("ZMPauseScreen", "BRV.UI.Foo"); adding it again is harmless.
void add(const std::type_info& t);
template <class T> void add() {
    static_assert(std::is_base_of_v<BRVScreen, T>, "only screen classes are looked up by name");
    add(typeid(T));
}
// The class of that name, if known.
std::optional<BRVScreenClass> find(const std::string& name);
// Forgets every class the game added (tests); the framework's own stay.
void clear();
} // namespace screen_types
