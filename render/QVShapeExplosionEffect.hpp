// Bursts a shape into triangles: pieces laid round the effect that grow and slide outwards along their
// own up axis, then the effect goes with its pieces. Depends on: BRVShapeTriangle, eng tween.
#pragma once

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"

class BRVShapeTriangle;

class QVShapeExplosionEffect : public eng::Behaviour {
  public:
    int triangleCount = 5;
    float duration = 0.3f;
    float timer = 0.0f;
    std::vector<eng::Ref<BRVShapeTriangle>> triangles;
    std::shared_ptr<eng::render::Material> shapeMaterial; // optional

    void Start() override;
    void Update() override;

  private:
    void AddPiece(int i);
};
