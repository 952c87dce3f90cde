// The pause screen's confirmations: the restart after the publisher's advert, ending the pause, and
// the quit to the menu that hides the modal only once the menu is there.
#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace screentest;

// Follows the restart and quit confirmations from the click to the game events they lead to. The
// screens are built by makeScreen and registered with BRVUI, then clicked through SendMessage or a
// direct call. AdvertProbe takes the place of the publisher's adverts: it records the requested
// tags and holds back the advert's end until complete() is called, so a test can look at the state
// between the click and the restart. Results are read from shared events and static flags.
TEST(ZMRestartLivesModal, BothScreensSlideAwayAndOnlyTheAdvertsEndRestartsTheGame) {
    testing_support::Harness h;
    menutest::AdvertProbe ads;
    auto* pause = makeScreen<ZMPauseScreen>("Pause", {.transition = true});
    BRVUI::AddScreen(pause);
    auto* modal = makeScreen<ZMRestartLivesModal>("Restart", {.transition = true});
    BRVUI::AddScreen(modal);
    BRVGameEventManager::TriggerGamePaused(); // the pause screen shows itself
    modal->Show(true);
    h.frames(60);
    ASSERT_TRUE(pause->IsVisible());
    ASSERT_TRUE(BRVTime::IsPaused);
    int restarts = 0;
    BRVGameEventManager::GameRestart.add([&] { ++restarts; });
    // Cleared first, so that the check at the end shows this restart did not set it.
    QXGameManager::RestartedFromEndScreen = false;
    modal->gameObject().SendMessage("OnRestartClicked");
    EXPECT_TRUE(modal->Transition()->animationEnabled); // with their slides
    EXPECT_TRUE(pause->Transition()->animationEnabled);
    ASSERT_EQ(ads.tags(), std::vector<std::string>{"{fernhub:ad.pausescreenrestart}"});
    h.frames(60);
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_FALSE(pause->IsVisible());
    // Both screens have already gone by now, so a count of zero shows that the restart waits for
    // the advert and not for the slides.
    EXPECT_EQ(restarts, 0);
    ads.complete();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen) << "no return transition for this restart";
    EXPECT_FALSE(BRVTime::IsPaused) << "the restart ends the pause";
}

TEST(ZMRestartLivesModal, WithoutAPauseScreenTheRestartStillComes) {
    testing_support::Harness h;
    menutest::AdvertProbe ads;
    auto* modal = makeScreen<ZMRestartLivesModal>("Restart");
    BRVUI::AddScreen(modal);
    modal->Show(true);
    int restarts = 0;
    BRVGameEventManager::GameRestart.add([&] { ++restarts; });
    // No pause screen was built, so the modal has only itself to hide before the advert's end
    // brings the restart.
    modal->OnRestartClicked();
    ads.complete();
    EXPECT_EQ(restarts, 1);
}

TEST(ZMRestartLivesModal, ShowingRefreshesItsLabelsAndHidesTheBody) {
    testing_support::Harness h;
    Parts p;
    auto* modal = makeScreen<ZMRestartLivesModal>("Restart", {}, &p);
    // Created active, so finding it off after Show proves that showing the modal switched it off.
    auto* body = eng::GameObject::Create("Body", &p.container->transform());
    modal->bodyText = body->ref();
    LocalizeLabel* label = l10ntest::addLabel(p.container->transform(), "RESTART_QUESTION", "MODALS");
    modal->Show(true);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(l10ntest::textOf(label)->text, "RESTART THIS GAME?");
}

TEST(ZMQuitGameModal, ConfirmQuitsTheGameAndTheModalStaysUntilTheMenuIsThere) {
    testing_support::Harness h;
    Parts p;
    auto* modal = makeScreen<ZMQuitGameModal>("Quit", {.transition = true}, &p);
    BRVUI::AddScreen(modal);
    LocalizeLabel* label = l10ntest::addLabel(p.container->transform(), "QUIT_QUESTION", "MODALS", false);
    modal->Show(true);
    // With false as its last argument the label keeps the mixed case of the text; labels added
    // without it come out in capitals, as RESTART THIS GAME? does.
    EXPECT_EQ(l10ntest::textOf(label)->text, "Quit to the menu?");
    int preQuits = 0;
    auto sub = eng::subscribe(QXGameManager::OnPreGameQuit, [&] { ++preQuits; });
    modal->gameObject().SendMessage("OnQuitClicked");
    EXPECT_EQ(preQuits, 1) << "the game manager's quit to the menu ran";
    // The same click also records how the session ended.
    EXPECT_EQ(ZMStats::SessionEndAction, "quit");
    h.frames(30);
    EXPECT_TRUE(modal->IsVisible()) << "hidden only once the menu scene has loaded";
}
