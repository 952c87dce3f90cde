// One additive load of a screen's scene: picks the screen among the objects tagged "UIOverlay", lets it
// load, registers it, calls back and removes itself. Depends on: BRVScreen, eng scene and routine.
#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"
#include "framework/ui/BRVScreen.hpp"

namespace loading {
// The engine's priority for background scene loads.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };
// The setting that asynchronous scene loads begun now take.
ThreadPriority backgroundLoadingPriority();
void setBackgroundLoadingPriority(ThreadPriority p);
} // namespace loading

class BRVUIScreenLoader : public eng::Behaviour {
  public:
    BRVUIScreenLoader() { setWantsUpdate(false); }
    static inline const std::string kOverlayTag = "UIOverlay";
    std::string sceneName;
    int sceneIndex = -1;
    BRVUIScreenLoaded callback;
    std::optional<std::type_index> type; // none: any screen
    loading::ThreadPriority previousThreadingPriority = loading::ThreadPriority::Normal;
    loading::ThreadPriority threadingPriority = loading::ThreadPriority::Normal;

    // Sets the fields and begins the load routine (its first step runs now).
    void Setup(const std::string& sceneName, BRVUIScreenLoaded callback, std::optional<std::type_index> type,
               loading::ThreadPriority threadingPriority);
    void Setup(int sceneIndex, BRVUIScreenLoaded callback, std::optional<std::type_index> type,
               loading::ThreadPriority threadingPriority);
    // Begins the load routine with the fields as they are.
    void Begin();

    // Raised with the scene name and index when a load ends without a screen to call back with.
    static inline eng::Event<const std::string&, int> loadFailed;

  private:
    eng::Routine LoadRoutine();
    void Finish(BRVScreen* screen);
};
