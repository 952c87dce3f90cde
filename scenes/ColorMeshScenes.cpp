#include "scenes/ColorMeshScenes.hpp"

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "render/ColorMesh.hpp"
#include "render/ColorMeshMask.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/GameShaders.hpp"

namespace color_mesh_scenes {
namespace {

using eng::GameObject;
namespace render = eng::render;

const glm::vec3 kOrigin{260.0f, 0.0f, 0.0f}; // well away from the island
constexpr float kSlab = 2.6f;                // edge of one slab

// Blanks the triangles whose first corner lies inside a circle round the slab's centre.
class HoleMask : public ColorMeshMask {
  public:
    bool IsMasked(float x, float z) override { return x * x + z * z < kHoleRadius * kHoleRadius; }
};

std::shared_ptr<render::Material> lavaMaterial() {
    auto m = std::make_shared<render::Material>("Unlit/VertexColor");
    m->name = kLavaMaterial;
    m->setBlend(render::BlendMode::Alpha); // a masked triangle is clear, not black
    m->setRenderQueue(render::kQueueTransparent);
    return m;
}

GameObject* slab(const char* name, glm::vec3 at, std::shared_ptr<render::Material> material) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(kOrigin + at);
    go->transform().localScale = {kSlab, 1.0f, kSlab};
    go->AddComponent<render::MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 16, .cellsDown = 16}));
    go->AddComponent<render::MeshRenderer>()->setSharedMaterial(std::move(material));
    return go;
}

void build(eng::Scene&) {
    GameObject* cam = GameObject::Create("ColorMeshCamera");
    cam->transform().setPosition(kOrigin + glm::vec3(0.0f, 10.0f, 0.0f));
    cam->transform().setEulerAngles({90.0f, 0.0f, 0.0f}); // looking straight down on the slabs
    auto* c = cam->AddComponent<render::Camera>();
    c->orthographic = true;
    c->orthographicSize = 5.2f; // both slabs of a row across a phone's width
    c->depth = 50.0f;
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.05f, 0.05f, 0.08f, 1.0f};

    slab("LavaColor32", {-1.4f, 0.0f, 1.4f}, lavaMaterial())->AddComponent<Color32Mesh>();

    GameObject* masked = slab("LavaColor", {1.4f, 0.0f, 1.4f}, lavaMaterial());
    masked->AddComponent<HoleMask>();
    auto* fading = masked->AddComponent<ColorMesh>();
    fading->fadeColor = {0.0f, 0.0f, 0.0f, 1.0f}; // in from black over the first two seconds
    fading->fadeTimer = 0.0f;
    fading->fadeDuration = 2.0f;

    auto tangentMaterial = std::make_shared<render::Material>(game_shaders::TangentColor());
    tangentMaterial->name = "TangentLava";
    slab("LavaTangent", {-1.4f, 0.0f, -1.4f}, tangentMaterial)->AddComponent<ColorTangentMesh>();

    GameObject* switched = slab("SwitchedLava", {1.4f, 0.0f, -1.4f}, lavaMaterial());
    switched->SetActive(false); // the switch applies its state once it is set up
    auto* cool = switched->AddComponent<Color32Mesh>();
    cool->colorPallet = {{40, 40, 60, 255}, {90, 30, 120, 255}, {200, 60, 160, 255}};
    cool->timeScale = 0.5f;
    switched->AddComponent<ZMColor32MeshController>()->activeState = ZMGameState::Menu;
    switched->SetActive(true);
}

} // namespace

void RegisterDevelopmentScenes() {
    if (eng::scene::isRegistered(kColorMesh)) return;
    eng::scene::registerScene(kColorMesh, build);
}

} // namespace color_mesh_scenes
