// The notification prompt: every presentation stores for good that it was displayed and saves at once,
// the caller's callback is kept while it shows and forgotten when it hides (never called), its enable
// button remembers the press until the app comes back from the background, and a scene holding another
// screen is shown without taking the callback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "eng/app.hpp"
#include "eng/prefs.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "services/Notify/NotificationPromptFlag.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {

struct Prompt {
    std::string data = testing_support::tempFolder("notification-prompt");
    testing_support::Harness h;
    Prompt() {
        (void)eng::prefs::load(data);
        makeLoader({});
    }
    // The stored flag as it is on the disk.
    bool savedFlag() {
        eng::prefs::flush();
        std::ifstream in(eng::prefs::filePath());
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        const char* key = ZMNotificationSettingsModal::kHasBeenDisplayed;
        return doc.is_object() && doc.contains(key) && doc[key].value("int", 0) == 1;
    }
    ZMNotificationSettingsModal* present(ZMNotificationSettingsModal::NotificationsEnabledCallback cb) {
        ZMNotificationSettingsModal::Present(std::move(cb));
        h.frames(5);
        return BRVUI::GetScreen<ZMNotificationSettingsModal>();
    }
};

void registerPromptScene() {
    eng::scene::registerScene(ZMNotificationSettingsModal::kSceneName, [](eng::Scene&) {
        makeScreen<ZMNotificationSettingsModal>("Prompt", {.button = false, .tagged = true});
    });
}

} // namespace

TEST(ZMNotificationSettingsModal, EveryPresentationStoresTheFlagAndSavesItAtOnce) {
    Prompt t;
    registerPromptScene();
    t.h.frame();
    ASSERT_FALSE(ZMNotificationSettingsModal::HasBeenDisplayed());
    ZMNotificationSettingsModal* m = t.present(nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->IsVisible());
    EXPECT_TRUE(ZMNotificationSettingsModal::HasBeenDisplayed());
    EXPECT_TRUE(t.savedFlag()) << "saved at once, not at the end of the run";
    // Closed at once and presented again after the flag was put back: set again.
    m->OnCloseClicked();
    ZMNotificationSettingsModal::SetHasBeenDisplayed(false);
    EXPECT_FALSE(t.savedFlag());
    EXPECT_EQ(t.present(nullptr), m) << "the loaded prompt is reused";
    EXPECT_TRUE(ZMNotificationSettingsModal::HasBeenDisplayed());
    EXPECT_TRUE(t.savedFlag());
    // The lives read the same stored flag.
    EXPECT_TRUE(BRVBasicData::GetBool(BRV::Notify::kNotificationModalDisplayed, false));
}

TEST(ZMNotificationSettingsModal, KeepsTheCallersCallbackWhileShownAndForgetsItOnHide) {
    Prompt t;
    registerPromptScene();
    t.h.frame();
    int called = 0;
    ZMNotificationSettingsModal* m = t.present([&] { ++called; });
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->enabledCallback);
    m->OnNotificationEnablePressed();
    EXPECT_TRUE(m->enablePressed);
    EXPECT_TRUE(m->enabledCallback) << "the enable button does not close the prompt";
    m->OnCloseClicked();
    EXPECT_FALSE(m->IsVisible());
    EXPECT_FALSE(m->enabledCallback);
    EXPECT_EQ(called, 0) << "nothing in the prompt calls the callback";
}

TEST(ZMNotificationSettingsModal, ComingBackFromTheBackgroundForgetsTheEnablePress) {
    testing_support::Harness h;
    auto* m = makeScreen<ZMNotificationSettingsModal>("Prompt");
    m->OnNotificationEnablePressed();
    eng::app::notifyPause(true);
    EXPECT_TRUE(m->didEnterBackground);
    EXPECT_TRUE(m->enablePressed) << "still pressed while the player is in the settings";
    eng::app::notifyPause(false);
    EXPECT_FALSE(m->didEnterBackground);
    EXPECT_FALSE(m->enablePressed);
}

TEST(ZMNotificationSettingsModal, ASceneHoldingAnotherScreenShowsItWithoutTheCallbackButSetsTheFlag) {
    Prompt t;
    eng::scene::registerScene(ZMNotificationSettingsModal::kSceneName, [](eng::Scene&) {
        makeScreen<ZMQuitGameModal>("NotThePrompt", {.button = false, .tagged = true});
    });
    t.h.frame();
    EXPECT_EQ(t.present([] {}), nullptr);
    auto* other = eng::FindObjectOfType<ZMQuitGameModal>();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->IsVisible());
    EXPECT_TRUE(ZMNotificationSettingsModal::HasBeenDisplayed());
}
