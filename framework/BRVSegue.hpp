// The framework's other ways of changing scenes: a helper that loads a scene by build index once, and a
// segue, a scene change under a full-screen cover drawn by a camera of its own; plus a serialisable
// reference to a scene by build index. Depends on: eng core, scene, render and routine.
#pragma once

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"

// A scene by build index; converts to the index wherever an int is expected.
struct Scene {
    int scene = 0;
    operator int() const { return scene; }
};
// The editor's marker for int fields that hold a build index (a scene picker); no fields.
struct SceneAttribute {};

namespace BRV {

enum class SegueStyle { Default = 0, Fade = 1 };

// Loads the scene of build index `sceneToLoad` asynchronously, once, when Trigger is called.
class SegueHelper : public eng::Behaviour {
  public:
    int sceneToLoad = 0;
    SegueStyle style = SegueStyle::Default; // not read
    bool triggered = false;

    SegueHelper() { setWantsUpdate(false); }
    void Trigger();
    const eng::MessageTable& messageTable() const override;

  private:
    eng::Routine LoadRoutine();
};

// The cover of a segue: a quad stretched over its camera's whole view. It survives the scene change
// and ends the segue once a scene has loaded.
class SegueInstance : public eng::Behaviour {
  public:
    int sceneToLoad = -1;
    float sceneEnterDuration = 1.0f; // not read
    float sceneExitDuration = 1.0f;  // not read
    eng::Ref<eng::render::Camera> camera;

    SegueInstance() { setWantsUpdate(false); }
    void SetSceneToLoad(int scene) { sceneToLoad = scene; }
    void Begin() { SegueEnter(); }
    // Keeps the camera and moves the quad's corners to the corners of its view.
    void SetCamera(eng::render::Camera* cam);

    void Awake() override;
    void OnDestroy() override;

  protected:
    virtual void SegueEnter();
    virtual void SegueExit();
    virtual void Cleanup();

  private:
    eng::Subscription sceneLoaded_;
};

class Segue {
  public:
    // The name of the layer the segue camera draws.
    static inline const char* kSegueLayer = "Segue";
    // Makes the segue camera and its cover, then loads build index `sceneToLoad` under it.
    static SegueInstance* Create(int sceneToLoad, SegueStyle style);
};

} // namespace BRV
