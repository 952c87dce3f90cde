/*
 * Builds a development scene with a sprite-tiled grid above a mesh grid, each with its own
 * particle emitter, watched by one camera. RegisterDevelopmentScenes puts the tile template in
 * place first and then hands build to the scene registry; when the scene is built, the camera
 * comes first, then the tiles, then the mesh. Objects are placed as offsets from kOrigin, so
 * changing that constant moves the whole scene together. Separately created objects are tied by
 * strings, the template name and the grid identifier, which have to match on both sides.
 */
#include "scenes/ValueGridScenes.hpp"

#include <memory>

#include "diagnostics/TriGridTester.hpp"
#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"
#include "render/TriGridSpriteRenderer.hpp"

namespace value_grid_scenes {
namespace {

using eng::GameObject;
using eng::Transform;
namespace render = eng::render;

constexpr int kTilePixels = 16;
const glm::vec3 kOrigin{100.0f, 0.0f, 0.0f}; // well away from the island
// The side of one cell in world units. Both grids and the pixel density in tileSprite use it, so
// sprites and cells keep the same size when it changes.
constexpr float kSquare = 0.25f;

// A white tile: the whole square, or the triangle with its right angle at one corner (TR, TL, BL, BR).
std::shared_ptr<render::Sprite> tileSprite(const char* corner) {
    auto tex = std::make_shared<render::Texture>(kTilePixels, kTilePixels);
    tex->filterMode = render::FilterMode::Point;
    const int n = kTilePixels - 1;
    for (int y = 0; y < kTilePixels; ++y)
        for (int x = 0; x < kTilePixels; ++x) {
            const std::string c = corner;
            bool on = true;
            // The diagonal belongs to both halves: with n = 15, pixel (5, 10) is on for TR and for
            // BL, so two triangles sharing a cell leave no gap between them. "SQ" matches none of
            // these tests and keeps the full square.
            if (c == "TR") on = x + y >= n;
            if (c == "BL") on = x + y <= n;
            if (c == "TL") on = y >= x;
            if (c == "BR") on = y <= x;
            if (on) tex->SetPixel32(x, y, {255, 255, 255, 255});
        }
    tex->Apply();
    tex->name = std::string("HeatTile") + corner;
    // 16 pixels / 0.25 units gives 64 pixels per unit, which makes the sprite exactly one cell
    // wide.
    return render::Sprite::Create(tex, {}, {0.5f, 0.5f}, kTilePixels / kSquare);
}

// buildTiles passes on just the template's name, so the template has to be registered before the
// scene needs a tile. A repeated call changes nothing.
void registerTileTemplate() {
    if (eng::resources::hasTemplate(kTileTemplate)) return;
    eng::resources::registerTemplate(kTileTemplate, [](Transform* parent) {
        GameObject* go = GameObject::Create("HeatTile", parent);
        go->AddComponent<render::SpriteRenderer>();
        go->AddComponent<TriGridSprite>();
        return go;
    });
}

TriGridEmitter* addEmitter(const char* name, glm::vec3 at, int maxParticles) {
    GameObject* go = GameObject::Create(name);
    // The offset is relative to the scene's origin: {-2.4, 2.0, 0} puts the emitter at (97.6, 2.0,
    // 0).
    go->transform().setPosition(kOrigin + at);
    auto* e = go->AddComponent<TriGridEmitter>();
    e->maxParticles = maxParticles;
    e->velocityBase = 0.04f;
    e->velocitySpread = 0.015f;
    e->angleSpread = 35.0f;
    return e;
}

void buildTiles() {
    GameObject* go = GameObject::Create("HeatTiles");
    go->transform().setPosition(kOrigin + glm::vec3(0.0f, 2.4f, 0.0f));
    go->AddComponent<eng::BoxCollider2D>();
    auto* tiles = go->AddComponent<TriGridSpriteRenderer>();
    tiles->identifier = "HeatTiles";
    go->AddComponent<TriGridTester>(); // a click logs the cell under the pointer
    tiles->width = 25;
    tiles->height = 17;
    tiles->squareSize = kSquare;
    tiles->maxCellValue = 120.0f;
    tiles->degrade = 2.0f;
    tiles->tilePrefab = kTileTemplate;
    tiles->squareSprite = tileSprite("SQ");
    tiles->triangleTRSprite = tileSprite("TR");
    tiles->triangleTLSprite = tileSprite("TL");
    tiles->triangleBLSprite = tileSprite("BL");
    tiles->triangleBRSprite = tileSprite("BR");
    TriGridEmitter* e = addEmitter("TileEmitter", {-2.4f, 2.0f, 0.0f}, 24);
    // Must equal the identifier given to the tile renderer above.
    e->gameObject().AddComponent<TriGridAutoAffector>()->identifier = "HeatTiles";
}

void buildMesh() {
    GameObject* go = GameObject::Create("HeatGrid");
    go->tag = "TriGrid";
    go->transform().setPosition(kOrigin + glm::vec3(0.0f, -2.4f, 0.0f));
    go->AddComponent<eng::BoxCollider2D>();
    go->AddComponent<render::MeshFilter>();
    // A copy, so that renaming it leaves the shared default material as it was.
    auto bands = std::make_shared<render::Material>(*render::defaultMaterial());
    bands->name = kBandsMaterial;
    go->AddComponent<render::MeshRenderer>()->setSharedMaterial(bands);
    auto* grid = go->AddComponent<TriGrid32>();
    grid->width = 25;
    grid->height = 17;
    grid->squareSize = kSquare;
    grid->maxCellValue = 160.0f;
    grid->degrade = 2.0f;
    TriGridEmitter* e = addEmitter("GridEmitter", {-2.4f, -2.4f, 0.0f}, 97);
    e->gameObject().AddComponent<TriGrid32AutoAffector>();
}

void build(eng::Scene&) {
    GameObject* cam = GameObject::Create("ValueGridCamera");
    cam->tag = "MainCamera"; // the grid tester reads the pointer through it
    cam->transform().setPosition(kOrigin + glm::vec3(0.0f, 0.0f, -10.0f));
    auto* c = cam->AddComponent<render::Camera>();
    c->orthographic = true;
    c->orthographicSize = 5.0f;
    c->depth = 50.0f;
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.05f, 0.05f, 0.08f, 1.0f};
    buildTiles();
    buildMesh();
}

} // namespace

void RegisterDevelopmentScenes() {
    registerTileTemplate();
    // The template has its own guard, so it is registered even if the scene already was.
    if (eng::scene::isRegistered(kValueGrid)) return;
    eng::scene::registerScene(kValueGrid, build);
}

} // namespace value_grid_scenes
