/*
 * Builds a scene that shows three effects, each by its own function, in front of one orthographic
 * camera. Every object goes through make, which shifts it by a common origin, so the whole group
 * can be moved by changing that one value. RegisterDevelopmentScenes only hands over the build
 * function; nothing is created until the scene is built. The objects have no common parent.
 */
#include "scenes/LightEffectsScenes.hpp"

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "render/LightFlicker.hpp"
#include "render/QXFireTrail.hpp"
#include "render/RandomVertColor.hpp"

namespace light_effects_scenes {
namespace {

using eng::GameObject;
namespace render = eng::render;

// Well away from the island; the three effects stand one above the other, as on a phone held upright.
const glm::vec3 kOrigin{-100.0f, 0.0f, 0.0f};
constexpr int kTileCells = 6; // the colour tile is 6 x 6 small quads

// `at` is relative to kOrigin: the ball's {0, 1.9, 0} ends up at {-100, 1.9, 0} in the world.
GameObject* make(const char* name, const glm::vec3& at) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(kOrigin + at);
    return go;
}

// A flat grid of quads, each with its own four white vertices, so every quad shows one colour blend.
std::shared_ptr<render::Mesh> tileMesh() {
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "ColorTile";
    std::vector<glm::vec3> v;
    std::vector<std::uint32_t> t;
    const float cell = 1.0f / static_cast<float>(kTileCells);
    for (int y = 0; y < kTileCells; ++y)
        for (int x = 0; x < kTileCells; ++x) {
            // Taken before the four corners are added, so it is the index of this quad's first
            // one. The second quad has base 4 and the triangles 4, 5, 6 and 4, 6, 7. In all, 36
            // quads make 144 vertices and 216 indices.
            const auto base = static_cast<std::uint32_t>(v.size());
            const glm::vec3 corner{x * cell - 0.5f, y * cell - 0.5f, 0.0f};
            v.push_back(corner);
            v.push_back(corner + glm::vec3(0.0f, cell, 0.0f));
            v.push_back(corner + glm::vec3(cell, cell, 0.0f));
            v.push_back(corner + glm::vec3(cell, 0.0f, 0.0f));
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                t.push_back(base + i);
        }
    // The colours come first because their number is read from v, which the next line moves away.
    // Normals and bounds come last, since they are worked out from the finished vertices and
    // triangles.
    mesh->setColors(std::vector<eng::Color>(v.size(), eng::Color(1.0f)));
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void buildFlicker() {
    // A lit ball under a warm point light that flickers like a fire.
    GameObject* ball = make("FlickerBall", {0.0f, 1.9f, 0.0f});
    ball->transform().localScale = glm::vec3(1.6f);
    ball->AddComponent<render::MeshFilter>()->setSharedMesh(render::makeSphereMesh());
    auto lit = std::make_shared<render::Material>(render::findShader("Lit/VertexColor"));
    lit->name = "FlickerLit";
    lit->setMainColor({0.9f, 0.9f, 0.9f, 1.0f});
    ball->AddComponent<render::MeshRenderer>()->setSharedMaterial(lit);
    // The light stands at z -1.5, between the camera at z -10 and the ball at z 0, so it lights
    // the side the camera sees.
    GameObject* lightGo = make(kFlickerLight, {0.0f, 1.9f, -1.5f});
    auto* light = lightGo->AddComponent<render::Light>();
    light->type = render::LightType::Point;
    light->color = {1.0f, 0.6f, 0.25f, 1.0f};
    light->range = 4.0f;
    auto* flicker = lightGo->AddComponent<LightFlicker>();
    flicker->interval = 0.08f;
    flicker->minIntensity = 1.0f;
    flicker->maxIntensity = 4.0f;
}

void buildColorTile() {
    GameObject* go = make(kColorTile, {0.0f, 0.0f, 0.0f});
    go->transform().localScale = glm::vec3(1.8f);
    go->AddComponent<render::MeshFilter>()->setSharedMesh(tileMesh());
    // A copy, so that the new name does not land on the default material that others share. The
    // fire trail does the same before it sets its colour.
    auto tileColours = std::make_shared<render::Material>(*render::defaultMaterial()); // vertex colours
    tileColours->name = "RandomColorTile";
    go->AddComponent<render::MeshRenderer>()->setSharedMaterial(tileColours);
    go->AddComponent<RandomVertColor>();
}

void buildFireTrail() {
    GameObject* go = make(kFireTrail, {0.0f, -1.9f, 0.0f});
    // The filter gets no mesh here. It is put on before QXFireTrail, which already makes a fan
    // while it is being added.
    go->AddComponent<render::MeshFilter>();
    auto fire = std::make_shared<render::Material>(*render::defaultMaterial());
    fire->name = "FireTrailFan";
    fire->setMainColor({1.0f, 0.45f, 0.1f, 1.0f});
    go->AddComponent<render::MeshRenderer>()->setSharedMaterial(fire);
    auto* fan = go->AddComponent<QXFireTrail>();
    fan->radius = 0.9f;
    fan->pointCount = 12;
    fan->SetupMeshPoints(); // the values above, rebuilt over the one made when it was added
}

void build(eng::Scene&) {
    GameObject* cam = make("LightEffectsCamera", {0.0f, 0.0f, -10.0f});
    auto* c = cam->AddComponent<render::Camera>();
    c->orthographic = true;
    c->orthographicSize = 3.0f;
    c->depth = 50.0f;
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.06f, 0.05f, 0.05f, 1.0f};
    buildFlicker();
    buildColorTile();
    buildFireTrail();
}

} // namespace

void RegisterDevelopmentScenes() {
    // A second call does nothing, so callers need not keep track of who registered the scene.
    if (eng::scene::isRegistered(kLightEffects)) return;
    eng::scene::registerScene(kLightEffects, build);
}

} // namespace light_effects_scenes
