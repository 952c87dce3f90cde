// The pause screen and its tips, the resume countdown, the pause screen's modals and the Play button's
// counter-turn.
#include <gtest/gtest.h>

#include <set>

#include "eng/resources.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMPlayButtonRotator.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "support/harness.hpp"

using namespace screentest;

TEST(ZMTips, TwoDrawsInARowNeverRepeat) {
    testing_support::Harness h;
    std::set<std::string> seen;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        const std::string t = ZMTips::GetRandomTip();
        EXPECT_NE(t, last);
        last = t;
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(ZMPauseScreen, ShowsWithATipOnPauseOnceLoadedAndHidesOnResume) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<ZMPauseScreen>("Pause", {}, &p);
    auto* tip = eng::GameObject::Create("tip", &p.container->transform())->AddComponent<eng::ui::Text>();
    s->tipLabel = eng::Ref<eng::ui::Text>(tip);
    BRVUI::AddScreen(s);
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(s->IsVisible());
    EXPECT_FALSE(tip->text.empty());
    EXPECT_EQ(ZMStats::MusicToggleScreen, "pause");
    BRVGameEventManager::TriggerGameUnpaused();
    EXPECT_FALSE(s->IsVisible());
}

TEST(ZMPauseScreen, APauseBeforeItLoadedShowsItShortlyAfterTheLoad) {
    testing_support::Harness h;
    auto* s = makeScreen<ZMPauseScreen>("Pause");
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_FALSE(s->IsVisible());
    EXPECT_TRUE(s->displayOnLoad);
    eng::time::setTimeScale(0.0f); // the game is paused: the short wait is real time
    s->OnLoad();
    EXPECT_FALSE(s->displayOnLoad);
    h.frames(2);
    EXPECT_FALSE(s->IsVisible());
    h.frames(2);
    EXPECT_TRUE(s->IsVisible());
}

namespace {
void registerDigit() {
    eng::resources::registerTemplate("UI/CountdownNumber", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("CountdownNumber", parent);
        go->AddComponent<eng::ui::Text>();
        go->AddComponent<ZMCountdownNumber>();
        return go;
    });
}
} // namespace

TEST(ZMCountdownScreen, ResumeCountsThreeTwoOneThenHidesAndEndsThePause) {
    testing_support::Harness h;
    registerDigit();
    Parts p;
    auto* s = makeScreen<ZMCountdownScreen>("Countdown", {}, &p);
    s->countdownNumberTemplate = "UI/CountdownNumber";
    s->OnLoad();
    int completes = 0;
    BRVGameEventManager::GameUnpauseCountdownComplete.add([&] { ++completes; });
    BRVGameEventManager::TriggerGameUnpaused();
    EXPECT_TRUE(s->IsVisible());
    h.frame();
    auto* digit = p.container->GetComponentInChildren<ZMCountdownNumber>();
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->Text()->text, "3");
    digit->DecrementCounter();
    EXPECT_EQ(digit->Text()->text, "2");
    digit->gameObject().SendMessage("DecrementCounter");
    EXPECT_EQ(digit->Text()->text, "1");
    EXPECT_EQ(completes, 0);
    digit->DecrementCounter();
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s->IsVisible());
    EXPECT_EQ(digit->Text()->text, "");
    h.frame();
    // The next resume takes the same digit out of its pool and starts at 3 again.
    BRVGameEventManager::TriggerGameUnpaused();
    h.frame();
    EXPECT_EQ(p.container->GetComponentInChildren<ZMCountdownNumber>(), digit);
    EXPECT_EQ(digit->Text()->text, "3");
}

TEST(ZMCountdownNumber, StartingAtOneCompletesOnTheFirstStep) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("digit");
    go->AddComponent<eng::ui::Text>();
    auto* d = go->AddComponent<ZMCountdownNumber>();
    d->startNumber = 1;
    h.frame();
    int done = 0;
    d->SetCallback([&] { ++done; });
    d->DecrementCounter();
    EXPECT_EQ(done, 1);
}

TEST(ZMGameModals, PresentLoadsTheModalsSceneAndSlidesItIn) {
    testing_support::Harness h;
    makeLoader({});
    eng::scene::registerScene("RestartLivesModal", [](eng::Scene&) {
        Parts p;
        auto* m = makeScreen<ZMRestartLivesModal>("restart", {.transition = true, .tagged = true}, &p);
        m->bodyText = eng::GameObject::Create("body", &p.container->transform())->ref();
    });
    registerScreenScene<ZMQuitGameModal>("QuitGameModal");
    h.frame();
    ZMRestartLivesModal::Present();
    h.frames(5);
    auto* restart = BRVUI::GetScreen<ZMRestartLivesModal>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->IsVisible());
    EXPECT_TRUE(restart->Transition()->animationEnabled); // with its slide
    EXPECT_FALSE(restart->bodyText->activeSelf());
    ZMQuitGameModal::Present();
    h.frames(5);
    ASSERT_NE(BRVUI::GetScreen<ZMQuitGameModal>(), nullptr);
    EXPECT_EQ(BRVModal::modalDisplayCount, 2);
}

TEST(ZMPlayButtonRotator, TurnsByTheTargetsChangeOfHeading) {
    testing_support::Harness h;
    auto* cam = eng::GameObject::Create("camSpin");
    cam->transform().setEulerAngles({0, 350, 0});
    auto* button = eng::GameObject::Create("play");
    auto* r = button->AddComponent<ZMPlayButtonRotator>();
    r->SetTarget(&cam->transform());
    h.frame();
    EXPECT_NEAR(button->transform().eulerAngles().z, 0.0f, 1e-3f);
    cam->transform().setEulerAngles({0, 20, 0}); // 30 degrees on, across 360
    h.frame();
    EXPECT_NEAR(button->transform().eulerAngles().z, 30.0f, 1e-2f);
}
