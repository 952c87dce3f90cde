// Two materials kept together (the mask carrier's pairs). Depends on: eng render.
#pragma once

#include <memory>

#include "eng/render.hpp"

struct MaterialPair {
    std::shared_ptr<eng::render::Material> mat1, mat2;
};
