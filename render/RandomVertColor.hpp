// Random vertex colours on a mesh: when created, and whenever the developer presses R in the
// development environment, every vertex colour of the mesh becomes a random fully saturated hue.
// A mesh without vertex colours gets an empty colour array. Depends on: MeshController, BRVColor.
#pragma once

#include "render/MeshController.hpp"

class RandomVertColor : public MeshController {
  public:
    void Awake() override;
    void Update() override;
    // New random colours, as many as the mesh has now.
    void RandomiseColors();
};
