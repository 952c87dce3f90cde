#include "game/screens/ScreenServices.hpp"

#include <utility>

#include <fmt/format.h>

#include "eng/log.hpp"
#include "framework/AwaitedHooks.hpp"

namespace {
using Callback = ScreenServices::Callback;

// Each hook that waits for an owner not built yet: its name, the operation that will replace it, and
// whether the game has set it.
using S = ScreenServices;
constexpr AwaitedHook kRemoveBadge{"ScreenServices::removeNotificationBadge",
                                   "BRV.Notify.Manager.RemoveNotificationBadge",
                                   [] { return bool(S::removeNotificationBadge); }};
constexpr AwaitedHook kStopErupting{"ScreenServices::stopErupting", "ZMVolcanoTrigger.StopErupting",
                                    [] { return bool(S::stopErupting); }};
constexpr AwaitedHook kVolcanoDisable{"ScreenServices::volcanoDisable",
                                      "ZMGameVolcano.TriggerDisableAnimation",
                                      [] { return bool(S::volcanoDisable); }};
constexpr AwaitedHook kVolcanoReturn{"ScreenServices::volcanoReturn",
                                     "ZMGameVolcano.TriggerReturnToGameAnimation",
                                     [] { return bool(S::volcanoReturn); }};
constexpr AwaitedHook kLaunchDeadShape{"ScreenServices::launchDeadShape",
                                       "ZMEruption.AddTransformToDeadShapeLaunch",
                                       [] { return bool(S::launchDeadShape); }};
constexpr AwaitedHook kRevealHat{"ScreenServices::revealHat", "ZMHatUnlockAnimationController.TriggerReveal",
                                 [] { return bool(S::revealHat); }};
constexpr AwaitedHook kHideHat{"ScreenServices::hideHat", "ZMHatUnlockAnimationController.TriggerHide",
                               [] { return bool(S::hideHat); }};
constexpr AwaitedHook kRevealPolaroid{"ScreenServices::revealPolaroid",
                                      "ZMPolaroidAnimationController.TriggerRevealAnimation",
                                      [] { return bool(S::revealPolaroid); }};
constexpr AwaitedHook kHidePolaroid{"ScreenServices::hidePolaroid",
                                    "ZMPolaroidAnimationController.TriggerHideAnimation",
                                    [] { return bool(S::hidePolaroid); }};
constexpr AwaitedHook kResetPolaroid{"ScreenServices::resetPolaroid", "ZMPolaroid.Reset",
                                     [] { return bool(S::resetPolaroid); }};
constexpr AwaitedHook kShareImage{"ScreenServices::setupShareImage", "ZMShareImageSceneManager.Setup",
                                  [] { return bool(S::setupShareImage); }};

void registerAwaited() {
    for (const AwaitedHook* h :
         {&kRemoveBadge, &kStopErupting, &kVolcanoDisable, &kVolcanoReturn, &kLaunchDeadShape, &kRevealHat,
          &kHideHat, &kRevealPolaroid, &kHidePolaroid, &kResetPolaroid, &kShareImage})
        AwaitedHooks::Register(*h);
}

// One line for a call whose hook is unset: the hook, its owner, and what is skipped.
void unset(const AwaitedHook& a, const std::string& skipped) {
    eng::log::warning(fmt::format("{} is unset until {} is built: {}", a.name, a.owner, skipped));
}

// Runs a scenery hook on a set object; a missing object or hook is one log line.
void onObject(const std::function<void(eng::GameObject&)>& hook, eng::GameObject* go, const AwaitedHook& a,
              const char* what) {
    if (!go) {
        eng::log::warning(std::string("ScreenServices: no ") + what + " object is set");
        return;
    }
    if (hook)
        hook(*go);
    else
        unset(a, std::string("the ") + what + " is left as it is");
}
} // namespace

void ScreenServices::RemoveNotificationBadge() {
    if (removeNotificationBadge) return removeNotificationBadge();
    unset(kRemoveBadge, "the badge stays");
}

void ScreenServices::StopErupting(eng::GameObject* volcanoTrigger) {
    onObject(stopErupting, volcanoTrigger, kStopErupting, "volcano trigger");
}

void ScreenServices::VolcanoDisable(eng::GameObject* volcano, float duration,
                                    const eng::AnimationCurve& curve) {
    if (!volcano) {
        eng::log::warning("ScreenServices: no game volcano object is set");
        return;
    }
    if (volcanoDisable) return volcanoDisable(*volcano, duration, curve);
    unset(kVolcanoDisable, "the game volcano does not sink");
}

void ScreenServices::VolcanoReturn(eng::GameObject* volcano, float duration, const eng::AnimationCurve& curve,
                                   Callback onComplete) {
    if (volcano && volcanoReturn) return volcanoReturn(*volcano, duration, curve, std::move(onComplete));
    if (!volcano)
        eng::log::warning(
            "ScreenServices: no game volcano object is set; the return to the game goes on at once");
    else
        unset(kVolcanoReturn, "the game volcano does not rise; the return to the game goes on at once");
    if (onComplete) onComplete();
}

// The eruption carries the copy off and clears it at the next restart; a copy that is not launched is
// removed at once, or every game's end would leave one behind in the scene.
void ScreenServices::LaunchDeadShape(eng::GameObject* eruption, eng::Transform& deadShape) {
    if (!eruption) {
        eng::log::warning("ScreenServices: no eruption object is set");
        eng::Destroy(&deadShape.gameObject());
        return;
    }
    if (launchDeadShape) return launchDeadShape(*eruption, deadShape);
    unset(kLaunchDeadShape, "the dead shape is not launched");
    eng::Destroy(&deadShape.gameObject());
}

void ScreenServices::RevealHat(eng::GameObject* hatPanel) {
    onObject(revealHat, hatPanel, kRevealHat, "hat panel");
}
void ScreenServices::HideHat(eng::GameObject* hatPanel) {
    onObject(hideHat, hatPanel, kHideHat, "hat panel");
}
void ScreenServices::RevealPolaroid(eng::GameObject* polaroid) {
    onObject(revealPolaroid, polaroid, kRevealPolaroid, "polaroid");
}
void ScreenServices::HidePolaroid(eng::GameObject* polaroid) {
    onObject(hidePolaroid, polaroid, kHidePolaroid, "polaroid");
}
void ScreenServices::ResetPolaroid(eng::GameObject* polaroid) {
    onObject(resetPolaroid, polaroid, kResetPolaroid, "polaroid");
}

void ScreenServices::SetupShareImage() {
    if (setupShareImage) return setupShareImage();
    unset(kShareImage, "no share picture is prepared");
}

void ScreenServices::RegisterAwaitedHooks() { registerAwaited(); }

void ScreenServices::ResetStatics() {
    // The hooks, unset as at start-up.
    removeNotificationBadge = nullptr;
    stopErupting = nullptr;
    volcanoDisable = nullptr;
    volcanoReturn = nullptr;
    launchDeadShape = nullptr;
    revealHat = hideHat = nullptr;
    revealPolaroid = hidePolaroid = resetPolaroid = nullptr;
    setupShareImage = nullptr;
}
