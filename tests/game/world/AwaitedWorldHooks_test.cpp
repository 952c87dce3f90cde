// The world's calls that wait for an owner not built yet are all in the table of awaited calls, each
// with the owner that will replace it, and each reports whether the game has set it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "framework/AwaitedHooks.hpp"
#include "game/world/WorldAwaitedHooks.hpp"
#include "game/world/ZMCoinRushTransitionManager.hpp"
#include "game/world/ZMCoinSpawner.hpp"
#include "game/world/ZMMoonSceneManager.hpp"

namespace {

// One expected row of the table: the name a hook is registered under and the class named as its
// owner. Both views point at string literals, so they stay valid for the whole run.
struct Awaited {
    std::string_view name;
    std::string_view owner;
};

// Registers on each call, so a test finds the table filled whether it runs first, last or alone.
// Returns null when no entry bears the name, which callers must check before using the result.
const AwaitedHook* find(std::string_view name) {
    RegisterWorldAwaitedHooks(); // as the start-up does
    const auto& all = AwaitedHooks::All();
    auto it = std::find_if(all.begin(), all.end(), [&](const AwaitedHook& h) { return h.name == name; });
    return it == all.end() ? nullptr : &*it;
}

class AwaitedWorldHook : public ::testing::TestWithParam<Awaited> {};

TEST_P(AwaitedWorldHook, IsListedWithItsOwnerAndUnsetUntilTheGameSetsIt) {
    const Awaited a = GetParam();
    const AwaitedHook* h = find(a.name);
    ASSERT_NE(h, nullptr) << a.name;
    EXPECT_EQ(h->owner, a.owner);
    // The assertion stops the test here, since the next line calls through this pointer.
    ASSERT_NE(h->isSet, nullptr);
    EXPECT_FALSE(h->isSet());
    const auto unset = AwaitedHooks::Unset();
    EXPECT_TRUE(
        std::any_of(unset.begin(), unset.end(), [&](const AwaitedHook& u) { return u.name == a.name; }));
}

INSTANTIATE_TEST_SUITE_P(World, AwaitedWorldHook,
                         ::testing::Values(Awaited{"ZMMoonSceneManager::BestUnlockedHatHook",
                                                   "ZMHatUnlockManager"}),
                         [](const ::testing::TestParamInfo<Awaited>& info) {
                             // GoogleTest does not accept colons in a parameter's test name, so
                             // "ZMMoonSceneManager::BestUnlockedHatHook" becomes
                             // "ZMMoonSceneManagerBestUnlockedHatHook".
                             std::string n(info.param.name);
                             n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return c == ':'; }),
                                     n.end());
                             return n;
                         });

TEST(AwaitedWorldHooks, ASetHookReadsAsSet) {
    // An empty result is enough, because being set depends on the hook being there and not on what
    // it returns.
    ZMMoonSceneManager::BestUnlockedHatHook = [](QXMatchType) { return std::optional<HatPlacement>(); };
    const AwaitedHook* h = find("ZMMoonSceneManager::BestUnlockedHatHook");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isSet());
    // The hook is static and outlives the test, so it must go back to null or the unset check
    // above would fail when it runs later. The same entry then reads as unset, which shows that
    // isSet looks at the hook's present state.
    ZMMoonSceneManager::BestUnlockedHatHook = nullptr;
    EXPECT_FALSE(h->isSet());
}

} // namespace
