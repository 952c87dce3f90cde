// An angel rig over a dead shape: two wings that snap down in 0.3 s (building lift) and rise slowly over
// 1 s while the lift dies away, and a halo that bobs 0.06 up and down each second.
// Depends on: BRVEase, eng core and time.
#pragma once

#include <glm/glm.hpp>

#include "eng/core.hpp"

class QXAngel : public eng::Behaviour {
  public:
    eng::Ref<eng::Transform> halo, angelWingLeft, angelWingRight;
    float flapSpeed = 0.3f; // seconds of the down-stroke
    float flapAngle = 30.0f;
    float riseSpeed = 1.0f; // seconds of the up-stroke
    float riseAngle = -15.0f;
    float animationTimer = 0.0f;
    float wingAngle = 0.0f;
    float flapPower = 0.0f;
    glm::vec3 haloStartPosition{0.0f};
    glm::vec3 haloCurrentPosition{0.0f};

    float FlapPower() const { return flapPower; }
    void SetVisible(bool visible);
    // One wing step: the angle eased from start to end; a down-stroke that lowers the wings adds lift.
    void UpdateWingAngle(float start, float end, float progress, bool isFlapping);

    void Start() override;
    void Update() override;
};
