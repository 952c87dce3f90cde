#include "scenes/MenuScenery.hpp"

#include <memory>

#include "eng/animation.hpp"
#include "eng/physics.hpp"
#include "eng/ui.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/screens/ZMMenuMessageManager.hpp"
#include "game/screens/ZMMonsterUIOrbit.hpp"
#include "game/screens/ZMScreenTracker.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/MenuArt.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace menu_scenery {
namespace {

int namedLayer(const char* name, int slot) {
    if (const int l = layerFromName(name); l >= 0) return l;
    setLayerName(slot, name);
    return slot;
}

} // namespace

int OverlayLayer() { return namedLayer("Overlay", 8); }
int MonsterLayer() { return namedLayer("Monster", 10); }
int MonsterUILayer() { return namedLayer("MonsterUI", 11); }

Camera* BuildOverlayCamera(Camera& gameCamera, Transform* parent) {
    const std::uint32_t overlayLayers = (1u << OverlayLayer()) | (1u << MonsterUILayer());
    gameCamera.cullingMask &= ~overlayLayers;
    // It stays where the game camera shows the menu (its resting place plus its zoom), so that the heart
    // flight's path, worked out on the screen when it starts, still ends in the middle while the game
    // camera moves into play.
    const Transform& t = gameCamera.transform();
    glm::vec3 local = t.localPosition;
    if (auto* game = gameCamera.gameObject().GetComponent<QXGameCamera>()) local += game->zoomLocalPosition;
    const glm::vec3 at = t.parent() ? t.parent()->TransformPoint(local) : local;
    auto* go = make("OverlayCamera", parent);
    go->transform().setPosition(at);
    go->transform().setRotation(t.rotation());
    auto* c = go->AddComponent<Camera>();
    c->fieldOfView = gameCamera.fieldOfView;
    c->depth = gameCamera.depth + 1.0f;
    c->clearFlags = CameraClearFlags::Depth;
    c->cullingMask = overlayLayers;
    return c;
}

ui::PhysicsRaycaster* BuildTouchRaycaster(Camera& gameCamera) {
    // Only what the game camera draws can be touched through it: the overlay layers belong to the overlay
    // camera, which takes no touches.
    auto* raycaster = gameCamera.gameObject().AddComponent<ui::PhysicsRaycaster>();
    raycaster->eventMask = static_cast<int>(gameCamera.cullingMask) & kDefaultRaycastLayers;
    return raycaster;
}

ParticleSystem* BuildHeartDust(Transform* parent) {
    return scene_parts::AddSphereBurst(
        make("HeartDust", parent), {.duration = 0.6f,
                                    .count = 30,
                                    .radius = 0.3f,
                                    .lifetime = MinMax(0.5f, 1.0f),
                                    .speed = MinMax(0.5f, 2.0f),
                                    .size = MinMax(0.08f, 0.2f),
                                    .color = MinMaxColor(menu_art::kHeartRed, Color(1.0f, 0.8f, 0.85f, 1.0f)),
                                    .gravity = 0.2f});
}

ZMMenuMessageManager* BuildSpeechBubbles(Transform* island, Camera& gameCamera) {
    // The bubbles face the camera: their parent is turned as the camera is.
    auto* parent = make("MenuMessages", island);
    parent->transform().setRotation(gameCamera.transform().rotation());
    auto* go = make("MenuMessageManager", island);
    go->SetActive(false);
    auto* manager = go->AddComponent<ZMMenuMessageManager>();
    manager->messageParent = Ref<Transform>(&parent->transform());
    manager->messageTemplate = game_templates::kMenuMessage;
    // The islanders stand about the island, their bubbles between the title and the Play button.
    static const char* names[] = {"Islander0", "Islander1", "Islander2"};
    const glm::vec3 spots[] = {{-1.26f, 6.4f, -1.6f}, {-0.16f, 6.73f, 0.16f}, {1.6f, 6.4f, 1.26f}};
    for (int i = 0; i < 3; ++i) {
        auto* islander = make(names[i], island, spots[i]);
        islander->transform().setRotation(gameCamera.transform().rotation());
        auto* m = islander->AddComponent<ZMMenuMessenger>();
        m->messageSource = {0.0f, -0.1f, 0.0f};
        m->messageSpawn = {0.0f, 0.9f, 0.0f};
        manager->messengers.emplace_back(m);
    }
    go->SetActive(true);
    return manager;
}

void BuildOrbitingMonster(Transform* island) {
    auto* pivot = make("MonsterOrbit", island, {0.0f, 4.0f, 0.0f});
    pivot->SetActive(false);
    auto* monster = make("Monster", &pivot->transform(), {0.0f, 0.0f, 6.0f});
    monster->layer = MonsterLayer();
    monster->transform().localScale = glm::vec3(0.7f);
    drawn(monster, game_meshes::Ball(), game_meshes::Lit({0.55f, 0.3f, 0.75f, 1.0f}));
    auto* orbit = pivot->AddComponent<ZMMonsterUIOrbit>();
    orbit->monsterObject = monster->ref();
    // One turn in 12 s: the creature comes nearest the camera at a quarter past a half turn (yaw 135), so
    // it is in front of the menu from yaw 45 to 225 and behind it for the rest of the turn.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Orbit";
    clip->wrapMode = WrapMode::Loop;
    clip->SetCurve("", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 12.0f, 360.0f));
    clip->AddEvent({1.5f, "SwapToFront", {}});
    clip->AddEvent({7.5f, "SwapToBack", {}});
    pivot->AddComponent<Animator>()->setController(scene_parts::playing(clip));
    pivot->SetActive(true);
}

void BuildScreenTracker(Camera& gameCamera) {
    auto* go = make("ScreenTracker");
    go->SetActive(false);
    go->transform().localScale = glm::vec3(0.35f);
    drawn(go, game_meshes::Prism(6, 0.6f, 0.2f), game_meshes::Lit({1.0f, 0.85f, 0.2f, 1.0f}));
    auto* tracker = go->AddComponent<ZMScreenTracker>();
    tracker->screenOffset = {0.88f, 0.1f};
    tracker->screenCamera = Ref<Camera>(&gameCamera);
    go->SetActive(true);
}

} // namespace menu_scenery
