/*
 * Builds the off-screen stage and the card that displays its picture. The stage's camera draws
 * into a render texture, and the card's picture shows that same texture through a developing
 * material. The animation clips pop the card in, drive the development value and shrink the card
 * away again. Display shapes are registered as templates first, because the stage refers to them
 * by path.
 */
#include "scenes/PolaroidContent.hpp"
#include "scenes/SceneParts.hpp"

#include <array>

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "render/GameShaders.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;
using namespace eng::render;

namespace polaroid_content {
namespace {

struct ShareShape {
    QXMatchType type;
    std::string path;
};

// The order matters: entry 0 is the one tested to see whether the set is registered, and entry 1
// is the fallback for a type that is not listed.
const std::array<ShareShape, 5>& shareShapes() {
    static const std::array<ShareShape, 5> s = {{{QXMatchType::Yellow, "Share/Triangle"},
                                                 {QXMatchType::Red, "Share/Square"},
                                                 {QXMatchType::Green, "Share/Circle"},
                                                 {QXMatchType::Blue, "Share/Hexagon"},
                                                 {QXMatchType::Fire, "Share/Fireball"}}};
    return s;
}

GameObject* make(const char* name, Transform* parent, glm::vec3 at = glm::vec3(0.0f)) {
    auto* go = GameObject::Create(name, parent);
    go->transform().localPosition = at;
    return go;
}

// A display shape: the game's own shape (wearing its hat) tagged with its type; the fireball glows
// on an orange core, since its flames burn only in play.
GameObject* shareShape(QXMatchType type, Transform* parent) {
    auto* root = make("ShareShape", parent);
    // Held inactive until it is assembled, so its components come to life with the type set and
    // the shape in place.
    root->SetActive(false);
    root->AddComponent<ZMMatchType>()->type = type;
    GameObject* shape = resources::instantiate(game_templates::ShapeTemplateOf(type), &root->transform());
    // Shown as in play: body, eyes and the hat it wears.
    if (auto* s = shape ? shape->GetComponent<QXShape>() : nullptr) s->SetVisible(true);
    // A missing shape or a shape without a "Visual" child is tolerated: the core is skipped and
    // the tagged root is still returned.
    Transform* visual = shape ? shape->transform().Find("Visual") : nullptr;
    if (type == QXMatchType::Fire && visual) {
        auto* core = make("FireCore", visual);
        core->AddComponent<MeshFilter>()->setSharedMesh(game_meshes::Prism(32, 0.55f, 0.4f, 0.0f));
        core->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Unlit(ZMColor::Orange()));
    }
    root->SetActive(true);
    return root;
}

// The sky quad: four vertices, bottom, top, bottom, top, as the game's sky holds its colours.
std::shared_ptr<Mesh> skyQuad(float half) {
    auto m = std::make_shared<Mesh>();
    m->name = "ShareSky";
    m->setVertices({{-half, -half, 0.0f}, {-half, half, 0.0f}, {half, -half, 0.0f}, {half, half, 0.0f}});
    m->setUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    m->setColors({ZMColor::SkyLight(), ZMColor::SkyLight(), ZMColor::SkyLight(), ZMColor::SkyLight()});
    // The two triangles share the diagonal between vertices 1 and 2, so the vertex order above and
    // these indices must change together.
    m->setTriangles({0, 1, 2, 2, 1, 3});
    return m;
}

// ----- the polaroid's animations ---------------------------------------------------------------

constexpr float kRevealLength = 1.6f, kPopLength = 0.35f, kHideLength = 0.3f;

// Curve paths are relative to the object with the animator, so "Card" must match the child's name
// in BuildPolaroid, and the empty path means the polaroid itself. The card pops up during the
// first 0.35 s while it swings from -20 to 4 degrees. Only then does the picture develop, until
// 1.6 s; at 0.975 s it is half developed.
std::shared_ptr<AnimationClip> revealClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = ZMPolaroidAnimationController::k_Animation_Reveal;
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        clip->SetCurve("Card", axis, AnimationCurve::EaseInOut(0.0f, 0.0f, kPopLength, 1.0f));
    clip->SetCurve("Card", "localEulerAngles.z", AnimationCurve::EaseInOut(0.0f, -20.0f, kPopLength, 4.0f));
    clip->SetCurve("", "polaroidDevelopment", AnimationCurve::Linear(kPopLength, 0.0f, kRevealLength, 1.0f));
    clip->setLength(kRevealLength);
    return clip;
}

std::shared_ptr<AnimationClip> hideClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = ZMPolaroidAnimationController::k_Animation_Hide;
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        clip->SetCurve("Card", axis, AnimationCurve::EaseInOut(0.0f, 1.0f, kHideLength, 0.0f));
    // The event sits at the very end of the clip, when the card's scale has reached zero. It is
    // bound by name, so renaming the receiving method means changing this string too.
    clip->AddEvent({kHideLength, "OnHideAnimationComplete", {}});
    clip->setLength(kHideLength);
    return clip;
}

std::shared_ptr<AnimatorController> polaroidAnimations() {
    // Built on the first call and shared by later polaroids. The animated fields are registered
    // before the clip that names "polaroidDevelopment" is made.
    static std::shared_ptr<AnimatorController> c = [] {
        ZMPolaroidAnimationController::RegisterAnimatedFields();
        const auto state = scene_parts::animatorState;
        AnimatorLayer layer;
        layer.defaultState = "Idle";
        // Idle has no clip, so the card keeps the zero scale it was built with until another state
        // is played.
        layer.states = {state("Idle", nullptr),
                        state(ZMPolaroidAnimationController::k_Animation_Reveal, revealClip()),
                        state(ZMPolaroidAnimationController::k_Animation_Hide, hideClip())};
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "Polaroid";
        controller->layers.push_back(layer);
        return controller;
    }();
    return c;
}

} // namespace

const std::string& ShareShapeOf(QXMatchType type) {
    for (const ShareShape& s : shareShapes())
        if (s.type == type) return s.path;
    // A type outside the table gets the square. The returned reference stays valid because the
    // table is static.
    return shareShapes()[1].path;
}

void RegisterShareShapes() {
    // The five paths are registered together, so the first one answers for the whole set.
    if (resources::hasTemplate(shareShapes()[0].path)) return;
    // The display shapes instantiate the game's shape templates, so those must be registered too.
    game_templates::RegisterGameTemplates();
    for (const ShareShape& s : shareShapes()) {
        const QXMatchType type = s.type;
        resources::registerTemplate(s.path, [type](Transform* p) { return shareShape(type, p); });
    }
}

namespace {
// A stage of its own; made while another is held, it removes itself as the persistent single instance
// does (the game-over overlay's template makes one per showing this way).
ZMShareImageSceneManager* makeStage(Transform* parent) {
    RegisterShareShapes();
    auto* root = make("ShareImageScene", parent, kStagePosition);
    root->SetActive(false);
    auto* camGo = make("ShareImageCamera", &root->transform(), {0.0f, 0.0f, -10.0f});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    // This is half the view's height. With the square texture the camera sees 2.4 by 2.4 units,
    // and the sky quad of half size 1.3 overlaps that by 0.1 on each side, leaving no bare border.
    // The camera is 10 units from the shapes and 20 from the sky, both inside the far plane of 30.
    cam->orthographicSize = 1.2f;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 30.0f;
    // Cameras draw in order of depth, so this low value refreshes the texture before cameras of
    // higher depth show it.
    cam->depth = -20.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = ZMColor::SkyLight();
    auto output = std::make_shared<RenderTexture>(640, 640);
    output->name = "ShareImage";
    cam->targetTexture = output;
    cam->setEnabled(false); // the end screen's set-up switches it on
    auto* sky = make("ShareSky", &root->transform(), {0.0f, 0.0f, 10.0f});
    auto* skyFilter = sky->AddComponent<MeshFilter>();
    skyFilter->setSharedMesh(skyQuad(1.3f));
    sky->AddComponent<MeshRenderer>()->setSharedMaterial(game_meshes::Unlit(Color(1.0f)));
    // The holder turns the shapes, which face the game's camera, towards this one.
    auto* wrapper = make("ShapeWrapper", &root->transform(), {0.0f, -0.2f, 0.0f});
    // This yaw and kFrontYaw add up to 180 degrees, so a change to the game's front angle is
    // followed here.
    wrapper->transform().setLocalEulerAngles({0.0f, 180.0f - game_templates::kFrontYaw, 0.0f});
    auto* stage = root->AddComponent<ZMShareImageSceneManager>();
    stage->renderCamera = Ref<Camera>(cam);
    stage->textureOutput = output;
    stage->shapeWrapper = Ref<Transform>(&wrapper->transform());
    stage->backgroundMeshFilter = Ref<MeshFilter>(skyFilter);
    for (const ShareShape& s : shareShapes())
        stage->shapes.push_back({s.path, s.type});
    root->SetActive(true);
    return stage;
}
} // namespace

ZMShareImageSceneManager* BuildShareImageStage() {
    // Exists is asked first so that a held stage is reused rather than a second one built. A new
    // one has no parent.
    if (ZMShareImageSceneManager::Exists()) return ZMShareImageSceneManager::Instance();
    return makeStage(nullptr);
}

// Unlike BuildShareImageStage, the template does not look for a held stage: each instantiation
// builds a new camera, texture and sky.
void RegisterShareImageStageTemplate() {
    if (resources::hasTemplate(kShareImageStageTemplate)) return;
    resources::registerTemplate(kShareImageStageTemplate,
                                [](Transform* parent) { return &makeStage(parent)->gameObject(); });
}

GameObject* BuildPolaroid(Transform& panel) {
    ZMShareImageSceneManager* stage = BuildShareImageStage();
    GameObject* polaroid = ui_parts::child(panel, "Polaroid", {420, 500}, {300, -700});
    polaroid->SetActive(false); // the polaroid step switches it on
    GameObject* card = ui_parts::child(polaroid->transform(), "Card", {420, 500}, {0, 0});
    // Hidden by scale until the reveal clip enlarges it.
    card->transform().localScale = glm::vec3(0.0f);
    // Siblings draw in the order they are made, so shadow, frame and picture must stay in this
    // order. Scaled by 1.067 the shadow is about 448 by 533, and its offset makes it show most at
    // the right and the bottom.
    ui::Image* shadow =
        ui_parts::image(card->transform(), "Shadow", {420, 500}, {10, -14}, Color(0, 0, 0, 0.35f));
    shadow->transform().localScale = glm::vec3(1.067f);
    GameObject* frame = ui_parts::child(card->transform(), "Frame", {420, 500}, {0, 0});
    frame->AddComponent<ui::Image>()->color = Color(0.98f, 0.97f, 0.94f, 1.0f);
    // The picture leaves 20 units at the left, right and top of the card and 100 below, the wide
    // lower border of a polaroid.
    GameObject* pictureGo = ui_parts::child(card->transform(), "Picture", {380, 380}, {0, 40});
    auto* picture = pictureGo->AddComponent<ui::RawImage>();
    picture->raycastTarget = false;
    picture->texture = stage ? stage->textureOutput : nullptr;
    // The material is made for this polaroid, and the picture and the controller below must hold
    // the same instance, or what the controller sets on it would not show.
    auto material = std::make_shared<Material>(game_shaders::PolaroidDevelop());
    material->name = "PolaroidPicture";
    picture->material = material;
    auto* animator = polaroid->AddComponent<Animator>();
    animator->setController(polaroidAnimations());
    auto* controller = polaroid->AddComponent<ZMPolaroidAnimationController>();
    controller->shadowImage = Ref<ui::Image>(shadow);
    controller->polaroidUIMaterial = material;
    polaroid->AddComponent<ZMPolaroid>();
    auto* button = polaroid->AddComponent<ui::Button>();
    button->onClick.add(ui_parts::call(*controller, &ZMPolaroidAnimationController::OnThumbnailClicked));
    return polaroid;
}

} // namespace polaroid_content
