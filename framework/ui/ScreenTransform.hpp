// Placing or sizing a scene object by the main camera's view, once when it starts: ScreenAnchor puts
// it at a viewport point, ScreenSizer scales it to the view's width and/or height. Depends on: render.
#pragma once

#include "eng/core.hpp"
#include "eng/render.hpp"

class ScreenTransform : public eng::Behaviour {
  public:
    ScreenTransform() { setWantsUpdate(false); }
    // The placement; empty in the base.
    virtual void OnScreenUpdate() {}
    void Start() override { OnScreenUpdate(); }

  protected:
    // The main camera, or none with an error line.
    eng::render::Camera* mainCamera();
};

class ScreenAnchor : public ScreenTransform {
  public:
    glm::vec2 screenSpace{0.5f, 0.5f}; // viewport point: (0, 0) bottom left, (1, 1) top right
    // The world point of screenSpace at depth 0.
    glm::vec3 WorldSpace();
    void OnScreenUpdate() override;
};

class ScreenSizer : public ScreenTransform {
  public:
    bool stretchHorizontal = false, stretchVertical = false;
    glm::vec3 scale{1.0f}; // z is left as set
    glm::vec3 WorldSpaceLeftBottom();
    glm::vec3 WorldSpaceRightTop();
    float ScreenWidthInWorldSpace();
    float ScreenHeightInWorldSpace();
    void OnScreenUpdate() override;
};
