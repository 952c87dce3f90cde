/*
 * Builds a test scene in which a flat, collidable plane carries the paint pool and its ray brush,
 * watched from above by a camera of its own. The plane's mesh, material and collider sit on the
 * same object as the paint components.
 */
#include "scenes/PaintScenes.hpp"

#include <memory>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "render/BRVRayBrush.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXPaintPool.hpp"
#include "scenes/LavaPool.hpp"

using namespace eng;
using namespace eng::render;

namespace paint_scenes {

void BuildLavaPaintPool(Scene&) {
    auto* pool = GameObject::Create(kPoolObject);
    pool->transform().localPosition = {kPlaceX, 0.0f, 0.0f};
    pool->transform().localScale = {kPoolSize, 1.0f, kPoolSize};
    pool->AddComponent<MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 32, .cellsDown = 32, .splitVertices = false}));
    pool->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Unlit/Texture"));
    // The size is in local units, so the object's scale of 10 stretches the thin box to 10 x 10.
    pool->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});
    auto* paint = pool->AddComponent<QXPaintPool>();
    paint->brushTexture = lava_pool::SoftDisc("LavaBrush", 12, {255, 255, 255, 255});
    paint->impactTexture = lava_pool::SoftDisc("LavaImpact", 8, {255, 240, 90, 255});
    paint->impactLargeTexture = lava_pool::SoftDisc("LavaImpactLarge", 16, {255, 250, 170, 255});
    // Turns the layer's index into a one-bit mask, for example layer 3 into 8, so only the pool's
    // own layer counts.
    paint->collisionLayerMask = 1 << pool->layer;
    pool->AddComponent<BRVRayBrush>();

    auto* camGo = GameObject::Create(kCameraObject);
    camGo->transform().localPosition = {kPlaceX, 10.0f, 0.0f};
    camGo->transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // An orthographic size is half the visible height: 5 shows exactly the pool's 10 units.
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
