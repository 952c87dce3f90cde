// Following a target object: one frame's movement ahead, with an optional sideways wave, holding still
// while the target is switched off and telling a responder on its own object when it goes and comes
// back. Also the responder that shows or hides its object's renderer. Depends on: BRVExtensions, eng
// core and render.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class ITrackObjectResponder {
  public:
    virtual ~ITrackObjectResponder() = default;
    virtual void OnTrackObjectActive() = 0;
    virtual void OnTrackObjectInactive() = 0;
};

class TrackObject : public eng::Behaviour {
  public:
    eng::ObjectRef trackObject;
    eng::Ref<eng::Transform> track;
    ITrackObjectResponder* trackResponder = nullptr;
    glm::vec3 previousPosition{0.0f}, currentPosition{0.0f}, trackingPosition{0.0f};
    float predict = 1.0f;
    float wavePower = 1.0f;
    float waveSpeed = 1.0f;
    bool trackActive = false;

    void Start() override;
    void LateUpdate() override;
};

class TrackResponder : public eng::Behaviour, public ITrackObjectResponder {
  public:
    void OnTrackObjectActive() override { SetRendererEnabled(true); }
    void OnTrackObjectInactive() override { SetRendererEnabled(false); }

  private:
    void SetRendererEnabled(bool on);
};
