#include "scenes/PaintScenes.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "render/BRVRayBrush.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXPaintPool.hpp"

using namespace eng;
using namespace eng::render;

namespace paint_scenes {
namespace {

// A round stamp of `size` pixels: the colour at the middle, its alpha falling to 0 at the rim.
std::shared_ptr<Texture> softDisc(const char* name, int size, Color32 color) {
    auto tex = std::make_shared<Texture>(size, size);
    tex->name = name;
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r) / r;
            Color32 c = color;
            c.a = static_cast<std::uint8_t>(std::clamp(1.0f - d, 0.0f, 1.0f) * static_cast<float>(color.a));
            tex->SetPixel32(x, y, c);
        }
    tex->Apply();
    return tex;
}

} // namespace

void BuildLavaPaintPool(Scene&) {
    auto* pool = GameObject::Create(kPoolObject);
    pool->transform().localPosition = {kPlaceX, 0.0f, 0.0f};
    pool->transform().localScale = {kPoolSize, 1.0f, kPoolSize};
    pool->AddComponent<MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 32, .cellsDown = 32, .splitVertices = false}));
    pool->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Unlit/Texture"));
    pool->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});
    auto* paint = pool->AddComponent<QXPaintPool>();
    paint->brushTexture = softDisc("LavaBrush", 12, {255, 255, 255, 255});
    paint->impactTexture = softDisc("LavaImpact", 8, {255, 240, 90, 255});
    paint->impactLargeTexture = softDisc("LavaImpactLarge", 16, {255, 250, 170, 255});
    paint->collisionLayerMask = 1 << pool->layer;
    pool->AddComponent<BRVRayBrush>();

    auto* camGo = GameObject::Create(kCameraObject);
    camGo->transform().localPosition = {kPlaceX, 10.0f, 0.0f};
    camGo->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kPoolSize * 0.5f;
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.08f, 0.02f, 0.02f, 1.0f};
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kLavaPaintPool))
        eng::scene::registerScene(kLavaPaintPool, BuildLavaPaintPool);
}

} // namespace paint_scenes
