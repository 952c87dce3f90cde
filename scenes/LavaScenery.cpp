/*
 * Builds the moving things around the lava from code: bubbles, spat blobs, the shapes for the
 * light beam and a test scene for the lava cover. Fireball, blob and return shapes are registered
 * as templates under path names, and bubbles and spit refer to them by path, so the builders that
 * need them call RegisterLavaTemplates first. Objects that need wiring are mostly held inactive
 * until their components and references are set. In the game scene a throw starts in
 * LavaSpitOnMenu, which triggers the spawner, which in turn draws on the blob pool.
 */
#include "scenes/LavaScenery.hpp"
#include "scenes/SceneParts.hpp"

#include "eng/particles.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXFireBall.hpp"
#include "game/core/ZMColor.hpp"
#include "game/world/QXLavaBubble.hpp"
#include "game/world/ZMHat.hpp"
#include "game/world/ZMLavaCover.hpp"
#include "game/world/ZMLavaSpit.hpp"
#include "game/world/ZMMoonReturnShape.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"

using namespace eng;
using namespace eng::render;

namespace lava_scenery {
namespace {

using scene_parts::drawn;
using scene_parts::make;

// Shapes face the camera: their front (-z) turned towards the front of the platform.
constexpr float kFaceCameraYaw = game_templates::kFrontYaw - 180.0f;

ParticleSystem* fire(GameObject* go, float rate, float size, bool worldSpace) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startLifetime = MinMax(0.3f, 0.6f);
    ps->startSpeed = MinMax(0.3f, 1.0f);
    ps->startSize = MinMax(size * 0.6f, size);
    ps->startColor = MinMaxColor(ZMColor::Orange(), ZMColor::Yellow());
    ps->rateOverTime = rate;
    ps->shape = ParticleShape::Sphere;
    ps->radius = size * 0.3f;
    // In world space the flames stay where they were born, so a moving emitter leaves a trail;
    // otherwise they travel along with it.
    if (worldSpace) ps->simulationSpace = SimulationSpace::World;
    ps->colorOverLifetime =
        Gradient({{ZMColor::Yellow(), 0.0f}, {ZMColor::Red(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    return ps;
}

// The fire a bubble leaves on the lava: a burning ball of flame, silent, with no face.
GameObject* buildBubbleFireball(Transform* parent) {
    auto* root = GameObject::Create("BubbleFireball", parent);
    // Kept inactive until the fireball has its type, shape and particle system, so it never
    // becomes active half wired.
    root->SetActive(false);
    auto* flames = make("Fire", &root->transform());
    auto* ps = fire(flames, 60.0f, 0.7f, true);
    auto* f = root->AddComponent<QXFireBall>();
    f->type = QXMatchType::Fire;
    f->shapeObject = flames->ref();
    f->fireballParticleSystem = Ref<ParticleSystem>(ps);
    root->SetActive(true);
    return root;
}

// A blob of lava: a glowing head with a trail, on a weighted body of the spit's own layer.
GameObject* buildSpit(Transform* parent) {
    auto* go = GameObject::Create("LavaSpit", parent);
    go->SetActive(false);
    go->layer = SpitLayer();
    auto* ball = make("Blob", &go->transform());
    ball->transform().localScale = glm::vec3(0.25f);
    // Made on the first call and shared by all blobs; a change to this material shows on every one
    // of them.
    static auto glow = game_meshes::Unlit({1.0f, 0.55f, 0.12f, 1.0f});
    drawn(ball, game_meshes::Ball(), glow);
    go->AddComponent<SphereCollider>()->radius = 0.12f;
    go->AddComponent<Rigidbody>(RigidbodyDef{.mass = 1.0f});
    // The tail is left behind in world space while the head below moves with the blob, which gives
    // a glowing front and a trail from the same helper.
    auto* tail = fire(make("Tail", &go->transform()), 30.0f, 0.25f, true);
    tail->startSpeed = MinMax(0.0f, 0.2f);
    auto* head = fire(make("Head", &go->transform()), 20.0f, 0.35f, false);
    head->startSpeed = MinMax(0.0f, 0.1f);
    auto* spit = go->AddComponent<ZMLavaSpit>();
    spit->splashY = kSpitSplashY;
    spit->tailSystem = Ref<ParticleSystem>(tail);
    spit->headSystem = Ref<ParticleSystem>(head);
    go->SetActive(true);
    return go;
}

struct ReturnLook {
    QXMatchType type;
    const char* name;
    int sides;
    float radius;
    float startAngle;
};

// A shape copy for the light beam: its body in the colour's look, and on top the hat holder, whose hat
// model stays off until a hat is loaded onto it.
GameObject* buildReturnShape(const ReturnLook& look, Transform* parent) {
    auto* root = GameObject::Create(look.name, parent);
    root->SetActive(false);
    // The turn towards the camera sits on this child, not on the root, so body and hat turn
    // together and the root's own rotation stays free for whatever moves the shape.
    auto* visual = make("Visual", &root->transform());
    visual->transform().setLocalEulerAngles({0.0f, kFaceCameraYaw, 0.0f});
    drawn(make("Body", &visual->transform()),
          game_meshes::Prism(look.sides, look.radius, 0.5f, look.startAngle),
          game_meshes::Lit(game_templates::ColorOf(look.type)));
    // The hat's height follows the body: a radius of 0.72 puts the holder at 0.648, a radius of
    // 0.55 at 0.495.
    auto* holder = make("Hat", &visual->transform(), {0.0f, look.radius * 0.9f, 0.0f});
    holder->AddComponent<ZMHat>()->type = look.type;
    auto* model = make("HatModel", &holder->transform(), {0.0f, -0.05f, 0.0f});
    static auto cone = game_meshes::Cone(0.3f, 0.45f);
    drawn(model, cone,
          game_meshes::Lit(game_templates::ColorOf(look.type) * glm::vec4(0.6f, 0.6f, 0.6f, 1.0f)));
    model->SetActive(false);
    root->AddComponent<ZMMoonReturnShape>();
    root->SetActive(true);
    return root;
}

// Strikes its cover every two seconds of game time.
class LavaCoverStriker : public Behaviour {
  public:
    Ref<ZMLavaCover> cover;
    float elapsed = 0.0f;
    void Update() override {
        elapsed += eng::time::deltaTime();
        if (elapsed < 2.0f) return;
        // Starts again from zero and drops the overshoot, so strikes are at least two seconds
        // apart: with frames of 0.3 seconds the seventh reaches 2.1 and strikes, and the next wait
        // is again a full one.
        elapsed = 0.0f;
        if (ZMLavaCover* c = cover.get()) c->Flash(1.0f);
    }
};

// Throws a blob from its spawner every `interval` seconds of game time while the menu shows: the
// volcano spits only on the menu, where the blobs splash.
class LavaSpitOnMenu : public Behaviour, public ReferenceCensus {
  public:
    Ref<BRVPhysicsSpawner> spawner;
    float interval = 1.5f;
    float elapsed = 0.0f;
    void Update() override {
        if (!ZMGameStateManager::IsMenu()) {
            // Time gathered before leaving the menu is thrown away, so after a return to it the
            // first blob comes only after a whole interval.
            elapsed = 0.0f;
            return;
        }
        elapsed += eng::time::deltaTime();
        if (elapsed < interval) return;
        elapsed = 0.0f;
        if (BRVPhysicsSpawner* s = spawner.get()) s->Trigger();
    }
    void UnsetReferences(std::vector<std::string>& out) const override {
        Require(out, spawner.get() != nullptr, "LavaSpitOnMenu::spawner");
    }
};

} // namespace

int SpitLayer() {
    constexpr int kLayer = 20;
    if (const int l = layerFromName(kSpitLayerName); l >= 0) return l;
    setLayerName(kLayer, kSpitLayerName);
    // The blobs' own layer is among the 32, so blobs also pass through one another.
    for (int other = 0; other < 32; ++other)
        physics::IgnoreLayerCollision(kLayer, other);
    return kLayer;
}

void RegisterLavaTemplates() {
    // The fireball's path stands for the whole set: once it is registered, the spit and the return
    // shapes are taken as registered too. A new template belongs below this check.
    if (resources::hasTemplate(kBubbleFireball)) return;
    resources::registerTemplate(kBubbleFireball, buildBubbleFireball);
    resources::registerTemplate(kLavaSpit, buildSpit);
    // Must stay static: each factory below captures a reference to its entry and uses it whenever
    // a shape is built, long after this function has returned. A plain local array would leave
    // those references dangling.
    static const ReturnLook looks[] = {{QXMatchType::Yellow, "ReturnTriangle", 3, 0.72f, 90.0f},
                                       {QXMatchType::Red, "ReturnSquare", 4, 0.62f, 45.0f},
                                       {QXMatchType::Green, "ReturnCircle", 32, 0.55f, 0.0f},
                                       {QXMatchType::Blue, "ReturnHexagon", 6, 0.6f, 0.0f}};
    for (const ReturnLook& look : looks)
        resources::registerTemplate(ReturnShapeOf(look.type),
                                    [&look](Transform* p) { return buildReturnShape(look, p); });
}

const std::string& ReturnShapeOf(QXMatchType type) {
    switch (type) {
    case QXMatchType::Red:
        return kReturnSquare;
    case QXMatchType::Green:
        return kReturnCircle;
    case QXMatchType::Blue:
        return kReturnHexagon;
    // Yellow ends here, and so does any type without a return shape, such as Fire; the caller
    // always gets a valid path. The reference is to a string that lives as long as the program.
    default:
        return kReturnTriangle;
    }
}

std::vector<TypedShapeTemplate> ReturnShapes() {
    RegisterLavaTemplates();
    std::vector<TypedShapeTemplate> shapes;
    for (QXMatchType t : {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Green, QXMatchType::Blue})
        shapes.push_back({ReturnShapeOf(t), t});
    return shapes;
}

// The result keeps the order of `places`, one bubble for each, and is empty when there are none.
// The skin material is shared by all bubbles of all calls.
std::vector<QXLavaBubble*> BuildLavaBubbles(Transform* parent, const std::vector<glm::vec3>& places) {
    RegisterLavaTemplates();
    static auto skin = game_meshes::Transparent({1.0f, 0.42f, 0.1f, 0.85f});
    std::vector<QXLavaBubble*> bubbles;
    for (const glm::vec3& place : places) {
        auto* go = make("LavaBubble", parent, place);
        go->SetActive(false);
        auto* skinGo = make("Skin", &go->transform());
        skinGo->transform().localScale = glm::vec3(0.4f);
        drawn(skinGo, game_meshes::Ball(), skin);
        auto* bubble = go->AddComponent<QXLavaBubble>();
        // Only the path is stored, which is why the templates were registered at the top of this
        // function.
        bubble->fireBallTemplate = kBubbleFireball;
        go->SetActive(true);
        bubbles.push_back(bubble);
    }
    return bubbles;
}

BRVPhysicsSpawner* BuildLavaSpit(Transform* parent, glm::vec3 position, float interval) {
    RegisterLavaTemplates();
    make("LavaSpitParticleManager")->AddComponent<ZMLavaSpitParticleManager>();
    auto* go = make("LavaSpitter", parent, position);
    go->SetActive(false);
    auto* pool = go->AddComponent<ZMLavaSpitTemplatePool>();
    pool->sceneObjectTemplate = kLavaSpit;
    // With a throw every 1.5 seconds, six blobs cover 9 seconds before the first one is needed
    // again; a shorter interval or a longer flight calls for a larger pool.
    pool->capacity = 6;
    auto* spawner = go->AddComponent<BRVPhysicsSpawner>();
    spawner->objectPool = Ref<TemplatePoolComponent>(pool);
    spawner->spawnInterval = 0.0f; // thrown by the menu's beat below
    spawner->spawnPower = 2.7f;    // weight 1: thrown up at 7 to 9 units a second
    spawner->spawnRadius = 0.45f;
    spawner->autoDestroyDelay = 0.0f; // a blob gives itself back once it has sunk
    auto* beat = go->AddComponent<LavaSpitOnMenu>();
    beat->spawner = Ref<BRVPhysicsSpawner>(spawner);
    beat->interval = interval;
    go->SetActive(true);
    return spawner;
}

void BuildLavaLife(Transform* wrapper) {
    BuildLavaBubbles(wrapper,
                     {{5.0f, kSpitSplashY, -1.0f}, {-1.5f, kSpitSplashY, -5.5f}, {6.5f, kSpitSplashY, 3.5f}});
    // Starts 0.3 above the lava surface, at -1.57, so a blob begins its flight above the height at
    // which it splashes.
    BuildLavaSpit(wrapper, {-3.2f, kSpitSplashY + 0.3f, 3.2f}, 1.5f);
}

void BuildLavaCoverTest(Scene&) {
    auto* root = make("LavaCoverTest");
    static auto stone = game_meshes::Lit(game_templates::ColorOf(QXMatchType::Red));
    auto* piece = make("Piece", &root->transform());
    drawn(piece, game_templates::PieceMesh(), stone);
    auto* go = make("LavaCover", &root->transform());
    go->SetActive(false);
    auto* r = drawn(go, game_templates::PieceMesh(), game_meshes::Transparent({0.0f, 0.0f, 0.0f, 1.0f}));
    // The black cover starts with its renderer off, and the cover component gets the reference to
    // it while the object is still inactive. Attaching to the piece and revealing follow once the
    // object is active, in that order.
    r->setEnabled(false);
    auto* cover = go->AddComponent<ZMLavaCover>();
    cover->coverRenderer = Ref<Renderer>(r);
    go->SetActive(true);
    cover->AttachToPlatformPiece(*piece);
    cover->Reveal();
    auto* striker = root->AddComponent<LavaCoverStriker>();
    striker->cover = Ref<ZMLavaCover>(cover);
    auto* camGo = make("LavaCoverCamera", &root->transform(), {0.0f, 6.0f, -4.0f});
    camGo->transform().LookAt({0.0f, 0.0f, 1.5f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.05f, 0.08f, 1.0f};
}

void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kCoverScene)) scene::registerScene(kCoverScene, BuildLavaCoverTest);
}

} // namespace lava_scenery
