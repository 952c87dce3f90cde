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
    for (const AwaitedHook* h : {&kRevealPolaroid, &kHidePolaroid, &kResetPolaroid, &kShareImage})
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
    revealPolaroid = hidePolaroid = resetPolaroid = nullptr;
    setupShareImage = nullptr;
}
