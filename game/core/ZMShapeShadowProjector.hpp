// A shape-specific shadow: the projector's material by match type. Depends on: QXMatchType, eng render.
#pragma once

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "game/core/QXMatchType.hpp"

class ZMShapeShadowProjector : public eng::Behaviour {
  public:
    std::shared_ptr<eng::render::Material> circleMaterial, hexagonMaterial, squareMaterial, triangleMaterial;

    ZMShapeShadowProjector() { setWantsUpdate(false); }
    // The material of the type; another type or a missing material leaves it unchanged.
    void SetupWithType(QXMatchType type);
    std::shared_ptr<eng::render::Material> GetMaterialWithType(QXMatchType type) const;
    void SetProjectorEnabled(bool on);

  private:
    eng::render::Renderer* projector();
    eng::Ref<eng::render::Renderer> _projector;
};
