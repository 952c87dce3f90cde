// The pause menu, countdown and turbo flash scenes loaded by the screen loader as the game loads them:
// a pause shows the pause menu in the current language, its resume button raises the pause button
// event, and a resume counts 3, 2, 1 on real time before the countdown's end event.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "framework/ui/UIController.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/QVPauseButton.hpp"
#include "game/screens/ZMColorOverlayScreen.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "scenes/PauseScreenScenes.hpp"
#include "services/Localization/LocalizeLabel.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
// The indices in the records must follow the order in which RegisterScenes registers the scenes,
// or a name would be paired with the wrong scene. A failed assertion in here returns from this
// helper only, not from the calling test.
void loadScreens(testing_support::Harness& h) {
    pause_scenes::RegisterScenes(); // build indices 0, 1, 2
    makeLoader(
        {record(0, "ZMPauseScreen"), record(1, "ZMCountdownScreen"), record(2, "ZMColorOverlayScreen")});
    h.seconds(3.0f);
    ASSERT_TRUE(BRVScreenLoader::ScreensLoaded());
}

// Returns the first text whose object has this name, or null when there is none.
eng::ui::Text* child(BRVScreen& s, const std::string& name) {
    for (auto* t : s.GetComponentsInChildren<eng::ui::Text>(true))
        if (t->gameObject().name == name) return t;
    return nullptr;
}
} // namespace

TEST(PauseScreenScenes, APauseShowsTheMenuAndItsResumeButtonAsksTheGameManager) {
    testing_support::Harness h;
    loadScreens(h);
    auto* pause = BRVUI::GetScreen<ZMPauseScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->IsVisible());
    int presses = 0;
    UIController::OnPauseButtonPressed.add([&] { ++presses; });
    // Time is stopped before the pause event, so the menu has to appear and its buttons have to
    // work with game time standing still.
    eng::time::setTimeScale(0.0f);
    BRVGameEventManager::TriggerGamePaused();
    h.frame();
    EXPECT_TRUE(pause->IsVisible());
    ASSERT_NE(child(*pause, "Title"), nullptr);
    EXPECT_EQ(child(*pause, "Title")->text, "PAUSED");
    EXPECT_EQ(child(*pause, "Caption")->text, "RESUME");
    // The text is copied, so it can still be compared after the label has changed.
    const std::string tip = pause->tipLabel->text;
    EXPECT_NE(std::find(ZMTips::tips.begin(), ZMTips::tips.end(), tip), ZMTips::tips.end());
    // The caption is only the label; the button sits on one of its parents or on the object
    // itself. Raising onClick directly needs no touch position.
    child(*pause, "Caption")->gameObject().GetComponentInParent<eng::ui::Button>()->onClick.raise();
    EXPECT_EQ(presses, 1);
    pause->tipLabel->gameObject().GetComponent<eng::ui::Button>()->onClick.raise();
    // A press on the tip must bring a different one at once: no frame runs in between, and a
    // repeat of the same tip would fail.
    EXPECT_NE(pause->tipLabel->text, tip);
}

TEST(PauseScreenScenes, AResumeCountsDownOnRealTimeAndEndsThePause) {
    testing_support::Harness h;
    loadScreens(h);
    auto* pause = BRVUI::GetScreen<ZMPauseScreen>();
    auto* countdown = BRVUI::GetScreen<ZMCountdownScreen>();
    ASSERT_NE(countdown, nullptr);
    int completes = 0;
    BRVGameEventManager::GameUnpauseCountdownComplete.add([&] { ++completes; });
    // With the time scale at 0, a countdown running on scaled time would stay at 3 for good.
    eng::time::setTimeScale(0.0f);
    BRVGameEventManager::TriggerGamePaused();
    h.frame();
    BRVGameEventManager::TriggerGameUnpaused();
    h.frame();
    EXPECT_FALSE(pause->IsVisible());
    EXPECT_TRUE(countdown->IsVisible());
    auto* digit = countdown->GetComponentInChildren<ZMCountdownNumber>();
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->Text()->text, "3");
    // One frame has already run since the unpause, so the checks fall just after 1, 2 and 3
    // seconds, past each change of digit and not right on it.
    h.seconds(1.0f);
    EXPECT_EQ(digit->Text()->text, "2");
    h.seconds(1.0f);
    EXPECT_EQ(digit->Text()->text, "1");
    // The end event must wait until the 1 has had its full second.
    EXPECT_EQ(completes, 0);
    h.seconds(1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(countdown->IsVisible());
    EXPECT_FALSE(BRVTime::IsPaused);
}

TEST(PauseScreenScenes, TheTurboFlashScreenFlashesOnASwitch) {
    testing_support::Harness h;
    loadScreens(h);
    auto* flash = BRVUI::GetScreen<ZMColorOverlayScreen>();
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->IsVisible());
    ZMTurboManager::TriggerTurboModeActivated();
    // No frame runs after the trigger, so the flash must be visible and fully opaque within the
    // call itself.
    EXPECT_TRUE(flash->IsVisible());
    EXPECT_FLOAT_EQ(flash->overlay->Alpha(), 1.0f);
    h.seconds(1.2f);
    EXPECT_FALSE(flash->IsVisible());
}

TEST(PauseScreenScenes, TheDevelopmentToggleGoesStraightToTheFrameworkEvents) {
    testing_support::Harness h;
    pause_scenes::RegisterDevelopmentScenes();
    ASSERT_TRUE(eng::scene::load(pause_scenes::kPauseToggle));
    // The toggle scene is loaded without loadScreens; after these two frames the pause screen must
    // already be found through BRVUI.
    h.frames(2);
    auto* toggle = eng::FindObjectOfType<QVPauseButton>();
    ASSERT_NE(toggle, nullptr);
    auto* pause = BRVUI::GetScreen<ZMPauseScreen>();
    ASSERT_NE(pause, nullptr);
    toggle->GetComponent<eng::ui::Button>()->onClick.raise();
    EXPECT_TRUE(pause->IsVisible());
    // The same button now resumes: the pause screen gives way to the countdown, so play does not
    // restart at once.
    toggle->GetComponent<eng::ui::Button>()->onClick.raise();
    h.frame();
    EXPECT_FALSE(pause->IsVisible());
    EXPECT_TRUE(BRVUI::GetScreen<ZMCountdownScreen>()->IsVisible());
}
