// An object with a trail renderer that follows the first touch through the game world during play, so
// the finger's path is drawn; hidden from a pause until the resume countdown ends. Depends on: eng
// core/render/input/time, IPauseable, BRVGameEventManager, ZMGameStateManager, QXGameManager.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/render.hpp"
#include "framework/IPauseable.hpp"

class ZMFingerTrail : public eng::Behaviour, public IPauseable {
  public:
    glm::vec3 position{0.0f};                     // where the object is put each frame
    glm::vec3 startPosition{0.0f};                // nothing reads it
    float depth = 1.0f;                           // world units in front of the camera
    eng::Ref<eng::render::Camera> cameraOverride; // used instead of the main camera when set
    bool touchDown = false;
    glm::vec2 inputDownPosition{999.0f, 999.0f};
    float inputDownTime = -999.0f; // real seconds since start-up
    float inputTapDuration = 0.3f;
    // Kept for the scene's settings; nothing uses them.
    bool mouseDown = false;
    glm::vec2 previousMousePosition{5000.0f, 5000.0f};

    bool IsPaused() const override { return isPaused; }
    // A different value is stored and shows (false) or hides (true) the trail.
    void IsPaused(bool paused) override;
    // No more than inputTapDuration of real time has passed since the last touch began.
    bool DidTap() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    eng::render::TrailRenderer* trailRenderer();

    bool isPaused = false;
    eng::Ref<eng::render::TrailRenderer> _trailRenderer;
    eng::Subscription pausedListener_, resumedListener_;
};
