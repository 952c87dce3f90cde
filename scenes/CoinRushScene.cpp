#include "scenes/CoinRushScene.hpp"

#include "eng/render.hpp"
#include "game/world/ZMCoinRushCharacterController.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/MoonScene.hpp"

using namespace eng;
using namespace eng::render;

namespace coin_rush_scene {
namespace {

GameObject* make(const char* name, Transform* parent = nullptr, glm::vec3 pos = glm::vec3(0.0f)) {
    auto* go = GameObject::Create(name, parent);
    go->transform().localPosition = pos;
    return go;
}

MeshFilter* layer(const char* name, Transform* parent, float z, const glm::vec4& color) {
    auto* go = make(name, parent, {0.0f, 0.0f, z});
    go->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* filter = go->AddComponent<MeshFilter>();
    filter->setSharedMesh(game_meshes::Ground(60.0f));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Unlit(color));
    return filter;
}

} // namespace

void Build() {
    // The scene manager sits on the root, so that the moon's end takes the whole rush with it.
    auto* root = make("CoinRush", nullptr, {0.0f, 200.0f, 0.0f});
    root->SetActive(false);
    auto* camGo = make("RushCamera", &root->transform(), {0.0f, 0.0f, -20.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 10.0f;
    cam->clearFlags = CameraClearFlags::Depth;
    auto* character = make("Character", &root->transform());
    character->SetActive(false);
    auto* shapeParent = make("ShapeParent", &character->transform());
    auto* controller = character->AddComponent<ZMCoinRushCharacterController>();
    controller->shapeParent = Ref<Transform>(&shapeParent->transform());
    character->SetActive(true);
    auto* clouds = make("ExitClouds", &root->transform(), {0.0f, 12.0f, 2.0f});
    auto* shapes = root->AddComponent<ZMCoinRushShapeManager>();
    shapes->Triangle = game_templates::kShapeTriangle;
    shapes->Square = game_templates::kShapeSquare;
    shapes->Circle = game_templates::kShapeCircle;
    shapes->Hexagon = game_templates::kShapeHexagon;
    auto* manager = root->AddComponent<ZMCoinRushSceneManager>();
    manager->characterController = Ref<ZMCoinRushCharacterController>(controller);
    manager->characterTransform = Ref<Transform>(&character->transform());
    manager->exitClouds = Ref<Transform>(&clouds->transform());
    manager->mainBackground =
        Ref<MeshFilter>(layer("MainBackground", &root->transform(), 30.0f, {0.3f, 0.5f, 0.9f, 1.0f}));
    manager->transitionBackground =
        Ref<MeshFilter>(layer("TransitionBackground", &root->transform(), 28.0f, {0.5f, 0.7f, 1.0f, 1.0f}));
    manager->activeCharacterPosition = {0.0f, 0.0f, 0.0f};
    manager->onEnterCharacterPosition = {0.0f, -10.0f, 0.0f};
    manager->onExitCharacterPosition = {0.0f, 10.0f, 0.0f};
    root->SetActive(true);
    moon_scene::Build(cam);
}

} // namespace coin_rush_scene
