/*
 * Puts together two stages in code, each under its own root 600 units from the origin. The intro
 * is wired while its root is inactive; once switched on, an Animator plays a clip whose named
 * events are meant for the controller on the same object, which refers to the platform and the
 * shapes. The controls stage ties canvas buttons to a listener and a cell. One helper gives both
 * their camera and light.
 */
#include "scenes/MenuControlsScenes.hpp"

#include <any>
#include <memory>

#include "eng/animation.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/screens/QVClickListener.hpp"
#include "game/screens/QXPlayButton.hpp"
#include "game/screens/ZMGPGAssetSwap.hpp"
#include "game/screens/ZMGameIntroAnimationController.hpp"
#include "scenes/GameMeshes.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;
using namespace eng::render;
using scene_parts::drawn;
using scene_parts::make;

namespace menu_controls_scenes {
namespace {

Camera* stageCamera(Transform* root, glm::vec3 at) {
    auto* go = make("StageCamera", root, at);
    go->tag = "MainCamera";
    // The target is a world position one unit above the root, so the view holds wherever the root
    // stands. From the intro's offset (0, 5, -9) the camera looks 4 down over 9 forward, about 24
    // degrees.
    go->transform().LookAt(root->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.12f, 0.1f, 0.16f, 1.0f};
    make("Light", root)->AddComponent<Light>()->intensity = 1.0f;
    return cam;
}

// The four shapes of the intro, one shown at a time.
ZMShapeController* introShapes(Transform* parent) {
    auto* go = make("IntroShape", parent, {0.0f, 2.5f, 0.0f});
    auto* controller = go->AddComponent<ZMShapeController>();
    const glm::vec4 colors[] = {ZMColor::Yellow(), ZMColor::Red(), ZMColor::Green(), ZMColor::Blue()};
    for (int i = 0; i < 4; ++i) {
        auto* shape = make("Shape", &go->transform());
        shape->transform().localScale = glm::vec3(0.8f);
        drawn(shape, game_meshes::Ball(), game_meshes::Lit(colors[i]));
        auto* tag = shape->AddComponent<ZMShapeTag>();
        // The index picks both colour and type, so the colour list must keep the numeric order of
        // QXMatchType.
        tag->type = static_cast<QXMatchType>(i);
        controller->shapes.emplace_back(tag);
    }
    return controller;
}

// The intro platform: four coloured pieces about the middle.
GameObject* introPlatform(Transform* parent) {
    auto* go = make("IntroPlatform", parent);
    // Same order as in introShapes, so piece i has the colour of shape i.
    const glm::vec4 colors[] = {ZMColor::Yellow(), ZMColor::Red(), ZMColor::Green(), ZMColor::Blue()};
    for (int i = 0; i < 4; ++i)
        drawn(make("Piece", &go->transform()),
              game_meshes::Wedge(2.0f, 90.0f * static_cast<float>(i), 44.0f, 0.3f, 0.1f),
              game_meshes::Lit(colors[i]));
    return go;
}

std::shared_ptr<AnimationClip> introClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "GameIntro";
    // The path must match the object name given in introShapes. Both ends are 2.5, the height set
    // there, so the curve holds the shape still.
    clip->SetCurve("IntroShape", "localPosition.y", AnimationCurve::Linear(0.0f, 2.5f, kIntroLength, 2.5f));
    clip->AddEvent({0.0f, "SetStartShapeType", std::any(QXMatchType::Yellow)});
    // These times do not scale with kIntroLength: a length under 3.5 would put bounces after the
    // end event.
    for (int i = 1; i <= 7; ++i)
        clip->AddEvent({0.5f * static_cast<float>(i), "OnShapeBounce", {}});
    clip->AddEvent({kIntroLength, "OnAnimationComplete", {}});
    return clip;
}

} // namespace

void BuildGameIntro(Scene&) {
    auto* root = make("GameIntroRoot", nullptr, {0.0f, 0.0f, -600.0f});
    // Inactive until the references below are set, so that no component starts without them.
    root->SetActive(false);
    auto* intro = root->AddComponent<ZMGameIntro>();
    auto* animation = make("IntroAnimation", &root->transform());
    auto* controller = animation->AddComponent<ZMGameIntroAnimationController>();
    controller->introPlatform = introPlatform(&animation->transform())->ref();
    controller->shapeController = Ref<ZMShapeController>(introShapes(&animation->transform()));
    animation->AddComponent<Animator>()->setController(scene_parts::playing(introClip()));
    intro->AnimationController = Ref<ZMGameIntroAnimationController>(controller);
    stageCamera(&root->transform(), {0.0f, 5.0f, -9.0f});
    root->SetActive(true);
}

void BuildMenuControlsTest(Scene&) {
    auto* root = make("MenuControlsRoot", nullptr, {600.0f, 0.0f, 0.0f});
    stageCamera(&root->transform(), {0.0f, 4.0f, -8.0f});
    // The 3D Play button sinks under a press and rises when it is let go.
    auto* play = make("Play3D", &root->transform(), {0.0f, 1.0f, 0.0f});
    drawn(play, game_meshes::Box({2.0f, 0.6f, 2.0f}), game_meshes::Lit(ZMColor::Yellow()));
    play->AddComponent<BoxCollider>()->size = {2.0f, 0.6f, 2.0f};
    play->AddComponent<QXPlayButton>();
    // A canvas with a button back to the game scene and an invite cell.
    auto* canvasGo = make("MenuControlsCanvas", &root->transform());
    canvasGo->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::ScreenSpaceOverlay;
    canvasGo->AddComponent<ui::GraphicRaycaster>();
    // The button needs its click action when it is made, but the listener can only be added to the
    // button's object afterwards. The lambda shares this holder, which is filled once the listener
    // exists; a click while it is empty does nothing.
    auto listener = std::make_shared<Ref<QVClickListener>>();
    auto* back = ui_parts::faceButton(canvasGo->transform(), "LoadGameScene", {300, 120}, {0, -700},
                                      Color(1.0f, 1.0f, 1.0f, 0.8f), [listener] {
                                          if (QVClickListener* l = listener->get()) l->OnClick();
                                      });
    auto* clicker = back->gameObject().AddComponent<QVClickListener>();
    // Looked up by name when the stage is built, so no scene number is fixed here.
    clicker->levelId = scene::buildIndexOf(game_scene::kName);
    *listener = Ref<QVClickListener>(clicker);
    GameObject* cell = ui_parts::child(canvasGo->transform(), "InviteFriendCell", {600, 140}, {0, 700});
    // Made without a click action; the cell receives the button through inviteButton.
    auto* invite = ui_parts::faceButton(cell->transform(), "InviteButton", {200, 100}, {180, 0},
                                        Color(1.0f, 1.0f, 1.0f, 0.8f), nullptr);
    cell->AddComponent<ZMInviteFriendCell>()->inviteButton = Ref<Component>(invite);
}

void RegisterDevelopmentScenes() {
    // Each name is checked on its own, so a repeated call adds nothing and an earlier registration
    // stays.
    if (!scene::isRegistered(kGameIntro)) scene::registerScene(kGameIntro, BuildGameIntro);
    if (!scene::isRegistered(kMenuControlsTest))
        scene::registerScene(kMenuControlsTest, BuildMenuControlsTest);
}

} // namespace menu_controls_scenes
