// The game scene, built in the order its objects' callbacks run: managers, camera and light, the lava
// ground and its rippling surface, the platform, the ball, the world around them, and last the game
// manager that opens play, with its game-over transition, and the tutorial manager that warms each
// game up.
#include "scenes/GameScene.hpp"
#include "scenes/SceneParts.hpp"

#include "eng/animation.hpp"
#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "framework/BRVTimerManager.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMAutoPlay.hpp"
#include "game/core/ZMBounceShapeAnimator.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "game/core/ZMFingerTrail.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/screens/ZMGameOverTransitionManager.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMenuCamera.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "game/screens/ZMMenuSceneManager.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMFlyingShapes.hpp"
#include "game/world/ZMGameWorldResets.hpp"
#include "game/world/ZMIntroPlatform.hpp"
#include "game/world/ZMLavaHole.hpp"
#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMMaskCountdownEffect.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "game/world/ZMMoonGameTransitionManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/OmniEmitterPoint.hpp"
#include "render/OmniEmitterSet.hpp"
#include "render/ParticleEmissionController.hpp"
#include "render/QXLiquid.hpp"
#include "render/ZMParticleAccelerator.hpp"
#include "render/ZMParticleController.hpp"
#include "render/ZMSmokeTrailTemplate.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameMusicSetup.hpp"
#include "scenes/GameSceneWorld.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/IslandScenery.hpp"
#include "scenes/LavaPool.hpp"
#include "scenes/LavaScenery.hpp"
#include "scenes/MenuScenery.hpp"
#include "scenes/ShadowDisc.hpp"
#include "scenes/VolcanoScenery.hpp"

using namespace eng;
using namespace eng::render;
using namespace game_templates;

namespace game_scene {
namespace {

// From the platform's top down to the lava surface under it.
constexpr float kLavaDepth = 1.9f;
constexpr float kLavaPoolSize = 28.0f;

// Where the ball lands: on the front piece, under its bounds.
const glm::vec3 kLandingSpot{1.5f, 0.0f, -1.5f};

using scene_parts::drawn;
using scene_parts::make;

AudioSource* quietSource(GameObject* go) {
    auto* a = go->AddComponent<AudioSource>();
    a->playOnAwake = false;
    return a;
}

} // namespace

void BuildTemplateManager() {
    RegisterGameTemplates();
    auto* templates = make("TemplateManager");
    auto* tm = templates->AddComponent<TemplateManager>();
    tm->PieceAnimator_Yellow = kPieceAnimatorYellow;
    tm->PieceAnimator_Red = kPieceAnimatorRed;
    tm->PieceAnimator_Green = kPieceAnimatorGreen;
    tm->PieceAnimator_Blue = kPieceAnimatorBlue;
    tm->fireSubmergeEffect = kFireSubmerge;
    tm->platformRevivalEffect = kPlatformRevival;
    tm->perfectJumpEffect = kPerfectJump;
    tm->lavaHoleHighlightEffect = kLavaHoleHighlight;
    tm->Mask1 = kMask1;
    tm->Mask2 = kMask2;
    tm->Mask3 = kMask3;
    tm->Mask4 = kMask4;
    tm->mask = kMaskCarrier;
    tm->maskRespawnEffect = kMaskRespawnEffect;
    tm->maskRespawnCompleteEffect = kMaskRespawnCompleteEffect;
    tm->maskExplodeEffect = kMaskExplodeEffect;
    // The scene's smoke trail names itself the template of the smoke-trail pool and is put away.
    GameObject* smokeTrail = eng::resources::instantiate(kSmokeTrail);
    smokeTrail->SetActive(false);
    smokeTrail->AddComponent<ZMSmokeTrailTemplate>()->templatePath = kSmokeTrail;
    smokeTrail->SetActive(true);
}

namespace {

// The mask manager with its countdown's four warning lights over the platform, lit one by one over the
// last bounces before a mask comes.
void buildMaskManager() {
    auto* go = make("MaskManager");
    auto* manager = go->AddComponent<ZMMaskManager>();
    auto* lights = make("MaskCountdown", &go->transform(), {1.5f, 7.5f, -1.5f});
    auto* countdown = lights->AddComponent<ZMMaskCountdownEffect>();
    static const char* names[] = {"MaskLight0", "MaskLight1", "MaskLight2", "MaskLight3"};
    for (int i = 0; i < 4; ++i) {
        auto* light =
            make(names[i], &lights->transform(), {-1.2f + 0.8f * static_cast<float>(i), 0.0f, 0.0f});
        auto* ps = light->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 12.0f;
        ps->startLifetime = MinMax(0.3f, 0.5f);
        ps->startSpeed = MinMax(0.1f, 0.3f);
        ps->startSize = MinMax(0.2f, 0.35f);
        ps->startColor = MinMaxColor(ZMColor::Yellow());
        countdown->maskLightEffects.emplace_back(ps);
    }
    manager->maskCountdownEffect = Ref<ZMMaskCountdownEffect>(countdown);
}

void buildManagers() {
    make("DynamicObjects")->AddComponent<DynamicObjects>();
    make("BRVTimerManager")->AddComponent<BRVTimerManager>();
    BuildTemplateManager();
    auto* sound = make("SoundManager");
    quietSource(sound);
    sound->AddComponent<ZMSoundManager>();
    auto* emitters = make("OmniEmitterManager");
    emitters->SetActive(false);
    emitters->AddComponent<OmniEmitterManager>()->Emitters = {kPerfectBounceEmitter, kFireballImpactEmitter,
                                                              kHeartRestoreEmitter};
    auto& namedEffects = emitters->GetComponent<OmniEmitterManager>()->Emitters;
    namedEffects.insert(namedEffects.end(),
                        {kCoinCollectEmitter, kCoinBurnEmitter, kCoinDespawnEmitter, kFireworkEmitter});
    namedEffects.push_back(kSplashEmitter);
    emitters->SetActive(true);
    buildMaskManager();
}

GameObject* buildCamera(Transform* wrapper) {
    // Along the front of the platform, above it, looking down at the middle of the bounce.
    const glm::vec3 front(0.70710677f, 0.0f, -0.70710677f);
    auto* cam = make("GameCamera", wrapper, front * 12.0f + glm::vec3(0.0f, 15.0f, 0.0f));
    cam->tag = "MainCamera";
    cam->transform().LookAt({0.0f, 2.6f, 0.0f});
    auto* c = cam->AddComponent<Camera>();
    c->fieldOfView = 50.0f;
    c->clearFlags = CameraClearFlags::SolidColor;
    c->backgroundColor = {0.16f, 0.08f, 0.22f, 1.0f};
    auto* gc = cam->AddComponent<QXGameCamera>();
    gc->gameWrapper = Ref<Transform>(wrapper);
    gc->zoomLocalPosition = -front * 3.0f;
    auto* sun = make("Sun", wrapper);
    sun->transform().setEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->intensity = 1.0f;
    setAmbientLight({0.45f, 0.4f, 0.45f, 1.0f});
    return cam;
}

// The lava plane to the horizon, the boiling lava pool over it around the platform, and under the
// platform the rippling surface that takes the game's splashes.
QXLiquid* buildGround(Transform* wrapper) {
    auto* ground = make("LavaGround", wrapper, {0.0f, -1.9f, 0.0f});
    drawn(ground, game_meshes::Ground(80.0f), game_meshes::Unlit({0.85f, 0.22f, 0.05f, 1.0f}));
    lava_pool::BuildLavaPool(wrapper, {0.0f, -1.87f, 0.0f}, kLavaPoolSize);
    auto* surface = make("Lava", wrapper, {0.0f, -1.85f, 0.0f});
    surface->transform().localScale = {14.0f, 1.0f, 14.0f};
    surface->SetActive(false);
    drawn(surface, meshgen::makeFlatGrid({.cellsAcross = 11, .cellsDown = 11}),
          game_meshes::Unlit({0.95f, 0.32f, 0.08f, 1.0f}));
    auto* liquid = surface->AddComponent<QXLiquid>();
    surface->AddComponent<ZMLiquidController>(); // the surface runs in play only
    surface->SetActive(true);
    return liquid;
}

// The edge of the hole a sunken piece leaves, under the platform in the piece's place: its left face
// runs down the side towards the previous piece (local yaw +45), its right face down the side towards
// the next one (-45), both facing into the hole, from the platform's top down into the lava.
ZMLavaHole* buildLavaHole(int index, Transform* platform, float yaw) {
    static const char* names[] = {"LavaHole0", "LavaHole1", "LavaHole2", "LavaHole3"};
    static auto rock = game_meshes::Lit({0.35f, 0.12f, 0.06f, 1.0f});
    static auto left = game_meshes::Wall(45.0f, kPlatformRadius, kLavaDepth, -45.0f);
    static auto right = game_meshes::Wall(-45.0f, kPlatformRadius, kLavaDepth, 45.0f);
    auto* go = make(names[index], platform);
    go->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    auto* hole = go->AddComponent<ZMLavaHole>();
    hole->leftRenderer = Ref<Renderer>(drawn(make("LeftFace", &go->transform()), left, rock));
    hole->rightRenderer = Ref<Renderer>(drawn(make("RightFace", &go->transform()), right, rock));
    return hole;
}

QXPlatformPiece* buildPiece(int index, Transform* platform) {
    static const char* names[] = {"Piece0", "Piece1", "Piece2", "Piece3"};
    const auto type = static_cast<QXMatchType>(index);
    auto* go = make(names[index], platform);
    // Piece i comes to the front (yaw kFrontYaw) when the platform turns to i * 90.
    const float yaw = kFrontYaw - 90.0f * static_cast<float>(index);
    go->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    drawn(go, PieceMesh(), game_meshes::Lit(ColorOf(type)));
    go->AddComponent<MeshCollider>(MeshColliderDef{.mesh = game_meshes::CollisionOf(*PieceMesh())});
    auto* spin = make("LavaSpin", &go->transform(), {0.0f, -0.3f, kPlatformRadius * 0.8f});
    auto* ps = spin->AddComponent<ParticleSystem>();
    ps->rateOverTime = 3.0f;
    ps->startLifetime = MinMax(0.4f, 0.8f);
    ps->startSpeed = MinMax(0.3f, 0.8f);
    ps->startSize = MinMax(0.1f, 0.25f);
    ps->startColor = MinMaxColor(ZMColor::Orange());
    ps->simulationSpace = SimulationSpace::World;
    auto* piece = go->AddComponent<QXPlatformPiece>();
    piece->type = type;
    piece->flashColor = {1.0f, 1.0f, 1.0f, 1.0f};
    piece->lavaSpinEffect = Ref<ParticleSystem>(ps);
    piece->lavaHole = Ref<Component>(buildLavaHole(index, platform, yaw));
    return piece;
}

QXPlatform* buildPlatform(Transform* wrapper, QXLiquid* lava, bool liveInput = true) {
    auto* pivot = make("PlatformPivot", wrapper);
    auto* playerPivot = make("PlayerPivot", &pivot->transform());
    auto* go = make("Platform", &playerPivot->transform());
    go->SetActive(false);
    quietSource(go);
    if (liveInput) go->AddComponent<PlatformWheelMomentum>();
    auto* platform = go->AddComponent<QXPlatform>();
    // The autoplay waits switched off: on, it would make every game an unscored automatic one. It plays
    // the game's own platform only (a development platform has other input and no ball).
    if (liveInput) go->AddComponent<ZMAutoPlay>()->setEnabled(false);
    platform->liquid = Ref<Component>(lava);
    platform->pivotTransform = Ref<Transform>(&pivot->transform());
    platform->playerPivot = Ref<Transform>(&playerPivot->transform());
    for (int i = 0; i < 4; ++i)
        platform->platformPieces.emplace_back(buildPiece(i, &go->transform()));
    go->SetActive(true);
    return platform;
}

std::shared_ptr<AnimatorController> bounceAnimations() {
    auto spinClip = [](const char* name, const char* axis, float to) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->SetCurve("", std::string("localEulerAngles.") + axis,
                       AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, to));
        return clip;
    };
    const auto state = scene_parts::animatorState;
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    layer.states = {state("Idle", nullptr), state("Tumble", spinClip("Tumble", "x", 360.0f)),
                    state("Flip", spinClip("Flip", "z", 360.0f)),
                    state("Spin", spinClip("Spin", "y", 360.0f)),
                    state("SpinReverse", spinClip("SpinReverse", "y", -360.0f))};
    layer.defaultState = "Idle";
    c->layers.push_back(layer);
    return c;
}

// A system that only ever shows what its emitter places in it.
ParticleSystem* burstParticles(GameObject* go, const glm::vec4& fadeFrom) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    ps->colorOverLifetime = Gradient({{fadeFrom, 0.0f}, {fadeFrom, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return ps;
}

// The smoke ring that spreads flat over the piece at every landing, and the stones that jump out of it
// in the colour of the piece landed on.
void buildLandingBursts(QXBounceShape* ball, Transform* bounds) {
    auto* smoke = make("SmokeRing", bounds, kLandingSpot + glm::vec3(0.0f, 0.05f, 0.0f));
    auto* smokeParticles = burstParticles(smoke, {0.9f, 0.85f, 0.8f, 1.0f});
    smokeParticles->drag = 3.0f;
    smokeParticles->sizeScale = 0.6f;
    ball->smokeRingEmitter = Ref<Component>(smoke->AddComponent<RingParticleEmitter>());
    // The stones' ring lies in the emitter's x-y plane and is launched along its z: turned to point up.
    auto* stones = make("StoneBurst", bounds, kLandingSpot + glm::vec3(0.0f, 0.05f, 0.0f));
    stones->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* stoneParticles = burstParticles(stones, {1.0f, 1.0f, 1.0f, 1.0f});
    stoneParticles->gravityModifier = 2.0f;
    stoneParticles->sizeScale = 0.15f;
    auto* stoneEmitter = stones->AddComponent<StoneParticleEmissionController>();
    stoneEmitter->particleCount = 12;
    stoneEmitter->emitForce = 2.0f;
    stoneEmitter->lifetime = 0.6f;
    ball->stoneParticleEmitter = Ref<Component>(stoneEmitter);
}

QXBounceShape* buildBall(Transform* wrapper) {
    auto* bounds = make("BallBounds", wrapper);
    auto* go = make("Ball", &bounds->transform());
    go->SetActive(false);
    quietSource(go);
    auto* controller = go->AddComponent<ZMBounceShapeInputController>();
    controller->xMovementBounds = Ref<Transform>(&bounds->transform());
    auto* animated = make("Animated", &go->transform());
    animated->AddComponent<Animator>()->setController(bounceAnimations());
    auto* anim = animated->AddComponent<ZMBounceShapeAnimator>();
    anim->animationNames = {"Tumble", "Flip", "Spin", "SpinReverse"};
    auto* ball = go->AddComponent<QXBounceShape>();
    for (QXMatchType t :
         {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Green, QXMatchType::Blue, QXMatchType::Fire}) {
        GameObject* shape = resources::instantiate(ShapeTemplateOf(t), &animated->transform());
        ball->shapes.emplace_back(shape ? shape->GetComponent<QXShape>() : nullptr);
    }
    auto* orb = make("SpeedOrb", &go->transform());
    orb->transform().localScale = glm::vec3(1.9f);
    drawn(orb, game_meshes::Ball(), game_meshes::Transparent({1.0f, 0.95f, 0.6f, 0.25f}))->setEnabled(false);
    ball->speedOrb = orb->ref();
    ball->bounceShapeAnimator = Ref<ZMBounceShapeAnimator>(anim);
    buildLandingBursts(ball, &bounds->transform());
    auto* splash = make("LavaSplash", &bounds->transform(), kLandingSpot);
    auto* ps = splash->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    ps->startLifetime = MinMax(0.5f, 0.9f);
    ps->startSpeed = MinMax(2.0f, 4.0f);
    ps->startSize = MinMax(0.15f, 0.3f);
    ps->startColor = MinMaxColor(ZMColor::Orange(), ZMColor::Yellow());
    ps->gravityModifier = 1.0f;
    ps->angle = 35.0f;
    splash->transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    ball->lavaSplashParticleSystem = Ref<ParticleSystem>(ps);
    auto* shadow = make("Shadow", &bounds->transform(), kLandingSpot);
    drawn(shadow, game_meshes::Disc(0.75f), nullptr);
    auto* projector = shadow->AddComponent<QXShadowProjector>();
    shadow->AddComponent<ShadowDisc>();
    ball->shadowProjector = Ref<QXShadowProjector>(projector);
    scene_parts::addTouch(&go->transform());
    go->SetActive(true);
    return ball;
}

// The announcement that the game scene is up, with the turning the menu's play-button rotators follow.
void buildLoadingComplete(GameObject* spin) {
    make("LoadingComplete")->AddComponent<ZMLoadingComplete>()->camSpin = Ref<Transform>(&spin->transform());
}

// The ribbon that follows the player's finger through the game world while a game is played.
void buildFingerTrail(Transform* wrapper) {
    auto* go = make("FingerTrail", wrapper);
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.15f;
    trail->startWidth = 0.02f;
    trail->startColor = Color(1.0f, 1.0f, 1.0f, 0.6f);
    go->AddComponent<ZMFingerTrail>();
}

// Embers rising off the lava while a game is played, thrown up fast while god mode lasts.
void buildLavaEmbers(Transform* wrapper) {
    auto* go = make("LavaEmbers", wrapper, {0.0f, -0.4f, 0.0f});
    go->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the cone opens upwards
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTime = 14.0f;
    ps->radius = 5.0f;
    ps->angle = 10.0f;
    ps->startLifetime = MinMax(1.2f, 2.0f);
    ps->startSize = MinMax(0.06f, 0.14f);
    ps->startColor = MinMaxColor(ZMColor::Orange(), ZMColor::Yellow());
    ps->colorOverLifetime =
        Gradient({{ZMColor::Yellow(), 0.0f}, {ZMColor::Red(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ps->simulationSpace = SimulationSpace::World;
    auto* accelerator = go->AddComponent<ZMParticleAccelerator>();
    ps->startSpeed = MinMax(accelerator->restSpeed);
    go->AddComponent<ZMParticleController>()->activeState = ZMGameState::Game;
    go->SetActive(true);
}

// The island's turning: dragged across the menu, gliding and idly spinning, switched off in play.
GameObject* buildCamSpin(Transform* wrapper) {
    auto* spin = make("CamSpin", wrapper);
    spin->AddComponent<BRVPanableRotator>();
    spin->AddComponent<ZMPanableRotatorController>()->activeState = ZMGameState::Menu;
    return spin;
}

// The menu's view of the island turns with the spin: the camera rig hangs under it, turned back by the
// half turn a new spin starts with, so that at rest the game camera, hung under the rig, keeps the place
// and the heading it was built with. A game starts with the camera back under the game's wrapper at that
// place (QXGameCamera), however far the island was turned.
GameObject* buildIslandCameraRig(Camera& gameCamera, GameObject* camSpin) {
    auto* rig = make("IslandCamera", &camSpin->transform());
    rig->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    gameCamera.transform().SetParent(&rig->transform(), true);
    return rig;
}

// The menu's controller and the island pieces it drives (the island's own scenery comes with the menu
// scene): the camera rig that zooms into play, the intro, the ring of shapes and the volcano's trigger;
// and the heart flight's overlay camera, light explosion and dust, the game camera's touches into the 3D
// world (the speech bubbles take them), the speech bubbles, the creature that circles the island and the
// object kept at a point of the screen.
void buildMenu(Camera& gameCamera, GameObject* camSpin) {
    auto* island = make("MenuIsland");
    auto* rig = buildIslandCameraRig(gameCamera, camSpin);
    auto* menuCamera = rig->AddComponent<ZMMenuCamera>();
    // In the spin's own frame, which faces the other way at rest: a dive down and towards the island.
    menuCamera->zoomLocalPosition = {0.0f, -2.0f, -3.0f};
    auto* intro = make("IslandIntro", &island->transform());
    intro->AddComponent<Animator>();
    auto* introAnimator = intro->AddComponent<BRVAnimationController>();
    auto* shapes = make("FlyingShapes", &island->transform());
    auto* flying = shapes->AddComponent<ZMFlyingShapes>();
    island_scenery::BuildFlyingShapesRing(*flying);
    ZMVolcanoTrigger* volcano = volcano_scenery::BuildMenuVolcano(&island->transform(), camSpin);
    Camera* overlay = menu_scenery::BuildOverlayCamera(gameCamera, &island->transform());
    menu_scenery::BuildTouchRaycaster(gameCamera);
    ParticleSystem* dust = menu_scenery::BuildHeartDust(&island->transform());
    menu_scenery::BuildSpeechBubbles(&island->transform(), gameCamera);
    menu_scenery::BuildOrbitingMonster(&island->transform());
    menu_scenery::BuildScreenTracker(gameCamera);
    island_scenery::Build(&island->transform(), &camSpin->transform());
    make("MenuSceneManager", &island->transform())->AddComponent<ZMMenuSceneManager>();
    auto* go = make("MenuManager");
    go->SetActive(false);
    auto* menu = go->AddComponent<ZMMenuManager>();
    menu->GameSceneId = scene::buildIndexOf(kName);
    menu->islandCamera = Ref<ZMMenuCamera>(menuCamera);
    menu->introAnimator = Ref<BRVAnimationController>(introAnimator);
    menu->flyingShapes = Ref<ZMFlyingShapes>(flying);
    menu->volcanoEruptionTrigger = Ref<ZMVolcanoTrigger>(volcano);
    menu->overlayCamera = Ref<Camera>(overlay);
    menu->lightExplosionEffect = kLightExplosion;
    menu->heartDustParticleSystem = Ref<ParticleSystem>(dust);
    menu->camSpinRotator = Ref<Behaviour>(camSpin->GetComponent<BRVPanableRotator>());
    go->SetActive(true);
}

// The fireworks over the volcano after a new high score: three points, each firing its own colour in
// turn while the end screen shows them (enabled by the turn into the end screen).
void buildFireworks(ZMGameOverTransitionManager* t, GameObject* manager) {
    auto* group = make("Fireworks", &manager->transform());
    struct Spot {
        const char* name;
        glm::vec3 position;
        float delay;
        glm::vec4 color;
    };
    const Spot spots[] = {{"FireworkLeft", {-3.0f, 9.0f, 3.0f}, 0.0f, ZMColor::Yellow()},
                          {"FireworkMiddle", {0.0f, 11.0f, 0.0f}, 0.35f, ZMColor::Red()},
                          {"FireworkRight", {3.0f, 9.5f, -3.0f}, 0.7f, ZMColor::Green()}};
    for (const Spot& spot : spots) {
        auto* go = make(spot.name, &group->transform(), spot.position);
        go->SetActive(false);
        go->AddComponent<OmniEmitterDataSet>()->datas = {OmniEmitterData{spot.color}};
        auto* point = go->AddComponent<OmniEmitterPoint>();
        point->identifier = kFireworkEffect;
        point->delay = spot.delay;
        point->interval = 1.1f;
        point->repeat = true;
        point->setEnabled(false);
        go->SetActive(true);
        t->fireworkEmitterPoints.emplace_back(point);
    }
}

// The turn into the end screen, on the game manager's object: the volcano sinks, the eruption carries
// the dead shape off.
ZMGameOverTransitionManager* buildGameOverTransition(GameObject* manager, const World& world) {
    auto* t = manager->AddComponent<ZMGameOverTransitionManager>();
    t->volcano = Ref<ZMGameVolcano>(world.volcano);
    t->eruption = Ref<ZMEruption>(world.eruption);
    t->eruptionEffect = Ref<ParticleSystem>(world.eruptionEffect);
    t->disableCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    t->returnCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    buildFireworks(t, manager);
    return t;
}

QXGameManager* buildGameManager(QXPlatform* platform, QXBounceShape* ball, const World& world) {
    auto* manager = make("GameManager");
    manager->SetActive(false);
    auto* gm = manager->AddComponent<QXGameManager>();
    gm->platform = Ref<QXPlatform>(platform);
    gm->ball = Ref<QXBounceShape>(ball);
    if (auto* autoPlay = platform->GetComponent<ZMAutoPlay>()) {
        autoPlay->ball = Ref<QXBounceShape>(ball);
        gm->autoPlay = Ref<ZMAutoPlay>(autoPlay);
    }
    gm->introSpinPlatform = Ref<eng::Component>(world.introPlatform);
    gm->movingTargetMask = Ref<eng::Component>(world.maskAnchor);
    gm->background = Ref<eng::Component>(world.sky);
    gm->volcanoTransform = Ref<Transform>(&world.volcano->transform());
    gm->_coinRushTransitionManager = Ref<eng::Component>(world.coinRushTransition);
    gm->moonToGameTransitionManager = Ref<eng::Component>(world.moonReturn);
    // The ball's shadow would stay on the lava under the end screen.
    gm->hideOnFinish = {ball->shadowProjector->gameObject().ref()};
    auto* resets = manager->AddComponent<ZMGameWorldResets>();
    resets->background = Ref<QXBackground>(world.sky);
    gm->worldResets = Ref<eng::Component>(resets);
    gm->_gameOverTransitionManager = Ref<eng::Component>(buildGameOverTransition(manager, world));
    manager->SetActive(true);
    return gm;
}

// The warm-up that opens every game (and the full tutorial of a first game) plays on the real platform
// and ball.
void buildTutorialManager(QXPlatform* platform, QXBounceShape* ball) {
    auto* go = make("TutorialManager");
    go->SetActive(false);
    auto* tutorial = go->AddComponent<ZMTutorialManager>();
    tutorial->ball = Ref<QXBounceShape>(ball);
    tutorial->platform = Ref<QXPlatform>(platform);
    tutorial->lavaHoleHighlightPool = TemplateManager::lavaHoleHighlightEffectPool();
    go->SetActive(true);
}

} // namespace

QXLiquid* BuildGround(Transform* parent) { return buildGround(parent); }

QXPlatform* BuildPlatform(Transform* parent, QXLiquid* lava, bool liveInput) {
    return buildPlatform(parent, lava, liveInput);
}

void Build(Scene& scene) {
    RegisterGameTemplates();
    buildManagers();
    game_music::AddGameMusic(scene);
    auto* wrapper = make("Game");
    GameObject* camera = buildCamera(&wrapper->transform());
    QXLiquid* lava = buildGround(&wrapper->transform());
    lava_scenery::BuildLavaLife(&wrapper->transform());
    QXPlatform* platform = buildPlatform(&wrapper->transform(), lava);
    QXBounceShape* ball = buildBall(&wrapper->transform());
    const World world = BuildWorld(&wrapper->transform(), camera, platform->transform().parent());
    buildGameManager(platform, ball, world);
    buildTutorialManager(platform, ball);
    GameObject* camSpin = buildCamSpin(&wrapper->transform());
    buildMenu(*camera->GetComponent<Camera>(), camSpin);
    buildLoadingComplete(camSpin);
    buildFingerTrail(&wrapper->transform());
    buildLavaEmbers(&wrapper->transform());
}

} // namespace game_scene
