/*
 * Builds one scene by hand and supplies the two behaviours that keep it moving. BuildLavaRipple
 * creates the lava, the anchored grid, the two prototypes and a camera with a light, then hands
 * the surface and the camera to LavaRippleBoil through its refs. From then on the boil routine
 * strikes the surface on a timer, while Update turns mouse and touch presses into rays against the
 * same surface. LavaRippleAnchorWave works apart from this: Start wraps its own object's mesh in
 * an anchor map, and Update moves the anchors and writes them back. Grid sizes, resolution and
 * layer mask are set in several places that must agree.
 */
#include "scenes/RippleScenes.hpp"

#include <cmath>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/time.hpp"
#include "game/core/QVLiquid.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/PerlinNoise.hpp"
#include "render/QVLiquidCircle.hpp"
#include "render/RippleCopy.hpp"

using namespace eng;
using namespace eng::render;

namespace ripple_scenes {

void LavaRippleBoil::Start() { eng::startRoutine(*this, Boil(), "Boil"); }

// The wait comes first, so the first strike lands one `interval` after Start. `interval` and
// `power` are read again on each pass, so changes take effect while it runs.
eng::Routine LavaRippleBoil::Boil() {
    while (true) {
        co_await eng::seconds(interval);
        // Looked up after each wait, since the surface may have gone meanwhile. Without one the
        // routine ends for good, because Start is what launches it.
        QVLiquid* l = liquid.get();
        if (!l) {
            eng::log::warning("LavaRippleBoil - no lava to strike");
            co_return;
        }
        // The upper bound is exclusive, so both cell indices run from 0 to 30.
        l->SplashAtXY(eng::random::range(0, 31), eng::random::range(0, 31), power, true);
        ++strikes;
    }
}

void LavaRippleBoil::Update() {
    if (eng::input::getMouseButtonDown(0)) PressSplash(eng::input::mousePosition());
    for (const eng::input::Touch& t : eng::input::touches())
        if (t.phase == eng::input::TouchPhase::Began) PressSplash(t.position);
}

// Does nothing without a surface or a camera, or when the ray misses; `presses` counts the presses
// that passed every test.
void LavaRippleBoil::PressSplash(glm::vec2 screenPoint) {
    QVLiquid* l = liquid.get();
    Camera* cam = view.get() ? view.get() : Camera::main();
    if (!l || !cam) return;
    RaycastHit hit;
    if (!physics::Raycast(cam->ScreenPointToRay({screenPoint, 0.0f}), hit, kInfinity, l->collisionLayerMask))
        return;
    // The mask admits anything on the lava's layer, so another object there may be the nearest
    // hit; such a press is dropped.
    if (hit.gameObject() != &l->gameObject()) return;
    // The point is raised one unit, so that the splash's own ray starts above the surface and not
    // on it.
    l->CollisionSplash(hit.point + glm::vec3(0.0f, 1.0f, 0.0f), pressPower, true);
    ++presses;
}

void LavaRippleAnchorWave::Start() {
    auto* mf = GetComponent<MeshFilter>();
    if (!mf || !mf->sharedMesh()) {
        eng::log::warning("LavaRippleAnchorWave - no grid mesh on " + gameObject().name);
        return;
    }
    // `width` and `height` count cells and must match the mesh's grid. When the mesh is missing
    // `vertMap` stays null and Update returns at once.
    vertMap = std::make_unique<VertAnchorMap>(mf->mesh(), width, height, VertMapAxis::XZ);
}

void LavaRippleAnchorWave::Update() {
    if (!vertMap) return;
    const float t = eng::time::time() * speed;
    // A grid of `width` cells has one more point in a row: 4 cells give 5 points.
    const int row = width + 1;
    // The phase grows with column plus row, so points on one diagonal move together. With 5 points
    // a row, k = 7 is column 2 of row 1, giving a phase lead of 0.9 x 3 = 2.7. Indices without an
    // anchor are skipped.
    for (int k = 0; k < vertMap->Length(); ++k)
        if (VertAnchor* a = vertMap->GetAnchorWithIndex(k))
            a->Y(amplitude * std::sin(t + 0.9f * static_cast<float>(k % row + k / row)));
    vertMap->UpdateMesh();
}

namespace {

// The lava's picture: bands of red to yellow from drifting noise, so that the heaving surface shows as
// the picture swaying under the slanted camera.
std::shared_ptr<Texture> lavaPicture() {
    constexpr int kSize = 64;
    auto tex = std::make_shared<Texture>(kSize, kSize);
    tex->name = "LavaRipplePicture";
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float n = PerlinNoise::Sample(static_cast<float>(x) * 0.15f + 0.3f,
                                                static_cast<float>(y) * 0.15f + 0.7f);
            // Multiplying the noise by 18 takes the sine through several turns, which makes the
            // bands. `band` stays within 0 to 1, so green runs from 40 to 220 and blue from 10 to
            // 50, both inside a byte.
            const float band = 0.5f + 0.5f * std::sin(n * 18.0f);
            tex->SetPixel32(x, y,
                            {255, static_cast<std::uint8_t>(40.0f + 180.0f * band),
                             static_cast<std::uint8_t>(10.0f + 40.0f * band), 255});
        }
    tex->Apply();
    return tex;
}

// The trembling disc's grid: 50 x 50 points standing in the local XY plane, point (r, c) at vertex
// r + c x 50, one unit apart (its circle of radius 25 is counted in points).
std::shared_ptr<Mesh> discGrid() {
    auto mesh = meshgen::makeFlatGrid(
        {.cellsAcross = 49, .cellsDown = 49, .splitVertices = false, .color = {255, 140, 40, 255}});
    std::vector<glm::vec3>& v = mesh->editVertices();
    // The flat grid spans -0.5 to 0.5 in x and z. Shifted and scaled by 49, x = -0.5 becomes 0 and
    // x = 0.5 becomes 49, while the old z becomes the height y.
    for (glm::vec3& p : v)
        p = {(p.x + 0.5f) * 49.0f, (p.z + 0.5f) * 49.0f, 0.0f};
    // Normals and bounds still describe the flat grid until they are worked out from the moved
    // points.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

void addPrototypes() {
    auto* disc = GameObject::Create(kCircleObject);
    // The disc's points start at its corner and not its middle, so at scale 0.08 it reaches 49 x
    // 0.08 = 3.92 units to the right of and above this position.
    disc->transform().localPosition = {kPlaceX - 2.0f, 0.5f, kLavaSize * 0.5f + 1.0f};
    disc->transform().localScale = glm::vec3(0.08f);
    disc->AddComponent<MeshFilter>()->setSharedMesh(discGrid());
    disc->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Lit/VertexColor"));
    disc->AddComponent<QVLiquidCircle>();

    auto* copy = GameObject::Create(kCopyObject);
    copy->transform().localPosition = {kPlaceX + 4.0f, 0.5f, kLavaSize * 0.5f + 2.0f};
    copy->transform().localScale = {3.0f, 0.3f, 3.0f};
    copy->AddComponent<MeshFilter>()->setSharedMesh(meshgen::makeFlatGrid(
        {.cellsAcross = 11, .cellsDown = 11, .splitVertices = false, .color = {255, 220, 120, 255}}));
    copy->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Lit/VertexColor"));
    copy->AddComponent<RippleCopy>();
}

} // namespace

void BuildLavaRipple(Scene&) {
    auto* lava = GameObject::Create(kLavaObject);
    lava->transform().localPosition = {kPlaceX, 0.0f, 0.0f};
    lava->transform().localScale = {kLavaSize, 3.0f, kLavaSize}; // the waves stand three times as tall
    // One cell fewer than `kLavaRes` gives exactly `kLavaRes` points a row, the number passed to
    // `res` below; unsplit vertices keep one vertex per point.
    lava->AddComponent<MeshFilter>()->setSharedMesh(meshgen::makeFlatGrid({.cellsAcross = kLavaRes - 1,
                                                                           .cellsDown = kLavaRes - 1,
                                                                           .splitVertices = false,
                                                                           .color = {255, 96, 24, 255}}));
    auto lavaMaterial = std::make_shared<Material>("Unlit/Texture");
    lavaMaterial->setMainTexture(lavaPicture());
    lava->AddComponent<MeshRenderer>()->setSharedMaterial(lavaMaterial);
    lava->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});
    auto* liquid = lava->AddComponent<QVLiquid>();
    liquid->res = kLavaRes;
    // PressSplash casts with this same mask, so it has to include the lava's own layer.
    liquid->collisionLayerMask = 1 << lava->layer;
    auto* boil = lava->AddComponent<LavaRippleBoil>();
    boil->liquid = liquid;

    auto* grid = GameObject::Create(kAnchorGridObject);
    grid->transform().localPosition = {kPlaceX + kLavaSize * 0.5f + 2.0f, 0.5f, 0.0f};
    grid->transform().localScale = {3.0f, 1.0f, 3.0f};
    // The 4 by 4 cells match the default `width` and `height` of LavaRippleAnchorWave; change them
    // together.
    grid->AddComponent<MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 4, .cellsDown = 4, .color = {255, 200, 80, 255}}));
    grid->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Lit/VertexColor"));
    grid->AddComponent<LavaRippleAnchorWave>();

    addPrototypes();

    auto* camGo = GameObject::Create(kCameraObject);
    camGo->transform().localPosition = {kPlaceX + 1.5f, 9.0f, -9.0f};
    camGo->transform().LookAt({kPlaceX + 1.5f, 0.0f, 0.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.08f, 0.02f, 0.02f, 1.0f};
    camGo->AddComponent<Light>();
    // Set last because the camera is made after the boil; with no view, presses would go through
    // the main camera.
    boil->view = cam;
}

void RegisterDevelopmentScenes() {
    // The check makes a repeated call harmless.
    if (!eng::scene::isRegistered(kLavaRipple)) eng::scene::registerScene(kLavaRipple, BuildLavaRipple);
}

} // namespace ripple_scenes
