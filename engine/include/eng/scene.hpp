// Scenes built by registered builder functions; loaded single or additive, at once or asynchronously
// with progress and held activation; unloaded; objects kept across single loads. Depends on: core,
// routine (AsyncOperation), events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/routine.hpp"

namespace eng {

struct Scene {
    std::string name;
    int buildIndex = -1; // -1: the persistent scene or a scene made at run time
    bool isLoaded = false;
    std::uint32_t id = 0;
    // The scene's root objects, in creation order.
    std::vector<GameObject*> rootObjects() const;
};

namespace scene {

enum class LoadMode { Single, Additive };
using Builder = std::function<void(Scene&)>;

// Registers a scene; its build index is the registration order (0, 1, ...). The builder creates the
// scene's objects in the order the scene's owner intends.
void registerScene(std::string name, Builder build);
bool isRegistered(std::string_view name);
int buildIndexOf(std::string_view name); // -1 when unknown
std::string nameOfBuildIndex(int index); // "" when unknown
int registeredCount();

// Loads now: a single load tears down every scene but the persistent one first. False (and a log line)
// for an unknown scene. Not for use inside a builder.
bool load(std::string_view name, LoadMode mode = LoadMode::Single);
bool load(int buildIndex, LoadMode mode = LoadMode::Single);
// Loads over the next frames; progress holds at 0.9 while allowSceneActivation is false, and the scene
// activates at the start of the frame after it is allowed (isDone, progress 1, completed). nullptr for
// an unknown scene (logged).
std::shared_ptr<AsyncOperation> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
std::shared_ptr<AsyncOperation> loadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
// Unloads a loaded scene (its objects are destroyed) at the next frame start.
std::shared_ptr<AsyncOperation> unloadAsync(std::string_view name);

// The active scene: new objects go there (or into the scene being built).
Scene* active();
bool setActive(Scene* s);
int count(); // loaded scenes, the persistent one excluded
Scene* at(int i);
Scene* byName(std::string_view name); // the first loaded scene with this name
Scene* persistent();                  // where DontDestroyOnLoad puts objects
// The scene a new object goes to now.
Scene* current();

// Raised after a scene is built; and after one is unloaded.
Event<Scene&, LoadMode>& loadedEvent();
Event<Scene&>& unloadedEvent();

// Frame-loop entry point: advances pending loads and unloads.
void update();
void reset();
// Forgets every registered scene (the engine does on init: each run registers its own table).
void clearRegistry();

} // namespace scene
} // namespace eng
