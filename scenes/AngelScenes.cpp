/*
 * Builds dead players, angel rigs and a feather burst from simple meshes, and offers the first and
 * last as named templates. The test scene registers those templates, then gives their names to the
 * effect manager and to the spawner, whose pool supplies the players. Objects whose components
 * need references are switched off while being wired and switched on when complete.
 */
#include "scenes/AngelScenes.hpp"

#include <string>

#include "eng/core.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "game/world/QXAngel.hpp"
#include "game/world/ZMDeadPlayer.hpp"
#include "game/world/ZMDeadPlayerSpawner.hpp"
#include "render/OmniEmitterManager.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace angel_scenes {
namespace {

// A wing hangs from its hinge at the body's side and reaches out along +x (the left one turned round).
Transform* wing(const char* name, Transform* rig, float side) {
    // One material serves all the wings; it is made on the first call and kept until the program
    // ends.
    static auto feathers = game_meshes::Lit({0.97f, 0.97f, 1.0f, 1.0f});
    // With side 1 or -1 the hinge sits at x 0.35 or -0.35. The feathers are 0.9 wide and centred
    // 0.45 from the hinge, so their inner edge lies on it and turning the hinge swings the wing
    // from its root.
    auto* hinge = make(name, rig, {0.35f * side, 0.1f, 0.0f});
    drawn(make("Feathers", &hinge->transform(), {0.45f, 0.0f, 0.0f}), game_meshes::Box({0.9f, 0.3f, 0.06f}),
          feathers);
    return &hinge->transform();
}

QXAngel* buildAngelRig(Transform* parent) {
    auto* rig = make("Angel", parent);
    // Stays off until the halo and both wings are assigned, so the angel is first switched on with
    // its references set.
    rig->SetActive(false);
    auto* angel = rig->AddComponent<QXAngel>();
    auto* halo = make("Halo", &rig->transform(), {0.0f, 0.75f, 0.0f});
    drawn(halo, game_meshes::Disc(0.3f, 20), game_meshes::Unlit({1.0f, 0.9f, 0.35f, 1.0f}));
    angel->halo = Ref<Transform>(&halo->transform());
    angel->angelWingRight = Ref<Transform>(wing("WingRight", &rig->transform(), 1.0f));
    angel->angelWingLeft = Ref<Transform>(wing("WingLeft", &rig->transform(), -1.0f));
    rig->SetActive(true);
    return angel;
}

TextMesh* label(const char* name, Transform* parent, float y, int size) {
    // The negative z brings the text in front of the shape, towards the test camera, which stands
    // at z -12.
    auto* go = make(name, parent, {0.0f, y, -0.3f});
    auto* text = go->AddComponent<TextMesh>();
    text->fontSize = size;
    text->characterSize = 0.012f;
    return text;
}

// A friend's fallen shape: the dead shape with its picture beside it, its name and score under it,
// flying on an angel rig.
GameObject* buildDeadPlayer(Transform* parent) {
    auto* go = GameObject::Create("DeadPlayer", parent);
    // Off until the picture, the labels and the inner rig are all linked; the rig is finished by
    // its own builder before this object is switched on.
    go->SetActive(false);
    drawn(make("Shape", &go->transform()), game_meshes::Ball(), game_meshes::Lit({0.55f, 0.55f, 0.6f, 1.0f}));
    auto* picture = make("ProfilePicture", &go->transform(), {0.0f, 0.0f, -0.55f});
    drawn(picture, game_meshes::Box({0.4f, 0.4f, 0.02f}), game_meshes::Unlit({0.35f, 0.6f, 0.9f, 1.0f}));
    auto* player = go->AddComponent<ZMDeadPlayer>();
    player->profilePicture = picture->ref();
    player->nameLabel = Ref<TextMesh>(label("Name", &go->transform(), -0.75f, 28));
    player->scoreLabel = Ref<TextMesh>(label("Score", &go->transform(), -1.05f, 24));
    player->angel = Ref<QXAngel>(buildAngelRig(&go->transform()));
    go->SetActive(true);
    return go;
}

// The feathers a tapped angel bursts into: white flakes falling slowly.
GameObject* buildFeathers(Transform* parent) {
    auto* go = GameObject::Create("FeatherExplosionEffect", parent);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startColor = MinMaxColor({1.0f, 1.0f, 1.0f, 1.0f}, {0.85f, 0.85f, 0.95f, 1.0f});
    ps->startSpeed = MinMax(1.5f, 3.5f);
    ps->startLifetime = MinMax(0.8f, 1.6f);
    ps->startSize = MinMax(0.1f, 0.2f);
    ps->randomDirection = true;
    ps->gravityModifier = 0.15f;
    ps->drag = 1.0f;
    auto* emitter = go->AddComponent<OmniEmitter>();
    // This names the emitter itself and differs from kFeatherTemplate, the name under which the
    // whole object is registered.
    emitter->identifier = kFeatherEffect;
    emitter->minBurstCount = 20;
    emitter->maxBurstCount = 30;
    go->SetActive(true);
    return go;
}

// One row of sample data. The x is an offset from the scene's root, not a world position.
struct Friend {
    const char* name;
    int score;
    float x;
};

} // namespace

void RegisterAngelTemplates() {
    // Each template is checked on its own, so the repeated call from every build of the test scene
    // registers nothing twice.
    if (!resources::hasTemplate(kDeadPlayerTemplate))
        resources::registerTemplate(kDeadPlayerTemplate, buildDeadPlayer);
    if (!resources::hasTemplate(kFeatherTemplate))
        resources::registerTemplate(kFeatherTemplate, buildFeathers);
}

void BuildAngelTest(Scene&) {
    // Comes first because the manager and the spawner below refer to these templates by name.
    RegisterAngelTemplates();
    auto* emitters = make("AngelEmitters");
    // Off while the list is filled, so the manager is switched on with its emitters already named.
    emitters->SetActive(false);
    emitters->AddComponent<OmniEmitterManager>()->Emitters = {kFeatherTemplate};
    emitters->SetActive(true);

    auto* root = make("AngelTest", nullptr, {kPlaceX, 0.0f, 0.0f});
    auto* camGo = make("AngelCamera", &root->transform(), {0.0f, 0.0f, -12.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.35f, 0.55f, 0.85f, 1.0f};
    make("AngelSun", &root->transform())->AddComponent<Light>();

    auto* spawnerGo = make("DeadPlayerSpawner", &root->transform(), {0.0f, 0.0f, 0.0f});
    auto* players = make("DeadPlayers", &root->transform());
    // A static of the class, so it applies to all spawners and stays set after this scene. It is
    // assigned before the component is added, so the name is there from the spawner's start.
    ZMDeadPlayerSpawner::deadPlayerTemplate = kDeadPlayerTemplate;
    auto* spawner = spawnerGo->AddComponent<ZMDeadPlayerSpawner>();
    spawner->playerParent = Ref<Transform>(&players->transform());
    spawner->killMinY = -8.0f; // the camera's view
    spawner->killMaxY = 8.0f;
    const Friend friends[] = {{"Mia", 41, -3.0f}, {"Jonas", 17, 0.0f}, {"Aiko", 63, 3.0f}};
    for (const Friend& f : friends) {
        // The pool gets a world position: with the root at x 600, Mia starts at (597, -3, 0) and
        // Aiko at (603, -3, 0).
        const glm::vec3 at = root->transform().position() + glm::vec3(f.x, -3.0f, 0.0f);
        ZMDeadPlayer* p = spawner->DeadPlayerPool().GetInstance(at);
        // A friend for whom the pool gives no instance is left out; the others still fly.
        if (!p) continue;
        // The true keeps the world position. Read as a local one, Mia's 597 would be added to the
        // parent's 600 and put her at 1197, out of the camera's view.
        p->transform().SetParent(&players->transform(), true);
        p->nameLabel->text = f.name;
        p->scoreLabel->text = std::to_string(f.score);
        p->SetCamera(cam);
        p->SetKillRange(spawner->KillMinPosition().y, spawner->KillMaxPosition().y);
    }
    // The rig builder takes no position, so a holder object lifts this angel to y 3.5.
    buildAngelRig(&make("LoneAngel", &root->transform(), {0.0f, 3.5f, 0.0f})->transform());
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kAngelTest)) eng::scene::registerScene(kAngelTest, BuildAngelTest);
}

} // namespace angel_scenes
