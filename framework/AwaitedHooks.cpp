/*
 * Keeps a process-wide table of hooks, unique by name, and works out which are unset by asking
 * each one at the time of the call.
 */
#include "framework/AwaitedHooks.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"

namespace {
std::vector<AwaitedHook>& table() {
    // A local static is built on first use, so other files can register during static
    // initialisation in whatever order they run.
    static std::vector<AwaitedHook> hooks;
    return hooks;
}
bool logged = false;
} // namespace

void AwaitedHooks::Register(AwaitedHook hook) {
    for (const auto& h : table())
        if (h.name == hook.name) return;
    table().push_back(hook);
}

const std::vector<AwaitedHook>& AwaitedHooks::All() { return table(); }

std::vector<AwaitedHook> AwaitedHooks::Unset() {
    std::vector<AwaitedHook> out;
    // A hook without an isSet function counts as unset.
    for (const auto& h : table())
        if (!h.isSet || !h.isSet()) out.push_back(h);
    return out;
}

void AwaitedHooks::LogUnsetOnce() {
    if (logged) return;
    logged = true;
    for (const auto& h : Unset())
        eng::log::info(fmt::format("Awaiting {0}: unset until {1} is built", h.name, h.owner));
}

void AwaitedHooks::Reset() { logged = false; }
