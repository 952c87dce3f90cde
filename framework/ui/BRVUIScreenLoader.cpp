/*
 * Loads a scene additively in a routine, hands on one screen found by tag, and ends by destroying
 * its own game object. Both Setup overloads fill the fields and start the routine, which swaps in
 * its own loading priority for the wait and then writes the old one back. A load that yields no
 * screen raises loadFailed and leaves the callback uncalled.
 */
#include "framework/ui/BRVUIScreenLoader.hpp"

#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/BRVDebug.hpp"
#include "framework/ui/BRVUI.hpp"

namespace loading {
namespace {
ThreadPriority& current() {
    static ThreadPriority p = ThreadPriority::Normal;
    return p;
}
} // namespace
ThreadPriority backgroundLoadingPriority() { return current(); }
void setBackgroundLoadingPriority(ThreadPriority p) { current() = p; }
} // namespace loading

void BRVUIScreenLoader::Setup(const std::string& name, BRVUIScreenLoaded cb, std::optional<std::type_index> t,
                              loading::ThreadPriority priority) {
    sceneName = name;
    callback = std::move(cb);
    type = t;
    threadingPriority = priority;
    Begin();
}

// The index counts only while sceneName is empty, because LoadRoutine looks at the name first.
void BRVUIScreenLoader::Setup(int index, BRVUIScreenLoaded cb, std::optional<std::type_index> t,
                              loading::ThreadPriority priority) {
    sceneIndex = index;
    callback = std::move(cb);
    type = t;
    threadingPriority = priority;
    Begin();
}

void BRVUIScreenLoader::Begin() { eng::startRoutine(*this, LoadRoutine(), "LoadRoutine"); }

eng::Routine BRVUIScreenLoader::LoadRoutine() {
    previousThreadingPriority = loading::backgroundLoadingPriority();
    loading::setBackgroundLoadingPriority(threadingPriority);
    std::shared_ptr<eng::AsyncOperation> op;
    if (!sceneName.empty()) {
        op = eng::scene::loadAsync(sceneName, eng::scene::LoadMode::Additive);
    } else {
        int index = sceneIndex;
        // The default of -1 means that no index was set. The load then goes on with scene 0, while
        // sceneIndex keeps its negative value for the failure report.
        if (index < 0) {
            eng::log::error("Missing scene identifier");
            BRVDebug::BreakIf(true);
            index = 0;
        }
        op = eng::scene::loadAsync(index, eng::scene::LoadMode::Additive);
    }
    // Without an operation there is nothing to wait for, but the priority is still put back and
    // the tag search still runs.
    if (op) {
        op->priority = static_cast<int>(threadingPriority);
        co_await eng::async(op);
    }
    loading::setBackgroundLoadingPriority(previousThreadingPriority);

    const std::vector<eng::GameObject*> tagged = eng::FindGameObjectsWithTag(kOverlayTag);
    if (tagged.empty()) {
        eng::log::error("No Screens found with Tag '" + kOverlayTag +
                        "', please ensure this is set on the object that is the BRVScreen");
        Finish(nullptr);
        co_return;
    }
    eng::GameObject* chosen = nullptr;
    // The comparison is for the exact type, so a screen of a class derived from the wanted one
    // does not match.
    if (type)
        for (eng::GameObject* go : tagged)
            if (BRVScreen* s = go->GetComponent<BRVScreen>(); s && std::type_index(typeid(*s)) == *type) {
                chosen = go;
                break;
            }
    // With no type asked for, or no match, the first tagged object is taken, even if it has no
    // BRVScreen; the check below handles that.
    if (!chosen) chosen = tagged.front();
    BRVScreen* screen = chosen->GetComponent<BRVScreen>();
    if (!screen) {
        eng::log::error("Screen component is null! Scene(str:" + sceneName +
                        "/int:" + std::to_string(sceneIndex) + ")");
        Finish(nullptr);
        co_return;
    }
    // OnLoad comes before registration and the callback, so both receive a screen that has already
    // had its load step.
    screen->OnLoad();
    BRVUI::AddScreen(screen);
    if (callback) callback(screen);
    Finish(screen);
}

void BRVUIScreenLoader::Finish(BRVScreen* screen) {
    if (!screen) loadFailed.raise(sceneName, sceneIndex);
    eng::Destroy(&gameObject());
}
