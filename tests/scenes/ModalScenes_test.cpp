// The game's dialogs in the whole game, from launch, headless on the virtual clock: the menu's
// Leaderboard and Achievements buttons reach the desktop's game service, a service whose sign-in fails
// shows the error modal that its close button puts away, and every dialog opens (from its development
// scene where no flow presents it) and closes by its close button; the development scenes also open
// their dialogs on their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVModal.hpp"
#include "framework/ui/BRVScreenTransition.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMErrorModal.hpp"
#include "game/screens/ZMLeaderboardScreen.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMNoFBLeaderboardModal.hpp"
#include "game/screens/ZMNotificationSettingsModal.hpp"
#include "game/screens/ZMOutOfLivesModal.hpp"
#include "scenes/ModalScenes.hpp"
#include "services/Social/GameService.hpp"
#include "tests/scenes/test_player.hpp"
#include "tests/services/Social/scripted_game_service.hpp"

namespace {

// The game from launch, at its menu.
struct Launch : test_player::Launch {
    Launch() : test_player::Launch({.toMenu = true}) {}
    template <class M> static bool shown() { return test_player::shown(BRVUI::GetScreen<M>()); }
};

} // namespace

TEST(ModalScenes, TheMenusLeaderboardAndAchievementsReachTheDesktopService) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    l.press("Leaderboard");
    EXPECT_EQ(l.traced("gameservice ShowLeaderboardUI"), 1);
    EXPECT_TRUE(l.h.logged("ShowLeaderboard - is authenticated")) << "the desktop's player is signed in";
    l.press("Achievements");
    EXPECT_EQ(l.traced("gameservice ShowAchievementsUI"), 1);
    EXPECT_EQ(l.traced("gameservice Authenticate"), 0);
    EXPECT_FALSE(Launch::shown<ZMErrorModal>());
}

namespace {

// A press of the button with a service whose player is not signed in and whose sign-in fails.
void failedSignIn(const std::string& button) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    auto counts = std::make_shared<gameservicetest::ScriptedService::Counts>();
    GameService::Install(std::make_unique<gameservicetest::ScriptedService>(false, false, counts));
    l.press(button, 10);
    EXPECT_EQ(counts->authenticate, 1);
    EXPECT_EQ(counts->leaderboardUI + counts->achievementsUI, 0);
    if (button == "Leaderboard") {
        EXPECT_TRUE(l.h.logged("ShowLeaderboard - not authenticated "));
        EXPECT_TRUE(l.h.logged("ShowLeaderboard - auth fail"));
    }
    ASSERT_TRUE(Launch::shown<ZMErrorModal>());
    ZMErrorModal* modal = BRVUI::GetScreen<ZMErrorModal>();
    EXPECT_EQ(modal->errorLabel->text, "Something went wrong. Please try again later.");
    EXPECT_EQ(l.traced("scene load ErrorModal additive"), 1);
    l.press(modal_scenes::kErrorClose, 60);
    EXPECT_FALSE(Launch::shown<ZMErrorModal>());
    EXPECT_TRUE(Launch::shown<ZMMainMenuScreen>());
    // A second failure reuses the loaded modal.
    l.press(button, 10);
    EXPECT_TRUE(Launch::shown<ZMErrorModal>());
    EXPECT_EQ(l.traced("scene load ErrorModal additive"), 1);
}

} // namespace

TEST(ModalScenes, AFailedSignInForTheLeaderboardShowsTheErrorModalThatItsCloseButtonPutsAway) {
    failedSignIn("Leaderboard");
}

TEST(ModalScenes, AFailedSignInForTheAchievementsShowsTheErrorModalThatItsCloseButtonPutsAway) {
    failedSignIn("Achievements");
}

namespace {

struct Dialog {
    const char* name;
    const char* devScene; // none: a flow of the game presents it
    std::function<BRVScreen*()> screen;
    const char* close;
    bool shown() const { return test_player::shown(screen()); }
};

const Dialog kDialogs[] = {
    {"error", nullptr, []() -> BRVScreen* { return BRVUI::GetScreen<ZMErrorModal>(); },
     modal_scenes::kErrorClose},
    {"notification prompt", modal_scenes::kNotificationSettingsTest,
     []() -> BRVScreen* { return BRVUI::GetScreen<ZMNotificationSettingsModal>(); },
     modal_scenes::kNotificationClose},
    {"leaderboard", modal_scenes::kLeaderboardTest,
     []() -> BRVScreen* { return BRVUI::GetScreen<ZMLeaderboardScreen>(); }, modal_scenes::kLeaderboardClose},
    {"social sign-in", modal_scenes::kNoFBLeaderboardTest,
     []() -> BRVScreen* { return BRVUI::GetScreen<ZMNoFBLeaderboardModal>(); }, modal_scenes::kNoFBClose},
    {"out of lives", modal_scenes::kOutOfLivesTest,
     []() -> BRVScreen* { return BRVUI::GetScreen<ZMOutOfLivesModal>(); }, modal_scenes::kOutOfLivesClose},
};

} // namespace

TEST(ModalScenes, EveryDialogOpensOverTheMenuAndItsCloseButtonClosesIt) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.name);
        if (d.devScene)
            eng::scene::load(d.devScene, eng::scene::LoadMode::Additive);
        else
            ZMErrorModal::Present("Try again");
        l.h.frames(10);
        ASSERT_TRUE(d.shown());
        ASSERT_NE(d.screen()->Transition(), nullptr);
        EXPECT_TRUE(d.screen()->Transition()->animationEnabled) << "it slides in";
        ZMMainMenuScreen* menu = BRVUI::GetScreen<ZMMainMenuScreen>();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->GraphicsRaycaster()->enabled()) << "the menu takes no touch under a dialog";
        EXPECT_TRUE(BRVModal::ModalDisplayed()) << "the hidden-at-load modals do not count below zero";
        EXPECT_EQ(menu->IsVisible(), d.devScene != modal_scenes::kLeaderboardTest)
            << "only the leaderboard hides the menu";
        l.press(d.close, 60);
        EXPECT_FALSE(d.shown());
        EXPECT_FALSE(BRVModal::ModalDisplayed());
        EXPECT_TRUE(Launch::shown<ZMMainMenuScreen>()) << "the menu is back after the dialog";
    }
    EXPECT_TRUE(ZMNotificationSettingsModal::HasBeenDisplayed());
}

TEST(ModalScenes, EachDevelopmentSceneOpensItsDialogOnItsOwn) {
    for (const Dialog& d : kDialogs) {
        if (!d.devScene) continue; // the menu's failed sign-in presents it
        SCOPED_TRACE(d.name);
        testing_support::Harness h;
        zumi::registerScenes();
        eng::scene::load(d.devScene); // as the development option opens it: the scene alone
        h.frames(10);
        ASSERT_TRUE(d.shown());
        EXPECT_EQ(app_script::Press(d.close), "");
        h.frames(60);
        EXPECT_FALSE(d.shown());
    }
}
