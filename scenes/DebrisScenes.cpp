/*
 * Builds a test scene of thrown chunks and small mesh effects under one root at kPlaceX, watched
 * by its own camera. The chunks are not placed directly: they are registered as templates, and the
 * spawners carry only the template names, so BuildDebrisTest registers before it builds. Spawners
 * stand in a row at height 0 and the effects around height 4 above them. Both kinds of chunk share
 * the layer that DebrisLayer finds or names.
 */
#include "scenes/DebrisScenes.hpp"

#include <memory>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "game/world/ZMFireChunk.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/BRVShapeTriangle.hpp"
#include "render/GameShaders.hpp"
#include "render/QVLowPoly.hpp"
#include "render/QVMarbleEffect.hpp"
#include "render/QVShapeExplosionEffect.hpp"
#include "render/ZMSwipeEffect.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace debris_scenes {
namespace {

// Edge of both the drawn box and its collider, so that the two keep the same size.
constexpr float kChunkSize = 0.25f;

// Used directly as the chunk template and also as the base of the fire chunk, so a change to
// layer, collider or mass here reaches both.
GameObject* buildChunk(Transform* parent) {
    auto* go = GameObject::Create("Chunk", parent);
    go->layer = DebrisLayer();
    static auto stone = game_meshes::Lit({0.35f, 0.3f, 0.28f, 1.0f});
    drawn(go, game_meshes::Box(glm::vec3(kChunkSize)), stone);
    go->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(kChunkSize)});
    go->AddComponent<Rigidbody>(RigidbodyDef{.mass = 1.0f});
    return go;
}

// A glowing chunk that carries the fire chunk's component.
GameObject* buildFireChunk(Transform* parent) {
    GameObject* go = buildChunk(parent);
    go->name = "FireChunk";
    static auto ember = game_meshes::Unlit({1.0f, 0.45f, 0.1f, 1.0f});
    // Only this chunk's renderer is pointed at the ember material. The stone material is shared by
    // the plain chunks and must not be recoloured instead.
    if (auto* r = go->GetComponent<render::MeshRenderer>()) r->setSharedMaterial(ember);
    go->AddComponent<ZMFireChunk>();
    return go;
}

// Chunks weigh 1: a power of 3 throws them at 9..11 units a second.
BRVPhysicsSpawner* spawner(const char* name, Transform* parent, glm::vec3 pos) {
    // Sets what the debris spawners have in common; the caller still chooses the interval or
    // burst.
    auto* s = make(name, parent, pos)->AddComponent<BRVPhysicsSpawner>();
    s->objectTemplate = kDebrisChunk;
    s->spawnPower = 3.0f;
    s->autoDestroyDelay = 3.0f;
    return s;
}

void buildSpawners(Transform* root) {
    BRVPhysicsSpawner* interval = spawner(kIntervalSpawner, root, {-4.0f, 0.0f, 0.0f});
    interval->spawnInterval = 0.5f;
    BRVPhysicsSpawner* burst = spawner(kBurstSpawner, root, {0.0f, 0.0f, 0.0f});
    burst->spawnInterval = 0.0f;
    burst->spawnBurst = BRVPhysicsSpawnerBurst{.count = 6, .repeat = 3, .interval = 1.0f};
    burst->startDelay = 0.5f;
    auto* cluster = make(kCluster, root, {4.0f, 0.0f, 0.0f})->AddComponent<BRVPhysicsSpawnerCluster>();
    for (float x : {-0.5f, 0.5f}) {
        BRVPhysicsSpawner* one = spawner("ClusterSpawner", &cluster->transform(), {x, 0.0f, 0.0f});
        // The members get no interval of their own, since the cluster sets the pace with its
        // automatic spawn every 0.75 s.
        one->spawnInterval = 0.0f;
        // At x -0.5 the roll is -20 degrees and at x 0.5 it is 20, so the up axes of the two
        // spawners lean towards each other.
        one->transform().setLocalEulerAngles({0.0f, 0.0f, x * 40.0f});
        cluster->spawners.emplace_back(one);
    }
    cluster->autoSpawn = true;
    cluster->autoSpawnInterval = 0.75f;
    auto* fire = make(kFireChunkSpawner, root, {8.0f, 0.0f, 0.0f})->AddComponent<ZMFireChunkSpawner>();
    fire->objectTemplate = kFireChunk;
    fire->spawnPower = 3.0f;
    fire->autoDestroyDelay = 3.0f;
    fire->spawnInterval = 0.8f;
}

void buildEffects(Transform* root) {
    auto* explosion = make(kExplosion, root, {-4.0f, 4.0f, 0.0f})->AddComponent<QVShapeExplosionEffect>();
    explosion->duration = 1.5f; // slow enough to watch
    explosion->shapeMaterial = game_meshes::Unlit({1.0f, 0.55f, 0.1f, 1.0f});
    explosion->shapeMaterial->name = kShapeMaterial;

    auto* swipeGo = make(kSwipe, root, {0.0f, 4.0f, 0.0f});
    auto* trail = swipeGo->AddComponent<TrailRenderer>();
    trail->time = 0.4f;
    trail->startWidth = 0.3f;
    auto* swipe = swipeGo->AddComponent<ZMSwipeEffect>();
    swipe->leftPosition = {-2.0f, 4.0f, 0.0f};
    swipe->rightPosition = {2.0f, 4.0f, 0.0f};
    // The object was made midway at x 0. It is moved to the left end so that it starts where the
    // sweep's range of -2 to 2 begins.
    swipeGo->transform().localPosition = swipe->leftPosition;
    swipe->test = true; // the first sweep on the first frame

    auto* low = make(kLowPoly, root, {4.0f, 4.0f, 0.0f});
    low->transform().localScale = glm::vec3(1.5f);
    drawn(low, game_meshes::Ball(), game_meshes::Lit({0.8f, 0.3f, 0.2f, 1.0f}));
    low->AddComponent<QVLowPoly>()->range = 0.15f;

    auto* marble = make(kMarble, root, {8.0f, 4.0f, 0.0f});
    marble->transform().localScale = glm::vec3(1.5f);
    // A material made for this ball alone, so the colour and name set below touch nothing else.
    auto marbleMaterial = std::make_shared<render::Material>(game_shaders::Marble());
    marbleMaterial->setMainColor({0.9f, 0.9f, 0.95f, 1.0f});
    marbleMaterial->name = kMarbleMaterial;
    drawn(marble, game_meshes::Ball(), marbleMaterial);
    marble->AddComponent<QVMarbleEffect>()->fastMode = true;
}

} // namespace

// Looks the layer up by name first, so a number already given to it wins. A negative result means
// the name is unknown; layer 12 is then named, and later calls find it by that name. Number 12
// must be kept free for debris.
int DebrisLayer() {
    if (const int l = layerFromName("Debris"); l >= 0) return l;
    setLayerName(12, "Debris");
    return 12;
}

void RegisterDebrisTemplates() {
    BRVShapeTriangle::RegisterTemplate();
    // Each name has its own check, so a repeated call adds only what is still lacking.
    if (!resources::hasTemplate(kDebrisChunk)) resources::registerTemplate(kDebrisChunk, buildChunk);
    if (!resources::hasTemplate(kFireChunk)) resources::registerTemplate(kFireChunk, buildFireChunk);
}

void BuildDebrisTest(Scene&) {
    RegisterDebrisTemplates();
    auto* root = make("DebrisTest", nullptr, {kPlaceX, 0.0f, 0.0f});
    auto* ground = make("DebrisGround", &root->transform(), {0.0f, -1.0f, 0.0f});
    // The box is 0.2 thick and centred at -1, which puts its top at -0.9, below the spawners. It
    // reaches from x -12 to 12 and so lies under the whole row from -4 to 8.
    drawn(ground, game_meshes::Box({24.0f, 0.2f, 8.0f}), game_meshes::Lit({0.2f, 0.18f, 0.16f, 1.0f}));
    // Repeats the drawn size; change both together or chunks will land beside or above the visible
    // ground.
    ground->AddComponent<BoxCollider>(BoxColliderDef{.size = {24.0f, 0.2f, 8.0f}});
    buildSpawners(&root->transform());
    buildEffects(&root->transform());

    // x 2 is the middle of the row that runs from -4 to 8.
    auto* camGo = make("DebrisCamera", &root->transform(), {2.0f, 3.0f, -18.0f});
    auto* cam = camGo->AddComponent<Camera>();
    // A high depth with a solid clear colour covers what cameras of lower depth have drawn.
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.1f, 0.14f, 1.0f};
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kDebrisTest)) eng::scene::registerScene(kDebrisTest, BuildDebrisTest);
}

} // namespace debris_scenes
