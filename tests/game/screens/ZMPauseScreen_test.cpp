// The pause screen and its tips, the resume countdown, the pause screen's modals and the Play button's
// counter-turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/ZMCountdownScreen.hpp"
#include "game/screens/ZMPauseScreen.hpp"
#include "game/screens/ZMPlayButtonRotator.hpp"
#include "game/screens/ZMQuitGameModal.hpp"
#include "game/screens/ZMRestartLivesModal.hpp"
#include "support/harness.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace screentest;

// Leaving out the last tip must not keep any tip from ever being drawn, so 200 draws have to bring
// up nine different texts. Because last starts empty, the first comparison also fails on an empty
// tip.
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
    // From here the screen counts as loaded, so the pause shows it within the trigger itself; the
    // next test pauses before the load.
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
    // A pause that comes too early is only remembered in this flag. OnLoad clears it and shows the
    // screen after a short wait.
    EXPECT_TRUE(s->displayOnLoad);
    // Set before OnLoad, so the wait runs entirely at time scale zero. A wait on game time would
    // never end and the screen would stay hidden.
    eng::time::setTimeScale(0.0f); // the game is paused: the short wait is real time
    s->OnLoad();
    EXPECT_FALSE(s->displayOnLoad);
    // The screen is still hidden after two frames and visible after four, which brackets the wait
    // from both sides.
    h.frames(2);
    EXPECT_FALSE(s->IsVisible());
    h.frames(2);
    EXPECT_TRUE(s->IsVisible());
}

TEST(ZMPauseScreen, ShowingRelabelsItInTheCurrentLanguage) {
    testing_support::Harness h;
    l10ntest::useEnglishAndFrench("pause-labels");
    Parts p;
    auto* s = makeScreen<ZMPauseScreen>("Pause", {}, &p);
    LocalizeLabel* title = l10ntest::addLabel(p.container->transform(), "PAUSED_TITLE", "PAUSE");
    auto* bannerGo = eng::GameObject::Create("banner", &p.container->transform());
    auto* banner = bannerGo->AddComponent<eng::ui::Image>();
    banner->sprite = l10ntest::sprite("banner");
    bannerGo->AddComponent<BRVLocalizedImage>();
    BRVUI::AddScreen(s);
    BRVGameEventManager::TriggerGamePaused();
    h.frame();
    EXPECT_EQ(l10ntest::textOf(title)->text, "PAUSED");
    BRVGameEventManager::TriggerGameUnpaused();
    // The language changed while the screen was away: the next pause shows it in French.
    eng::prefs::setString(LocalizationLookup::kLanguageKey, "FR");
    // The new language has only been written to the prefs so far. The reset drops what the lookup
    // holds, so that its next use reads the stored key.
    LocalizationLookup::ResetStatics();
    // Both sprites are called banner and differ by folder, so the check below compares the sprite
    // itself, not its name.
    auto french = l10ntest::sprite("banner", "Languages/Assets/FR/banner");
    BRVGameEventManager::TriggerGamePaused();
    // No frame runs between the pause and these checks, so text and image must be swapped while
    // the screen is being shown, not on a later update.
    EXPECT_EQ(l10ntest::textOf(title)->text, "PAUSE");
    EXPECT_EQ(banner->sprite, french);
}

TEST(ZMPauseScreen, TappingTheTipShowsAnotherTip) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<ZMPauseScreen>("Pause", {}, &p);
    auto* tip = eng::GameObject::Create("tip", &p.container->transform())->AddComponent<eng::ui::Text>();
    s->tipLabel = eng::Ref<eng::ui::Text>(tip);
    std::string last;
    for (int i = 0; i < 20; ++i) {
        // Called by name, so the method has to stay reachable through SendMessage under exactly
        // this name.
        s->gameObject().SendMessage("UpdateTipLabel");
        EXPECT_NE(tip->text, last);
        EXPECT_NE(std::find(ZMTips::tips.begin(), ZMTips::tips.end(), tip->text), ZMTips::tips.end());
        last = tip->text;
    }
    // Without a label the update must log and return instead of using the empty reference.
    s->tipLabel = nullptr;
    s->UpdateTipLabel();
    EXPECT_TRUE(h.logged("ZMPauseScreen: no tip label is set; the tip is not shown"));
}

namespace {
// The countdown screen creates its digit from this template by name. Unpaced, a test steps the
// digit by calling DecrementCounter itself; with the pace component, passing time does the
// stepping.
void registerDigit(bool paced = false) {
    eng::resources::registerTemplate("UI/CountdownNumber", [paced](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("CountdownNumber", parent);
        go->AddComponent<eng::ui::Text>();
        go->AddComponent<ZMCountdownNumber>();
        if (paced) go->AddComponent<CountdownDigitPace>();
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
    // Starting at 3, two steps lead to 1 and the third completes the count. That last step raises
    // the event once, hides the screen and empties the text, so 0 is never displayed.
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
    // The same pointer proves the reuse. A pooled digit was left with empty text and a finished
    // count, so both have to be set afresh each time it is taken out, not just when it is first
    // created.
    EXPECT_EQ(p.container->GetComponentInChildren<ZMCountdownNumber>(), digit);
    EXPECT_EQ(digit->Text()->text, "3");
}

TEST(ZMCountdownScreen, CountsThreeTwoOneOnRealTimeWhileTheGameIsPaused) {
    testing_support::Harness h;
    registerDigit(true);
    Parts p;
    auto* s = makeScreen<ZMCountdownScreen>("Countdown", {}, &p);
    s->countdownNumberTemplate = "UI/CountdownNumber";
    s->OnLoad();
    std::vector<float> completes; // the real time of each completion
    BRVGameEventManager::GameUnpauseCountdownComplete.add(
        [&] { completes.push_back(eng::time::realtimeSinceStartup()); });
    eng::time::setTimeScale(0.0f); // paused: no game time passes
    BRVGameEventManager::TriggerGameUnpaused();
    const float start = eng::time::realtimeSinceStartup();
    // Waits until the given time since the resume, not for that long again: the call for 0.95
    // after the one for 0.1 runs only about 0.85 s. Measuring from start keeps rounding to whole
    // frames from adding up.
    auto shownAfter = [&](float seconds) {
        h.seconds(seconds - (eng::time::realtimeSinceStartup() - start));
        auto* digit = p.container->GetComponentInChildren<ZMCountdownNumber>();
        // The word none stands in for a digit that is not there, so the comparison fails readably
        // instead of crashing on a null pointer.
        return digit ? digit->Text()->text : std::string("none");
    };
    EXPECT_EQ(shownAfter(0.1f), "3");
    // Each change of number is checked 0.05 s before and after the whole second, so a digit that
    // steps too early or too late is caught.
    EXPECT_EQ(shownAfter(0.95f), "3");
    EXPECT_EQ(shownAfter(1.05f), "2");
    EXPECT_EQ(shownAfter(1.95f), "2");
    EXPECT_EQ(shownAfter(2.05f), "1");
    EXPECT_TRUE(completes.empty());
    EXPECT_TRUE(s->IsVisible());
    // The clock moves from about 2.05 to 3.05 s, just past the third step at 3 s, where the
    // completion is due.
    h.seconds(1.0f);
    ASSERT_EQ(completes.size(), 1u);
    EXPECT_NEAR(completes[0] - start, 3.0f, 0.05f);
    EXPECT_FALSE(s->IsVisible());
    EXPECT_EQ(eng::time::timeScale(), 0.0f) << "the game manager restores the time scale, not the screen";
    // The digit is back in its pool and counts no more.
    h.seconds(2.0f);
    EXPECT_EQ(completes.size(), 1u);
}

TEST(ZMCountdownScreen, ASecondResumeWhileTheDigitCountsKeepsTheOneCount) {
    testing_support::Harness h;
    registerDigit(true);
    Parts p;
    auto* s = makeScreen<ZMCountdownScreen>("Countdown", {}, &p);
    s->countdownNumberTemplate = "UI/CountdownNumber";
    s->OnLoad();
    int completes = 0;
    BRVGameEventManager::GameUnpauseCountdownComplete.add([&] { ++completes; });
    BRVGameEventManager::TriggerGameUnpaused();
    h.seconds(1.5f);
    // This second resume comes at 1.5 s and must not restart the count. The test ends at about 3.1
    // s, just after the first count is over; a restarted one would finish near 4.5 s and leave
    // completes at 0.
    BRVGameEventManager::TriggerGameUnpaused(); // the stand-alone toggle's way round the game manager
    h.seconds(1.6f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s->IsVisible());
}

TEST(ZMCountdownNumber, WithoutTextItNamesTheMissingTextComponent) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("digit");
    auto* d = go->AddComponent<ZMCountdownNumber>();
    h.frame();
    // The step has to report the missing text instead of using a null pointer, and the message
    // ends with the object's name, so the faulty digit can be found.
    d->DecrementCounter();
    EXPECT_TRUE(h.logged("ZMCountdownNumber: the UI text component is missing on digit"));
}

TEST(ZMCountdownNumber, StartingAtOneCompletesOnTheFirstStep) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("digit");
    go->AddComponent<eng::ui::Text>();
    auto* d = go->AddComponent<ZMCountdownNumber>();
    // Changed before the first frame, so the digit starts with this value. At 1 there is no lower
    // number to show, and the first step already completes and calls the callback.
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
    // Present finds the modal through this scene, so the scene has to be registered first, and its
    // builder has to create the tagged screen that GetScreen returns later.
    eng::scene::registerScene("RestartLivesModal", [](eng::Scene&) {
        Parts p;
        auto* m = makeScreen<ZMRestartLivesModal>("restart", {.transition = true, .tagged = true}, &p);
        m->bodyText = eng::GameObject::Create("body", &p.container->transform())->ref();
    });
    registerScreenScene<ZMQuitGameModal>("QuitGameModal");
    h.frame();
    ZMRestartLivesModal::Present();
    // Present does not hand back a finished screen: the scene needs some frames to load before the
    // modal can be fetched and checked.
    h.frames(5);
    auto* restart = BRVUI::GetScreen<ZMRestartLivesModal>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->IsVisible());
    EXPECT_TRUE(restart->Transition()->animationEnabled); // with its slide
    // The body was created active, so being inactive here shows that this way of presenting the
    // modal turned it off.
    EXPECT_FALSE(restart->bodyText->activeSelf());
    ZMQuitGameModal::Present();
    h.frames(5);
    ASSERT_NE(BRVUI::GetScreen<ZMQuitGameModal>(), nullptr);
    // The restart modal was never closed, so the quit modal opens on top of it and the shared
    // count reaches 2.
    EXPECT_EQ(BRVModal::modalDisplayCount, 2);
}

TEST(ZMPlayButtonRotator, TurnsByTheTargetsChangeOfHeading) {
    testing_support::Harness h;
    auto* cam = eng::GameObject::Create("camSpin");
    cam->transform().setEulerAngles({0, 350, 0});
    auto* button = eng::GameObject::Create("play");
    auto* r = button->AddComponent<ZMPlayButtonRotator>();
    r->SetTarget(&cam->transform());
    // The first frame only takes 350 as the starting heading. Without that, the button would jump
    // by the target's whole heading.
    h.frame();
    EXPECT_NEAR(button->transform().eulerAngles().z, 0.0f, 1e-3f);
    // The plain difference is 20 - 350 = -330. Taken the short way round it is +30, and that is
    // the turn expected about z.
    cam->transform().setEulerAngles({0, 20, 0}); // 30 degrees on, across 360
    h.frame();
    EXPECT_NEAR(button->transform().eulerAngles().z, 30.0f, 1e-2f);
}
