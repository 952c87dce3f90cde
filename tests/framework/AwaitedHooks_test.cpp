/*
 * Checks the list of hooks that wait for an owner, where each entry has a name, an owner and a
 * test for being set. Unset runs those tests anew on each call, and LogUnsetOnce reports an unset
 * hook a single time.
 */
#include "framework/AwaitedHooks.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {
// At file scope so that the captureless lambda can read it; put back to false at the end.
bool firstSet = false;
}

TEST(AwaitedHooks, ListsUnsetHooksAndLogsThemOnce) {
    testing_support::Harness h;
    AwaitedHooks::Reset();
    AwaitedHooks::Register({"Test::first", "Owner.First", [] { return firstSet; }});
    AwaitedHooks::Register({"Test::first", "Owner.Again", [] { return true; }}); // ignored: same name
    AwaitedHooks::Register({"Test::second", "Owner.Second", [] { return true; }});

    auto unset = AwaitedHooks::Unset();
    // Looks entries up by name rather than counting them.
    ASSERT_TRUE(std::any_of(unset.begin(), unset.end(), [](auto& a) { return a.name == "Test::first"; }));
    EXPECT_FALSE(std::any_of(unset.begin(), unset.end(), [](auto& a) { return a.name == "Test::second"; }));

    AwaitedHooks::LogUnsetOnce();
    AwaitedHooks::LogUnsetOnce();
    EXPECT_EQ(testing_support::countLogged("Awaiting Test::first: unset until Owner.First is built"), 1);

    firstSet = true;
    unset = AwaitedHooks::Unset();
    EXPECT_FALSE(std::any_of(unset.begin(), unset.end(), [](auto& a) { return a.name == "Test::first"; }));
    firstSet = false;
    AwaitedHooks::Reset();
}
