/*
 * Assembles two test scenes from small visible objects and the components under test. The
 * ball-loader scene places a loader only if a platform is already loaded, and beside it a driver
 * that owns a bounce controller, steps it each frame and copies its ball position to a child
 * object. The tracking scene links its objects by references: a follower tracks a moving target,
 * and a third object copies the follower's rotation.
 */
#include "scenes/AltShapeScenes.hpp"

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/Mover.hpp"
#include "framework/PhysicsDestroyer.hpp"
#include "framework/PlatformActive.hpp"
#include "framework/PointTowardsObject.hpp"
#include "framework/TimePauseButton.hpp"
#include "framework/TrackObject.hpp"
#include "framework/TrackRotation.hpp"
#include "framework/TrackTilt.hpp"
#include "framework/TrackTouch.hpp"
#include "framework/Transformer.hpp"
#include "game/core/QXBallLoader.hpp"
#include "game/core/QXBounceShapeController.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"
#include "scenes/GameMeshes.hpp"

namespace altshape_scenes {

namespace {

// Steps a plain bounce cycle by the frame's time and shows it as a small ball beside the platform; the
// sideways offset from the tilt lands on this object, the ball's parent.
class BounceControllerDriver : public eng::Behaviour {
  public:
    QXBounceShapeController controller;
    eng::Ref<eng::Transform> ballView;
    void Start() override {
        controller.xMovementBounds = eng::Ref<eng::Transform>(&transform());
        controller.Setup(nullptr); // a cycle of its own, not the game's ball
        controller.Enable();
    }
    void Update() override {
        controller.Update(eng::time::deltaTime());
        // The view is a child of this object, so the cycle's position is written as a local one
        // and adds to the sideways offset that the parent carries.
        if (eng::Transform* v = ballView.get()) v->localPosition = controller.BallPosition();
    }
};

eng::GameObject* Shown(const char* name, std::shared_ptr<eng::render::Mesh> mesh, const glm::vec4& color,
                       eng::Transform* parent = nullptr) {
    auto* go = eng::GameObject::Create(name, parent);
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<eng::render::MeshRenderer>()->setSharedMaterial(game_meshes::Lit(color));
    return go;
}

// The loader on the menu's platform; on its own (no game scene under it) there is nothing to load onto.
void BuildLoader() {
    auto* platform = eng::FindObjectOfType<QXPlatform>();
    if (!platform) {
        eng::log::warning("BallLoaderTest: no QXPlatform in the loaded scenes, no ball loader is placed");
        return;
    }
    auto* loaderGo = Shown("BallLoader", game_meshes::Ball(), {1.0f, 0.3f, 0.3f, 1.0f});
    loaderGo->transform().setPosition({1.5f, 8.0f, -1.5f});
    auto* shape = loaderGo->AddComponent<QXShape>();
    // Set before the search below, which compares types to find a hat. If several shapes match,
    // the last one found wins; if none does, hatObject keeps its initial value.
    shape->type = QXMatchType::Red;
    // It wears the hat of the game ball's shape of the same colour.
    for (QXShape* other : eng::FindObjectsOfType<QXShape>(true))
        if (other != shape && other->type == shape->type && other->hatObject)
            shape->hatObject = other->hatObject;
    auto* loader = loaderGo->AddComponent<QXBallLoader>();
    loader->SetMovementExtents(8.0f, 1.0f);
    loader->SetPlatform(platform);
}

void BuildBallLoader(eng::Scene&) {
    // This may return early when no platform is loaded. The bounce cycle below is built either
    // way, so SceneBounceController still finds its driver.
    BuildLoader();
    auto* boundsGo = eng::GameObject::Create("BounceControllerBounds");
    boundsGo->transform().setPosition({-4.0f, 0.0f, 0.0f});
    auto* driver = boundsGo->AddComponent<BounceControllerDriver>();
    auto* view =
        Shown("BounceControllerBall", game_meshes::Ball(), {0.3f, 0.6f, 1.0f, 1.0f}, &boundsGo->transform());
    // The view needs the driver's object as its parent, so it is made second and linked here.
    // Until then the reference is empty, and Update skips the placement.
    driver->ballView = eng::Ref<eng::Transform>(&view->transform());
}

void BuildTracking(eng::Scene&) {
    auto* root = eng::GameObject::Create("Tracking");
    // Children placed by localPosition add to this: the rotation copy at (2, 0, 0) stands at (2,
    // 4, -6) in the world, the tilt sphere at (0, 2, -6).
    root->transform().setPosition({0.0f, 4.0f, -6.0f});
    auto* target =
        Shown("TrackTarget", eng::render::makeSphereMesh(), {1.0f, 0.8f, 0.2f, 1.0f}, &root->transform());
    auto* pulse = target->AddComponent<ScaleTransformer>();
    pulse->scaleFactor = {0.5f, 0.5f, 0.5f};
    auto* drift = target->AddComponent<Mover>();
    drift->movePerSecond = {0.2f, 0.0f, 0.0f};
    drift->isLocal = true;

    auto* follower =
        Shown("TrackFollower", eng::render::makeCubeMesh(), {0.2f, 1.0f, 0.4f, 1.0f}, &root->transform());
    follower->AddComponent<TrackResponder>();
    auto* track = follower->AddComponent<TrackObject>();
    track->trackObject = eng::ObjectRef(target);
    track->wavePower = 0.5f;
    follower->AddComponent<PointTowardsObject>()->target = eng::Ref<eng::Transform>(&target->transform());

    auto* copier =
        Shown("TrackRotationCopy", eng::render::makeCubeMesh(), {0.6f, 0.4f, 1.0f, 1.0f}, &root->transform());
    copier->transform().localPosition = {2.0f, 0.0f, 0.0f};
    // The source is the follower, not the target. The follower is turned by its own
    // PointTowardsObject, so this cube shows that turn at second hand.
    copier->AddComponent<TrackRotation>()->target = eng::Ref<eng::Transform>(&follower->transform());

    auto* tilt =
        Shown("TrackTilt", eng::render::makeSphereMesh(), {1.0f, 0.4f, 0.8f, 1.0f}, &root->transform());
    tilt->transform().localPosition = {0.0f, -2.0f, 0.0f};
    tilt->AddComponent<TrackTilt>();

    // This object and the next have no parent, so the root's offset does not shift them.
    auto* touch = Shown("TrackTouch", eng::render::makeSphereMesh(), {1.0f, 1.0f, 1.0f, 1.0f});
    touch->transform().localScale = glm::vec3(0.2f);
    touch->AddComponent<TrackTouch>()->depth = 6.0f;

    auto* seen = Shown("TrackSceneObject", eng::render::makeCubeMesh(), {0.4f, 1.0f, 1.0f, 1.0f});
    seen->transform().localScale = glm::vec3(0.3f);
    auto* tso = seen->AddComponent<TrackSceneObject>();
    tso->trackObject = eng::ObjectRef(target);
    // The camera is looked up once, while the scene is being built. This scene adds none of its
    // own, so it depends on the one that is main at that moment; a later change of main camera
    // does not reach this reference.
    tso->trackObjectCamera = eng::Ref<eng::render::Camera>(eng::render::Camera::main());
    tso->depth = 8.0f;

    auto* killZone =
        Shown("PhysicsDestroyer", eng::render::makeCubeMesh(), {1.0f, 0.0f, 0.0f, 1.0f}, &root->transform());
    // Puts the zone at y = 4 - 6 = -2 in the world, below the other objects under this root.
    killZone->transform().localPosition = {0.0f, -6.0f, 0.0f};
    killZone->AddComponent<eng::BoxCollider>(eng::BoxColliderDef{.size = glm::vec3(6.0f, 1.0f, 6.0f)});
    killZone->AddComponent<PhysicsDestroyer>();

    auto* devOnly = eng::GameObject::Create("DevelopmentOnly", &root->transform());
    // Both components share one object, so switching that object off takes the pause button with
    // it.
    devOnly->AddComponent<PlatformActive>();
    devOnly->AddComponent<TimePauseButton>();
}

} // namespace

QXBounceShapeController* SceneBounceController() {
    auto* d = eng::FindObjectOfType<BounceControllerDriver>();
    // The controller is a member of the driver, so the pointer lasts only as long as the driver
    // does. Ask again after a scene change instead of keeping it; each call searches anew.
    return d ? &d->controller : nullptr;
}

void RegisterDevelopmentScenes() {
    if (!eng::scene::isRegistered(kBallLoader)) eng::scene::registerScene(kBallLoader, BuildBallLoader);
    if (!eng::scene::isRegistered(kTracking)) eng::scene::registerScene(kTracking, BuildTracking);
}

} // namespace altshape_scenes
