// A flat grid mesh made by code: the unit square centred on the origin in the local XZ plane (height
// 0), cut into cellsAcross x cellsDown cells of two triangles. With split vertices every triangle owns
// three consecutive vertices (flat shading), else the grid points are shared. Depends on: eng render.
#pragma once

#include <memory>

#include "eng/render.hpp"

namespace meshgen {

struct FlatGridDef {
    int cellsAcross = 11;
    int cellsDown = 11;
    bool splitVertices = true;
    eng::Color32 color{255, 255, 255, 255};
    float boundsHeight = 1.0f; // the bounds reach this far above and below the plane (for moving heights)
};

// The mesh; a grid of fewer than one cell each way is logged and made 1 x 1.
std::shared_ptr<eng::render::Mesh> makeFlatGrid(const FlatGridDef& def = {});

} // namespace meshgen
