// The base of the components that rebuild or recolour their own mesh every frame (the value grids'
// mesh outputs and others): when created it takes the mesh filter on its own object and that filter's
// per-object mesh, so it never changes a mesh shared with other objects. Without a mesh filter the
// component says so once and its mesh stays empty; subclasses then do nothing. Depends on: eng render.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"

class MeshController : public eng::Behaviour {
  public:
    eng::Ref<eng::render::MeshFilter> meshFilter;
    std::shared_ptr<eng::render::Mesh> mesh;

    void Awake() override;
};
