// An asynchronous scene load, single or additive, that keeps the new scene hidden until it is ready and
// until a minimum real time has passed since the load began, then shows it and calls back. The loader
// lives on a temporary scene object of its own and destroys it when it is done. Depends on: eng core,
// scene and routine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "eng/core.hpp"
#include "eng/routine.hpp"

class AsyncSceneLoader : public eng::Behaviour {
  public:
    using Callback = std::function<void()>;

    std::string sceneName;
    float delay = 1.0f;  // minimum real seconds from the start of the load to the scene being shown
    Callback onComplete; // after the scene is shown; may be empty
    bool additiveLoad = true;
    bool debugLog = false; // the progress lines go to the platform log

    AsyncSceneLoader() { setWantsUpdate(false); }

    // Makes "AsyncSceneLoader - <sceneName>" with a loader set from the arguments (its progress lines
    // logged in the development environment); the load begins on the loader's first frame.
    static AsyncSceneLoader* Load(const std::string& sceneName, float delay, Callback onComplete,
                                  bool additiveLoad);

    void Start() override;

  private:
    // The same load again; nothing of the game calls it.
    void TriggerLoad();
    eng::Routine LoadRoutine();
    void DebugLog(const std::string& line) const;
};
