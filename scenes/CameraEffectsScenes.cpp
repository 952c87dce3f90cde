/*
 * Lays out a board of small exhibits, each pairing a simple mesh with the effect component it
 * shows, and views them with one orthographic camera. Two further cameras look at a subject placed
 * above that view and supply textures for the banner and the ribbon. The exhibits are built in
 * groups, and the view camera comes first because the rim-light exhibit needs its transform.
 * Registration only stores the build function under the scene's name; the objects appear when the
 * scene is built.
 */
#include "scenes/CameraEffectsScenes.hpp"

#include <memory>
#include <vector>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "render/AQMaterial.hpp"
#include "render/Billboard.hpp"
#include "render/CustomViewNormalSetter.hpp"
#include "render/DepthCamera.hpp"
#include "render/DestroyOnRender.hpp"
#include "render/FloatyMovement.hpp"
#include "render/GameShaders.hpp"
#include "render/MainCameraDummy.hpp"
#include "render/MaterialColorTransition.hpp"
#include "render/MaterialPropertySetter.hpp"
#include "render/QXBumpedSurface.hpp"
#include "render/RenderCamera.hpp"
#include "render/RenderOnceCamera.hpp"
#include "render/RenderQueueDebug.hpp"
#include "render/RendererSet.hpp"
#include "render/SortingLayerControl.hpp"
#include "render/SpriteFrameAnimation.hpp"
#include "render/TextureOffset.hpp"
#include "render/TextureSheetAnimation.hpp"

namespace camera_effects_scenes {
namespace {

using eng::Color32;
using eng::GameObject;
namespace render = eng::render;

const glm::vec3 kOrigin{-100.0f, 0.0f, 0.0f}; // well away from the island

GameObject* place(const char* name, glm::vec3 at, float scale = 1.0f) {
    GameObject* go = GameObject::Create(name);
    // Callers give places relative to the scene's origin: the banner's (-4, 3.5, 0) becomes (-104,
    // 3.5, 0) in the world.
    go->transform().setPosition(kOrigin + at);
    go->transform().localScale = glm::vec3(scale);
    return go;
}

// Returns the renderer so that callers can hand it to an effect or reach its material. The
// material may be null, as it is for the quality sign.
render::MeshRenderer* drawn(GameObject* go, std::shared_ptr<render::Mesh> mesh,
                            std::shared_ptr<render::Material> m) {
    go->AddComponent<render::MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->setSharedMaterial(std::move(m));
    return r;
}

std::shared_ptr<render::Material> unlit(eng::Color c) {
    auto m = std::make_shared<render::Material>("Unlit/VertexColor");
    m->setMainColor(c);
    return m;
}

// Horizontal stripes of two colours, `rows` pixels each (a texture sheet, a scrolling pattern).
std::shared_ptr<render::Texture> stripes(int w, int h, int rows, Color32 a, Color32 b) {
    auto t = std::make_shared<render::Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y, (y / rows) % 2 ? a : b);
    // Repeat lets a scrolling offset run past the edge and start again; clamping would smear the
    // last line instead.
    t->wrapMode = render::TextureWrapMode::Repeat;
    t->Apply();
    return t;
}

// A main camera of its own (it gives the tag up beside the menu's), asking for a depth texture.
render::Camera* buildCamera() {
    GameObject* go = place("CameraEffectsCamera", {0.0f, 0.0f, -12.0f});
    go->tag = "MainCamera";
    auto* c = go->AddComponent<render::Camera>();
    c->orthographic = true;
    // The size is half the view's height, so this camera shows y from -6 to 6. The subject at y 40
    // is therefore seen only by the two capture cameras.
    c->orthographicSize = 6.0f;
    c->depth = 50.0f;
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.06f, 0.05f, 0.08f, 1.0f};
    go->AddComponent<MainCameraDummy>();
    go->AddComponent<DepthCamera>();
    return c;
}

// A camera over a corner of its own, captured once into the banner's material.
void buildBanner() {
    GameObject* subject = place("BannerSubject", {0.0f, 40.0f, 0.0f}, 1.5f);
    drawn(subject, render::makeQuadMesh(), unlit({1.0f, 0.6f, 0.1f, 1.0f}));
    GameObject* camGo = place("BannerCamera", {0.0f, 40.0f, -5.0f});
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    cam->clearFlags = render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.2f, 0.6f, 1.0f};
    cam->depth = -10.0f;
    cam->setEnabled(false); // drawn only by its capture
    GameObject* banner = place("Banner", {-4.0f, 3.5f, 0.0f}, 2.0f);
    render::MeshRenderer* r =
        drawn(banner, render::makeQuadMesh(), std::make_shared<render::Material>("Unlit/Texture"));
    auto* rc = camGo->AddComponent<RenderCamera>();
    rc->renderTarget = eng::Ref<render::Renderer>(r);
    rc->renderTexture = std::make_shared<render::RenderTexture>(128, 64);
    // The capture needs one rendered frame of the camera: it draws once, then stays off.
    camGo->AddComponent<RenderOnceCamera>();
    // Switched on only now, when the renderer, the texture and the one-shot component are in
    // place. Enabled earlier, the camera could spend its single frame before the capture was set
    // up.
    cam->setEnabled(true);
}

// A camera drawing one frame into the ribbon's texture per enable.
void buildRibbon() {
    // Stands at the same spot as the banner's camera, so it sees the same orange subject, here
    // against red instead of blue.
    GameObject* camGo = place("RibbonCamera", {0.0f, 40.0f, -5.0f});
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->orthographic = true;
    cam->clearFlags = render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.8f, 0.1f, 0.2f, 1.0f};
    // Cameras draw in rising depth, so this one and the banner's at -10 come before the view
    // camera at 50, which can then show their pictures in the same frame.
    cam->depth = -9.0f;
    auto target = std::make_shared<render::RenderTexture>(64, 32);
    target->name = "RibbonTexture";
    // The ribbon's material below holds this same texture, so what the camera draws appears on the
    // ribbon without a copy.
    cam->targetTexture = target;
    camGo->AddComponent<RenderOnceCamera>();
    GameObject* ribbon = place("Ribbon", {0.0f, 3.5f, 0.0f}, 2.0f);
    auto m = std::make_shared<render::Material>("Unlit/Texture");
    m->setMainTexture(target);
    drawn(ribbon, render::makeQuadMesh(), m);
}

void buildSwitches() {
    GameObject* setGo = place("Beams", {4.0f, 3.5f, 0.0f});
    auto* set = setGo->AddComponent<RendererSet>();
    for (int i = 0; i < 2; ++i) {
        // The beams land at x 3.5 and 4.5, one on either side of the set's own 4.0.
        GameObject* beam = place(i ? "BeamB" : "BeamA", {3.5f + i, 3.5f, 0.0f}, 0.8f);
        set->renderers.emplace_back(drawn(beam, render::makeQuadMesh(), unlit({1.0f, 1.0f, 0.6f, 1.0f})));
    }
    set->renderers.emplace_back(); // an empty slot is skipped
    // Called once the list is complete, so that the switch reaches both beams.
    set->SetEnabled(true);
    GameObject* late = place("DrawnLast", {4.0f, 2.0f, 0.0f}, 0.8f);
    drawn(late, render::makeQuadMesh(), unlit({0.3f, 1.0f, 0.3f, 1.0f}));
    late->AddComponent<RenderQueueDebug>()->renderQueue = 2450;
    // Its width of 3 overlaps the fade and the shimmer, so it sits at z 1, farther from the camera
    // than they are.
    GameObject* flash = place("Flash", {0.0f, 0.0f, 1.0f}, 3.0f);
    render::MeshRenderer* fr = drawn(flash, render::makeQuadMesh(), unlit({1.0f, 1.0f, 1.0f, 1.0f}));
    // The helper returns only the renderer, so the filter is fetched from the same object, where
    // the helper has just added it.
    flash->AddComponent<DestroyOnRender>()->meshFilter =
        eng::Ref<render::MeshFilter>(fr->gameObject().GetComponent<render::MeshFilter>());
}

void buildMaterials(render::Camera* cam) {
    GameObject* ball = place("RimBall", {-4.0f, 0.0f, 0.0f}, 2.0f);
    auto rim = std::make_shared<render::Material>(game_shaders::RimLight());
    rim->name = kRimMaterial;
    rim->setMainColor({0.3f, 0.25f, 0.5f, 1.0f});
    drawn(ball, render::makeSphereMesh(), rim);
    auto* setter = ball->AddComponent<CustomViewNormalSetter>();
    // The view is taken from the camera passed in, not from a lookup of the main one, so it stays
    // tied to this scene's camera even when another holds the tag.
    setter->customViewTransform = eng::Ref<eng::Transform>(&cam->transform());
    setter->adjustShader = true;
    setter->power = 2.5f;
    setter->color = {1.0f, 0.7f, 0.3f, 1.0f};

    GameObject* fade = place("Fade", {-1.5f, 0.0f, 0.0f}, 1.5f);
    drawn(fade, render::makeQuadMesh(), std::make_shared<render::Material>("Unlit/Texture"));
    // Started after the renderer and its material exist, since they are what it colours. The
    // BackOut curve runs past its end before settling, so the blend can briefly go beyond the
    // final orange.
    MaterialColorTransition::Transition(fade, {0.1f, 0.1f, 0.1f, 1.0f}, {1.0f, 0.4f, 0.1f, 1.0f}, 1.5f,
                                        BRVEasing::BackOut);

    GameObject* heat = place("Shimmer", {1.5f, 0.0f, 0.0f}, 1.5f);
    auto shimmer = std::make_shared<render::Material>(game_shaders::HeatShimmer());
    shimmer->name = kShimmerMaterial;
    // Bands of 2 in 16 lines make 8, an even number, so the last band differs in colour from the
    // first. The scroll added below therefore shows no double band where the texture wraps.
    shimmer->setMainTexture(stripes(16, 16, 2, {255, 140, 20, 255}, {255, 220, 80, 255}));
    drawn(heat, render::makeQuadMesh(), shimmer);
    auto* force = heat->AddComponent<MaterialPropertySetter>();
    // The property is addressed by its name as text, so this must stay equal to the name the
    // shimmer's shader uses.
    force->propertyId = "_Force";
    force->propertyValue = 0.8f;
    heat->AddComponent<SortingLayerControl>()->sortingLayerName = "Default";
    heat->AddComponent<TextureOffset>()->speed = 0.2f;

    GameObject* rock = place("BumpedRock", {4.0f, 0.0f, 0.0f}, 1.5f);
    auto bumped = std::make_shared<render::Material>(game_shaders::BumpedSurface());
    bumped->setMainTexture(stripes(16, 16, 4, {120, 90, 70, 255}, {150, 120, 90, 255}));
    // Bands of one line against four in the colour texture, so the bumps run four times finer than
    // the visible stripes.
    bumped->SetTexture("_BumpMap", stripes(16, 16, 1, {200, 200, 255, 255}, {60, 60, 255, 255}));
    drawn(rock, render::makeQuadMesh(), bumped);
    rock->AddComponent<QXBumpedSurface>()->speed = 0.1f;
}

void buildFrames() {
    GameObject* mouth = place("FrameSprite", {-4.0f, -3.5f, 0.0f});
    mouth->AddComponent<render::SpriteRenderer>();
    auto* frames = mouth->AddComponent<SpriteFrameAnimation>();
    // The textures are 8, 16, 24 and 32 pixels high. At 16 pixels to the unit the sprites are 1
    // unit wide and 0.5, 1, 1.5 and 2 high, and the centred pivot makes them grow both up and
    // down, so a change of frame is easy to see.
    for (int i = 0; i < 4; ++i)
        frames->frames.push_back(render::Sprite::Create(
            std::make_shared<render::Texture>(16, 8 + 8 * i, Color32{255, 255, 255, 255}), {}, {0.5f, 0.5f},
            16.0f));
    // Comes after the loop, because progress 0 needs a first frame to show.
    frames->SetProgress(0.0f);

    GameObject* sheet = place("TextureSheet", {-1.5f, -3.5f, 0.0f}, 1.5f);
    drawn(sheet, render::makeQuadMesh(), std::make_shared<render::Material>("Unlit/Texture"))
        ->sharedMaterial()
        ->setMainTexture(stripes(8, 80, 8, {90, 200, 255, 255}, {20, 60, 160, 255}));
    // Ten frames over 80 lines are 8 lines each, exactly one stripe, so successive frames
    // alternate between the two colours. Change the count, the sheet's height or the stripe's
    // height together, or a frame will cut across two stripes.
    sheet->AddComponent<TextureSheetAnimation>()->frameCount = 10;

    GameObject* sign = place("QualitySign", {1.5f, -3.5f, 0.0f}, 1.5f);
    // The renderer starts without a material, because the sign's material is handed to AQMaterial
    // instead.
    drawn(sign, render::makeQuadMesh(), nullptr);
    auto* aq = sign->AddComponent<AQMaterial>();
    aq->material = std::make_shared<render::Material>("Unlit/Texture");
    // The three textures differ in size and grow brighter from x1 to x3, so the one in use can be
    // told by eye.
    aq->x1 = std::make_shared<render::Texture>(4, 4, Color32{120, 120, 120, 255});
    aq->x2 = std::make_shared<render::Texture>(8, 8, Color32{180, 180, 180, 255});
    aq->x3 = std::make_shared<render::Texture>(16, 16, Color32{240, 240, 240, 255});
    sign->AddComponent<AssetQualityManager>();

    GameObject* board = place("Billboard", {4.0f, -3.5f, -1.0f}, 1.2f);
    drawn(board, render::makeQuadMesh(), unlit({0.6f, 0.9f, 1.0f, 1.0f}));
    board->AddComponent<Billboard>();

    GameObject* floaty = place("FloatyRock", {0.0f, -1.5f, 0.0f}, 0.8f);
    drawn(floaty, render::makeCubeMesh(), unlit({0.7f, 0.5f, 0.4f, 1.0f}));
    auto* f = floaty->AddComponent<FloatyMovement>();
    // Only y is non-zero here and in the rotation range, so the rock bobs up and down and turns
    // about its upright axis.
    f->movementBounds = {0.0f, 0.3f, 0.0f};
    f->rotationRange = {0.0f, 15.0f, 0.0f};
    f->moveSpeed = {1.0f, 0.5f, 1.0f};
    f->isAffectedByTimescale = true;
}

void build(eng::Scene&) {
    render::Camera* cam = buildCamera();
    buildBanner();
    buildRibbon();
    buildSwitches();
    buildMaterials(cam);
    buildFrames();
}

} // namespace

void RegisterDevelopmentScenes() {
    // A second call returns here and leaves the existing registration as it is.
    if (eng::scene::isRegistered(kCameraEffects)) return;
    eng::scene::registerScene(kCameraEffects, build);
}

} // namespace camera_effects_scenes
