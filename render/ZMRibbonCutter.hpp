// Places its own object over a tracked one across two cameras: every frame, while the tracked object is
// active, at the world point the target camera sees at the viewport place (and depth) where the source
// camera sees the tracked transform. So a body in the ribbon's view follows a thing seen by another
// camera. Depends on: eng render, ReferenceCensus.
#pragma once

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"

class ZMRibbonCutter : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<eng::Transform> trackTransform;
    eng::Ref<eng::render::Camera> sourceCamera;
    eng::Ref<eng::render::Camera> targetCamera;
    eng::ObjectRef trackObject; // the object of trackTransform, taken when the component starts

    void Start() override;
    void Update() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  private:
    bool loggedGap_ = false;
};
