// The game scene's templates: shapes with eyes that blink, the fireball, piece animators and effects.
#include "scenes/GameTemplates.hpp"

#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "framework/GameSoundBank.hpp"
#include "framework/ZMSoundManager.hpp"
#include "game/core/QXFireBall.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMEyeBlinker.hpp"
#include "game/core/ZMPlatformPieceAnimator.hpp"
#include "game/core/ZMShapeEyes.hpp"
#include "game/screens/ZMMenuMessageManager.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMHat.hpp"
#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/OmniEmitterSet.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "render/RendererSet.hpp"
#include "scenes/DebrisScenes.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/HatScenery.hpp"
#include "scenes/MenuArt.hpp"
#include "scenes/ReturnWhenDone.hpp"

using namespace eng;
using namespace eng::render;

namespace game_templates {
namespace {

// Shapes face the camera: their front (-z) turned towards the front of the platform.
constexpr float kFaceCameraYaw = kFrontYaw - 180.0f;

GameObject* child(const char* name, GameObject* parent, glm::vec3 pos = glm::vec3(0.0f)) {
    auto* go = GameObject::Create(name, &parent->transform());
    go->transform().localPosition = pos;
    return go;
}

MeshRenderer* drawn(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(mat));
    return r;
}

std::shared_ptr<Material> shared(const glm::vec4& c, bool lit = true) {
    return lit ? game_meshes::Lit(c) : game_meshes::Unlit(c);
}

std::shared_ptr<Material> shadowMaterial() {
    static auto m = game_meshes::Transparent({0.05f, 0.02f, 0.05f, 0.45f});
    return m;
}

// Two eyes with pupils, the closed (dead) eyes, the god-mode trails, and the blink.
ZMShapeEyes* buildEyes(GameObject* body, float zFront, std::vector<Ref<Renderer>>& shown) {
    auto* eyes = child("Eyes", body, {0.0f, 0.08f, zFront});
    static auto white = shared({1, 1, 1, 1}, false);
    static auto black = shared({0.05f, 0.05f, 0.08f, 1}, false);
    static auto god = shared(ZMColor::Orange(), false);
    static auto ball = game_meshes::Ball();
    static auto bar = game_meshes::Box({0.22f, 0.05f, 0.05f});
    std::vector<Ref<Renderer>> open, dead;
    std::vector<Ref<TrailRenderer>> trails;
    for (float x : {-0.17f, 0.17f}) {
        auto* eye = child(x < 0 ? "EyeL" : "EyeR", eyes, {x, 0.0f, 0.0f});
        eye->transform().localScale = glm::vec3(0.24f);
        open.emplace_back(drawn(eye, ball, white));
        auto* pupil = child("Pupil", eye, {0.0f, 0.0f, -0.3f});
        pupil->transform().localScale = glm::vec3(0.5f);
        shown.emplace_back(drawn(pupil, ball, black));
        auto* trail = eye->AddComponent<TrailRenderer>();
        trail->setEnabled(false);
        trail->startColor = ZMColor::Orange();
        trails.emplace_back(trail);
        auto* closed = child("DeadEye", eyes, {x, 0.0f, -0.02f});
        dead.emplace_back(drawn(closed, bar, black));
    }
    auto* e = eyes->AddComponent<ZMShapeEyes>();
    e->eyeMaterial = white;
    e->godEyeMaterial = god;
    e->eyeRenderers = open;
    e->deadEyeRenderers = dead;
    e->godEyeTrails = trails;
    for (auto& r : open)
        shown.push_back(r);
    auto* blink = eyes->AddComponent<ZMEyeBlinker>();
    blink->endScale = {1.0f, 0.1f, 1.0f};
    return e;
}

// The hat holder on top of a shape: it wears its colour's best unlocked hat (nothing while none is), and
// the shape shows and hides what it wears.
ZMHat* buildHat(QXMatchType type, GameObject* visual, float top) {
    auto* holder = child("Hat", visual, {0.0f, top, 0.0f});
    auto* hat = holder->AddComponent<ZMHat>();
    hat->type = type;
    return hat;
}

struct ShapeLook {
    int sides;
    float radius;
    float startAngle;
};

template <class T>
GameObject* buildShape(QXMatchType type, ShapeLook look, const std::string& path, const char* name,
                       Transform* parent) {
    auto* root = GameObject::Create(name, parent);
    root->SetActive(false);
    auto* visual = child("Visual", root);
    visual->transform().setLocalEulerAngles({0.0f, kFaceCameraYaw, 0.0f});
    auto* body = child("Body", visual);
    const float depth = 0.5f;
    std::vector<Ref<Renderer>> shown;
    shown.emplace_back(drawn(body, game_meshes::Prism(look.sides, look.radius, depth, look.startAngle),
                             shared(ColorOf(type))));
    ZMShapeEyes* eyes = buildEyes(body, -depth * 0.5f - 0.06f, shown);
    auto* s = root->AddComponent<T>();
    s->type = type;
    s->facadeTemplate = path;
    s->shapeObject = body->ref();
    s->shapeEyes = Ref<ZMShapeEyes>(eyes);
    s->hatObject = Ref<Component>(buildHat(type, visual, look.radius * 0.9f));
    s->shadowMaterial = shadowMaterial();
    s->shapeRenderers = shown;
    s->maskAnchorPosition = {0.0f, look.radius, 0.0f};
    root->SetActive(true);
    return root;
}

std::shared_ptr<Texture> fireFace() {
    static std::shared_ptr<Texture> t;
    if (t) return t;
    t = std::make_shared<Texture>(32, 16, Color32{0, 0, 0, 0});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            for (int cx : {9, 23}) {
                const int dx = x - cx, dy = y - 9;
                if (dx * dx + dy * dy <= 12) t->SetPixel32(x, y, {40, 10, 0, 255});
            }
    t->Apply();
    return t;
}

ParticleSystem* fireParticles(GameObject* go, float rate, float size) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startLifetime = MinMax(0.3f, 0.6f);
    ps->startSpeed = MinMax(0.3f, 1.0f);
    ps->startSize = MinMax(size * 0.6f, size);
    ps->startColor = MinMaxColor(ZMColor::Orange(), ZMColor::Yellow());
    ps->rateOverTime = rate;
    ps->shape = ParticleShape::Sphere;
    ps->radius = 0.3f;
    ps->simulationSpace = SimulationSpace::World;
    ps->colorOverLifetime =
        Gradient({{ZMColor::Yellow(), 0.0f}, {ZMColor::Red(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return ps;
}

GameObject* buildFireball(Transform* parent) {
    auto* root = GameObject::Create("Fireball", parent);
    root->SetActive(false);
    auto* visual = child("Visual", root);
    visual->transform().setLocalEulerAngles({0.0f, kFaceCameraYaw, 0.0f});
    auto* fire = child("Fire", root);
    auto* ps = fireParticles(fire, 90.0f, 0.9f);
    ps->emissionEnabled = false;
    auto* face = child("Face", visual, {0.0f, 0.05f, -0.58f});
    auto* sprite = face->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Create(fireFace(), {}, {0.5f, 0.5f}, 32.0f);
    auto* audio = root->AddComponent<AudioSource>();
    for (const auto& s : GameSoundBank::Sounds())
        if (s.name == ZMSoundEvent::Fireball) audio->clip = s.sound;
    audio->loop = true;
    audio->playOnAwake = false;
    auto* f = root->AddComponent<QXFireBall>();
    f->type = QXMatchType::Fire;
    f->shapeObject = fire->ref();
    f->shadowMaterial = shadowMaterial();
    f->fireballParticleSystem = Ref<ParticleSystem>(ps);
    f->fireballFace = Ref<Renderer>(sprite);
    f->audioSource = Ref<AudioSource>(audio);
    root->SetActive(true);
    return root;
}

GameObject* buildPieceAnimator(const char* name, const glm::vec4& color, Transform* parent) {
    auto* root = GameObject::Create(name, parent);
    drawn(root, PieceMesh(), shared(color))->setEnabled(false);
    root->AddComponent<ZMPlatformPieceAnimator>();
    return root;
}

GameObject* buildEffect(const char* name, Transform* parent, bool returns, int burst,
                        const glm::vec4& color) {
    auto* root = GameObject::Create(name, parent);
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->looping = !returns;
    ps->duration = returns ? 0.5f : 5.0f;
    ps->startLifetime = MinMax(0.4f, 0.9f);
    ps->startSpeed = MinMax(1.0f, 3.0f);
    ps->startSize = MinMax(0.2f, 0.45f);
    ps->startColor = MinMaxColor(color);
    ps->rateOverTime = returns ? 0.0f : 20.0f;
    if (burst > 0) ps->bursts = {ParticleBurst{0.0f, burst, 1, 0.01f}};
    ps->shape = ParticleShape::Sphere;
    ps->radius = 0.4f;
    ps->gravityModifier = returns ? 0.3f : -0.1f;
    ps->colorOverLifetime = Gradient({{color, 0.0f}, {color, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    if (returns) root->AddComponent<ReturnWhenDone>();
    return root;
}

// A named burst for the effect emitters: a world-space system that fires only when asked.
GameObject* buildNamedEmitter(const std::string& identifier, Transform* parent, const glm::vec4& color) {
    GameObject* root = buildEffect(identifier.c_str(), parent, false, 0, color);
    auto* ps = root->GetComponent<ParticleSystem>();
    ps->rateOverTime = 0.0f;
    ps->looping = false;
    auto* emitter = root->AddComponent<OmniEmitter>();
    emitter->identifier = identifier;
    return root;
}

// A named burst that flies out in every direction from a point: the coins' sparkles and smoke.
GameObject* buildCoinEmitter(const std::string& identifier, Transform* parent, const glm::vec4& from,
                             const glm::vec4& to, float speed, float gravity) {
    GameObject* root = buildNamedEmitter(identifier, parent, from);
    auto* ps = root->GetComponent<ParticleSystem>();
    ps->startColor = MinMaxColor(from, to);
    ps->startSpeed = MinMax(speed * 0.5f, speed);
    ps->startLifetime = MinMax(0.3f, 0.7f);
    ps->startSize = MinMax(0.15f, 0.35f);
    ps->radius = 0.25f;
    ps->randomDirection = true;
    ps->gravityModifier = gravity;
    ps->drag = 1.5f;
    return root;
}

// The firework: a named white burst whose start colour is set by the point that fires it.
GameObject* buildFireworkEmitter(Transform* parent) {
    GameObject* root = buildCoinEmitter(kFireworkEffect, parent, {1, 1, 1, 1}, {1, 1, 1, 1}, 6.0f, 0.4f);
    auto* emitter = root->GetComponent<OmniEmitter>();
    emitter->minBurstCount = 30;
    emitter->maxBurstCount = 45;
    root->AddComponent<OmniEmitterSet>()->particleSystems.emplace_back(root->GetComponent<ParticleSystem>());
    return root;
}

// The lava splash: drops of lava thrown out along the emitter's forward axis (turned to point up by its
// Euler angles (-90, -90, 0)), falling back under gravity.
GameObject* buildSplashEmitter(Transform* parent) {
    GameObject* root = buildNamedEmitter(kSplashEffect, parent, ZMColor::Orange());
    auto* ps = root->GetComponent<ParticleSystem>();
    ps->startColor = MinMaxColor(ZMColor::Orange(), ZMColor::Yellow());
    ps->shape = ParticleShape::Cone;
    ps->angle = 30.0f;
    ps->radius = 0.15f;
    ps->startSpeed = MinMax(2.0f, 4.0f);
    ps->startLifetime = MinMax(0.4f, 0.8f);
    ps->startSize = MinMax(0.1f, 0.22f);
    ps->gravityModifier = 1.0f;
    auto* emitter = root->GetComponent<OmniEmitter>();
    emitter->minBurstCount = 12;
    emitter->maxBurstCount = 20;
    return root;
}

// The speech bubble: a white body with its tail, the text on it, facing the way its parent faces. A touch
// on the body (its "SpeechBubble" collider, seen by the game camera's physics raycaster) clicks the
// bubble's event trigger, which tells the bubble.
GameObject* buildMenuMessage(Transform* parent) {
    static auto body = menu_art::EllipseMesh(2.0f, 1.0f);
    static auto bodyShape = game_meshes::CollisionOf(*body);
    static auto tail = menu_art::TailMesh(0.4f, 0.35f, 0.85f);
    static auto white = game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f});
    auto* go = GameObject::Create("MenuMessage", parent);
    go->SetActive(false);
    drawn(go, body, white);
    GameObject::Create("SpeechBubble", &go->transform())
        ->AddComponent<MeshCollider>(MeshColliderDef{.mesh = bodyShape});
    auto* tailGo = GameObject::Create("Tail", &go->transform());
    drawn(tailGo, tail, white);
    auto* labelGo = GameObject::Create("Speech", &go->transform());
    labelGo->transform().localPosition = {0.0f, 0.0f, -0.02f}; // just in front of the body
    auto* text = labelGo->AddComponent<TextMesh>();
    text->fontSize = 48;
    text->bold = true;
    text->characterSize = 0.0065f;
    text->color = Color(0.28f, 0.1f, 0.37f, 1.0f);
    auto* message = go->AddComponent<ZMMenuMessage>();
    message->speechLabel = Ref<TextMesh>(text);
    message->speechBubbleTail = Ref<Transform>(&tailGo->transform());
    go->AddComponent<ui::EventTrigger>()
        ->on(ui::EventTriggerType::PointerClick)
        .add([bubble = Ref<ZMMenuMessage>(message)](ui::PointerEventData&) {
            bubble.with([](ZMMenuMessage& m) { m.OnMessageTouch(); });
        });
    go->SetActive(true);
    return go;
}

} // namespace

glm::vec4 ColorOf(QXMatchType type) { return displayColorOf(type); }

const std::string& ShapeTemplateOf(QXMatchType type) {
    switch (type) {
    case QXMatchType::Yellow:
        return kShapeTriangle;
    case QXMatchType::Red:
        return kShapeSquare;
    case QXMatchType::Green:
        return kShapeCircle;
    case QXMatchType::Blue:
        return kShapeHexagon;
    default:
        return kFireball;
    }
}

std::shared_ptr<Mesh> PieceMesh() {
    static auto m = game_meshes::Wedge(kPlatformRadius, 0.0f, 45.0f, kPieceThickness, 0.12f);
    return m;
}

// A coin: a gold disc standing up, touched through its trigger circle.
static GameObject* buildCoin(Transform* parent) {
    static auto gold = game_meshes::Lit({1.0f, 0.82f, 0.2f, 1.0f});
    static auto disc = game_meshes::Prism(16, 0.45f, 0.12f);
    auto* go = GameObject::Create("Coin", parent);
    go->SetActive(false);
    go->AddComponent<MeshFilter>()->setSharedMesh(disc);
    go->AddComponent<MeshRenderer>()->setSharedMaterial(gold);
    auto* trigger = go->AddComponent<CircleCollider2D>();
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    go->AddComponent<ZMCoin>();
    go->SetActive(true);
    return go;
}

// One eye of a mask: its beam and its glow, each a particle system its realtime animator plays.
// The mask carrier: a trigger circle in the ball's plane with the holder its mask hangs from. It springs
// between places over the platform in reach of the ball's bounce, and leaves upwards out of the picture.
static GameObject* buildMaskCarrier(Transform* parent) {
    auto* go = GameObject::Create("MaskCarrier", parent);
    go->SetActive(false);
    auto* trigger = go->AddComponent<CircleCollider2D>();
    trigger->radius = 0.8f;
    trigger->isTrigger = true;
    auto* holder = GameObject::Create("MaskHolder", &go->transform());
    auto* carrier = go->AddComponent<ZMMovingCollectable>();
    carrier->maskParent = Ref<Transform>(&holder->transform());
    carrier->maskTemplates = {kMask1, kMask2, kMask3, kMask4};
    carrier->moveLocations = {{0.3f, 2.0f}, {2.7f, 2.0f}, {1.5f, 3.0f}, {0.5f, 4.5f},
                              {2.5f, 4.5f}, {1.5f, 5.5f}, {0.8f, 6.5f}, {2.2f, 6.5f}};
    carrier->offscreenPosition = {1.5f, 16.0f};
    carrier->minMoveDistance = 2.0f; // the places lie closer together than a screen's width
    go->SetActive(true);
    return go;
}

// A particle system under `parent` that a realtime animator plays (so it runs while time stands still).
static ParticleRealtimeAnimator* realtimeParticles(const char* name, Transform* parent, float speed,
                                                   const glm::vec4& color, bool playOnAwake) {
    auto* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->rateOverTime = 20.0f;
    ps->startSpeed = MinMax(speed);
    ps->startSize = MinMax(0.1f, 0.2f);
    ps->startColor = MinMaxColor(color);
    auto* a = go->AddComponent<ParticleRealtimeAnimator>();
    a->playOnAwake = playOnAwake;
    return a;
}

static ZMMaskEyeEffect* addEyeParts(GameObject* eye) {
    auto* effect = eye->AddComponent<ZMMaskEyeEffect>();
    effect->eyeBeamParticleSystem = Ref<ParticleRealtimeAnimator>(
        realtimeParticles("Beam", &eye->transform(), 4.0f, ZMColor::Yellow(), false));
    effect->eyeGlowParticleSystem = Ref<ParticleRealtimeAnimator>(
        realtimeParticles("Glow", &eye->transform(), 0.2f, ZMColor::Yellow(), false));
    return effect;
}

static ZMMaskEyeEffect* buildMaskEye(const char* name, Transform* parent, float x) {
    auto* eye = GameObject::Create(name, parent);
    eye->transform().localPosition = {x, 0.1f, -0.3f};
    return addEyeParts(eye);
}

// The revive effect: a glow and sparks that play while it flies from the mask to the fallen piece.
static GameObject* buildMaskRespawnEffect(Transform* parent) {
    auto* go = GameObject::Create("MaskRespawnEffect", parent);
    go->SetActive(false);
    auto* effect = go->AddComponent<ZMMaskRespawnEffect>();
    effect->particleSystems = {
        Ref<ParticleRealtimeAnimator>(
            realtimeParticles("Glow", &go->transform(), 0.3f, {1, 1, 0.8f, 1}, false)),
        Ref<ParticleRealtimeAnimator>(
            realtimeParticles("Sparks", &go->transform(), 2.0f, ZMColor::Yellow(), false)),
    };
    go->SetActive(true);
    return go;
}

// The burst of a used mask flying off: an eye effect whose beam and glow the mask plays as it comes out.
static GameObject* buildMaskExplodeEffect(Transform* parent) {
    auto* go = GameObject::Create("MaskExplodeEffect", parent);
    go->SetActive(false);
    addEyeParts(go);
    go->SetActive(true);
    return go;
}

// The lava-hole highlight: a see-through orange column standing on its hole, grown and shrunk by the
// effect's height scale.
static GameObject* buildLavaHoleHighlight(Transform* parent) {
    static auto column = game_meshes::Box({1.4f, 6.0f, 1.4f});
    static auto glow = game_meshes::Transparent({1.0f, 0.55f, 0.1f, 0.45f});
    auto* go = GameObject::Create("LavaHoleHighlightEffect", parent);
    go->SetActive(false);
    MeshRenderer* r = drawn(child("Column", go, {0.0f, 3.0f, 0.0f}), column, glow);
    go->AddComponent<ZMLavaHoleHighlightEffect>()->effectRenderer = Ref<Renderer>(r);
    go->SetActive(true);
    return go;
}

// A mask in the colour of its match type: a face plate with two eyes.
static GameObject* buildMask(QXMatchType type, const char* name, Transform* parent) {
    static auto plate = game_meshes::Box({0.9f, 0.6f, 0.12f});
    auto* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* face = GameObject::Create("Face", &go->transform());
    face->AddComponent<MeshFilter>()->setSharedMesh(plate);
    auto* r = face->AddComponent<MeshRenderer>();
    r->setSharedMaterial(game_meshes::Lit(ColorOf(type)));
    auto* set = go->AddComponent<RendererSet>();
    set->renderers.emplace_back(r);
    auto* mask = go->AddComponent<ZMMask>();
    mask->rendererSet = Ref<RendererSet>(set);
    mask->eyeLeft = Ref<ZMMaskEyeEffect>(buildMaskEye("EyeLeft", &go->transform(), -0.2f));
    mask->eyeRight = Ref<ZMMaskEyeEffect>(buildMaskEye("EyeRight", &go->transform(), 0.2f));
    go->SetActive(true);
    return go;
}

void RegisterGameTemplates() {
    using resources::registerTemplate;
    debris_scenes::RegisterDebrisTemplates(); // the shape triangle's and the debris chunk (own guards)
    hat_scenery::RegisterHatTemplates();      // the hats the shapes wear (own guard)
    if (resources::hasTemplate(kShapeTriangle)) return;
    registerTemplate(kShapeTriangle, [](Transform* p) {
        return buildShape<QXShapeYellow>(QXMatchType::Yellow, {3, 0.72f, 90.0f}, kShapeTriangle, "Triangle",
                                         p);
    });
    registerTemplate(kShapeSquare, [](Transform* p) {
        return buildShape<QXShapeRed>(QXMatchType::Red, {4, 0.62f, 45.0f}, kShapeSquare, "Square", p);
    });
    registerTemplate(kShapeCircle, [](Transform* p) {
        return buildShape<QXShapeGreen>(QXMatchType::Green, {32, 0.55f, 0.0f}, kShapeCircle, "Circle", p);
    });
    registerTemplate(kShapeHexagon, [](Transform* p) {
        return buildShape<QXShapeBlue>(QXMatchType::Blue, {6, 0.6f, 0.0f}, kShapeHexagon, "Hexagon", p);
    });
    registerTemplate(kFireball, [](Transform* p) { return buildFireball(p); });
    registerTemplate(kPieceAnimatorYellow, [](Transform* p) {
        return buildPieceAnimator("PieceAnimator_Yellow", ZMColor::Yellow(), p);
    });
    registerTemplate(kPieceAnimatorRed,
                     [](Transform* p) { return buildPieceAnimator("PieceAnimator_Red", ZMColor::Red(), p); });
    registerTemplate(kPieceAnimatorGreen, [](Transform* p) {
        return buildPieceAnimator("PieceAnimator_Green", ZMColor::Green(), p);
    });
    registerTemplate(kPieceAnimatorBlue, [](Transform* p) {
        return buildPieceAnimator("PieceAnimator_Blue", ZMColor::Blue(), p);
    });
    registerTemplate(kFireSubmerge, [](Transform* p) {
        return buildEffect("FireSubmergeEffect", p, false, 0, ZMColor::Orange());
    });
    registerTemplate(kPlatformRevival, [](Transform* p) {
        return buildEffect("PlatformRevivalEffect", p, true, 30, {1, 1, 1, 1});
    });
    registerTemplate(kSmokeTrail, [](Transform* p) {
        return buildEffect("SmokeTrailEffect", p, true, 20, {0.3f, 0.3f, 0.3f, 1});
    });
    registerTemplate(kLavaHoleHighlight, [](Transform* p) { return buildLavaHoleHighlight(p); });
    registerTemplate(kCoin, [](Transform* p) { return buildCoin(p); });
    registerTemplate(kMask1, [](Transform* p) { return buildMask(QXMatchType::Yellow, "Mask1", p); });
    registerTemplate(kMask2, [](Transform* p) { return buildMask(QXMatchType::Red, "Mask2", p); });
    registerTemplate(kMask3, [](Transform* p) { return buildMask(QXMatchType::Green, "Mask3", p); });
    registerTemplate(kMask4, [](Transform* p) { return buildMask(QXMatchType::Blue, "Mask4", p); });
    registerTemplate(kMaskCarrier, [](Transform* p) { return buildMaskCarrier(p); });
    registerTemplate(kMaskRespawnEffect, [](Transform* p) { return buildMaskRespawnEffect(p); });
    registerTemplate(kMaskRespawnCompleteEffect, [](Transform* p) {
        return buildEffect("MaskRespawnCompleteEffect", p, true, 30, {1, 1, 0.8f, 1});
    });
    registerTemplate(kMaskExplodeEffect, [](Transform* p) { return buildMaskExplodeEffect(p); });
    registerTemplate(kPerfectJump, [](Transform* p) {
        return buildEffect("PerfectJumpEffect", p, true, 24, {1, 1, 0.8f, 1});
    });
    registerTemplate(kPerfectBounceEmitter, [](Transform* p) {
        return buildNamedEmitter(kPerfectBounceEffect, p, {1, 1, 0.8f, 1});
    });
    registerTemplate(kFireballImpactEmitter, [](Transform* p) {
        return buildNamedEmitter(kFireballImpactEffect, p, ZMColor::Orange());
    });
    registerTemplate(kCoinCollectEmitter, [](Transform* p) {
        return buildCoinEmitter(kCoinCollectEffect, p, ZMColor::Yellow(), {1, 1, 0.85f, 1}, 4.0f, 0.0f);
    });
    registerTemplate(kCoinBurnEmitter, [](Transform* p) {
        return buildCoinEmitter(kCoinBurnEffect, p, ZMColor::Orange(), {0.3f, 0.3f, 0.3f, 1}, 2.5f, -0.3f);
    });
    registerTemplate(kCoinDespawnEmitter, [](Transform* p) {
        return buildCoinEmitter(kCoinDespawnEffect, p, {1, 1, 1, 1}, ZMColor::Yellow(), 1.5f, -0.1f);
    });
    registerTemplate(kFireworkEmitter, [](Transform* p) { return buildFireworkEmitter(p); });
    registerTemplate(kSplashEmitter, [](Transform* p) { return buildSplashEmitter(p); });
    registerTemplate(kHeartRestoreEmitter, [](Transform* p) {
        return buildNamedEmitter(kHeartRestoreEffect, p, menu_art::kHeartRed);
    });
    registerTemplate(kLightExplosion, [](Transform* p) {
        return buildEffect("LightExplosionEffect", p, true, 40, {1.0f, 0.95f, 0.8f, 1.0f});
    });
    registerTemplate(kMenuMessage, [](Transform* p) { return buildMenuMessage(p); });
}

} // namespace game_templates
