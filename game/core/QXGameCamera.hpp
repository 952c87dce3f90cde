// The camera of play: begins each game zoomed in by an offset and eases back out over a second, shakes
// on demand, and goes back under the game's wrapper at its starting place. Depends on: Singleton,
// BRVTimer, eng core, routines and tween.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "eng/core.hpp"
#include "eng/routine.hpp"
#include "eng/tween.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/Singleton.hpp"

class QXGameCamera : public Singleton<QXGameCamera> {
  public:
    eng::Ref<eng::Transform> gameWrapper;
    float zoomDuration = 1.0f;
    glm::vec3 zoomLocalPosition{0.0f};
    glm::vec3 startLocalPosition{0.0f}, startPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool doZoom = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Zoom on the camera of the scene (logged and skipped without one).
    static void ZoomCam(float delay);
    // From start + offset back to start over zoomDuration; after `delay` seconds of game time when > 0.
    void Zoom(float delay);
    // From the start position, shakes by `amount` (world units per axis) for `time` seconds of real time.
    static void ShakeCamera(const glm::vec3& amount, float time);
    void ResetPosition();
    void ResetRotation();
    void MoveToResetPosition();

  private:
    void StartZoom();
    eng::Routine ZoomAfter(float delay);
    eng::tween::TweenHandle shake_;
};
