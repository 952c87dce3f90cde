// Feeds a platform's turn to a lava-hole shader: after each frame's updates in which the platform's Y
// angle changed, its own material's "_Sin" and "_Cos" take the sine and cosine of the angle turned back
// (360 - angle, in radians). Depends on: eng core and render.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"

class LavaHoleTest : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<eng::Transform> platform;
    std::shared_ptr<eng::render::Material> mat;
    int pltAngSin = -1;
    int pltAngCos = -1;
    float prevPAng = -999.0f;
    float pAng = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void UnsetReferences(std::vector<std::string>& out) const override;
};
