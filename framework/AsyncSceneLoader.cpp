/*
 * Loads a scene with its activation held back, and releases it once loading has got far enough and
 * the minimum time is up. Load creates the object and fills in the loader, Start launches the
 * routine, and the routine polls, waits, shows the scene, calls back and destroys the object.
 */
#include "framework/AsyncSceneLoader.hpp"

#include <fmt/format.h>

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/RoutineUtil.hpp"

AsyncSceneLoader* AsyncSceneLoader::Load(const std::string& sceneName, float delay, Callback onComplete,
                                         bool additiveLoad) {
    auto* go = eng::GameObject::Create("AsyncSceneLoader - " + sceneName);
    auto* loader = go->AddComponent<AsyncSceneLoader>();
    // These fields are set after the component exists but before its Start runs; the routine reads
    // them from the loader.
    loader->sceneName = sceneName;
    loader->delay = delay;
    loader->onComplete = std::move(onComplete);
    loader->additiveLoad = additiveLoad;
    loader->debugLog = eng::app::isDevelopment();
    return loader;
}

void AsyncSceneLoader::Start() { TriggerLoad(); }

void AsyncSceneLoader::TriggerLoad() { eng::startRoutine(*this, LoadRoutine(), "LoadRoutine"); }

void AsyncSceneLoader::DebugLog(const std::string& line) const {
    if (debugLog) eng::log::info(line);
}

eng::Routine AsyncSceneLoader::LoadRoutine() {
    const float startTime = eng::time::realtimeSinceStartup();
    std::shared_ptr<eng::AsyncOperation> op = eng::scene::loadAsync(
        sceneName, additiveLoad ? eng::scene::LoadMode::Additive : eng::scene::LoadMode::Single);
    if (!op) {
        // The scene table does not know the name: nothing will ever show, so nothing is called back.
        eng::log::error("AsyncSceneLoader: no scene named '" + sceneName + "' to load; " + gameObject().name +
                        " ends without showing a scene");
        eng::Destroy(&gameObject());
        co_return;
    }
    // Activation is switched off before the first poll, so the scene stays hidden through both the
    // loading and the extra wait.
    op->allowSceneActivation = false;
    while (op->progress < 0.9f) {
        DebugLog(fmt::format("Loading scene...{:.2f}", op->progress));
        co_await RoutineUtil::WaitForRealSeconds(eng::time::unscaledDeltaTime());
    }
    const float current = eng::time::realtimeSinceStartup();
    DebugLog("Scene loaded");
    // Loading time counts towards the delay: start 10, delay 1 and current 10.4 leave 0.6 to wait,
    // while current 11.2 leaves none. In the log line, Duration is the whole delay and Delay is
    // the rest of it.
    if (current < startTime + delay) {
        const float toWait = startTime + delay - current;
        DebugLog(
            fmt::format("Scene loaded with time to spare - Start:{}, Duration:{}, Current:{}, Delay = {}",
                        startTime, delay, current, toWait));
        co_await RoutineUtil::WaitForRealSeconds(toWait);
    }
    op->allowSceneActivation = true;
    DebugLog("Display scene");
    if (onComplete) {
        co_await eng::endOfFrame();
        // Still this frame: the loaded scene activates at the start of the next one.
        const eng::ObjectRef self = gameObject().ref();
        // The callback runs from a local copy, and the object is reached through a reference taken
        // beforehand, so nothing after the call reads the loader, which the callback may have
        // destroyed.
        Callback done = onComplete;
        done();
        eng::Destroy(self);
        co_return;
    }
    eng::Destroy(&gameObject());
}
