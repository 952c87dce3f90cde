/*
 * Puts the coin rush together as one tree of objects under a single root at kRushX. Build
 * registers the templates first, because the spawner knows its coins and markers only by template
 * name. It then hangs the camera, character, spawner, clouds and background layers under a root
 * that is switched off, hands the managers their references, and switches the root on once
 * everything is wired. The marker container scrolls by an animation clip of its own, and the
 * spawner holds a reference to it. The moon comes last and is given the rush's camera.
 */
#include "scenes/CoinRushScene.hpp"

#include "scenes/SceneParts.hpp"

#include "eng/animation.hpp"
#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "game/world/ZMCoinRushCharacterController.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMRushCoin.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/HatScenery.hpp"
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

// The quarter turn about X swings the mesh's +Y side round to -z, the side the rush camera stands
// on. The filter is returned rather than the object because the scene manager keeps its
// backgrounds as mesh filters.
MeshFilter* layer(const char* name, Transform* parent, float z, const glm::vec4& color) {
    auto* go = make(name, parent, {0.0f, 0.0f, z});
    go->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* filter = go->AddComponent<MeshFilter>();
    filter->setSharedMesh(game_meshes::Ground(60.0f));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Unlit(color));
    return filter;
}

// A rush coin: a small gold disc, touched through its trigger circle.
GameObject* buildRushCoin(Transform* parent) {
    // Material and mesh are made on the first call and shared by every later coin, so a change to
    // either shows on all the coins at once.
    static auto gold = game_meshes::Lit({1.0f, 0.85f, 0.25f, 1.0f});
    static auto disc = game_meshes::Prism(16, 0.4f, 0.1f);
    auto* go = GameObject::Create("RushCoin", parent);
    // The coin stays inactive until its collider is sized and made a trigger and its coin
    // component is attached.
    go->SetActive(false);
    go->AddComponent<MeshFilter>()->setSharedMesh(disc);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(gold);
    auto* trigger = go->AddComponent<CircleCollider2D>();
    trigger->radius = 0.45f;
    trigger->isTrigger = true;
    go->AddComponent<ZMRushCoin>();
    go->SetActive(true);
    return go;
}

GameObject* buildCoinMarker(Transform* parent) {
    auto* go = GameObject::Create("CoinMarker", parent);
    go->AddComponent<ZMCoinRushMarker>();
    return go;
}

// The container the markers hang under, scrolled down through the picture over the rush.
Transform* buildMarkerContainer(Transform* root) {
    auto* go = make("RushMarkers", root);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "RushScroll";
    // The curve writes the local height outright, so a start height given to the container would
    // be overwritten. It falls 75 units in 7.5 s, which is 10 units a second: at 6.5 s the
    // container stands at -65.
    clip->SetCurve("", "localPosition.y",
                   AnimationCurve::Linear(0.0f, 0.0f, kScrollDuration, -kScrollDistance));
    clip->setLength(kScrollDuration);
    auto* animation = go->AddComponent<Animation>();
    animation->clip = clip;
    animation->AddClip(clip);
    return &go->transform();
}

// The spawner with its collect sound and collect particles, laying the formation under the container.
void buildSpawner(Transform* root, Camera* cam, Transform* container) {
    auto* go = make("CoinRushSpawner", root, {0.0f, kSpawnerY, 0.0f});
    // Kept off until the template names and the references to effect, camera and container are all
    // set, so that the spawner does not start half configured.
    go->SetActive(false);
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* burst = make("RushCoinCollectEffect", root);
    auto* ps = burst->AddComponent<ParticleSystem>();
    // With no play on awake, no looping and a rate of zero, the system gives off nothing by
    // itself; particles appear only when other code asks for them.
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    // In world space, particles already in flight stay where they are when the effect is moved to
    // another coin.
    ps->simulationSpace = SimulationSpace::World;
    ps->startLifetime = MinMax(0.2f, 0.5f);
    ps->startSpeed = MinMax(1.0f, 3.0f);
    ps->startSize = MinMax(0.1f, 0.25f);
    ps->startColor = MinMaxColor(glm::vec4(1.0f, 0.85f, 0.25f, 1.0f));
    auto* spawner = go->AddComponent<ZMCoinRushSpawner>();
    spawner->coinTemplate = kRushCoin;
    spawner->coinMarkerTemplate = kCoinMarker;
    spawner->coinCollectOmniEffect = Ref<ParticleSystem>(ps);
    spawner->rushCamera = Ref<Camera>(cam);
    spawner->rushMarkerContainer = Ref<Transform>(container);
    go->SetActive(true);
}

} // namespace

void RegisterTemplates() {
    hat_scenery::RegisterHatTemplates(); // the rush's shapes, wearing their hats (own guard)
    // The coin's name stands for both templates, which are registered together. A further template
    // belongs below this check, while the hats are registered above it because they guard
    // themselves.
    if (resources::hasTemplate(kRushCoin)) return;
    resources::registerTemplate(kRushCoin, [](Transform* p) { return buildRushCoin(p); });
    resources::registerTemplate(kCoinMarker, [](Transform* p) { return buildCoinMarker(p); });
}

void Build() {
    RegisterTemplates();
    // The scene manager sits on the root, so that the moon's end takes the whole rush with it.
    auto* root = make("CoinRush", nullptr, {kRushX, 0.0f, 0.0f});
    // Everything below is added while the root is off, so the managers first become active with
    // their references filled in.
    root->SetActive(false);
    auto* camGo = make("RushCamera", &root->transform(), {0.0f, 0.0f, -20.0f});
    auto* cam = camGo->AddComponent<Camera>();
    // Clearing only depth keeps the colours that cameras of lower depth have already drawn, and
    // the rush is painted over them.
    cam->depth = 10.0f;
    cam->clearFlags = CameraClearFlags::Depth;
    auto* character = make("Character", &root->transform());
    character->SetActive(false);
    auto* shapeParent = make("ShapeParent", &character->transform());
    auto* controller = character->AddComponent<ZMCoinRushCharacterController>();
    controller->shapeParent = Ref<Transform>(&shapeParent->transform());
    scene_parts::addTouch(&character->transform());
    character->SetActive(true);
    // The container is an argument here, so it is complete before the spawner that refers to it is
    // built.
    buildSpawner(&root->transform(), cam, buildMarkerContainer(&root->transform()));
    auto* clouds = make("ExitClouds", &root->transform(), {0.0f, 12.0f, 2.0f});
    auto* shapes = root->AddComponent<ZMCoinRushShapeManager>();
    shapes->Triangle = hat_scenery::kRushTriangle;
    shapes->Square = hat_scenery::kRushSquare;
    shapes->Circle = hat_scenery::kRushCircle;
    shapes->Hexagon = hat_scenery::kRushHexagon;
    auto* manager = root->AddComponent<ZMCoinRushSceneManager>();
    manager->characterController = Ref<ZMCoinRushCharacterController>(controller);
    manager->characterTransform = Ref<Transform>(&character->transform());
    manager->exitClouds = Ref<Transform>(&clouds->transform());
    // The main layer at z 30 is 50 units from the camera at z -20, and the transition layer at z
    // 28 is 48 away, so the transition layer lies in front.
    manager->mainBackground =
        Ref<MeshFilter>(layer("MainBackground", &root->transform(), 30.0f, {0.3f, 0.5f, 0.9f, 1.0f}));
    manager->transitionBackground =
        Ref<MeshFilter>(layer("TransitionBackground", &root->transform(), 28.0f, {0.5f, 0.7f, 1.0f, 1.0f}));
    // The three positions form one upward path: in from 10 below, the rush itself at 0, and out to
    // 10 above, just short of the exit clouds at 12.
    manager->activeCharacterPosition = {0.0f, 0.0f, 0.0f};
    manager->onEnterCharacterPosition = {0.0f, -10.0f, 0.0f};
    manager->onExitCharacterPosition = {0.0f, 10.0f, 0.0f};
    root->SetActive(true);
    moon_scene::Build(cam);
}

} // namespace coin_rush_scene
