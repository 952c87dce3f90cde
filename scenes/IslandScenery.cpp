/*
 * Puts together the menu island's scenery from simple meshes and gives the moving pieces the
 * components that drive them. Build makes one root and hangs the sea, lever, windmill, islanders
 * and rock under it; `camSpin` is handed on to the lever and the windmill, which depend on the
 * island's turn. Most objects with a driving component are held inactive until its settings are
 * assigned, then switched on. The ring of flying shapes is built separately, on an object the
 * caller owns. The moving target scene stands apart, with its own root and camera.
 */
#include "scenes/IslandScenery.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMSceneObjectController.hpp"
#include "game/world/QXCloudSystem.hpp"
#include "game/world/QXMovingPlatform.hpp"
#include "game/world/ZMFlyingShapes.hpp"
#include "game/world/ZMIslander.hpp"
#include "game/world/ZMMovingTarget.hpp"
#include "game/world/ZMSea.hpp"
#include "game/world/ZMTurboSwitch.hpp"
#include "game/world/ZMWindmill.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/GameShaders.hpp"
#include "render/ParticleAutoDestroy.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;

namespace island_scenery {
namespace {

using scene_parts::AddSphereBurst;
using scene_parts::drawn;
using scene_parts::make;

// A soft white disc, the lever's glow.
std::shared_ptr<Sprite> glowSprite() {
    static std::shared_ptr<Sprite> sprite = [] {
        constexpr int kSize = 32;
        auto tex = std::make_shared<Texture>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float d = dx * dx + dy * dy;
                // Alpha falls from nearly 200 in the middle to 0 at the rim. Outside the disc 1 -
                // d is negative (a corner has d near 1.88), and the test keeps that out of the
                // conversion to an unsigned byte, which would be undefined.
                const auto a = static_cast<std::uint8_t>(d < 1.0f ? (1.0f - d) * 200.0f : 0.0f);
                tex->SetPixel32(x, y, {255, 240, 160, a});
            }
        tex->Apply();
        // 32 px over 0.16 units: the glow's scale of 5.8 by 10.1 makes it about a lever across.
        return Sprite::Create(tex, {}, {0.5f, 0.5f}, 200.0f);
    }();
    return sprite;
}

ParticleSystem* sparkBurst(Transform* parent) {
    return AddSphereBurst(
        make("SparkBurst", parent, {0.0f, 0.9f, 0.0f}),
        {.duration = 0.5f,
         .count = 24,
         .radius = 0.2f,
         .lifetime = MinMax(0.3f, 0.7f),
         .speed = MinMax(2.0f, 4.0f),
         .size = MinMax(0.05f, 0.12f),
         .color = MinMaxColor(Color(1.0f, 0.95f, 0.4f, 1.0f), Color(1.0f, 0.6f, 0.1f, 1.0f)),
         .gravity = 0.5f});
}

} // namespace

ZMTurboSwitch* BuildTurboSwitch(Transform* island, Transform* camSpin) {
    auto* lever = make("TurboSwitch", island, {kLeverX, kLeverY, kLeverZ});
    // Stays inactive until the switch has its handle, glow, spin and sparks, so it does not wake
    // up with empty references.
    lever->SetActive(false);
    // Its x axis towards the menu camera: the handle swings across the view, from one side to the other.
    lever->transform().setEulerAngles({0.0f, 75.0f, 0.0f});
    auto* base = make("SwitchBase", &lever->transform());
    drawn(base, game_meshes::Box({0.6f, 0.35f, 1.0f}), game_meshes::Lit({0.25f, 0.25f, 0.3f, 1.0f}));
    // The touch box covers base and handle; its tag is what the lever's touch looks for.
    base->tag = "TurboSwitch";
    auto* box = base->AddComponent<BoxCollider>();
    // Longer along z than the base (2.2 against 1) because the handle swings that way: leaning 80
    // degrees, the knob is 0.95 * sin 80 = 0.94 out, inside the box's half length of 1.1.
    box->size = {1.0f, 1.6f, 2.2f};
    box->center = {0.0f, 0.6f, 0.0f};
    auto* handle = make("SwitchHandle", &lever->transform(), {0.0f, 0.15f, 0.0f});
    // The arm stands upright half way through the swing (at 135 degrees), leaning 80 degrees either way at
    // the ends.
    auto* arm = make("Arm", &handle->transform());
    // Cancels the handle's middle angle: 135 - 135 = 0 is upright, while 55 and 215 on the handle
    // give -80 and 80. A change to the swing's range must be matched here.
    arm->transform().setLocalEulerAngles({-135.0f, 0.0f, 0.0f});
    auto* stick = make("Stick", &arm->transform(), {0.0f, 0.45f, 0.0f});
    drawn(stick, game_meshes::Box({0.12f, 0.9f, 0.12f}), game_meshes::Lit({0.8f, 0.8f, 0.85f, 1.0f}));
    auto* knob = make("Knob", &arm->transform(), {0.0f, 0.95f, 0.0f});
    knob->transform().localScale = glm::vec3(0.3f);
    drawn(knob, game_meshes::Ball(), game_meshes::Lit({0.95f, 0.15f, 0.1f, 1.0f}));
    auto* glow = make("SwitchGlow", &lever->transform(), {0.5f, 0.6f, 0.0f});
    glow->transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f}); // facing the camera
    glow->AddComponent<SpriteRenderer>()->sprite = glowSprite();
    auto* sw = lever->AddComponent<ZMTurboSwitch>();
    sw->switchHandle = Ref<Transform>(&handle->transform());
    sw->switchActiveHighlight = glow->ref();
    sw->camSpin = Ref<Transform>(camSpin);
    sw->sparkBurstSystem = Ref<ParticleSystem>(sparkBurst(&lever->transform()));
    lever->SetActive(true);
    return sw;
}

void BuildWindmill(Transform* island, Transform* camSpin) {
    auto* mill = make("Windmill", island, {-4.0f, -1.0f, 2.4f});
    drawn(make("Tower", &mill->transform(), {0.0f, 1.2f, 0.0f}), game_meshes::Box({0.8f, 2.4f, 0.8f}),
          game_meshes::Lit({0.9f, 0.85f, 0.75f, 1.0f}));
    // The sails face the menu camera at rest and turn about their own z axis.
    auto* hub = make("Sails", &mill->transform(), {0.0f, 2.3f, 0.0f});
    hub->transform().setEulerAngles({0.0f, -15.0f, 0.0f});
    hub->transform().Translate({0.0f, 0.0f, -0.5f}, false);
    for (int i = 0; i < 4; ++i) {
        auto* arm = make("Sail", &hub->transform());
        // Turning an empty arm rather than the blade keeps the blade's offset the same for all
        // four: 0.8 up, reaching from 0.1 to 1.5 from the hub. The arm's 0, 90, 180 or 270 degrees
        // then carries it round.
        arm->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(i)});
        drawn(make("Blade", &arm->transform(), {0.0f, 0.8f, 0.0f}), game_meshes::Box({0.3f, 1.4f, 0.05f}),
              game_meshes::Lit({0.95f, 0.95f, 0.95f, 1.0f}));
    }
    hub->AddComponent<ZMWindmill>()->target = Ref<Transform>(camSpin);
}

void BuildIslanders(Transform* island) {
    const glm::vec3 spots[] = {{-3.4f, -0.8f, 3.4f}, {-3.9f, -0.8f, 0.7f}, {2.5f, -0.8f, 3.2f}};
    const glm::vec4 colors[] = {
        {0.3f, 0.7f, 0.95f, 1.0f}, {0.95f, 0.6f, 0.2f, 1.0f}, {0.5f, 0.85f, 0.4f, 1.0f}};
    // Spots and colours are paired by index; another islander needs an entry in both arrays and a
    // higher count here.
    for (int i = 0; i < 3; ++i) {
        auto* go = make("HoppingIslander", island, spots[i]);
        go->SetActive(false);
        auto* body = make("Body", &go->transform(), {0.0f, 0.35f, 0.0f});
        // Only the body is stretched, so the islander's own object keeps its scale. Raised by
        // 0.35, half its height of 0.7, the body stands with its foot at the spot.
        body->transform().localScale = {0.5f, 0.7f, 0.5f};
        drawn(body, game_meshes::Ball(), game_meshes::Lit(colors[i]));
        go->AddComponent<ZMIslander>();
        go->SetActive(true);
    }
}

void BuildSwayingRock(Transform* island) {
    auto* rock = make("SwayingRock", island, {-0.6f, 0.0f, 8.0f});
    rock->SetActive(false);
    drawn(rock, game_meshes::Prism(6, 0.8f, 0.4f), game_meshes::Lit({0.45f, 0.35f, 0.3f, 1.0f}));
    rock->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto* sway = rock->AddComponent<QXMovingPlatform>();
    sway->movementRange = {0.0f, 0.3f, 0.0f};
    sway->movementSpeed = 1.5f;
    rock->SetActive(true);
}

// The sea's surface: a disc of rings close enough together for its waves to bend it, with its texture
// repeating every `tile` units.
std::shared_ptr<Mesh> seaSurface(float radius, int rings, int segments, float tile) {
    // Vertex 0 is the centre; each ring then adds `segments` vertices. With 24 rings and 48
    // segments that makes 1 + 24 * 48 = 1153, and at radius 150 the rings lie 6.25 apart.
    std::vector<glm::vec3> v{{0.0f, 0.0f, 0.0f}};
    for (int r = 1; r <= rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const float a =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            const float d = radius * static_cast<float>(r) / static_cast<float>(rings);
            v.emplace_back(std::sin(a) * d, 0.0f, std::cos(a) * d);
        }
    std::vector<glm::vec2> uv;
    // Taken from the position, not from ring and segment, so the texture has no seam where a ring
    // closes. The values run past 1 (150 / 12 = 12.5 at the rim), which needs a repeating texture.
    for (const glm::vec3& p : v)
        uv.emplace_back(p.x / tile, p.z / tile);
    // Rings count from 1. The remainder joins the last segment to the first: with 48 segments
    // at(1, 48) is 1, the same as at(1, 0), and at(2, 0) is 49.
    auto at = [segments](int ring, int s) {
        return static_cast<std::uint32_t>(1 + (ring - 1) * segments + (s % segments));
    };
    // Wound so that the front faces up.
    std::vector<std::uint32_t> t;
    for (int s = 0; s < segments; ++s)
        t.insert(t.end(), {0u, at(1, s), at(1, s + 1)});
    // Each cell between ring r and r + 1 becomes two triangles, so the loop stops one ring short
    // of the last.
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            t.insert(t.end(),
                     {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1)});
    auto m = std::make_shared<Mesh>();
    m->setVertices(v);
    m->setNormals(std::vector<glm::vec3>(v.size(), {0.0f, 1.0f, 0.0f}));
    m->setUV(uv);
    m->setColors(std::vector<eng::Color>(v.size(), eng::Color(1.0f)));
    m->setTriangles(t);
    // Tall enough for the highest waves.
    m->setBounds({{0.0f, 0.0f, 0.0f}, {radius, 1.0f, radius}});
    return m;
}

// Light streaks on the water, repeating at the texture's edges, for the sea's texture layer to slide.
std::shared_ptr<Texture> seaStreaks() {
    constexpr int kSize = 64;
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    auto tex = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize, w = static_cast<float>(y) / kSize;
            // Both directions tile: u goes through two whole waves across the width, and w enters
            // only through one full turn of a sine. That inner sine bends the streaks sideways as
            // w grows.
            const float s = std::sin(kTau * (2.0f * u + 0.35f * std::sin(kTau * w)));
            // Only the top of the wave lights up: s = 0.85 gives 0.5 and a grey of 240, s = 1
            // gives 255, the most a byte holds.
            const float streak = s > 0.7f ? (s - 0.7f) / 0.3f : 0.0f;
            const auto c = static_cast<std::uint8_t>(225.0f + 30.0f * streak);
            tex->SetPixel32(x, y, {c, c, c, 255});
        }
    tex->wrapMode = TextureWrapMode::Repeat;
    tex->Apply();
    return tex;
}

void BuildSea(Transform* island) {
    // Under the lava lake and out past its shores, where the sky's backdrop stands in front of it from the
    // menu camera.
    auto* sea = make("Sea", island, {0.0f, -1.95f, 0.0f});
    sea->SetActive(false);
    auto material = std::make_shared<Material>(game_shaders::Sea());
    material->setMainColor({0.1f, 0.42f, 0.62f, 1.0f});
    material->setMainTexture(seaStreaks());
    drawn(sea, seaSurface(150.0f, 24, 48, 12.0f), material);
    sea->AddComponent<ZMSea>();
    sea->AddComponent<ZMSeaUVOffset>()->interval = 8.0f;
    sea->SetActive(true);
}

void BuildFlyingShapesRing(ZMFlyingShapes& flying) {
    // Low enough over the island for the menu camera to see the ring under the title.
    flying.activeY = 9.0f;
    flying.inactiveY = 40.0f;
    const glm::vec4 colors[] = {ZMColor::Yellow(), ZMColor::Red(), ZMColor::Green(), ZMColor::Blue()};
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i));
        auto* shape = make("RingShape", &flying.transform(), {std::cos(a) * 6.0f, 0.0f, std::sin(a) * 6.0f});
        shape->transform().localScale = glm::vec3(0.6f);
        // Sides and colour both cycle through four: i = 0 is a yellow triangle, i = 5 a red
        // square. Shapes opposite each other are alike, being four steps apart.
        drawn(shape, game_meshes::Prism(3 + i % 4, 0.8f, 0.3f), game_meshes::Lit(colors[i % 4]));
    }
    auto* ring = flying.gameObject().AddComponent<QXCloudSystem>();
    ring->rotationPerSecond = {0.0f, -1.0f, 0.0f};
    // Comes after both heights are set, so the reset works from this ring's values rather than
    // earlier ones.
    flying.Reset();
}

void Build(Transform* island, Transform* camSpin) {
    // Shown in the menu only: gone a second into a game, while the camera dives to the platform.
    auto* scenery = make("IslandScenery", island);
    // While the root is inactive, the pieces below can switch themselves on without starting; they
    // come alive together at the end, when the state and delay are set as well.
    scenery->SetActive(false);
    auto* shown = scenery->AddComponent<ZMSceneObjectController>();
    shown->activeState = ZMGameState::Menu;
    shown->delay = 1.0f;
    Transform* root = &scenery->transform();
    BuildSea(root);
    BuildTurboSwitch(root, camSpin);
    BuildWindmill(root, camSpin);
    BuildIslanders(root);
    BuildSwayingRock(root);
    scenery->SetActive(true);
}

namespace {

GameObject* buildHitEffect(Transform* parent) {
    auto* go = GameObject::Create("TargetHitEffect", parent);
    go->SetActive(false);
    AddSphereBurst(go, {.duration = 0.4f,
                        .count = 16,
                        .radius = 0.3f,
                        .lifetime = MinMax(0.2f, 0.5f),
                        .speed = MinMax(2.0f, 5.0f),
                        .size = MinMax(0.1f, 0.25f),
                        .color = MinMaxColor(Color(1.0f, 0.9f, 0.3f, 1.0f), Color(1.0f, 0.4f, 0.1f, 1.0f))});
    go->AddComponent<ParticleAutoDestroy>();
    go->SetActive(true);
    return go;
}

} // namespace

void BuildMovingTargetTest(Scene&) {
    if (!resources::hasTemplate(kTargetHitEffect))
        resources::registerTemplate(kTargetHitEffect, buildHitEffect);
    auto* root = make("MovingTargetTest", nullptr, {0.0f, 0.0f, 600.0f}); // far from the game's world
    auto* coins = make("DeathCoinSpawner", &root->transform(), {0.0f, 1.0f, 0.0f});
    coins->SetActive(false); // the target keeps it off
    auto* spawner = coins->AddComponent<BRVPhysicsSpawner>();
    auto* target = make("MovingTarget", &root->transform(), {0.0f, 1.0f, 0.0f});
    target->SetActive(false);
    drawn(target, game_meshes::Box({1.2f, 1.2f, 0.4f}), game_meshes::Lit({0.9f, 0.2f, 0.25f, 1.0f}));
    auto* trigger = target->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    auto* mover = target->AddComponent<ZMMovingTarget>();
    mover->leftX = -6.0f;
    mover->rightX = 6.0f;
    mover->moveSpeedPerSecond = 1.5f;
    // Given as a template path, so the template must be registered before the target needs it, as
    // done at the top.
    mover->onHitEffect = kTargetHitEffect;
    mover->deathCoinSpawner = Ref<BRVPhysicsSpawner>(spawner);
    target->SetActive(true);
    // The rock swings through the target's height in the middle of its path.
    auto* rock = make("SwingingRock", &root->transform(), {0.0f, 1.0f, 0.0f});
    rock->SetActive(false);
    rock->transform().localScale = glm::vec3(0.6f);
    drawn(rock, game_meshes::Ball(), game_meshes::Lit({0.5f, 0.45f, 0.4f, 1.0f}));
    scene_parts::addTouch(&rock->transform(), 0.5f);
    auto* swing = rock->AddComponent<QXMovingPlatform>();
    // Vertical movement only, around the target's own height of 1, so the two can meet when the
    // target is near x = 0.
    swing->movementRange = {0.0f, 3.0f, 0.0f};
    swing->movementSpeed = 1.2f;
    rock->SetActive(true);
    auto* camGo = make("MovingTargetCamera", &root->transform(), {0.0f, 2.0f, -16.0f});
    auto* cam = camGo->AddComponent<Camera>();
    // Draws after cameras of lower depth and clears to a solid colour, so it covers whatever they
    // drew.
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.1f, 0.16f, 1.0f};
}

void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kMovingTargetTest))
        scene::registerScene(kMovingTargetTest, BuildMovingTargetTest);
}

} // namespace island_scenery
