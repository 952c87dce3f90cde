// The menu manager: the menu's start, and the way from Play into a game (the start advert unless the
// tutorial is on, the session's start action, the first-play flag, the Game state a frame later).
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMTutorial.hpp"
#include "services/FBook/FBAnalytics.hpp"
#include "support/harness.hpp"
#include "tests/game/screens/menu_helpers.hpp"

using namespace menutest;

namespace {
// Follows the menu manager from its start through Play to the Game state, and checks what has
// changed right after a call and what only a frame or an advert later. MenuScene makes the screen
// before the manager, enters the Menu state and runs one frame, so that the components have
// started when a test begins. AdvertProbe stands in for the start advert: it records the tags
// asked for and lets the test decide when the advert ends. Tests that need other starting values
// or no manager build their own scene on a bare harness.
struct MenuScene {
    testing_support::Harness h;
    Menu menu;
    ZMMenuManager* manager = nullptr;
    MenuScene() {
        menu = makeMenuScreen();
        manager = makeMenuManager();
        ZMGameStateManager::SetGameState(ZMGameState::Menu);
        h.frame();
    }
    // Judged by the menu's raycaster, which Play switches off until the game has taken over.
    bool menuTakesInput() const { return menu.parts.raycaster->enabled(); }
    ZMGameState state() const { return ZMGameStateManager::GameState(); }
};

// A stand-in for the island's drag rotator.
class DragRotator : public eng::Behaviour {};
} // namespace

TEST(ZMMenuManager, MenuStartClearsThePauseTheTimeScaleAndTheNewBestFlag) {
    testing_support::Harness h;
    // The three values are set to the opposite of what the start should leave, and before the
    // manager exists, so that only its start can have changed them.
    BRVTime::IsPaused = true;
    eng::time::setTimeScale(0.25f);
    BRVBasicData::SetBool(ZUMI::Stat::NewHighScore, true);
    makeMenuManager();
    h.frame();
    EXPECT_FALSE(BRVTime::IsPaused);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    // With true as the fallback, a false result has to come from a stored value and not from a
    // missing key.
    EXPECT_FALSE(BRVBasicData::GetBool(ZUMI::Stat::NewHighScore, true));
    // The badge goes through a silent notification presented at once.
    EXPECT_EQ(testing_support::countLogged("Present Notification: BRVNotification: Body:, Action:, Time:"),
              1);
}

TEST(ZMMenuManager, WithTheTutorialOnPlayNeedsNoAdvertAndTheGameFollowsOnTheNextFrame) {
    MenuScene s;
    AdvertProbe ads;
    ZMTutorial::Enabled(true);
    QXGameManager::SetFirstPlay(false);
    // A stale action and a cleared first-play flag make the changes by Play visible.
    ZMStats::SessionStartAction = "restart";
    ZMMenuManager::OnPlay(true);
    EXPECT_TRUE(ads.tags().empty());
    EXPECT_EQ(ZMStats::SessionStartAction, "play");
    EXPECT_TRUE(QXGameManager::isFirstPlay);
    // Between the press and the next frame the state is still Menu, so the input is blocked to
    // keep a second press out.
    EXPECT_FALSE(s.menuTakesInput());
    EXPECT_EQ(s.state(), ZMGameState::Menu);
    s.h.frame();
    EXPECT_EQ(s.state(), ZMGameState::Game);
    // The input is given back once the screen is hidden, so the menu works when it returns.
    EXPECT_TRUE(s.menuTakesInput());
    EXPECT_FALSE(s.menu.screen->IsVisible());
}

TEST(ZMMenuManager, WithTheTutorialOffNothingHappensUntilTheAdvertEnds) {
    MenuScene s;
    AdvertProbe ads;
    ZMTutorial::Enabled(false);
    QXGameManager::SetFirstPlay(false);
    ZMStats::SessionStartAction = "restart";
    ZMMenuManager::OnPlay(false);
    ASSERT_EQ(ads.tags().size(), 1u);
    EXPECT_EQ(ads.tags()[0], "{fernhub:ad.startgame}");
    // Half a second at 60 frames a second; however long the advert lasts, no part of the start may
    // happen early.
    s.h.frames(30);
    EXPECT_EQ(s.state(), ZMGameState::Menu);
    EXPECT_EQ(ZMStats::SessionStartAction, "restart");
    EXPECT_FALSE(QXGameManager::isFirstPlay);
    EXPECT_TRUE(s.menuTakesInput());
    // Ending the advert runs the continuation at once: the action and the flag are checked without
    // a frame, while the Game state still needs one.
    ads.complete();
    EXPECT_EQ(ZMStats::SessionStartAction, "play");
    EXPECT_TRUE(QXGameManager::isFirstPlay);
    s.h.frame();
    EXPECT_EQ(s.state(), ZMGameState::Game);
}

TEST(ZMMenuManager, TheContinuationSwitchesTheGlowOffAndCountsTheSession) {
    MenuScene s;
    ZMTutorial::Enabled(true);
    auto* glow = eng::GameObject::Create("Glow")->AddComponent<eng::render::Camera>();
    s.manager->glowCamera = eng::Ref<eng::render::Camera>(glow);
    s.manager->OnPressPlay(false);
    // Both effects belong to the continuation itself, so they are checked before any frame runs.
    EXPECT_FALSE(glow->enabled());
    EXPECT_EQ(BRV::FBook::FBAnalytics::EventInstanceCountWithKey("gamesession_count"), 1);
}

TEST(ZMMenuManager, WithoutAGlowCameraPlayStillGoesOn) {
    MenuScene s;
    ZMTutorial::Enabled(true);
    s.manager->OnPressPlay(false);
    s.h.frame();
    EXPECT_EQ(s.state(), ZMGameState::Game);
}

TEST(ZMMenuManager, StaticEntryPointsOnlyWarnWithoutAMenuManager) {
    testing_support::Harness h;
    AdvertProbe ads;
    // With the tutorial off, a Play that got past the missing manager would ask for an advert, and
    // the empty tag list below would catch it.
    ZMTutorial::Enabled(false);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    ZMMenuManager::OnPlay(false);
    ZMMenuManager::OnSettings();
    EXPECT_TRUE(h.logged("An instance of ZMMenuManager is needed in the scene, but there is none."));
    // The scene has no screen loader either. A warning about it would mean that OnSettings went on
    // after finding no manager.
    EXPECT_FALSE(h.logged("An instance of BRVScreenLoader"));
    EXPECT_TRUE(ads.tags().empty());
    h.frames(3);
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Menu);
}

TEST(ZMMenuManager, LoadGameWithTheIntroZoomsFliesAndWaitsThreeSeconds) {
    MenuScene s;
    auto* camGo = eng::GameObject::Create("IslandCamera");
    camGo->transform().localPosition = glm::vec3(0.0f, 5.0f, -10.0f);
    auto* cam = camGo->AddComponent<ZMMenuCamera>();
    cam->zoomLocalPosition = glm::vec3(0.0f, 0.0f, 4.0f);
    s.manager->islandCamera = eng::Ref<ZMMenuCamera>(cam);
    auto* shapes = eng::GameObject::Create("FlyingShapes")->AddComponent<ZMFlyingShapes>();
    auto* volcano = eng::GameObject::Create("VolcanoTrigger")->AddComponent<ZMVolcanoTrigger>();
    s.manager->flyingShapes = eng::Ref<ZMFlyingShapes>(shapes);
    s.manager->volcanoEruptionTrigger = eng::Ref<ZMVolcanoTrigger>(volcano);
    auto* rotator = eng::GameObject::Create("CamSpin")->AddComponent<DragRotator>();
    s.manager->camSpinRotator = eng::Ref<eng::Behaviour>(rotator);
    // Needed before LoadGame: the camera takes its start place on this frame, and the zoom adds
    // its offset to it, -10 + 4 = -6.
    s.h.frame(); // the camera starts
    QXGameManager::SetFirstPlay(false);
    s.manager->LoadGame(false);
    // The first-play flag, the volcano and the rotator change inside LoadGame, before any time
    // passes.
    EXPECT_TRUE(QXGameManager::isFirstPlay);
    EXPECT_TRUE(volcano->stopAnimation);
    EXPECT_FALSE(rotator->enabled());
    s.h.seconds(1.2f);
    EXPECT_NEAR(camGo->transform().localPosition.z, -6.0f, 1e-4f);
    // The ring of shapes is on its way up and shrinking.
    EXPECT_GT(shapes->transform().localPosition.y, shapes->activeY);
    EXPECT_LT(shapes->transform().localPosition.y, shapes->inactiveY);
    EXPECT_LT(shapes->transform().localScale.x, 1.0f);
    // 2.8 s in all, still short of the three seconds; the next 0.3 s crosses them.
    s.h.seconds(1.6f);
    EXPECT_EQ(s.state(), ZMGameState::Menu);
    s.h.seconds(0.3f);
    EXPECT_EQ(s.state(), ZMGameState::Game);
    EXPECT_FLOAT_EQ(shapes->transform().localPosition.y, shapes->inactiveY);
}

TEST(ZMMenuManager, TheScaledUpMenuIsBackAtScaleOneWhenTheMenuReturns) {
    MenuScene s;
    s.manager->ScaleUI(0.2f, 3.0f);
    // Half of the 0.2 s, so the scale has to lie strictly between 1 and 3. After 0.3 s it must
    // have stopped at exactly 3.
    s.h.seconds(0.1f);
    const float mid = s.menu.screen->Scale();
    EXPECT_GT(mid, 1.0f);
    EXPECT_LT(mid, 3.0f);
    s.h.seconds(0.2f);
    EXPECT_EQ(s.menu.screen->Scale(), 3.0f);
    // The state is Menu already, so it goes by way of Game to make the return a real change.
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_EQ(s.menu.screen->Scale(), 1.0f);
}

TEST(ZMMenuManager, ItNamesEachSceneReferenceLeftUnwired) {
    MenuScene s;
    std::vector<std::string> unset;
    s.manager->UnsetReferences(unset);
    // The order of the names is part of the expectation. The glow camera is not among them, since
    // Play can do without it.
    EXPECT_EQ(unset, (std::vector<std::string>{"ZMMenuManager::islandCamera is unset",
                                               "ZMMenuManager::introAnimator is unset",
                                               "ZMMenuManager::flyingShapes is unset",
                                               "ZMMenuManager::volcanoEruptionTrigger is unset"}));
    s.manager->flyingShapes =
        eng::Ref<ZMFlyingShapes>(eng::GameObject::Create("Shapes")->AddComponent<ZMFlyingShapes>());
    s.manager->volcanoEruptionTrigger = eng::Ref<ZMVolcanoTrigger>(
        eng::GameObject::Create("VolcanoTrigger")->AddComponent<ZMVolcanoTrigger>());
    // Emptied so that the second count holds only this call's names: four less the two just wired
    // leaves the camera and the animator.
    unset.clear();
    s.manager->UnsetReferences(unset);
    EXPECT_EQ(unset.size(), 2u);
}
