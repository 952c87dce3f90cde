// Followers in the plane of a camera: one that puts its object under a target seen through another
// camera, and one under the first touch (or the held mouse), both at a depth in front of their own
// camera and keeping the height in depth they started with. Depends on: eng core, input and render.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"

class TrackSceneObject : public eng::Behaviour {
  public:
    glm::vec3 position{0.0f}, startPosition{0.0f};
    eng::ObjectRef trackObject;
    eng::Ref<eng::render::Camera> trackObjectCamera;
    eng::Ref<eng::render::Camera> cam; // the main camera when not set
    float depth = 1.0f;
    void Start() override;
    void Update() override;
};

class TrackTouch : public eng::Behaviour {
  public:
    glm::vec3 position{0.0f}, startPosition{0.0f};
    eng::Ref<eng::render::Camera> cam; // the main camera when not set
    float depth = 1.0f;
    void Start() override;
    void Update() override;
};
