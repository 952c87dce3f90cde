#include "scenes/OverlayScreenScene.hpp"

#include <memory>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/ui.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/screens/ZMTiltVisual.hpp"
#include "scenes/SceneParts.hpp"
#include "scenes/UIParts.hpp"

using namespace eng;

namespace overlay_scene {
namespace {

// Where a hint waits, out of view, until it plays at the middle of the screen.
constexpr glm::vec2 kOutOfView{4000.0f, 0.0f};

const Color kFire{1.0f, 0.45f, 0.1f, 1.0f};
const Color kGap{0.28f, 0.1f, 0.37f, 0.85f};
const Color kArrow{1.0f, 1.0f, 1.0f, 0.8f};
const Color kCoin{1.0f, 0.85f, 0.2f, 1.0f};

ui::Image* turned(ui::Image* image, float degrees) {
    image->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, degrees));
    return image;
}

// The hint's object under the screen's panel with the animator that plays its one clip on real time
// (the hint slows the game, not itself), and the controller the screen plays it through.
BRVAnimationController* hintObject(Transform& panel, const char* name, std::shared_ptr<AnimationClip> clip) {
    GameObject* go = ui_parts::child(panel, name, {1080, 1920}, kOutOfView);
    auto* animator = go->AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->keepStateOnDisable = true;
    animator->setController(scene_parts::playing(clip));
    auto* controller = go->AddComponent<BRVAnimationController>();
    controller->animationStates = {clip->name};
    return controller;
}

// The fire icon falls through the gap between the two halves of the platform, turning, while the arrow
// under it pulses downwards.
std::shared_ptr<AnimationClip> avoidFireballClip() {
    const float len = ZMGameUIOverlayScreen::kAvoidFireball.length;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AvoidFireball";
    clip->SetCurve("FireIcon", "localPosition.y", AnimationCurve::EaseInOut(0.0f, 700.0f, len, -900.0f));
    clip->SetCurve("FireIcon", "localEulerAngles.z", AnimationCurve::Linear(0.0f, 45.0f, len, 405.0f));
    clip->SetCurve(
        "Arrow", "localScale.y",
        AnimationCurve{
            {0.0f, 1.0f}, {len * 0.25f, 1.3f}, {len * 0.5f, 1.0f}, {len * 0.75f, 1.3f}, {len, 1.0f}});
    clip->setLength(len);
    return clip;
}

BRVAnimationController* avoidFireball(Transform& panel) {
    BRVAnimationController* hint = hintObject(panel, "AvoidFireballHint", avoidFireballClip());
    Transform& t = hint->transform();
    ui_parts::image(t, "GapLeft", {380, 60}, {-350, -200}, kGap);
    ui_parts::image(t, "GapRight", {380, 60}, {350, -200}, kGap);
    turned(ui_parts::image(t, "FireIcon", {140, 140}, {0, 700}, kFire), 45.0f);
    GameObject* arrow = ui_parts::child(t, "Arrow", {90, 300}, {0, 250});
    ui_parts::image(arrow->transform(), "Shaft", {30, 240}, {0, 30}, kArrow);
    turned(ui_parts::image(arrow->transform(), "Head", {90, 90}, {0, -110}, kArrow), 45.0f);
    return hint;
}

// The coin swings from side to side under the rocking tilt picture, as the tilted device rolls it.
std::shared_ptr<AnimationClip> tiltToCollectClip() {
    const float len = ZMGameUIOverlayScreen::kTiltToCollect.length;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TiltToCollect";
    clip->SetCurve("Coin", "localPosition.x",
                   AnimationCurve{{0.0f, 0.0f}, {len * 0.25f, -300.0f}, {len * 0.75f, 300.0f}, {len, 0.0f}});
    clip->SetCurve("TiltVisual", "localScale.x", AnimationCurve::EaseInOut(0.0f, 0.6f, len * 0.15f, 1.0f));
    clip->SetCurve("TiltVisual", "localScale.y", AnimationCurve::EaseInOut(0.0f, 0.6f, len * 0.15f, 1.0f));
    clip->setLength(len);
    return clip;
}

BRVAnimationController* tiltToCollect(Transform& panel) {
    BRVAnimationController* hint = hintObject(panel, "TiltToCollectHint", tiltToCollectClip());
    Transform& t = hint->transform();
    ui::Image* tilt = ui_parts::image(t, "TiltVisual", {300, 300}, {0, 200}, kArrow);
    auto* fade = tilt->gameObject().AddComponent<UIColorAnimation>();
    tilt->gameObject().AddComponent<ZMTiltVisual>()->colorAnimation = Ref<UIColorAnimation>(fade);
    turned(ui_parts::image(t, "Coin", {110, 110}, {0, -150}, kCoin), 45.0f);
    return hint;
}

} // namespace

void Build(Scene&) {
    ui_parts::ScreenShell shell = ui_parts::screenShell("GameUIOverlayScreen", {.sortingOrder = 22});
    auto* screen = ui_parts::addScreen<ZMGameUIOverlayScreen>(shell);
    // The hints' animators stay awake while the screen is hidden; the canvas alone goes dark.
    screen->disableContentsWhenInactive = false;
    Transform& panel = shell.panelTransform();
    screen->avoidFireballAnimation = Ref<BRVAnimationController>(avoidFireball(panel));
    screen->tiltToCollectAnimation = Ref<BRVAnimationController>(tiltToCollect(panel));
    shell.go->SetActive(true);
}

} // namespace overlay_scene
