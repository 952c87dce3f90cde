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

void registerAwaited() {
    for (const AwaitedHook* h : {&kRemoveBadge})
        AwaitedHooks::Register(*h);
}

// One line for a call whose hook is unset: the hook, its owner, and what is skipped.
void unset(const AwaitedHook& a, const std::string& skipped) {
    eng::log::warning(fmt::format("{} is unset until {} is built: {}", a.name, a.owner, skipped));
}
} // namespace

void ScreenServices::RemoveNotificationBadge() {
    if (removeNotificationBadge) return removeNotificationBadge();
    unset(kRemoveBadge, "the badge stays");
}

void ScreenServices::RegisterAwaitedHooks() { registerAwaited(); }

void ScreenServices::ResetStatics() {
    // The hooks, unset as at start-up.
    removeNotificationBadge = nullptr;
}
