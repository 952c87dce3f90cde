// The developer list of notifications: its column, its buttons and what a press does.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "services/Notify/BRVNotificationGUI.hpp"
#include "services/Notify/Manager.hpp"
#include "support/harness.hpp"

namespace {
using BRV::Notify::BRVNotificationGUI;
using BRV::Notify::Manager;
using BRV::Notify::Notification;
} // namespace

TEST(BRVNotificationGUI, TakesTheRightColumnAndListsTheNotifications) {
    testing_support::Harness h;
    auto* gui = eng::GameObject::Create("list")->AddComponent<BRVNotificationGUI>();
    EXPECT_EQ(gui->gameObject().name, "BRVNotificationGUI");
    const float w = float(eng::input::screenWidth()), hgt = float(eng::input::screenHeight());
    EXPECT_FLOAT_EQ(gui->rect.x, w - 400.0f);
    EXPECT_FLOAT_EQ(gui->rect.width, 400.0f);
    EXPECT_FLOAT_EQ(gui->rect.height, hgt);

    auto buttons = gui->Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].caption, "Collapse");
    Manager::Register(Notification("a", "first", {}, "play", "", true));
    Manager::Register(Notification("b", "second", {}, "", "", true));
    buttons = gui->Buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1].caption, Manager::Notifications[0].ToString());
    EXPECT_GT(buttons[2].rect.y, buttons[1].rect.y);
    EXPECT_FLOAT_EQ(buttons[2].rect.x, w - 400.0f);

    // A notification's button writes it to the log; the toggle collapses the list and expands it again.
    const int before = testing_support::countLogged(Manager::Notifications[1].ToString());
    gui->Press(buttons[2]);
    EXPECT_EQ(testing_support::countLogged(Manager::Notifications[1].ToString()), before + 1);
    gui->Press(buttons[0]);
    EXPECT_FALSE(gui->expanded);
    buttons = gui->Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].caption, "Expand");
    gui->Press(buttons[0]);
    EXPECT_EQ(gui->Buttons().size(), 3u);
    h.frames(2); // the headless developer GUI runs its passes without drawing
}
