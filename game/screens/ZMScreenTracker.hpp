// Keeps an object at a fixed point of the screen (a fraction of its size plus a pixel offset, at a
// depth in front of the screen camera), following it smoothly and facing the camera. The screen point is
// worked out once; the world point at most once per frame. Depends on: BRVEase, eng render and input.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class ZMScreenTracker : public eng::Behaviour {
  public:
    glm::vec2 screenOffset{0.0f}; // fractions of the screen width and height
    glm::vec2 pixelOffset{0.0f};  // pixels
    float moveSpeed = 10.0f;      // world units per second
    float depth = 10.0f;
    float ease = 5.0f;
    eng::Ref<eng::render::Camera> screenCamera; // the main camera when none
    glm::vec3 targetPosition{0.0f};

    // Switched on exactly when not signed in and not forced hidden.
    void OnLoginStateChange(bool isLoggedIn, bool forceHide = false);
    glm::vec2 ScreenPoint();
    glm::vec3 WorldPoint();
    eng::render::Camera* ScreenCamera();

    void Start() override;
    void Update() override;
    void LateUpdate() override { worldPoint_.reset(); }

  private:
    std::optional<glm::vec2> screenPoint_;
    std::optional<glm::vec3> worldPoint_;
};
