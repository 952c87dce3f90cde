// The game's lava pool: the lava lake around the platform, a ripple surface with the painted lava
// picture flowing on it, boiled by its boil loop from the moment the scene starts. Its collider is for
// the pool's own downward rays only: it stands on a layer of its own that collides with nothing.
// Also the soft round brush stamps the lava scenes paint with.
// Depends on: eng core/physics/render, QVLiquid, QXPaintPool, QXLava.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "framework/ReferenceCensus.hpp"
#include "game/world/QXLava.hpp"

namespace lava_pool {

inline constexpr const char* kObject = "LavaPool";
inline constexpr const char* kLayerName = "LavaPool";
// One vertex per ripple cell: the boil's cells 0 .. 30 and the ray-cast splash's 0 .. 31 land unclamped.
inline constexpr int kRes = 32;

// A round stamp of `size` pixels: the colour at the middle, its alpha falling to 0 at the rim.
std::shared_ptr<eng::render::Texture> SoftDisc(const char* name, int size, eng::Color32 color);

// The pool's layer (named on first use), which collides with no other layer.
int LavaPoolLayer();

// Starts its object's boil when the scene starts.
class LavaBoilOnStart : public eng::Behaviour, public ReferenceCensus {
  public:
    eng::Ref<QXLava> lava;
    void Start() override;
    void UnsetReferences(std::vector<std::string>& out) const override {
        Require(out, lava.get() != nullptr, "LavaBoilOnStart::lava");
    }
};

// The pool under `parent` at `position`, `size` units across.
QXLava* BuildLavaPool(eng::Transform* parent, glm::vec3 position, float size);

} // namespace lava_pool
