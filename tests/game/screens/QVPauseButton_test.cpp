// The stand-alone pause toggle: a click or the "Jump" button raises Paused, the next one Unpaused.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/screens/QVPauseButton.hpp"
#include "support/harness.hpp"

TEST(QVPauseButton, ClicksAndJumpPressesTogglePausedAndUnpaused) {
    testing_support::Harness h;
    std::vector<std::string> events;
    BRVGameEventManager::GamePaused.add([&] { events.push_back("paused"); });
    BRVGameEventManager::GameUnpaused.add([&] { events.push_back("unpaused"); });
    auto* b = eng::GameObject::Create("pause")->AddComponent<QVPauseButton>();
    h.frame();
    b->gameObject().SendMessage("OnClick");
    EXPECT_TRUE(b->paused);
    b->OnClick();
    EXPECT_FALSE(b->paused);
    eng::input::pressKey(eng::input::Key::Space);
    h.frame();
    h.frame(); // held or released: no second toggle
    EXPECT_EQ(events, (std::vector<std::string>{"paused", "unpaused", "paused"}));
    EXPECT_TRUE(b->paused);
}
