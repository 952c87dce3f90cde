// The start-up loader of the game's screens: loads the listed screens one after the other (0.5 s of real
// time between two), tells its responders how far it has come, and fetches screens for
// BRVScreen::Present, loading each on first use. Depends on: BRVUI, Singleton, BRVScreen.
#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "framework/Singleton.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BRVUIScreenLoader.hpp"
#include "framework/ui/IBRVScreenLoaderProgressResponder.hpp"

// One listed screen of the loader.
class BRVScreenInformation {
  public:
    int scene = 0;                  // build index of the screen's scene
    std::string type = "BRVScreen"; // the screen's class name
    bool skipLoad = false;
    bool hideOnLoad = true;
    bool keepAliveAcrossScenes = false; // nothing reads it
    int loadGroup = 0;
    loading::ThreadPriority threadingPriority = loading::ThreadPriority::Normal;
    bool isLoaded = false;

    bool IsLoaded() const { return isLoaded; }
    // The class named by `type` (none when no class of that name was registered at start-up).
    std::optional<std::type_index> ScreenType() const { return screen_types::find(type); }
    bool CanLoad(int loadGroup, bool bypassIsLoaded) const {
        return !skipLoad && this->loadGroup <= loadGroup && (bypassIsLoaded || !isLoaded);
    }
    void OnLoad() { isLoaded = true; }
    // "[BRVScreenInformation: IsLoaded={0}, ScreenType={1}]".
    std::string ToString() const;
};

class BRVScreenLoader : public Singleton<BRVScreenLoader> {
  public:
    bool loadConcurrently = false;
    bool keepAliveAcrossScenes = false;
    glm::vec2 screenOffset{200.0f, 0.0f};
    float screenLoadInterval = 0.5f; // real seconds between two loads of the sequence
    std::vector<BRVScreenInformation> screens;
    std::vector<eng::Ref<BRVScreen>> preloadedScreens;
    int screensLoaded = 0;
    int currentScreenToLoadIndex = 0;
    int currentLoadGroup = 0;
    int screensAlreadyLoaded = 0;
    int screensSetup = 0;

    // Whether every listed screen has loaded (false, with the missing-instance warning, without a loader).
    static bool ScreensLoaded();
    // Adds a progress responder to the loader (nothing but the warning without a loader).
    static void RegisterResponder(IBRVScreenLoaderProgressResponder* responder);
    // Runs the sequence again from the start for a higher load group.
    static void LoadGroup(int newLoadGroup);
    // Calls back with the screen of class T: set up again when registered, else loaded by scene name.
    template <class T> static void FetchScreen(const std::string& sceneName, BRVUIScreenLoaded callback) {
        if (BRVScreenLoader* l = Instance()) l->Internal_FetchScreen<T>(sceneName, std::move(callback));
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct Responder {
        IBRVScreenLoaderProgressResponder* responder = nullptr;
        eng::Ref<eng::Component> component;
        bool isComponent = false;
    };
    void Instance_RegisterResponder(IBRVScreenLoaderProgressResponder* responder);
    void Internal_LoadGroup(int newLoadGroup);
    template <class T> void Internal_FetchScreen(const std::string& sceneName, BRVUIScreenLoaded callback);
    int ScreensLoadedCount() const { return screensLoaded - screensAlreadyLoaded; }
    void SetupScreen(BRVScreen* screen, BRVScreenInformation* record);
    void LoadNextScreen();
    void OnSequenceScreenLoaded(BRVScreen* screen, std::size_t recordIndex);
    void TellResponders();
    eng::Routine WaitThenLoadNext();
    void ReportCannotFinish(const std::string& why);
    // The line for a record whose class name is not in the table of screen classes.
    static std::string UnknownClassLine(const BRVScreenInformation& record);

    std::vector<Responder> progressResponders;
    eng::Subscription failListener_;
    bool reportedStall_ = false;
};

template <class T>
void BRVScreenLoader::Internal_FetchScreen(const std::string& sceneName, BRVUIScreenLoaded callback) {
    if (BRVUI::IsScreenLoaded<T>()) {
        T* s = BRVUI::GetScreen<T>();
        SetupScreen(s, nullptr);
        if (callback) callback(s);
        BRVUI::OnScreenLoaded(s);
        return;
    }
    eng::Ref<BRVScreenLoader> self(this);
    BRVUI::LoadScreen<T>(sceneName, [self, callback](BRVScreen* s) {
        BRVScreenLoader* l = self.get();
        if (!l) return;
        l->SetupScreen(s, nullptr);
        if (callback) callback(s);
        BRVUI::OnScreenLoaded(s);
    });
}

template <class T>
void BRVScreen::Present(const std::string& sceneName, BRVUIScreenLoaded screenLoadedCallback) {
    BRVUIScreenLoaded wrapper = [screenLoadedCallback](BRVScreen* s) {
        if (screenLoadedCallback) screenLoadedCallback(s);
    };
    BRVScreenLoader::FetchScreen<T>(sceneName, wrapper);
}
