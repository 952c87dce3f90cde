/*
 * Changes scenes in two ways: an asynchronous load guarded by a flag, and a load under a black
 * cover that outlives the scene change. Segue::Create builds the camera, the cover quad and the
 * SegueInstance, whose Begin starts the load. The scene-loaded event then leads through SegueExit
 * to Cleanup, which removes cover and camera. Camera and scene index must be set before Begin,
 * which uses the index at once.
 */
#include "framework/BRVSegue.hpp"

#include "eng/log.hpp"

namespace BRV {

const eng::MessageTable& SegueHelper::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"Trigger", &SegueHelper::Trigger}});
    return table;
}

void SegueHelper::Trigger() {
    if (triggered) return;
    // Set before the routine starts, so a second call returns early and no second load begins.
    triggered = true;
    eng::startRoutine(*this, LoadRoutine(), "LoadRoutine");
}

eng::Routine SegueHelper::LoadRoutine() {
    std::shared_ptr<eng::AsyncOperation> op =
        eng::scene::loadAsync(sceneToLoad, eng::scene::LoadMode::Single);
    if (!op) co_return; // an unknown build index: the scene table has logged it
    co_await eng::async(op);
}

void SegueInstance::Awake() {
    eng::DontDestroyOnLoad(&gameObject());
    // The listener holds a Ref and not a bare pointer, so an event arriving after this component
    // is gone finds null and does nothing.
    eng::Ref<SegueInstance> self(this);
    sceneLoaded_ = eng::subscribe(eng::scene::loadedEvent(), [self](eng::Scene&, eng::scene::LoadMode) {
        if (SegueInstance* s = self.get()) s->SegueExit();
    });
}

void SegueInstance::OnDestroy() { sceneLoaded_ = {}; }

void SegueInstance::SetCamera(eng::render::Camera* cam) {
    camera = eng::Ref<eng::render::Camera>(cam);
    if (!cam) return;
    auto* filter = GetComponent<eng::render::MeshFilter>();
    if (!filter || !filter->sharedMesh()) return;
    std::shared_ptr<eng::render::Mesh> mesh = filter->mesh();
    std::vector<glm::vec3> vertices = mesh->vertices();
    // Adding 0.5 maps a corner at -0.5 to viewport 0 and one at 0.5 to viewport 1. The world point
    // is then taken back into the quad's own space, since mesh vertices are local.
    for (glm::vec3& v : vertices)
        v = transform().InverseTransformPoint(cam->ViewportToWorldPoint({v.x + 0.5f, v.y + 0.5f, v.z}));
    mesh->setVertices(std::move(vertices));
}

void SegueInstance::SegueEnter() {
    eng::log::info("SegueEnter");
    eng::scene::load(sceneToLoad, eng::scene::LoadMode::Single);
}

void SegueInstance::SegueExit() {
    eng::log::info("SegueExit");
    Cleanup();
}

void SegueInstance::Cleanup() {
    // Ends the listening first, so a later scene load cannot start this ending again.
    sceneLoaded_ = {};
    if (eng::render::Camera* cam = camera.get()) eng::Destroy(&cam->gameObject());
    eng::Destroy(&gameObject());
}

SegueInstance* Segue::Create(int sceneToLoad, SegueStyle style) {
    (void)style;
    // The camera draws only the segue layer, over everything the other cameras drew; the cover lies on
    // that layer, so the camera draws the cover and nothing else, and no other camera draws the cover.
    int layer = eng::layerFromName(kSegueLayer);
    if (layer < 0) {
        layer = 31;
        eng::setLayerName(layer, kSegueLayer);
    }
    auto* camGo = eng::GameObject::Create("_SegueCamera");
    eng::DontDestroyOnLoad(camGo);
    auto* cam = camGo->AddComponent<eng::render::Camera>();
    cam->depth = 100.0f;
    cam->nearClipPlane = -10.0f;
    cam->farClipPlane = 10.0f;
    cam->orthographic = true;
    cam->clearFlags = eng::render::CameraClearFlags::Nothing;
    // One bit per layer: layer 31 gives 0x80000000, which needs the unsigned 1.
    cam->cullingMask = 1u << layer;
    auto* quad = eng::GameObject::Create("_SegueInstance", &camGo->transform());
    quad->layer = layer;
    quad->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    auto* r = quad->AddComponent<eng::render::MeshRenderer>();
    auto cover = std::make_shared<eng::render::Material>("Unlit/VertexColor");
    cover->setMainColor({0.0f, 0.0f, 0.0f, 1.0f});
    r->setSharedMaterial(std::move(cover));
    auto* instance = quad->AddComponent<SegueInstance>();
    instance->SetCamera(cam);
    instance->SetSceneToLoad(sceneToLoad);
    instance->Begin();
    return instance;
}

} // namespace BRV
