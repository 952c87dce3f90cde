// The mask of the eruption's colour mesh: a point (x, y) is blanked when
// spread + x - p (spread - 0.5) < 0, with p the game time ping-ponged over |frame time + y|, so the
// blanked edge flickers with the frame time. Depends on: ColorMeshMask, eng time.
#pragma once

#include "render/ColorMeshMask.hpp"

class ZMEruptionColorMeshMask : public ColorMeshMask {
  public:
    float spread = 0.3f;
    float r = 0.0f; // redrawn in [0, 1.5] every frame while enabled
    float rUpdateInterval = 0.05f;

    using ColorMeshMask::IsMasked;
    bool IsMasked(float x, float y) override;
    void Update() override;
};
