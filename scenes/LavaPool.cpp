/*
 * Builds the lava pool as one object that carries mesh, collider, ripple, paint and boil
 * components, and makes the round stamps they paint with. The ripple and paint components take the
 * pool's own layer as their collision mask, so the layer is settled before either is set up. The
 * boil does not start during building: LavaBoilOnStart holds the lava and sets it going from
 * Start.
 */
#include "scenes/LavaPool.hpp"

#include <algorithm>
#include <cmath>

#include "eng/physics.hpp"
#include "game/core/QVLiquid.hpp"
#include "game/world/QXLava.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXPaintPool.hpp"

using namespace eng;
using namespace eng::render;

namespace lava_pool {

std::shared_ptr<Texture> SoftDisc(const char* name, int size, Color32 color) {
    auto tex = std::make_shared<Texture>(size, size);
    tex->name = name;
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            Color32 c = color;
            // The distance d is counted in radii from the pixel's centre. With size 8 and alpha
            // 255, pixel (4, 4) has d = 0.18 and gets alpha 209; the corner has d = 1.24, and the
            // clamp makes that 0 where the plain difference would be negative.
            c.a = static_cast<std::uint8_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * static_cast<float>(color.a));
            tex->SetPixel32(x, y, c);
        }
    tex->Apply();
    return tex;
}

// The loop passes over the pool's own layer as well, so two pools do not collide with each other
// either.
int LavaPoolLayer() {
    int layer = layerFromName(kLayerName);
    if (layer < 0) {
        layer = 13;
        setLayerName(layer, kLayerName);
    }
    // Every time: the physics settings of a run end with it, the layer's name does not.
    for (int other = 0; other < 32; ++other)
        physics::IgnoreLayerCollision(layer, other);
    return layer;
}

void LavaBoilOnStart::Start() {
    if (QXLava* l = lava.get()) l->StartBoil();
}

QXLava* BuildLavaPool(Transform* parent, glm::vec3 position, float size) {
    auto* pool = GameObject::Create(kObject, parent);
    pool->layer = LavaPoolLayer();
    pool->transform().localPosition = position;
    pool->transform().localScale = {size, 1.0f, size};
    // 31 cells with shared vertices give 32 vertices a side, the same number as the ripple's res
    // below; both must keep following kRes.
    pool->AddComponent<MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = kRes - 1, .cellsDown = kRes - 1, .splitVertices = false}));
    pool->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Unlit/Texture"));
    pool->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});

    auto* liquid = pool->AddComponent<QVLiquid>();
    liquid->res = kRes;
    liquid->collisionLayerMask = 1 << pool->layer;

    auto* paint = pool->AddComponent<QXPaintPool>();
    paint->brushTexture = SoftDisc("LavaBrush", 12, {255, 255, 255, 255});
    paint->impactTexture = SoftDisc("LavaImpact", 8, {255, 240, 90, 255});
    paint->impactLargeTexture = SoftDisc("LavaImpactLarge", 16, {255, 250, 170, 255});
    paint->collisionLayerMask = 1 << pool->layer;

    // The boil churns in bright crust, deep red and orange.
    auto* lava = pool->AddComponent<QXLava>();
    lava->boilBrushes.brushTextures = {SoftDisc("LavaBoilBright", 6, {255, 214, 80, 255}),
                                       SoftDisc("LavaBoilDeep", 8, {150, 24, 8, 255}),
                                       SoftDisc("LavaBoilOrange", 10, {255, 110, 20, 255})};
    pool->AddComponent<LavaBoilOnStart>()->lava = Ref<QXLava>(lava);
    return lava;
}

} // namespace lava_pool
