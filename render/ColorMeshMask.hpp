// The mask of an animated colour mesh: a component on the same object that can blank chosen
// triangles (their colour becomes fully transparent). This base masks nothing; the eruption mask of the
// island derives from it. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

class ColorMesh;

class ColorMeshMask : public eng::Behaviour {
  public:
    // The float colour mesh on the same object, looked up once (none when there is none).
    ColorMesh* colorMesh();

    virtual bool IsMasked(int x, int y) {
        (void)x, (void)y;
        return false;
    }
    virtual bool IsMasked(float x, float y) {
        (void)x, (void)y;
        return false;
    }

  protected:
    eng::Ref<ColorMesh> _colorMesh;
    bool colorMeshChecked_ = false;
};
