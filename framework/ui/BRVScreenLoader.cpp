/*
 * Loads the listed screens one at a time and reports progress. Awake first takes over the screens
 * already in the scene; Start then enters LoadNextScreen, which requests one screen and returns,
 * and OnSequenceScreenLoaded sets it up, moves currentScreenToLoadIndex on, tells the responders
 * and starts the next round. With loadConcurrently, Start requests the loadable records together
 * instead, without telling the responders. The load callbacks hold an eng::Ref to the loader and
 * do nothing once it is gone. Preloaded, listed and fetched screens all pass through SetupScreen.
 */
#include "framework/ui/BRVScreenLoader.hpp"

#include "eng/log.hpp"
#include "framework/RoutineUtil.hpp"

std::string BRVScreenInformation::ToString() const {
    // A known class is found by its readable name, which is the text it was found by.
    return std::string("[BRVScreenInformation: IsLoaded=") + (isLoaded ? "True" : "False") +
           ", ScreenType=" + (ScreenType() ? type : std::string()) + "]";
}

// ----- statics ----------------------------------------------------------------------------------

bool BRVScreenLoader::ScreensLoaded() {
    BRVScreenLoader* l = Instance();
    if (!l) return false;
    // Preloaded screens are subtracted: with 5 listed and 2 preloaded, screensLoaded has to reach
    // 7. An empty list counts as loaded, as 0 >= 0.
    return l->ScreensLoadedCount() >= static_cast<int>(l->screens.size());
}

void BRVScreenLoader::RegisterResponder(IBRVScreenLoaderProgressResponder* responder) {
    if (BRVScreenLoader* l = Instance()) {
        l->Instance_RegisterResponder(responder);
        return;
    }
    eng::log::error(
        "BRVScreenLoader missing: there is no screen loader in the loaded scenes, so the screens never "
        "report loaded and the start-up cannot finish");
}

void BRVScreenLoader::LoadGroup(int newLoadGroup) {
    if (BRVScreenLoader* l = Instance()) l->Internal_LoadGroup(newLoadGroup);
}

// ----- creation and first frame -----------------------------------------------------------------

void BRVScreenLoader::Awake() {
    if (keepAliveAcrossScenes) {
        eng::DontDestroyOnLoad(&gameObject());
        // SetupScreen makes the screens children of this object, so they outlive a scene change
        // together with it and the registry has to keep them.
        BRVUI::SetClearScreensOnSceneChange(false);
    } else {
        BRVUI::SetClearScreensOnSceneChange(true);
    }
    std::vector<BRVScreen*> pre;
    if (preloadedScreens.empty()) {
        for (eng::Transform* ch : transform().children())
            if (ch->gameObject().activeInHierarchy())
                if (BRVScreen* s = ch->gameObject().GetComponent<BRVScreen>()) pre.push_back(s);
    } else {
        for (auto& r : preloadedScreens)
            if (BRVScreen* s = r.get()) pre.push_back(s);
    }
    for (BRVScreen* s : pre) {
        // Balances the increment SetupScreen makes, so a preloaded screen adds nothing to the
        // progress. Given no record, SetupScreen neither shows nor hides it.
        screensAlreadyLoaded += 1;
        SetupScreen(s, nullptr);
        s->OnLoad();
        BRVUI::AddScreen(s);
        BRVUI::OnScreenLoaded(s);
    }
    eng::Ref<BRVScreenLoader> self(this);
    failListener_ =
        eng::subscribe(BRVUIScreenLoader::loadFailed, [self](const std::string& sceneName, int sceneIndex) {
            BRVScreenLoader* l = self.get();
            // The sequence loads by build index, which arrives here with an empty scene name. A
            // failed load by name, as FetchScreen makes, does not stop the sequence and is passed
            // over.
            if (!l || l->loadConcurrently || !sceneName.empty()) return;
            const auto i = static_cast<std::size_t>(l->currentScreenToLoadIndex);
            if (i < l->screens.size() && l->screens[i].scene == sceneIndex)
                l->ReportCannotFinish("the screen " + l->screens[i].type + " of scene " +
                                      std::to_string(sceneIndex) + " could not be found there");
        });
}

void BRVScreenLoader::OnDestroy() { failListener_.reset(); }

void BRVScreenLoader::Start() {
    if (loadConcurrently) {
        eng::Ref<BRVScreenLoader> self(this);
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (!screens[i].CanLoad(currentLoadGroup, false)) continue;
            if (!screens[i].ScreenType()) {
                eng::log::error("BRVScreenLoader: " + UnknownClassLine(screens[i]));
                continue;
            }
            // The callback keeps the index and not a reference, so the record is looked up in the
            // list when the screen arrives.
            BRVUI::LoadScreen(screens[i], [self, i](BRVScreen* s) {
                BRVScreenLoader* l = self.get();
                if (!l) return;
                l->SetupScreen(s, &l->screens[i]);
                BRVUI::OnScreenLoaded(s);
            });
        }
        return;
    }
    if (!screens.empty()) LoadNextScreen();
}

// ----- the sequence -----------------------------------------------------------------------------

void BRVScreenLoader::LoadNextScreen() {
    while (currentScreenToLoadIndex >= 0 && currentScreenToLoadIndex < static_cast<int>(screens.size())) {
        const auto i = static_cast<std::size_t>(currentScreenToLoadIndex);
        BRVScreenInformation& r = screens[i];
        if (r.CanLoad(currentLoadGroup, false)) {
            const auto t = r.ScreenType();
            if (!t) {
                // Loading it anyway would take whichever tagged screen comes first.
                ReportCannotFinish(UnknownClassLine(r));
                return;
            }
            if (BRVUI::IsScreenRegistered(*t))
                ReportCannotFinish("the screen " + r.type + " of scene " + std::to_string(r.scene) +
                                   " was loaded before and is not loaded again");
            eng::Ref<BRVScreenLoader> self(this);
            BRVUI::LoadScreen(r, [self, i](BRVScreen* s) {
                if (BRVScreenLoader* l = self.get()) l->OnSequenceScreenLoaded(s, i);
            });
            // One load at a time: the callback resumes this loop through OnSequenceScreenLoaded.
            // The loop itself only passes over records that are loaded, marked skipLoad or of a
            // higher group.
            return;
        }
        ++currentScreenToLoadIndex;
    }
    if (ScreensLoadedCount() != static_cast<int>(screens.size())) {
        std::string missing;
        for (const auto& r : screens)
            if (!r.isLoaded)
                missing +=
                    (missing.empty() ? "" : ", ") + r.type + " (scene " + std::to_string(r.scene) + ")";
        ReportCannotFinish(std::to_string(ScreensLoadedCount()) + " of " + std::to_string(screens.size()) +
                           " listed screens loaded; not loaded: " + (missing.empty() ? "none" : missing));
    }
}

// recordIndex is the record that was requested; currentScreenToLoadIndex may have gone back to 0
// through LoadGroup while the screen was loading.
void BRVScreenLoader::OnSequenceScreenLoaded(BRVScreen* screen, std::size_t recordIndex) {
    SetupScreen(screen, recordIndex < screens.size() ? &screens[recordIndex] : nullptr);
    currentScreenToLoadIndex += 1;
    TellResponders();
    if (screenLoadInterval <= 0.0f)
        LoadNextScreen();
    else
        eng::startRoutine(*this, WaitThenLoadNext(), "WaitThenLoadNext");
    BRVUI::OnScreenLoaded(screen);
}

eng::Routine BRVScreenLoader::WaitThenLoadNext() {
    co_await RoutineUtil::WaitForRealSeconds(screenLoadInterval);
    LoadNextScreen();
}

void BRVScreenLoader::TellResponders() {
    const int loaded = ScreensLoadedCount();
    const int total = static_cast<int>(screens.size());
    const float progress = total > 0 ? static_cast<float>(loaded) / static_cast<float>(total) : 0.0f;
    // A copy, because a responder may register another one during its callback, which could
    // reallocate progressResponders under the loop.
    const std::vector<Responder> snapshot = progressResponders;
    for (const Responder& r : snapshot) {
        if (r.isComponent && !r.component) continue;
        r.responder->OnScreenLoaded(progress);
        // The component is checked again because OnScreenLoaded may have destroyed it. A responder
        // that is not a component cannot be checked this way and has to stay alive as long as the
        // loader reports.
        if (loaded == total && (!r.isComponent || r.component)) r.responder->OnScreenLoadComplete();
    }
}

std::string BRVScreenLoader::UnknownClassLine(const BRVScreenInformation& record) {
    return "the screen class '" + record.type + "' of scene " + std::to_string(record.scene) +
           " is not known by name (the screen classes are registered at start-up, before any scene loads); "
           "its screen is not loaded";
}

// Logs just the first reason, until Internal_LoadGroup clears the flag for a new run.
void BRVScreenLoader::ReportCannotFinish(const std::string& why) {
    if (reportedStall_) return;
    reportedStall_ = true;
    eng::log::error("BRVScreenLoader: the start-up cannot finish: " + why);
}

void BRVScreenLoader::Instance_RegisterResponder(IBRVScreenLoaderProgressResponder* responder) {
    if (!responder) return;
    Responder r;
    r.responder = responder;
    if (auto* c = dynamic_cast<eng::Component*>(responder)) {
        r.component = eng::Ref<eng::Component>(c);
        r.isComponent = true;
    }
    progressResponders.push_back(r);
}

// Starts over from the first record, since a higher group can make earlier records loadable: with
// groups 0, 1, 0 the first run loads records 0 and 2, and LoadGroup(1) then loads record 1 and
// passes over the loaded ones. An equal or lower group does nothing.
void BRVScreenLoader::Internal_LoadGroup(int newLoadGroup) {
    if (currentLoadGroup >= newLoadGroup) return;
    currentScreenToLoadIndex = 0;
    currentLoadGroup = newLoadGroup;
    reportedStall_ = false;
    LoadNextScreen();
}

void BRVScreenLoader::SetupScreen(BRVScreen* screen, BRVScreenInformation* record) {
    if (!screen) return;
    screensLoaded += 1;
    screen->transform().SetParent(&transform(), false);
    // With the default offset the screens stand at x = 0, 200, 400 and so on. Each call takes the
    // next place, so a screen that is fetched again moves to a new one.
    screen->transform().localPosition = glm::vec3(screenOffset * static_cast<float>(screensSetup), 0.0f);
    screensSetup += 1;
    if (record) {
        if (record->hideOnLoad)
            screen->Hide(true);
        else
            screen->Show(true);
        record->isLoaded = true;
    }
}
