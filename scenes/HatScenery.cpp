/*
 * Builds the hats, the coin rush shapes and the hat panel in code. Each hat function takes a
 * parent, hangs coloured meshes under a new object and returns it, so it can be registered as a
 * template and run once per instance. The rush shapes are made from the game's own shape
 * templates, which must be registered before one is instantiated. BuildHatPanel registers the
 * templates here first, then wires labels, animator, controller and camera together; the animator
 * scales the object named Content, and events in its clips mark the steps of the sequence.
 */
#include "scenes/HatScenery.hpp"

#include <memory>
#include <string_view>
#include <vector>

#include "eng/animation.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/ui.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMHat.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace hat_scenery {
namespace {

constexpr glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kBone{0.95f, 0.92f, 0.82f, 1.0f};
constexpr glm::vec4 kBlack{0.08f, 0.08f, 0.1f, 1.0f};

// Scales only red, green and blue and sets alpha to 1, so a factor of 0.55 gives a darker hat, not
// a see-through one.
glm::vec4 shade(QXMatchType type, float f) {
    glm::vec4 c = game_templates::ColorOf(type);
    return {c.r * f, c.g * f, c.b * f, 1.0f};
}

// A part of a hat: a mesh in a colour at a local pose.
GameObject* part(GameObject* hat, const char* name, std::shared_ptr<Mesh> mesh, const glm::vec4& color,
                 glm::vec3 at, glm::vec3 euler = glm::vec3(0.0f)) {
    auto* go = make(name, &hat->transform(), at);
    go->transform().setLocalEulerAngles(euler);
    drawn(go, std::move(mesh), game_meshes::Lit(color));
    return go;
}

// An upright drum: a prism of many sides stood on its end.
std::shared_ptr<Mesh> drum(float radius, float height) { return game_meshes::Prism(20, radius, height); }
// A prism lies along its z axis; this quarter turn about x brings that axis to y. Every drum in
// the hats needs it, or it would lie on its side.
constexpr glm::vec3 kUpright{90.0f, 0.0f, 0.0f};

GameObject* viking(Transform* parent) {
    auto* hat = make("viking", parent);
    part(hat, "Helmet", game_meshes::Cone(0.34f, 0.3f, 20), shade(QXMatchType::Green, 0.55f), {});
    part(hat, "Rim", drum(0.35f, 0.06f), kGold, {0.0f, 0.03f, 0.0f}, kUpright);
    part(hat, "HornLeft", game_meshes::Cone(0.06f, 0.32f), kBone, {-0.3f, 0.1f, 0.0f}, {0.0f, 0.0f, 55.0f});
    part(hat, "HornRight", game_meshes::Cone(0.06f, 0.32f), kBone, {0.3f, 0.1f, 0.0f}, {0.0f, 0.0f, -55.0f});
    return hat;
}

GameObject* fez(Transform* parent) {
    auto* hat = make("fez", parent);
    part(hat, "Body", drum(0.2f, 0.32f), shade(QXMatchType::Yellow, 0.8f), {0.0f, 0.16f, 0.0f}, kUpright);
    part(hat, "Top", drum(0.17f, 0.02f), shade(QXMatchType::Yellow, 0.6f), {0.0f, 0.33f, 0.0f}, kUpright);
    part(hat, "Tassel", game_meshes::Box({0.03f, 0.2f, 0.03f}), kBlack, {0.17f, 0.24f, 0.0f},
         {0.0f, 0.0f, 15.0f});
    return hat;
}

GameObject* featherHeadband(Transform* parent) {
    auto* hat = make("feather_headband", parent);
    part(hat, "Band", drum(0.36f, 0.08f), shade(QXMatchType::Red, 0.6f), {0.0f, 0.0f, 0.0f}, kUpright);
    part(hat, "Feather", game_meshes::Box({0.07f, 0.5f, 0.02f}), kBone, {0.12f, 0.25f, 0.0f},
         {0.0f, 0.0f, -12.0f});
    // Slightly wider and thicker than the feather (0.072 against 0.07, 0.022 against 0.02) and at
    // the same tilt, so the red tip encloses the bone colour instead of flickering with it.
    part(hat, "FeatherTip", game_meshes::Box({0.072f, 0.12f, 0.022f}), shade(QXMatchType::Red, 1.0f),
         {0.17f, 0.45f, 0.0f}, {0.0f, 0.0f, -12.0f});
    return hat;
}

GameObject* crown(Transform* parent) {
    auto* hat = make("crown", parent);
    part(hat, "Band", drum(0.3f, 0.14f), kGold, {0.0f, 0.07f, 0.0f}, kUpright);
    for (int i = 0; i < 5; ++i) {
        // Five points at 72 degree steps close the circle. For i = 1 the point stands at x 0.25 *
        // sin 72 = 0.24 and z 0.25 * cos 72 = 0.08, at y 0.14, the band's upper edge.
        const float a = glm::radians(72.0f * static_cast<float>(i));
        part(hat, "Point", game_meshes::Cone(0.07f, 0.18f, 8), kGold,
             {0.25f * std::sin(a), 0.14f, 0.25f * std::cos(a)});
    }
    part(hat, "Jewel", game_meshes::Box({0.08f, 0.08f, 0.04f}), shade(QXMatchType::Blue, 1.0f),
         {0.0f, 0.07f, -0.3f});
    return hat;
}

GameObject* tofflin(Transform* parent) {
    auto* hat = make("tofflin", parent);
    part(hat, "Brim", drum(0.4f, 0.04f), kBlack, {0.0f, 0.02f, 0.0f}, kUpright);
    part(hat, "Crown", drum(0.25f, 0.45f), kBlack, {0.0f, 0.25f, 0.0f}, kUpright);
    // A radius of 0.255 against the crown's 0.25 lets the ribbon show around it; equal radii would
    // put both surfaces in the same place.
    part(hat, "Ribbon", drum(0.255f, 0.08f), shade(QXMatchType::Green, 0.9f), {0.0f, 0.08f, 0.0f}, kUpright);
    return hat;
}

// The game's shape of the colour for the coin rush: its hat is put on and shown as it comes in.
GameObject* rushShape(QXMatchType type, Transform* parent) {
    auto* root = make("RushShape", parent);
    // Inactive while it is put together, so the rush component has its hat reference before it
    // first becomes active.
    root->SetActive(false);
    GameObject* shape = resources::instantiate(game_templates::ShapeTemplateOf(type), &root->transform());
    // After the shape, so that its hat holder has put on its hat (hidden) before the rush shape shows it.
    auto* rush = make("RushHat", &root->transform())->AddComponent<ZMRushShape>();
    if (shape) rush->hat = Ref<ZMHat>(shape->GetComponentInChildren<ZMHat>(true));
    root->SetActive(true);
    return root;
}

// ----- the panel's animations --------------------------------------------------------------------

// A clip that scales the panel's content from one size to another, with its events.
std::shared_ptr<AnimationClip> scaling(const char* name, float length, float from, float to,
                                       std::vector<AnimationEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // One curve per axis with the same keys keeps the scale uniform. The path is the name of the
    // child made in BuildHatPanel; renaming one without the other leaves the clip with nothing to
    // move.
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        clip->SetCurve("Content", axis, AnimationCurve::EaseInOut(0.0f, from, length, to));
    for (AnimationEvent& e : events)
        clip->AddEvent(std::move(e));
    clip->setLength(length);
    return clip;
}

std::shared_ptr<AnimatorController> panelAnimations() {
    static std::shared_ptr<AnimatorController> c = [] {
        using C = ZMHatUnlockAnimationController;
        AnimatorState idle;
        idle.name = "Idle";
        const auto state = scene_parts::animatorState;
        AnimatorLayer layer;
        layer.defaultState = "Idle";
        // The sizes chain: Reveal ends at 1, where both Unlock and Hide begin; Unlock ends at
        // 1.35, where UnlockHide begins. Change an end together with its neighbour, or the content
        // jumps between clips. The closing events sit exactly at the clip's length, such as 0.6 of
        // 0.6, so they come when the scaling is done.
        layer.states = {
            idle,
            state(C::k_Animation_Reveal,
                  scaling("HatReveal", 0.5f, 0.0f, 1.0f, {{0.5f, "OnRevealVisible", {}}})),
            state(C::k_Animation_Unlock,
                  scaling("HatUnlock", 0.6f, 1.0f, 1.35f,
                          {{0.3f, "OnUnlockFullsize", {}}, {0.6f, "OnUnlockComplete", {}}})),
            state(C::k_Animation_UnlockHide,
                  scaling("HatUnlockHide", 0.4f, 1.35f, 0.0f,
                          {{0.2f, "OnUnlockHideFlash", {}}, {0.4f, "OnUnlockHideComplete", {}}})),
            state(C::k_Animation_Hide, scaling("HatHide", 0.3f, 1.0f, 0.0f, {{0.3f, "OnHideComplete", {}}})),
        };
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "HatPanel";
        controller->layers.push_back(layer);
        return controller;
    }();
    return c;
}

// The camera that draws the revealed hat over the end screen: it stands in front of the panel, which
// fills the overlay canvas, where one world unit is one screen pixel times the canvas's scale, and draws
// only the UI layer. Its view is the screen's height in pixels.
void hatCamera(GameObject& panel, int uiLayer) {
    auto* go = make("HatCamera", &panel.transform(), {0.0f, 0.0f, -2000.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    // The size is half the view's height: a screen 1920 pixels high gives 960. It is read once,
    // when the panel is built.
    cam->orthographicSize = static_cast<float>(input::screenHeight()) * 0.5f;
    cam->nearClipPlane = 1.0f;
    cam->farClipPlane = 5000.0f;
    cam->depth = 50.0f;
    // Clears depth only, so the picture already drawn stays and cannot hide the hat.
    cam->clearFlags = CameraClearFlags::Depth;
    cam->cullingMask = 1u << uiLayer;
}

} // namespace

void RegisterHatTemplates() {
    // One name stands for the whole set, since all nine templates are registered together here.
    if (resources::hasTemplate("Hats/viking")) return;
    resources::registerTemplate("Hats/viking", viking);
    resources::registerTemplate("Hats/fez", fez);
    resources::registerTemplate("Hats/feather_headband", featherHeadband);
    resources::registerTemplate("Hats/crown", crown);
    resources::registerTemplate("Hats/tofflin", tofflin);
    resources::registerTemplate(kRushTriangle,
                                [](Transform* p) { return rushShape(QXMatchType::Yellow, p); });
    resources::registerTemplate(kRushSquare, [](Transform* p) { return rushShape(QXMatchType::Red, p); });
    resources::registerTemplate(kRushCircle, [](Transform* p) { return rushShape(QXMatchType::Green, p); });
    resources::registerTemplate(kRushHexagon, [](Transform* p) { return rushShape(QXMatchType::Blue, p); });
}

ZMHatUnlockAnimationController* BuildHatPanel(Transform& panel) {
    RegisterHatTemplates();
    // The panel covers the screen: while a reached hat is on show its touch surface takes every touch.
    GameObject* go = ui_parts::child(panel, "HatPanel", {1080, 1920}, {0, 0});
    // Kept inactive until every reference is set, so that no component wakes up half wired.
    go->SetActive(false);
    auto* surface = go->AddComponent<ui::Image>();
    surface->color = Color(0.0f, 0.0f, 0.0f, 0.0f);
    GameObject* content = ui_parts::child(go->transform(), "Content", {600, 300}, {0, -770});
    // Starts at zero, the size the reveal grows from, so labels and hat stay unseen until then.
    content->transform().localScale = glm::vec3(0.0f);
    GameObject* parent = make("HatParent", &content->transform(), {0.0f, -40.0f, 0.0f});
    // The models are about one unit in size, so they are enlarged to canvas units: the viking's
    // rim, 0.7 wide, becomes 154.
    parent->transform().localScale = glm::vec3(220.0f);
    parent->transform().setLocalEulerAngles({15.0f, 20.0f, 0.0f});
    ui::Text* number = ui_parts::label(content->transform(), "UnlockNumber", {300, 100}, {0, 120}, 64, true);
    number->text = "";
    ui::Text* none = ui_parts::label(content->transform(), "NoNextHat", {600, 100}, {0, 0}, 56, true);
    none->text = "All hats unlocked";
    none->setEnabled(false);
    auto* animator = go->AddComponent<Animator>();
    animator->setController(panelAnimations());
    auto* hat = go->AddComponent<ZMHatUnlockAnimationController>();
    hat->hatParent = Ref<Transform>(&parent->transform());
    hat->unlockNumberLabel = Ref<ui::Text>(number);
    hat->noNextHatLabel = Ref<ui::Text>(none);
    // Comes after the controller exists, because the camera's layer is taken from it.
    hatCamera(*go, hat->UILayer());
    go->SetActive(true);
    return hat;
}

} // namespace hat_scenery
