#include "scenes/SkyScenery.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "eng/animation.hpp"
#include "eng/particles.hpp"
#include "eng/resources.hpp"
#include "framework/TemplatePoolComponent.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/QXBackgroundStar.hpp"
#include "game/world/QXCloud.hpp"
#include "game/world/QXCloudSystem.hpp"
#include "game/world/ZMBackgroundEditor.hpp"
#include "game/world/ZMLightning.hpp"
#include "game/world/ZMLightningBolt.hpp"
#include "game/world/ZMLightningCloudSpawner.hpp"
#include "game/world/ZMLightningLight.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace sky_scenery {
namespace {

constexpr int kStrikeW = 48, kStrikeH = 192;
constexpr float kStrikePixelsPerUnit = 24.0f;

// The bolt's path from the cloud (top) down: x in pixels at even steps of height.
constexpr std::array<float, 9> kBoltPath = {24.0f, 18.0f, 27.0f, 20.0f, 30.0f, 22.0f, 15.0f, 26.0f, 21.0f};
// A branch leaving the bolt at the path's third point.
constexpr std::array<float, 4> kBranchPath = {27.0f, 34.0f, 31.0f, 41.0f};

float along(const float* path, int count, float t) {
    const float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count - 1);
    const int i = std::min(static_cast<int>(f), count - 2);
    return path[i] + (path[i + 1] - path[i]) * (f - static_cast<float>(i));
}

// Brightens the pixel by a white core and a blue glow around the bolt's line at x = cx.
void paintRow(Texture& tex, int y, float cx, float core, float glow) {
    for (int x = 0; x < kStrikeW; ++x) {
        const float d = std::abs(static_cast<float>(x) + 0.5f - cx);
        if (d > glow) continue;
        const float a = d <= core ? 1.0f : 1.0f - (d - core) / (glow - core);
        const Color32 was = tex.GetPixel32(x, y);
        const auto blend = [&](float c) { return static_cast<std::uint8_t>(std::clamp(c, 0.0f, 255.0f)); };
        const float white = d <= core ? 1.0f : 0.55f * a;
        tex.SetPixel32(x, y,
                       {blend(std::max<float>(was.r, 255.0f * (0.6f + 0.4f * white))),
                        blend(std::max<float>(was.g, 255.0f * (0.7f + 0.3f * white))), 255,
                        blend(std::max<float>(was.a, 255.0f * a))});
    }
}

// One frame: the bolt down to `reach` (0..1 of its height), the branch from `branch` on, `width` scaling.
std::shared_ptr<Sprite> strikeFrame(float reach, float branch, float width) {
    auto tex = std::make_shared<Texture>(kStrikeW, kStrikeH);
    tex->name = "LightningStrike";
    for (int y = 0; y < kStrikeH; ++y) {
        const float down = 1.0f - static_cast<float>(y) / static_cast<float>(kStrikeH - 1); // 0 at the top
        if (down <= reach)
            paintRow(*tex, y, along(kBoltPath.data(), kBoltPath.size(), down), 1.2f * width, 5.0f * width);
        const float b0 = 0.25f, b1 = 0.55f;
        if (branch > 0.0f && down >= b0 && down <= b0 + (b1 - b0) * branch)
            paintRow(*tex, y, along(kBranchPath.data(), kBranchPath.size(), (down - b0) / (b1 - b0)),
                     0.8f * width, 3.5f * width);
    }
    tex->Apply();
    return Sprite::Create(tex, {}, {0.5f, 0.5f}, kStrikePixelsPerUnit);
}

// The sky's quad, its vertices in the order of its gradient's colours: bottom, top, bottom, top.
std::shared_ptr<Mesh> skyQuad() {
    auto m = std::make_shared<Mesh>();
    m->name = "SkyQuad";
    m->setVertices({{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}});
    m->setUV({{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}});
    m->setNormals(std::vector<glm::vec3>(4, glm::vec3(0.0f, 0.0f, -1.0f)));
    m->setTriangles({0, 3, 1, 0, 1, 2});
    return m;
}

// A puff of cloud: a few flattened balls side by side.
void cloudPuff(Transform* parent, const std::shared_ptr<Material>& mat, float size) {
    static const std::array<glm::vec3, 4> parts = {glm::vec3{-0.9f, 0.0f, 0.0f}, glm::vec3{0.0f, 0.3f, 0.0f},
                                                   glm::vec3{0.9f, 0.05f, 0.0f},
                                                   glm::vec3{0.3f, -0.2f, 0.0f}};
    for (const glm::vec3& p : parts) {
        auto* ball = make("CloudPart", parent, p * size);
        ball->transform().localScale = glm::vec3(1.3f, 0.8f, 0.4f) * size;
        drawn(ball, game_meshes::Ball(), mat);
    }
}

// A child of the sky measured in world units (the sky's own scale undone), just in front of it.
Transform* worldUnits(Transform* sky, const char* name, glm::vec2 skySize, float inFront) {
    auto* go = make(name, sky, {0.0f, 0.0f, -inFront / skySize.x});
    go->transform().localScale = {1.0f / skySize.x, 1.0f / skySize.y, 1.0f / skySize.x};
    return &go->transform();
}

// The still star field over the upper sky: 35 particles made once, never simulated.
void buildStarField(Transform* sky, glm::vec2 skySize) {
    auto* go = make("SkyStars", sky, {0.0f, 0.1f, -0.1f / skySize.x});
    go->transform().localScale = glm::vec3(0.5f, 1.0f, 1.0f);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->emissionEnabled = false;
    ps->rateOverTime = 0.0f;
    ps->simulationSpeed = 0.0f; // the stars stay as made
    ps->sizeScale = 0.25f;
    go->AddComponent<ZMBackgroundStarParticleController>();
}

// A few brighter stars that pulse, in world units from the middle of the sky.
void buildStarSprites(Transform* sky, glm::vec2 skySize) {
    static auto starMaterial = game_meshes::Unlit({1.0f, 0.97f, 0.85f, 1.0f});
    Transform* holder = worldUnits(sky, "SkyStarSprites", skySize, 0.15f);
    static const std::array<glm::vec2, 7> places = {
        glm::vec2{-5.2f, 2.1f}, {-3.1f, 0.4f}, {-1.2f, 2.6f}, {0.9f, 1.2f},
        {2.6f, 2.9f},           {4.4f, 0.7f},  {5.8f, 2.3f}};
    for (const glm::vec2& p : places) {
        auto* star = make("SkyStar", holder, glm::vec3(p, 0.0f));
        star->transform().setLocalEulerAngles({0.0f, 0.0f, 45.0f});
        drawn(star, game_meshes::Disc(0.12f, 4), starMaterial);
        star->AddComponent<QXBackgroundStar>();
    }
}

// Clouds that drift round their places low over the horizon, and a faint ring of cloud turning slowly
// round the middle of the sky, all inside the sky's band.
void buildClouds(Transform* sky, glm::vec2 skySize) {
    static auto cloudMaterial = game_meshes::Transparent({1.0f, 0.95f, 0.95f, 0.28f});
    Transform* holder = worldUnits(sky, "SkyClouds", skySize, 0.6f);
    static const std::array<glm::vec3, 4> drifting = {glm::vec3{-4.0f, -2.2f, 0.9f},
                                                      {0.5f, -1.4f, 0.7f},
                                                      glm::vec3{4.5f, -2.5f, 1.0f},
                                                      {-1.8f, 0.4f, 0.5f}};
    for (const glm::vec3& c : drifting) {
        auto* cloud = make("SkyCloud", holder, {c.x, c.y, 0.0f});
        cloudPuff(&cloud->transform(), cloudMaterial, c.z);
        auto* drift = cloud->AddComponent<QXCloud>();
        drift->movementRange = {1.2f, 0.25f, 0.0f};
        drift->movementSpeed = 0.08f;
    }
    auto* ring = make("SkyCloudRing", holder, {0.0f, 0.3f, 0.1f});
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        auto* puff = make("RingCloud", &ring->transform(), {std::sin(a) * 2.6f, std::cos(a) * 2.4f, 0.0f});
        cloudPuff(&puff->transform(), cloudMaterial, 0.5f + 0.15f * static_cast<float>(i % 3));
    }
    ring->AddComponent<QXCloudSystem>()->rotationPerSecond = {0.0f, 0.0f, 0.02f};
}

// One strike: the flip-book on the sky, its light shining down on the island while in play.
ZMLightning* buildStrike(Transform* holder, const glm::vec3& at) {
    auto* go = make("Lightning", holder, at);
    go->SetActive(false);
    go->tag = "Lightning"; // the game manager finds its strikes by this tag when a game starts
    go->AddComponent<SpriteRenderer>();
    auto* lightGo = make("LightningFlash", &go->transform());
    lightGo->transform().setEulerAngles({60.0f, 20.0f, 0.0f});
    auto* light = lightGo->AddComponent<Light>();
    light->color = {0.85f, 0.9f, 1.0f, 1.0f};
    light->intensity = 0.0f;
    lightGo->AddComponent<ZMLightController>(); // lights the island only in play
    auto* lightning = go->AddComponent<ZMLightning>();
    lightning->spriteFrames = StrikeFrames();
    lightning->flashLight = Ref<Light>(light);
    go->SetActive(true);
    return lightning;
}

// ----- the development scene -------------------------------------------------------------------------

GameObject* buildCloudPiece(Transform* parent) {
    static auto mat = game_meshes::Transparent({0.75f, 0.75f, 0.85f, 0.6f});
    auto* go = GameObject::Create("LightningCloudPiece", parent);
    cloudPuff(&go->transform(), mat, 1.0f);
    go->AddComponent<ZMLightningCloudPiece>();
    return go;
}

GameObject* buildBolt(Transform* parent) {
    auto* go = GameObject::Create("LightningBolt", parent);
    auto* trailGo = make("BoltTrail", &go->transform());
    auto* trail = trailGo->AddComponent<TrailRenderer>();
    trail->time = 0.25f;
    trail->startWidth = 0.35f;
    trail->startColor = {0.9f, 0.95f, 1.0f, 1.0f};
    trail->endColor = {0.6f, 0.7f, 1.0f, 0.0f};
    trail->minVertexDistance = 0.05f;
    auto* bolt = go->AddComponent<ZMLightningBolt>();
    bolt->boltTrail = Ref<TrailRenderer>(trail);
    bolt->arcPointSpread = {0.8f, 0.3f, 0.3f};
    return go;
}

// An animation on `go` whose one event calls `operation` on it after `at` seconds.
void callAfter(GameObject* go, float at, const char* operation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = operation;
    clip->AddEvent({at, operation, {}});
    clip->setLength(at + 0.1f);
    auto* animation = go->AddComponent<Animation>();
    animation->clip = clip;
    animation->AddClip(clip);
}

void buildLabSky(Transform* root) {
    const glm::vec2 size(60.0f, 30.0f);
    auto* go = make("SkyLabSky", root, {0.0f, 10.0f, -30.0f});
    go->SetActive(false);
    go->transform().localScale = glm::vec3(size, size.x);
    go->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f}); // facing the lab's camera
    drawn(go, skyQuad(), game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f}));
    auto* sky = go->AddComponent<QXBackground>();
    sky->colorThemes = {{{0.05f, 0.05f, 0.12f, 1.0f}, {0.25f, 0.2f, 0.35f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    sky->topColor = sky->colorThemes[0].top;
    sky->bottomColor = sky->colorThemes[0].bottom;
    auto* editor = go->AddComponent<ZMBackgroundEditor>();
    editor->topColor = {0.02f, 0.02f, 0.05f, 1.0f};
    editor->bottomColor = {0.3f, 0.3f, 0.4f, 1.0f};
    editor->textColor = {1.0f, 0.9f, 0.5f, 1.0f};
    callAfter(go, 2.0f, "SetBackgroundColors");
    BuildSkyScenery(&go->transform(), size);
    go->SetActive(true);
}

} // namespace

const std::vector<std::shared_ptr<Sprite>>& StrikeFrames() {
    static const std::vector<std::shared_ptr<Sprite>> frames = {
        strikeFrame(0.3f, 0.0f, 0.8f), strikeFrame(0.65f, 0.0f, 1.0f), strikeFrame(1.0f, 0.5f, 1.2f),
        strikeFrame(1.0f, 1.0f, 1.4f), strikeFrame(1.0f, 1.0f, 1.0f),  strikeFrame(1.0f, 0.6f, 0.6f),
    };
    return frames;
}

QXGameBackground* BuildGameSky(GameObject* camera) {
    // Beyond the island along the view, reaching from under the horizon to above the top of the view.
    const glm::vec2 size(60.0f, 8.0f);
    auto* go = make("Sky", &camera->transform(), {0.0f, 8.5f, 25.0f});
    go->SetActive(false);
    go->transform().localScale = glm::vec3(size, size.x);
    drawn(go, skyQuad(), game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f})); // +z away from the camera
    auto* sky = go->AddComponent<QXGameBackground>();
    sky->colorThemes = {
        {{0.16f, 0.08f, 0.22f, 1.0f}, {0.55f, 0.16f, 0.10f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{0.05f, 0.10f, 0.30f, 1.0f}, {0.40f, 0.10f, 0.35f, 1.0f}, {1.0f, 0.9f, 0.4f, 1.0f}},
        {{0.10f, 0.25f, 0.35f, 1.0f}, {0.70f, 0.35f, 0.10f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {{0.02f, 0.02f, 0.08f, 1.0f}, {0.20f, 0.12f, 0.30f, 1.0f}, {0.6f, 0.9f, 1.0f, 1.0f}},
    };
    sky->topColor = sky->colorThemes[0].top;
    sky->bottomColor = sky->colorThemes[0].bottom;
    BuildSkyScenery(&go->transform(), size);
    BuildLightning(&go->transform(), size);
    go->SetActive(true);
    return sky;
}

void BuildSkyScenery(Transform* sky, glm::vec2 skySize) {
    buildStarField(sky, skySize);
    buildStarSprites(sky, skySize);
    buildClouds(sky, skySize);
}

void BuildLightning(Transform* sky, glm::vec2 skySize) {
    Transform* holder = worldUnits(sky, "SkyLightning", skySize, 0.3f);
    ZMLightning* first = buildStrike(holder, {-3.2f, 0.6f, 0.0f});
    first->gameObject().AddComponent<ZMLightningTrigger>();
    buildStrike(holder, {0.8f, 1.1f, 0.0f});
    buildStrike(holder, {4.3f, 0.4f, 0.0f});
}

void BuildSkyLab(Scene&) {
    if (!resources::hasTemplate(kCloudPiece)) resources::registerTemplate(kCloudPiece, buildCloudPiece);
    if (!resources::hasTemplate(kLightningBolt)) resources::registerTemplate(kLightningBolt, buildBolt);
    auto* root = make("SkyLab");
    buildLabSky(&root->transform());

    // The storm over the island: cloud puffs drifting in towards the middle of the view.
    auto* spawnerGo = make("SkyLabCloudSpawner", &root->transform(), {0.0f, 2.0f, 20.0f});
    spawnerGo->SetActive(false);
    auto* spawner = spawnerGo->AddComponent<ZMLightningCloudSpawner>();
    spawner->cloudPieceTemplate = kCloudPiece;
    spawner->maxSpawnCount = 30;
    spawner->spawnRange = {14.0f, 4.0f, 1.0f};
    spawner->lifeTime = ::MinMax(2.0f, 4.0f);
    spawner->scaleRange = ::MinMax(0.8f, 1.6f);
    spawner->rotationSpeedRange = ::MinMax(0.2f, 1.0f);
    callAfter(spawnerGo, 0.5f, "Run");
    spawnerGo->SetActive(true);

    // A bolt waiting for H, from a pool of its own.
    auto* bolts = make("SkyLabBolts", &root->transform())->AddComponent<TemplatePoolComponent>();
    bolts->sceneObjectTemplate = kLightningBolt;
    bolts->capacity = 1;
    bolts->GetObject({2.0f, 10.0f, 13.0f});

    // A storm light flashing at random over the lab's props.
    auto* lightGo = make("SkyLabStormLight", &root->transform(), {0.0f, 8.0f, 18.0f});
    lightGo->transform().setEulerAngles({70.0f, 0.0f, 0.0f});
    auto* light = lightGo->AddComponent<Light>();
    light->color = {0.8f, 0.85f, 1.0f, 1.0f};
    light->intensity = 0.0f;
    lightGo->AddComponent<ZMLightningLight>();
    auto* prop = make("SkyLabRock", &root->transform(), {0.0f, -2.0f, 18.0f});
    drawn(prop, game_meshes::Box({6.0f, 1.0f, 3.0f}), game_meshes::Lit({0.4f, 0.35f, 0.35f, 1.0f}));

    auto* camGo = make("SkyLabCamera", &root->transform(), {0.0f, 4.0f, 40.0f});
    camGo->transform().LookAt({0.0f, 3.0f, 0.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 20.0f;
    cam->fieldOfView = 60.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.05f, 0.05f, 0.08f, 1.0f};
}

void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kSkyLab)) scene::registerScene(kSkyLab, BuildSkyLab);
}

} // namespace sky_scenery
