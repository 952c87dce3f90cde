/*
 * Assembles the scenery and effects around the platform and ball: sky, rocks, intro platform,
 * coins, the two transitions, the volcano and the mask anchor. BuildWorld calls one helper after
 * another, and each creates objects under the wrapper, adds components and fills in their
 * references. The handles that other code needs come back in a World. Several helpers keep their
 * root object inactive until its parts are linked. Effects around the ball share the spot x 1.5, z
 * -1.5.
 */
#include "scenes/GameSceneWorld.hpp"
#include "scenes/SceneParts.hpp"

#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMShapeShadowProjector.hpp"
#include "game/world/ZMCoinFormation.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMGameCoinRushTransitionCamera.hpp"
#include "game/world/ZMGodRocks.hpp"
#include "game/world/ZMIntroPlatform.hpp"
#include "game/world/ZMMoonGameTransitionManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/ParticleAutoDestroy.hpp"
#include "render/RendererSet.hpp"
#include "render/ZMShockwave.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/LavaScenery.hpp"
#include "scenes/SkyScenery.hpp"
#include "scenes/VolcanoScenery.hpp"

using namespace eng;
using namespace eng::render;

namespace game_scene {
namespace {

using scene_parts::drawn;
using scene_parts::make;

// Gives a system that emits nothing by itself: it doesn't start on awake, doesn't loop and has a
// rate of zero. Callers that want a steady flow raise the rate afterwards, as buildMoonReturn
// does.
ParticleSystem* quietParticles(GameObject* go, const glm::vec4& color) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.0f;
    ps->startColor = MinMaxColor(color);
    return ps;
}

// The rocks that rise round the platform in god mode, switched with the game state.
void buildGodRocks(Transform* wrapper) {
    // Static, so the six rocks share one material and a later build of the scene reuses it.
    static auto rock = game_meshes::Lit({0.25f, 0.1f, 0.08f, 1.0f});
    auto* go = make("GodRocks", wrapper, {0.0f, -12.0f, 0.0f});
    for (int i = 0; i < 6; ++i) {
        // Six rocks stand 60 degrees apart on a circle of radius 7, turned by 15 degrees. Rock 1
        // is at 75 degrees, which gives x about 6.76 and z about 1.81.
        const float a = glm::radians(60.0f * static_cast<float>(i) + 15.0f);
        auto* r = make("GodRock", &go->transform(), {std::sin(a) * 7.0f, -1.9f, std::cos(a) * 7.0f});
        // The second cone size runs 4, 5, 6, 4, 5, 6, so rocks opposite each other, i and i + 3,
        // match.
        drawn(r, game_meshes::Cone(1.2f, 4.0f + static_cast<float>(i % 3)), rock);
    }
    go->AddComponent<ZMGodRocks>();
    go->AddComponent<ZMGodRockController>();
}

// The intro platform that brings the platform down at the start of a game: four pieces on the moving
// child, and the debris that falls off it.
ZMIntroPlatform* buildIntroPlatform(Transform* wrapper) {
    auto* go = make("IntroPlatform", wrapper);
    // Stays off while the pieces, debris and handler are added, and is switched on only once the
    // references between them are set.
    go->SetActive(false);
    auto* handlerGo = make("IntroPlatformAnimation", &go->transform(), {0.0f, 12.0f, 0.0f});
    auto* intro = go->AddComponent<ZMIntroPlatform>();
    for (int i = 0; i < 4; ++i) {
        auto* piece = make("IntroPiece", &handlerGo->transform());
        // Each piece is turned a further quarter: the front yaw, then 90, 180 and 270 degrees
        // less. The same index picks the colour, so the order of the pieces must follow the values
        // of QXMatchType.
        piece->transform().setLocalEulerAngles(
            {0.0f, game_templates::kFrontYaw - 90.0f * static_cast<float>(i), 0.0f});
        const glm::vec4 c = game_templates::ColorOf(static_cast<QXMatchType>(i));
        MeshRenderer* r = drawn(piece, game_templates::PieceMesh(), game_meshes::Lit(c));
        // Only the renderer is off, not the object, so the pieces stay unseen after the root is
        // switched on until something enables the renderers listed in platformPieces.
        r->setEnabled(false);
        intro->platformPieces.emplace_back(r);
    }
    auto* debris = make("IntroDebris", &handlerGo->transform());
    quietParticles(debris, ZMColor::Orange())->gravityModifier = 1.0f;
    intro->fallParticleSystem = Ref<ParticleAutoDestroy>(debris->AddComponent<ParticleAutoDestroy>());
    auto* handler = handlerGo->AddComponent<ZMIntroPlatformAnimationHandler>();
    // Intro and handler refer to each other, so both links have to be set before the root goes
    // active.
    handler->introPlatform = Ref<ZMIntroPlatform>(intro);
    intro->animationHandler = Ref<ZMIntroPlatformAnimationHandler>(handler);
    go->SetActive(true);
    return intro;
}

// The coin spawner and its formations: arcs of up to four coins over the ball's path, by difficulty.
void buildCoins(Transform* wrapper) {
    auto* go = make("CoinSpawner", wrapper);
    go->SetActive(false);
    auto* spawner = go->AddComponent<ZMCoinSpawner>();
    spawner->coinTemplate = game_templates::kCoin;
    // One row per formation, with the row index as its difficulty: row 0 has one coin, row 3 has
    // four. In each slot z is the negative of x, and each row is centred on x 1.5, which keeps the
    // coins in one upright plane through the ball's spot. New slots should keep to this.
    const std::vector<std::vector<glm::vec3>> shapes = {
        {{1.5f, 4.0f, -1.5f}},
        {{0.8f, 3.5f, -0.8f}, {2.2f, 3.5f, -2.2f}},
        {{0.5f, 3.0f, -0.5f}, {1.5f, 4.5f, -1.5f}, {2.5f, 3.0f, -2.5f}},
        {{0.2f, 3.0f, -0.2f}, {1.0f, 4.2f, -1.0f}, {2.0f, 4.2f, -2.0f}, {2.8f, 3.0f, -2.8f}},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        auto* f = make("CoinFormation", &go->transform());
        for (const glm::vec3& p : shapes[i])
            make("CoinSlot", &f->transform(), p);
        // Added after the slots, so they are already children of the formation when
        // UpdateCoinPositions runs.
        auto* formation = f->AddComponent<ZMCoinFormation>();
        formation->difficulty = static_cast<int>(i);
        formation->UpdateCoinPositions();
        spawner->formations.emplace_back(formation);
    }
    // The last valid index, not the count: four rows give 3. It follows the table when rows are
    // added.
    spawner->highestDifficulty = static_cast<int>(shapes.size()) - 1;
    go->SetActive(true);
}

// The jump into the coin rush: the charge and fire effects under the ball, the shockwave, and the lift
// of the game camera.
ZMCoinRushTransitionManager* buildCoinRushTransition(Transform* wrapper, GameObject* camera) {
    auto* go = make("CoinRushTransition", wrapper);
    go->SetActive(false);
    auto* manager = go->AddComponent<ZMCoinRushTransitionManager>();
    auto* charge = make("JumpCharge", &go->transform(), {1.5f, 0.2f, -1.5f});
    manager->jumpChargeEffect = Ref<ParticleSystem>(quietParticles(charge, ZMColor::Yellow()));
    auto* fire = make("JumpFire", &go->transform(), {1.5f, 0.2f, -1.5f});
    manager->jumpFireEffect = Ref<ParticleSystem>(quietParticles(fire, ZMColor::Orange()));
    auto* wave = make("Shockwave", &go->transform(), {1.5f, 0.05f, -1.5f});
    // The disc size of 0.5 becomes 3 at this scale. The renderer starts disabled, so the wave
    // isn't seen before it is used.
    wave->transform().localScale = glm::vec3(6.0f);
    drawn(wave, game_meshes::Disc(0.5f), game_meshes::Transparent({1.0f, 0.9f, 0.6f, 0.5f}))
        ->setEnabled(false);
    manager->shockwave = Ref<ZMShockwave>(wave->AddComponent<ZMShockwave>());
    // This component sits on the camera, not under the transition's root, so the root's active
    // state doesn't cover it.
    auto* lift = camera->AddComponent<ZMGameCoinRushTransitionCamera>();
    // The rest position is read here, at build time, so the camera must already be in place. The
    // end height is measured from it: a camera at y 5 would end at 5.7.
    lift->defaultPosition = camera->transform().localPosition;
    lift->endY = lift->defaultPosition.y + 0.7f;
    manager->transitionCamera = Ref<ZMGameCoinRushTransitionCamera>(lift);
    go->SetActive(true);
    return manager;
}

// The return from the moon: a beam of light over the landing spot, down which the shape comes from the
// sky onto the platform; its holder hangs in a frame whose rest height is the ball's landing height.
ZMMoonGameTransitionManager* buildMoonReturn(Transform* wrapper) {
    const glm::vec3 landing(1.5f, 0.0f, -1.5f);
    // The root hangs 5.3 above the landing spot, so a child at local y -5.3 is back at landing
    // height. The support effect sits exactly there, and the shadow at -5.28 lies 0.02 higher,
    // just clear of that level. Changing 5.3 means changing both offsets.
    auto* go = make("MoonGameTransition", wrapper, landing + glm::vec3(0.0f, 5.3f, 0.0f));
    go->SetActive(false);
    auto* manager = go->AddComponent<ZMMoonGameTransitionManager>();
    manager->shapes = lava_scenery::ReturnShapes(); // copies for show, each with its hat
    auto* holder = make("ReturnShape", &go->transform());
    manager->shapeTransform = Ref<Transform>(&holder->transform());
    auto* beam = make("Lightbeam", &go->transform(), {0.0f, 8.0f, 0.0f});
    manager->lightbeamMaterial = game_meshes::Transparent({1.0f, 0.97f, 0.8f, 0.22f});
    MeshRenderer* beamRenderer =
        drawn(beam, game_meshes::Box({1.6f, 28.0f, 1.6f}), manager->lightbeamMaterial);
    auto* beams = go->AddComponent<RendererSet>();
    beams->renderers.emplace_back(beamRenderer);
    manager->lightbeams = Ref<RendererSet>(beams);
    auto* shadow = make("ReturnShadow", &go->transform(), {0.0f, -5.28f, 0.0f});
    drawn(shadow, game_meshes::Disc(0.7f), game_meshes::Transparent({0.0f, 0.0f, 0.0f, 0.35f}));
    manager->shadowProjector = Ref<ZMShapeShadowProjector>(shadow->AddComponent<ZMShapeShadowProjector>());
    auto* support = make("SupportEffect", &go->transform(), {0.0f, -5.3f, 0.0f});
    manager->supportParticleEffect = Ref<ParticleSystem>(quietParticles(support, {1.0f, 0.95f, 0.7f, 1.0f}));
    // The rate only matters once the system is played; play on awake and looping stay off, here
    // and for the dust.
    manager->supportParticleEffect->rateOverTime = 15.0f;
    auto* dust = make("LightDust", &go->transform());
    manager->lightDustParticleEffect = Ref<ParticleSystem>(quietParticles(dust, {1.0f, 1.0f, 0.9f, 1.0f}));
    manager->lightDustParticleEffect->rateOverTime = 10.0f;
    // The fade curves mirror each other over a time of 0 to 1: at 0.25 the fade in gives 0.25 and
    // the fade out 0.75.
    manager->lightbeamFadeInCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    manager->lightbeamFadeOutCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    manager->shapeAnimationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    go->SetActive(true);
    return manager;
}

// Where a summoned mask carrier comes into play: a switched-off carrier standing in the ball's plane,
// which hands out carriers from the mask pool at its place.
ZMMovingCollectable* buildMaskAnchor(Transform* wrapper) {
    auto* go = make("MovingTargetMask", wrapper, {1.5f, 4.0f, -1.5f});
    // Unlike the other roots, this one isn't switched on again before it is returned.
    go->SetActive(false);
    return go->AddComponent<ZMMovingCollectable>();
}

} // namespace

// The camera must already have its place, since the coin rush lift records it. Only the volcano
// uses platformParent. The god rocks and coins are built but not returned, so they have to work
// without a handle in World.
World BuildWorld(Transform* wrapper, GameObject* camera, Transform* platformParent) {
    World w;
    w.sky = sky_scenery::BuildGameSky(camera);
    buildGodRocks(wrapper);
    w.introPlatform = buildIntroPlatform(wrapper);
    buildCoins(wrapper);
    w.coinRushTransition = buildCoinRushTransition(wrapper, camera);
    w.moonReturn = buildMoonReturn(wrapper);
    const volcano_scenery::GameVolcano volcano = volcano_scenery::BuildGameVolcano(wrapper, platformParent);
    w.volcano = volcano.volcano;
    w.eruption = volcano.eruption;
    w.eruptionEffect = volcano.eruptionEffect;
    w.maskAnchor = buildMaskAnchor(wrapper);
    return w;
}

} // namespace game_scene
