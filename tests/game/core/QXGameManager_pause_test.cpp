// The game manager's pause: the toggle and what it ignores, the three-second resume countdown on real
// time, the pause when the application goes to the background, and the back key (Escape) per state.
#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/UIController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/GameStatics.hpp"
#include "tests/framework/ui/screen_helpers.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {
// The key goes down and up in separate frames, so a second call counts as a new press and not as
// the same key still held.
void pressEscape(GameWorld& w) {
    eng::input::keyDown(eng::input::Key::Escape);
    w.frame();
    eng::input::keyUp(eng::input::Key::Escape);
    w.frame();
}

// A screen has to be registered with BRVUI as well as shown, so that the back key can find it.
template <class S> S* shownScreen(const std::string& name) {
    S* s = screentest::makeScreen<S>(name);
    BRVUI::AddScreen(s);
    s->Show(true);
    return s;
}
} // namespace

TEST(QXGameManagerPause, PauseFreezesTheGameAndResumesThreeRealSecondsAfterTheSecondPress) {
    GameWorld w;
    w.gm->gameState = ZMGameState::Game;
    // Sent as the UI event, which also checks that the manager listens for it.
    UIController::Trigger(UIControllerEventKey::OnPauseButtonPressed);
    EXPECT_TRUE(w.gm->paused);
    EXPECT_TRUE(BRVTime::IsPaused);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
    w.frame();
    EXPECT_EQ(w.sounds("Paused"), 1);
    // The harness's clock keeps running at time scale 0, so these are five real seconds.
    w.h.seconds(5.0f);
    EXPECT_TRUE(w.gm->paused) << "a pause lasts until the next press";
    UIController::Trigger(UIControllerEventKey::OnPauseButtonPressed);
    // The second press only starts the countdown; the pause and the time scale of 0 hold until it
    // ends.
    EXPECT_TRUE(w.gm->countdownActive);
    UIController::Trigger(UIControllerEventKey::OnPauseButtonPressed); // ignored during the countdown
    w.h.seconds(2.9f);
    EXPECT_TRUE(w.gm->paused);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f) << "the countdown runs on real time at time scale 0";
    EXPECT_EQ(w.sounds("Unpaused"), 0);
    // 2.9 + 0.2 = 3.1 seconds since the second press. Had the ignored press restarted the
    // countdown or cancelled it, the timing or the flags here would differ.
    w.h.seconds(0.2f);
    EXPECT_FALSE(w.gm->paused);
    EXPECT_FALSE(w.gm->countdownActive);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    w.frame();
    EXPECT_EQ(w.sounds("Unpaused"), 1);
    EXPECT_EQ(w.sounds("Paused"), 1) << "no second pause from the ignored press";
}

TEST(QXGameManagerPause, TheToggleIgnoresPressesInTheseSituations) {
    struct Case {
        const char* what;
        std::function<void(GameWorld&)> set;
    };
    // Each row sets up one reason to ignore the press in an otherwise unpaused game, so a pause in
    // any row points at that one check.
    const Case cases[] = {
        {"game-over sequence", [](GameWorld&) { QXGameManager::TriggerGameOverSegue(); }},
        {"moon scene", [](GameWorld&) { ZMGameStateManager::SetGameState(ZMGameState::MoonReached); }},
        {"time-scale ramp", [](GameWorld&) { BRVTimeFlow::ScaleTime(2.0f, 0.5f); }},
        {"resume countdown", [](GameWorld& w) { w.gm->countdownActive = true; }},
    };
    for (const Case& c : cases) {
        // The rows change static state, such as the game state and the game-over sequence. Without
        // the reset, one row's block would carry over and hide a missing check in the next.
        ResetGameStatics();
        GameWorld w;
        c.set(w);
        w.gm->OnPauseButtonPressed();
        EXPECT_FALSE(w.gm->paused) << c.what;
        // The global pause flag is separate from the manager's own, and neither may be set by an
        // ignored press.
        EXPECT_FALSE(BRVTime::IsPaused) << c.what;
    }
}

// There are two ways in: the application's event and the engine's callback. Both must follow the
// same rule.
TEST(QXGameManagerPause, TheAppGoingToTheBackgroundPausesOnlyAGameOnTheDevice) {
    struct Case {
        bool development;
        ZMGameState state;
        bool viaEngine;
        bool pauses;
    };
    // Only the two rows outside development and in the Game state pause. The others change one of
    // these conditions at a time.
    const Case cases[] = {
        {false, ZMGameState::Game, false, true},  {false, ZMGameState::Game, true, true},
        {true, ZMGameState::Game, false, false},  {true, ZMGameState::Game, true, false},
        {false, ZMGameState::None, false, false}, {false, ZMGameState::EndScreen, true, false},
    };
    for (const Case& c : cases) {
        ResetGameStatics();
        GameWorld w;
        eng::app::setDevelopment(c.development);
        w.gm->gameState = c.state;
        if (c.viaEngine)
            w.gm->OnApplicationPause(true);
        else
            BRVApplication::OnApplicationWillEnterBackground.raise();
        EXPECT_EQ(w.gm->paused, c.pauses) << c.development << " " << static_cast<int>(c.state);
        if (!c.viaEngine) {
            // Expected in the rows that do not pause too, so this log line is no proof of a pause.
            EXPECT_TRUE(w.h.logged("OnApplicationWillEnterBackground - GAME PAUSE"));
        }
        w.gm->OnApplicationPause(false);
        EXPECT_EQ(w.gm->paused, c.pauses) << "the return to the foreground changes nothing";
        // The development flag belongs to the application, not to the world, so it would outlast
        // this test.
        eng::app::setDevelopment(false);
    }
}

TEST(QXGameManagerPause, PressingPauseDuringTheIntroPausesButTheBackgroundDoesNot) {
    GameWorld w;
    w.gm->gameState = ZMGameState::None; // the intro and the warm-up: not yet the manager's Game
    BRVApplication::OnApplicationWillEnterBackground.raise();
    EXPECT_FALSE(w.gm->paused);
    // The button does not ask for the Game state as the background pause does; the same state
    // gives two answers.
    w.gm->OnPauseButtonPressed();
    EXPECT_TRUE(w.gm->paused);
}

TEST(QXGameManagerPause, EscapeInAGamePausesIt) {
    GameWorld w;
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    pressEscape(w);
    EXPECT_TRUE(w.gm->paused);
    // Works while the time scale is 0, and like a second button press it starts the countdown
    // instead of resuming at once.
    pressEscape(w);
    EXPECT_TRUE(w.gm->countdownActive);
}

TEST(QXGameManagerPause, EscapeOnTheEndScreenLeavesForTheMenuAndThePauseIsIgnored) {
    GameWorld w;
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    shownScreen<ZMEndScreenOverlay>("EndScreen");
    QXGameManager::TriggerGameOverSegue();
    int preQuits = 0;
    // Subscribed after the setup, so only what Escape causes is counted.
    auto sub = eng::subscribe(QXGameManager::OnPreGameQuit, [&] { ++preQuits; });
    pressEscape(w);
    EXPECT_EQ(preQuits, 1) << "the way to the menu began";
    EXPECT_FALSE(w.gm->paused);
}

TEST(QXGameManagerPause, EscapeInTheMenuClosesTheLanguageModalBeforeTheSettings) {
    GameWorld w;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    auto* settings = shownScreen<ZMSettingsScreen>("Settings");
    auto* language = shownScreen<ZMSelectLanguageModal>("Language");
    // One press closes one screen: the settings must survive the first press and go with the
    // second.
    pressEscape(w);
    EXPECT_FALSE(language->IsVisible());
    EXPECT_TRUE(settings->IsVisible());
    pressEscape(w);
    EXPECT_FALSE(settings->IsVisible());
    EXPECT_FALSE(w.gm->paused) << "the menu's back key never pauses";
}

TEST(QXGameManagerPause, ThePauseCountsAnInterruptionOfTheSessionAndTheResumeRunsItAgain) {
    GameWorld w;
    w.gm->gameSession = BRV::Analytics::GameSession::Create();
    w.gm->gameSession->Start("play");
    // The game's own pause handler and, further down, the pause screen's handler are called
    // directly; together they must do what the toggle does.
    w.gm->OnGamePauseButtonPressed();
    EXPECT_TRUE(w.gm->gameSession->IsPaused());
    EXPECT_EQ(w.gm->gameSession->sessionInterruptCount, 1);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
    w.gm->OnPausePauseButtonPressed();
    // Just past the three-second countdown, since the session runs again only when the game does.
    w.h.seconds(3.1f);
    EXPECT_FALSE(w.gm->gameSession->IsPaused());
    EXPECT_FALSE(w.gm->paused);
}
