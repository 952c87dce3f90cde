/*
 * Assembles the two volcanoes from primitive meshes, particle bursts and animation clips made in
 * code. Each public builder creates a small tree of objects, adds the behaviour components and
 * fills in their references; the helpers above them each make one part and return what the builder
 * must wire up. The menu volcano is driven by a looping clip whose events mark the cycle, while
 * the game volcano's launch waits in an idle state. Object names and clip paths have to agree,
 * since the curves find their targets by name.
 */
#include "scenes/VolcanoScenery.hpp"

#include <memory>

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "game/core/ZMColor.hpp"
#include "game/world/ZMEruption.hpp"
#include "game/world/ZMEruptionColorMeshMask.hpp"
#include "game/world/ZMGameVolcano.hpp"
#include "game/world/ZMVolcano.hpp"
#include "game/world/ZMVolcanoTrigger.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/ColorMesh.hpp"
#include "render/FlatGridMesh.hpp"
#include "scenes/DebrisScenes.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace volcano_scenery {
namespace {

// The game volcano's depth under the platform: a restart parks the platform this far above it.
constexpr float kGameVolcanoDepth = -20.32748f;
// Behind the platform as the camera sees it; the menu volcano further off to the right.
constexpr glm::vec3 kGameVolcanoCone{-7.8f, -1.9f, 7.8f};
constexpr glm::vec3 kMenuVolcanoPlace{-10.0f, -1.9f, 4.0f};
// Sizes the cone and also places the crater, so the crater follows when the height changes.
constexpr float kMenuVolcanoHeight = 5.5f;

// Makes a system that emits nothing by itself: it neither starts on awake nor loops, and its
// steady rate is zero. Each time it is played it throws `count` particles at once, at time 0.
// Speed, lifetime, size and gravity are left to the caller.
ParticleSystem* burstParticles(GameObject* go, const glm::vec4& color, int count) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {ParticleBurst{.time = 0.0f, .count = count}};
    ps->startColor = MinMaxColor(color);
    ps->angle = 20.0f;
    ps->radius = 0.4f;
    return ps;
}

// The menu eruption's particles: dark smoke rising slowly and bright sparks thrown high.
std::vector<Ref<ParticleSystem>> buildMenuParticles(Transform* crater) {
    auto* smokeGo = make("EruptionSmoke", crater);
    smokeGo->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ParticleSystem* smoke = burstParticles(smokeGo, {0.22f, 0.18f, 0.2f, 0.8f}, 14);
    smoke->startSpeed = MinMax(1.5f, 3.0f);
    smoke->startLifetime = MinMax(1.2f, 2.0f);
    smoke->startSize = MinMax(0.8f, 1.6f);
    auto* sparksGo = make("EruptionSparks", crater);
    sparksGo->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ParticleSystem* sparks = burstParticles(sparksGo, ZMColor::Orange(), 24);
    sparks->startSpeed = MinMax(6.0f, 10.0f);
    sparks->startLifetime = MinMax(0.8f, 1.4f);
    sparks->startSize = MinMax(0.15f, 0.35f);
    // The sparks fall back under gravity; the smoke is given no gravity setting here.
    sparks->gravityModifier = 1.0f;
    return {Ref<ParticleSystem>(smoke), Ref<ParticleSystem>(sparks)};
}

// The lava plume over the crater: a boiling colour mesh whose flickering edge the eruption mask cuts.
void buildLavaPlume(Transform* crater) {
    auto* plume = make("LavaPlume", crater, {0.0f, 0.05f, 0.0f});
    // The plume stays inactive until its material, mesh, mask and colour mesh are all in place, so
    // none of them starts on a half-built object.
    plume->SetActive(false);
    plume->transform().localScale = glm::vec3(1.6f, 1.0f, 1.6f);
    auto lava = std::make_shared<Material>("Unlit/VertexColor");
    lava->setBlend(BlendMode::Alpha); // a masked triangle is clear, not black
    lava->setRenderQueue(kQueueTransparent);
    drawn(plume, meshgen::makeFlatGrid({.cellsAcross = 8, .cellsDown = 8}), lava);
    plume->AddComponent<ZMEruptionColorMeshMask>();
    plume->AddComponent<ColorMesh>();
    plume->SetActive(true);
}

// Stones thrown out of the crater on each eruption.
BRVPhysicsSpawner* buildStones(Transform* crater) {
    // The spawner refers to the chunk by template name, so the template is registered before the
    // name is handed over.
    debris_scenes::RegisterDebrisTemplates();
    auto* s = make("EruptionStones", crater, {0.0f, 0.3f, 0.0f})->AddComponent<BRVPhysicsSpawner>();
    s->objectTemplate = debris_scenes::kDebrisChunk;
    s->spawnInterval = 0.0f; // only on eruptions
    s->spawnPower = 3.0f;
    s->spawnRadius = 0.35f;
    s->autoDestroyDelay = 2.5f;
    s->spawnBurst = BRVPhysicsSpawnerBurst{.count = 5, .repeat = -1};
    return s;
}

// One 1.7 s cycle: the crater swells, erupts at kEruptMoment and settles; the events mark the cycle's
// start and end for the trigger's stop.
std::shared_ptr<AnimationClip> eruptionClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Erupt";
    clip->wrapMode = WrapMode::Loop;
    clip->setLength(kEruptionCycle);
    // The path names the child that BuildMenuVolcano creates as "Crater"; renaming either one
    // alone leaves the curve without a target. The crater's children, plume included, scale with
    // it: at the peak the plume's x scale is 1.6 * 1.15 = 1.84. First and last keys are both 1.0,
    // so the loop closes without a jump.
    clip->SetCurve(
        "Crater", "localScale.x",
        AnimationCurve({{0.0f, 1.0f}, {kEruptMoment, 1.15f}, {0.8f, 0.95f}, {kEruptionCycle, 1.0f}}));
    clip->SetCurve(
        "Crater", "localScale.z",
        AnimationCurve({{0.0f, 1.0f}, {kEruptMoment, 1.15f}, {0.8f, 0.95f}, {kEruptionCycle, 1.0f}}));
    clip->AddEvent({0.0f, "EruptAnimationStart", {}});
    clip->AddEvent({kEruptMoment, "Erupt", {}});
    // At 1.7 - 0.02 = 1.68 s, just inside the clip, so the end event comes before the wrap and the
    // next cycle's start event at 0.
    clip->AddEvent({kEruptionCycle - 0.02f, "EruptAnimationEnd", {}});
    return clip;
}

// The dead shape's flight: up out of the eruption, then at the camera, where it hits the screen and
// slides down out of sight.
std::shared_ptr<AnimatorController> shapeLaunchController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "ShapeLaunch";
    // The empty path animates the Animator's own object. The keys are local positions, so the
    // flight starts at the parent's origin, and whoever moves the parent moves the whole flight. x
    // and z hold their value from the hit at 1.1 s until 2.6 s.
    clip->SetCurve("", "localPosition.x",
                   AnimationCurve({{0.0f, 0.0f}, {0.55f, 2.5f}, {kShapeLaunchHit, 7.2f}, {2.6f, 7.2f}}));
    // After the hit the shape first sticks, sinking 0.4 units in 0.5 s, and then drops 8 units in
    // the last second.
    clip->SetCurve(
        "", "localPosition.y",
        AnimationCurve({{0.0f, 0.0f}, {0.55f, 9.0f}, {kShapeLaunchHit, 12.4f}, {1.6f, 12.0f}, {2.6f, 4.0f}}));
    clip->SetCurve("", "localPosition.z",
                   AnimationCurve({{0.0f, 0.0f}, {0.55f, -2.5f}, {kShapeLaunchHit, -7.2f}, {2.6f, -7.2f}}));
    // One and a half turns by the moment of the hit; there are no further keys, so the spin
    // belongs to the flight and not to the slide.
    clip->SetCurve("", "localEulerAngles.z", AnimationCurve::Linear(0.0f, 0.0f, kShapeLaunchHit, 540.0f));
    clip->AddEvent({kShapeLaunchHit, "HitScreen", {}});
    // Being the default state and having no clip, it keeps the shape from flying as soon as the
    // controller is attached. The layer gets no transitions here, so the launch state has to be
    // asked for by its name, "ShapeLaunch".
    AnimatorState idle;
    idle.name = "Idle"; // waits for a launch
    AnimatorState launch;
    launch.name = clip->name;
    launch.clip = clip;
    AnimatorLayer layer;
    layer.states = {idle, launch};
    layer.defaultState = idle.name;
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back(layer);
    return controller;
}

} // namespace

// Both pointers must be valid, as camSpin is dereferenced without a check. The root is inactive
// while its parts are wired, and is switched on only after the volcano, its trigger and the
// animator have their references.
ZMVolcanoTrigger* BuildMenuVolcano(Transform* island, GameObject* camSpin) {
    // Created on the first call and shared by later ones.
    static auto rock = game_meshes::Lit({0.24f, 0.12f, 0.1f, 1.0f});
    auto* go = make(kMenuVolcano, island, kMenuVolcanoPlace);
    go->SetActive(false);
    drawn(make("Cone", &go->transform()), game_meshes::Cone(3.5f, kMenuVolcanoHeight), rock);
    // At 5.5 - 0.4 = 5.1, slightly below the cone's full height. Particles, plume, stones and
    // light all hang from this object and so move and scale with it.
    auto* crater = make("Crater", &go->transform(), {0.0f, kMenuVolcanoHeight - 0.4f, 0.0f});
    auto* volcano = go->AddComponent<ZMVolcano>();
    volcano->eruptParticleSystems = buildMenuParticles(&crater->transform());
    buildLavaPlume(&crater->transform());
    volcano->eruptPhysSpawner = Ref<BRVPhysicsSpawner>(buildStones(&crater->transform()));
    auto* glow = make("EruptionLight", &crater->transform(), {0.0f, 1.0f, 0.0f});
    auto* light = glow->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = {1.0f, 0.5f, 0.15f, 1.0f};
    light->range = 12.0f;
    volcano->eruptLight = Ref<Light>(light);
    volcano->camSpin = camSpin->ref();
    auto* trigger = go->AddComponent<ZMVolcanoTrigger>();
    trigger->volcano = Ref<ZMVolcano>(volcano);
    go->AddComponent<Animator>()->setController(scene_parts::playing(eruptionClip()));
    go->SetActive(true);
    return trigger;
}

// Returns plain pointers to components that live on scene objects; they are valid only while those
// objects exist.
GameVolcano BuildGameVolcano(Transform* wrapper, Transform* platformParent) {
    static auto rock = game_meshes::Lit({0.3f, 0.1f, 0.07f, 1.0f});
    // The root lies at y = -20.32748, so the cone's local y becomes -1.9 + 20.32748 = 18.42748.
    // That cancels the depth and leaves the cone at kGameVolcanoCone in platformParent's frame.
    auto* go = make(kGameVolcano, platformParent, {0.0f, kGameVolcanoDepth, 0.0f});
    // The cone stands on the lava behind the platform, seen from the game camera.
    auto* cone = make("Cone", &go->transform(), kGameVolcanoCone - glm::vec3(0.0f, kGameVolcanoDepth, 0.0f));
    drawn(cone, game_meshes::Cone(4.0f, 6.0f), rock);
    GameVolcano out;
    out.volcano = go->AddComponent<ZMGameVolcano>();

    // A sibling of the volcano's root, not a child, so moving that root does not carry the
    // eruption along.
    auto* eruptionGo = make("Eruption", platformParent, {1.5f, -1.9f, -1.5f});
    auto* effectGo = make("EruptionEffect", &eruptionGo->transform());
    effectGo->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // upwards
    ParticleSystem* effect = burstParticles(effectGo, ZMColor::Orange(), 40);
    effect->startSpeed = MinMax(4.0f, 7.0f);
    effect->startLifetime = MinMax(0.6f, 1.2f);
    effect->startSize = MinMax(0.2f, 0.4f);
    effect->gravityModifier = 1.0f;
    // The effect is only handed to the caller; the ZMEruption below is not given a reference to
    // it.
    out.eruptionEffect = effect;

    // The clip overwrites the local position of "ShapeLaunch", so a separate parent is needed to
    // place the flight. The eruption gets this wrapper for positioning and the child's Animator
    // for launching.
    auto* wrapperGo = make("ShapeLaunchWrapper", wrapper);
    auto* launchGo = make("ShapeLaunch", &wrapperGo->transform());
    auto* launcher = launchGo->AddComponent<Animator>();
    launcher->setController(shapeLaunchController());
    launchGo->AddComponent<ZMEruptionShapeLaunchAnimation>();
    out.eruption = eruptionGo->AddComponent<ZMEruption>();
    out.eruption->animationWrapper = Ref<Transform>(&wrapperGo->transform());
    out.eruption->launchAnimator = Ref<Animator>(launcher);
    return out;
}

} // namespace volcano_scenery
