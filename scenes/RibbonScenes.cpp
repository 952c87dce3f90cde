/*
 * Builds a self-contained ribbon test and the small behaviours that drive it. A separate camera
 * draws the goal text into a texture, the ribbon template wears that texture, and the manager is
 * given the template's name. The driver raises the score towards the manager's target and reports
 * a cut after a delay. The ball follows a touch or bobs by itself, and the cutter tracks it from
 * the ball's camera into the ribbons' view.
 */
#include "scenes/RibbonScenes.hpp"

#include <cmath>
#include <memory>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "game/screens/ZMRibbonManager.hpp"
#include "render/RenderOnceCamera.hpp"
#include "render/ZMBannerPiece.hpp"
#include "render/ZMBannerRenderer.hpp"
#include "render/ZMRibbonCutter.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/SceneParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace ribbon_scenes {

// ----- the scene's bindings ----------------------------------------------------------------------

void RibbonDriver::Start() {
    // Setup waits for Start, because the builder fills in the manager's fields after adding the
    // component.
    if (ZMRibbonManager* m = manager.get()) m->Setup();
}

// One of three things happens per update: a pending cut is waited out, a new cut is noticed, or
// points are counted. A negative cutTimer_ means no cut is pending. Even a cutDelay of 0 is
// reported in a later update, since the timer must first drop below zero.
void RibbonDriver::Update() {
    ZMRibbonManager* m = manager.get();
    if (!m) return;
    const float dt = time::deltaTime();
    if (cutTimer_ >= 0.0f) {
        cutTimer_ -= dt;
        if (cutTimer_ < 0.0f) m->OnRibbonCut();
        return;
    }
    if (ZMBannerRenderer* ribbon = m->currentRibbon.get(); ribbon && ribbon->ribbonCut) {
        cutTimer_ = cutDelay;
        return;
    }
    // The interval check also protects the loop below, which would not end with an interval of
    // zero or less.
    if (!counting || m->TargetScore() < 0 || pointInterval <= 0.0f) return;
    // A long frame pays out several points and keeps the rest. With an interval of 0.25, a timer
    // at 0.125 and a frame of 0.5, the timer reaches 0.625, gives two points and keeps 0.125. For
    // a target of 10 and a score of 7, the next point passes a difference of 2.
    for (pointTimer_ += dt; pointTimer_ >= pointInterval; pointTimer_ -= pointInterval)
        m->SetScoreDifference(m->TargetScore() - ++score);
}

void RibbonBall::Update() {
    Camera* cam = view.get();
    if (cam && input::touchCount() > 0) {
        const glm::vec2 at = input::getTouch(0).position;
        // The distance along the camera's forward axis is kept, so a touch moves the ball across
        // the view without changing its depth.
        const float depth =
            glm::dot(transform().position() - cam->transform().position(), cam->transform().forward());
        transform().setPosition(cam->ScreenToWorldPoint({at.x, at.y, depth}));
        return;
    }
    time_ += time::deltaTime();
    // The cosine starts the ball at rest, lifts it by bobHeight at half a period and brings it
    // back, so it does not dip below restPosition. The clock stands still during a touch, and the
    // bob later resumes where it stopped. bobPeriod must not be zero.
    const float phase = 6.2831855f * time_ / bobPeriod;
    transform().localPosition =
        restPosition + glm::vec3(0.0f, bobHeight * (0.5f - 0.5f * std::cos(phase)), 0.0f);
}

// ----- layers and templates ----------------------------------------------------------------------

namespace {

// A layer that already has this name wins, so the result may differ from the slot. Otherwise the
// slot takes the name, replacing one it had.
int namedLayer(const char* name, int slot) {
    if (const int l = layerFromName(name); l >= 0) return l;
    setLayerName(slot, name);
    return slot;
}

GameObject* buildPiece(Transform* parent) {
    auto* go = GameObject::Create("Banner Piece", parent);
    go->layer = RibbonLayer();
    drawn(go, game_meshes::Ball(), game_meshes::Unlit({1.0f, 1.0f, 1.0f, 1.0f}));
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>();
    go->AddComponent<ZMBannerPiece>();
    return go;
}

GameObject* buildRibbon(Transform* parent, const std::shared_ptr<Texture>& texture) {
    auto* go = GameObject::Create("Ribbon", parent);
    // A new mesh per ribbon, so that no two ribbons share geometry.
    go->AddComponent<MeshFilter>()->setSharedMesh(std::make_shared<Mesh>());
    auto material = std::make_shared<Material>("Unlit/Texture");
    if (texture)
        material->setMainTexture(texture);
    else
        material->setMainColor({0.85f, 0.15f, 0.2f, 1.0f});
    go->AddComponent<MeshRenderer>()->setSharedMaterial(material);
    auto* banner = go->AddComponent<ZMBannerRenderer>();
    banner->bannerPieceTemplate = kPieceTemplate;
    // This is a bit mask, not a layer number: layer 22 becomes 1 << 22.
    banner->cutLayer = 1 << RibbonCutLayer();
    return go;
}

// ----- the development scene ---------------------------------------------------------------------

Camera* buildViewCamera(const char* name, Transform* root, glm::vec3 at) {
    auto* cam = make(name, root, at)->AddComponent<Camera>();
    cam->depth = 20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.14f, 0.2f, 1.0f};
    return cam;
}

// The text, drawn by a camera of its own into the texture the ribbons show.
std::shared_ptr<RenderTexture> buildTextStage(Transform* root, ZMRibbonManager* manager) {
    auto texture = std::make_shared<RenderTexture>(256, 64);
    texture->name = "RibbonText";
    auto* camGo = make(kRenderCamera, root, {0.0f, 60.0f, -5.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // The view is 1 unit high and, at the texture's 4 to 1 shape, 4 units wide. Text beyond that
    // is cut off.
    cam->orthographicSize = 0.5f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.85f, 0.15f, 0.2f, 1.0f};
    cam->depth = -10.0f; // before the view that shows the ribbon
    cam->targetTexture = texture;
    auto* text = make("RibbonText", root, {0.0f, 60.0f, 0.0f})->AddComponent<TextMesh>();
    text->fontSize = 48;
    text->characterSize = 0.012f;
    text->bold = true;
    manager->ribbonRenderCamera = Ref<Camera>(cam);
    manager->renderOnceCamera = Ref<RenderOnceCamera>(camGo->AddComponent<RenderOnceCamera>());
    manager->ribbonText = Ref<TextMesh>(text);
    return texture;
}

ParticleSystem* buildConfetti(Transform* root) {
    return scene_parts::AddSphereBurst(
        make("RibbonConfetti", root, {0.0f, 7.0f, 9.0f}),
        {.duration = 0.5f,
         .count = 80,
         .radius = 0.5f,
         .lifetime = MinMax(1.5f, 2.5f),
         .speed = MinMax(3.0f, 7.0f),
         .size = MinMax(0.1f, 0.2f),
         .color = MinMaxColor(Color(1.0f, 0.2f, 0.4f, 1.0f), Color(0.2f, 0.7f, 1.0f, 1.0f)),
         .gravity = 0.6f});
}

// The ball in a world of its own, 100 units up, and the cutter that follows it into the ribbons' view.
void buildCutter(Transform* root, Camera* ribbonView) {
    // This camera and the ball stand exactly 100 units above the ribbon view (8.5) and the cutter
    // (0.5), with equal x and z. The ball therefore appears at the same screen point in its view
    // as the cutter does in the ribbons' view. Move both pairs together.
    Camera* ballView = buildViewCamera("RibbonBallCamera", root, {0.0f, 108.5f, -6.0f});
    ballView->setEnabled(false); // only its view of the ball counts, it draws nothing
    auto* ballGo = make(kBall, root, {0.0f, 100.5f, 10.0f});
    ballGo->transform().localScale = glm::vec3(0.8f);
    drawn(ballGo, game_meshes::Ball(), game_meshes::Unlit({1.0f, 0.8f, 0.2f, 1.0f}));
    auto* ball = ballGo->AddComponent<RibbonBall>();
    ball->view = Ref<Camera>(ballView);
    // Taken in local space because the bob writes localPosition; a world position would add the
    // root's offset twice.
    ball->restPosition = ballGo->transform().localPosition;

    auto* cutterGo = make(kCutter, root, {0.0f, 0.5f, 10.0f});
    cutterGo->layer = RibbonCutLayer();
    cutterGo->transform().localScale = glm::vec3(0.8f);
    drawn(cutterGo, game_meshes::Ball(), game_meshes::Unlit({1.0f, 0.8f, 0.2f, 1.0f}));
    // Kinematic, so that gravity and collisions do not pull it away from the ball it tracks.
    cutterGo->AddComponent<Rigidbody2D>()->setKinematic(true);
    cutterGo->AddComponent<CircleCollider2D>(); // 0.5, scaled with the ball to 0.4
    auto* cutter = cutterGo->AddComponent<ZMRibbonCutter>();
    cutter->trackTransform = Ref<Transform>(&ballGo->transform());
    cutter->sourceCamera = Ref<Camera>(ballView);
    cutter->targetCamera = Ref<Camera>(ribbonView);
}

} // namespace

int RibbonLayer() {
    const int layer = namedLayer("Ribbon", 21);
    // Every time: the physics settings of a run end with it, the layer's name does not.
    physics2d::IgnoreLayerCollision(layer, layer);
    return layer;
}

int RibbonCutLayer() { return namedLayer("RibbonCutter", 22); }

void RegisterRibbonTemplates(std::shared_ptr<Texture> texture) {
    resources::registerTemplate(kPieceTemplate, buildPiece);
    // The lambda holds a share of the texture, keeping it alive as long as the template is. A null
    // texture gives plain red ribbons.
    resources::registerTemplate(kRibbonTemplate,
                                [texture](Transform* parent) { return buildRibbon(parent, texture); });
}

void BuildRibbonsTest(Scene&) {
    auto* root = make("RibbonsTest", nullptr, {kPlaceX, 0.0f, 0.0f});
    Camera* view = buildViewCamera(kRibbonCamera, &root->transform(), {0.0f, 8.5f, -6.0f});
    auto* ribbons = make("Ribbons", &root->transform());

    auto* manager = make(kManager, &root->transform())->AddComponent<ZMRibbonManager>();
    // The text stage is built first, as the argument: it wires the manager's camera and text and
    // returns the texture the ribbon template needs.
    RegisterRibbonTemplates(buildTextStage(&root->transform(), manager));
    manager->ribbonTemplate = kRibbonTemplate;
    manager->ribbonParent = Ref<Transform>(&ribbons->transform());
    manager->confettiParticleSystem = Ref<ParticleSystem>(buildConfetti(&root->transform()));
    manager->ribbonData = {{50, "GOAL 50"}, {10, "GOAL 10"}, {30, "GOAL 30"}};

    buildCutter(&root->transform(), view);
    make(kDriver, &root->transform())->AddComponent<RibbonDriver>()->manager = Ref<ZMRibbonManager>(manager);
}

void RegisterDevelopmentScenes() {
    if (!scene::isRegistered(kRibbonsTest)) scene::registerScene(kRibbonsTest, BuildRibbonsTest);
}

} // namespace ribbon_scenes
