/*
 * Builds three test scenes, each with a flat slab that carries one prototype input, and registers
 * their builders by name. The builders create their objects directly and leave the scene argument
 * unused. The bare spinner's scene also makes a canvas with two text labels and hands them to the
 * spinner, which has no platform component beside it.
 */
#include "scenes/PlatformPrototypeScenes.hpp"

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "game/core/Platform.hpp"
#include "game/core/ZMMomentumPlatform.hpp"
#include "game/core/ZMPlatform.hpp"
#include "game/core/ZMPlatformController.hpp"
#include "game/core/ZMPlatformMomentumController.hpp"
#include "scenes/GameMeshes.hpp"

using namespace eng;
using namespace eng::render;

namespace platform_prototype_scenes {
namespace {

// A flat square slab with a notch-coloured front edge, so its turn can be seen.
GameObject* slab(const char* name, const glm::vec4& color) {
    auto* go = GameObject::Create(name);
    go->transform().localPosition = {0.0f, 0.0f, 0.0f};
    go->AddComponent<MeshFilter>()->setSharedMesh(game_meshes::Box({3.0f, 0.3f, 3.0f}));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Lit(color));
    // Taking box sizes as full extents, the slab's top is at 0.15 and its edge at z 1.5. The strip
    // spans 0.15 to 0.25 in height and 1.3 to 1.5 in z, so it lies on the top, flush with the
    // edge; resize the two together.
    auto* front = GameObject::Create("Front", &go->transform());
    front->transform().localPosition = {0.0f, 0.2f, 1.4f};
    front->AddComponent<MeshFilter>()->setSharedMesh(game_meshes::Box({3.0f, 0.1f, 0.2f}));
    front->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f}));
    return go;
}

ui::Text* label(const char* name, Transform* canvas, glm::vec2 position) {
    auto* go = GameObject::Create(name, canvas);
    auto* rt = ui::RectTransform::of(*go);
    rt->setSizeDelta({900, 500});
    rt->setAnchoredPosition(position);
    auto* text = go->AddComponent<ui::Text>();
    text->fontSize = 40;
    text->alignment = ui::TextAnchor::UpperLeft;
    text->color = Color(1.0f);
    // As a raycast target this large area would catch UI touches.
    text->raycastTarget = false;
    return text;
}

} // namespace

void BuildPlatformMomentumController(Scene&) {
    auto* go = slab(kMomentumControllerObject, {0.95f, 0.55f, 0.2f, 1.0f});
    go->AddComponent<Platform>();
    go->AddComponent<ZMPlatformMomentumController>();
}

void BuildMomentumPlatform(Scene&) {
    auto* go = slab(kMomentumPlatformObject, {0.3f, 0.6f, 0.95f, 1.0f});
    auto* spinner = go->AddComponent<ZMMomentumPlatform>();
    auto* canvasGo = GameObject::Create("MomentumPlatformCanvas");
    ui::RectTransform::of(*canvasGo)->setSizeDelta({1080, 1920});
    canvasGo->AddComponent<ui::Canvas>()->sortingOrder = 50;
    // With centred pivots the two 500-high labels span y 850 to 350 and 350 to -150, so they meet
    // without overlapping and stay inside the canvas.
    spinner->powerLabel = Ref<ui::Text>(label(kPowerLabel, &canvasGo->transform(), {0, 600}));
    spinner->spinPowerLabel = Ref<ui::Text>(label(kSpinPowerLabel, &canvasGo->transform(), {0, 100}));
}

void BuildPlatformController(Scene&) {
    auto* go = slab(kPlatformControllerObject, {0.4f, 0.85f, 0.35f, 1.0f});
    go->AddComponent<ZMPlatform>();
    go->AddComponent<ZMPlatformController>();
}

void RegisterDevelopmentScenes() {
    const std::pair<const char*, void (*)(Scene&)> scenes[] = {
        {kPlatformMomentumController, BuildPlatformMomentumController},
        {kMomentumPlatform, BuildMomentumPlatform},
        {kPlatformController, BuildPlatformController}};
    for (const auto& [name, build] : scenes)
        if (!eng::scene::isRegistered(name)) eng::scene::registerScene(name, build);
}

} // namespace platform_prototype_scenes
