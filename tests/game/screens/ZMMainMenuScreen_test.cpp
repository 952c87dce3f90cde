// The main menu screen: shown once the game scene is up (its rotators aimed), only in the Menu state,
// restoring what the way into a game hid, and handing Play to the menu manager.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace menutest;

// Tests the main menu from its making to its destruction: when it shows, what a show restores, and
// how Play leaves it. The screen listens to two events, ZMLoadingComplete::OnLoadComplete and
// ZMGameStateManager::OnGameStateChange, and most tests drive it by raising the first or setting
// the state. The Play tests also need a menu manager, which carries out the change to the Game
// state.
TEST(ZMMainMenuScreen, LoadingSwitchesTheServiceButtonsOff) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    EXPECT_FALSE(m.gameCenter->activeSelf());
    EXPECT_FALSE(m.gpgMenu->activeSelf());
    EXPECT_FALSE(m.screen->IsVisible());
}

TEST(ZMMainMenuScreen, LoadingCompleteAimsTheRotatorsAtTheCameraSpinThenShowsTheScreen) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    auto* spin = eng::GameObject::Create("CamSpin");
    // The camera spin is handed over through this component, so it has to exist with camSpin set
    // before the event is raised.
    eng::GameObject::Create("LoadingComplete")->AddComponent<ZMLoadingComplete>()->camSpin =
        eng::Ref<eng::Transform>(&spin->transform());
    std::vector<ZMPlayButtonRotator*> rotators;
    for (const char* name : {"RotatorA", "RotatorB"}) {
        auto* r = eng::GameObject::Create(name, &m.parts.container->transform())
                      ->AddComponent<ZMPlayButtonRotator>();
        // Switched off first, so that being enabled afterwards is the work of the load-complete
        // handler.
        r->setEnabled(false);
        m.screen->playButtonRotators.emplace_back(r);
        rotators.push_back(r);
    }
    EXPECT_FALSE(m.screen->IsVisible());
    // Raised by hand with no frame in between, so the checks below see what the handler does at
    // once.
    ZMLoadingComplete::OnLoadComplete.raise();
    for (ZMPlayButtonRotator* r : rotators) {
        EXPECT_EQ(r->target.get(), &spin->transform());
        EXPECT_TRUE(r->enabled());
    }
    EXPECT_TRUE(m.screen->IsVisible());
}

TEST(ZMMainMenuScreen, ShownOnlyInTheMenuStateAndAtScaleOneOnReturn) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(m.screen->IsVisible());
    m.screen->SetScale(3.0f); // as the heart flight leaves it
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(m.screen->IsVisible());
    // Going from Game to EndScreen must not bring the menu back; only the Menu state shows it.
    ZMGameStateManager::SetGameState(ZMGameState::EndScreen);
    EXPECT_FALSE(m.screen->IsVisible());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(m.screen->IsVisible());
    EXPECT_EQ(m.screen->Scale(), 1.0f);
    // The reset must reach the contents' transform too, not just the number that Scale() returns.
    EXPECT_EQ(m.parts.contents->transform().localScale, glm::vec3(1.0f));
}

// The turbo image sequence follows the flag whenever the menu shows: playing with turbo on, stopped off.
TEST(ZMMainMenuScreen, TheMenuStateRestartsTheTurboSequenceOnlyInTurbo) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    auto* sequence = m.turbo->GetComponent<ImageSequence>();
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(sequence->isPlaying);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // The flag is changed while the menu is away. Passing through Game makes the next Menu a real
    // change of state, at which the flag is read again.
    ZMTurboManager::TurboMode = true;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(sequence->isPlaying);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMTurboManager::TurboMode = false;
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(sequence->isPlaying);
}

TEST(ZMMainMenuScreen, EveryShowRestoresWhatPlayHidAndHidesThePauseScreen) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    ZMPauseScreen* pause = makeShownPauseScreen();
    // The hidden object is switched off and the fade made tinted and fully transparent, as a way
    // into a game may leave them, so each restored value differs from where it started.
    m.hidden->SetActive(false);
    m.fade->SetColor(eng::Color(0.2f, 0.3f, 0.4f, 0.0f));
    // Shown directly, without a state change, so the restoring belongs to the show itself and not
    // to the Menu state's handler.
    m.screen->Show(true);
    EXPECT_TRUE(m.hidden->activeSelf());
    EXPECT_EQ(m.fade->color(), eng::Color(1.0f));
    EXPECT_FALSE(pause->IsVisible());
}

// The parameter is the argument given to OnPressPlay; the suite runs once with false and once with
// true.
class ZMMainMenuScreenPlay : public ::testing::TestWithParam<bool> {};

TEST_P(ZMMainMenuScreenPlay, ClearsTheEndScreenFlagWhateverTheArgument) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    // Play is handed on to this manager, so it must exist before the press.
    makeMenuManager();
    ZMTutorial::Enabled(true);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    h.frame();
    // Set just before the press and checked right after it, with no frame between, so the flag is
    // cleared inside the call. The Game state is checked one frame later.
    QXGameManager::RestartedFromEndScreen = true;
    m.screen->OnPressPlay(GetParam());
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
    h.frame();
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Game);
}

INSTANTIATE_TEST_SUITE_P(SkipLifeCheck, ZMMainMenuScreenPlay, ::testing::Bool());

TEST(ZMMainMenuScreen, TheBoundPlayMessageReachesThePlay) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    makeMenuManager();
    ZMTutorial::Enabled(true);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    h.frame();
    QXGameManager::RestartedFromEndScreen = true;
    // Sent by name, as a button bound to the method does it. The cleared flag shows that the name
    // and the bool argument reached OnPressPlay.
    m.screen->gameObject().SendMessage("OnPressPlay", false);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen);
}

TEST(ZMMainMenuScreen, DestructionRemovesBothSubscriptions) {
    testing_support::Harness h;
    // The sizes are taken before the menu is made, so listeners that were there already do not
    // upset the counts.
    const std::size_t loadBefore = ZMLoadingComplete::OnLoadComplete.size();
    const std::size_t stateBefore = ZMGameStateManager::OnGameStateChange.size();
    Menu m = makeMenuScreen();
    EXPECT_EQ(ZMLoadingComplete::OnLoadComplete.size(), loadBefore + 1);
    eng::Destroy(&m.screen->gameObject());
    // The listeners are counted after a frame, by which time the destruction has taken effect.
    h.frame();
    EXPECT_EQ(ZMLoadingComplete::OnLoadComplete.size(), loadBefore);
    EXPECT_EQ(ZMGameStateManager::OnGameStateChange.size(), stateBefore);
    // Raising both events once more would call into the destroyed screen if either subscription
    // were left behind.
    ZMLoadingComplete::OnLoadComplete.raise();
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
}

TEST(ZMMainMenuScreen, TheFocusCallRefreshesThePlayButtonsHeartsFromTheLifeCount) {
    testing_support::Harness h;
    Menu m = makeMenuScreen();
    auto* play = eng::GameObject::Create("Play", &m.parts.container->transform());
    auto* button = play->AddComponent<ZMPlayButton>();
    std::vector<eng::GameObject*> hearts;
    for (int i = 0; i < 3; ++i) {
        hearts.push_back(eng::GameObject::Create("HeartContainer", &play->transform()));
        button->heartContainers.push_back(hearts.back()->ref());
    }
    m.screen->playButton = eng::Ref<ZMPlayButton>(button);
    h.frame();
    // Zero lives switch the hearts off, so there is something for the refresh to bring back.
    button->SetLifeCount(0);
    ASSERT_FALSE(hearts[0]->activeSelf());
    m.screen->OnApplicationFocus(false); // losing the focus changes nothing
    EXPECT_FALSE(hearts[0]->activeSelf());
    m.screen->OnApplicationFocus(true);
    for (auto* heart : hearts)
        EXPECT_TRUE(heart->activeSelf());
    // All three hearts return though the button was last told 0, so the focus call fetches the
    // life count anew instead of repeating the old one.
    EXPECT_EQ(button->previousHeartContainerCount, 3);
}
