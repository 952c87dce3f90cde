// The busy switch: it acts once per change, shows the spinner and hides its graphics, takes the
// button's clicks and its screen's input away, gives the input back after 5 s of real time even when
// the operation never ends, and turns the spinner -1.5 degrees a frame; without a screen above it it
// says so once and still shows that it is busy.
#include "game/screens/AsyncUIElement.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "eng/time.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
struct Busy {
    BRVScreen* screen = nullptr;
    eng::ui::GraphicRaycaster* raycaster = nullptr;
    AsyncUIElement* element = nullptr;
    eng::ui::Button* button = nullptr;
    eng::ui::Image* spinner = nullptr;
    eng::ui::Text* caption = nullptr;
};

// withScreen: a screen under the scene's container holds the button; else a bare canvas does.
Busy makeBusy(bool withScreen) {
    // The raycaster belongs to the canvas, so it exists with or without a screen, and tests can
    // check that it is left alone when there is none.
    Busy b;
    auto* root = eng::GameObject::Create("Scene");
    eng::ui::Canvas* canvas = widgetstest::canvas(&root->transform());
    canvas->gameObject().name = "Screen";
    b.raycaster = canvas->gameObject().GetComponent<eng::ui::GraphicRaycaster>();
    if (withScreen) {
        b.screen = canvas->gameObject().AddComponent<BRVScreen>();
        b.screen->canvas = eng::Ref<eng::ui::Canvas>(canvas);
        // Keeps the screen from hiding itself on waking, so that its input starts out enabled.
        b.screen->hideOnAwake = false;
    }
    // This level between canvas and button means that the screen is not the element's direct
    // parent and has to be searched for further up.
    auto* panel = eng::GameObject::Create("panel", &canvas->transform());
    eng::ui::RectTransform::of(*panel);
    widgetstest::element(panel->transform(), "BusyButton", {300, 120}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        b.button = go.AddComponent<eng::ui::Button>();
        auto* spin = eng::GameObject::Create("Spinner", &go.transform());
        b.spinner = spin->AddComponent<eng::ui::Image>();
        auto* cap = eng::GameObject::Create("Caption", &go.transform());
        b.caption = cap->AddComponent<eng::ui::Text>();
        b.element = go.AddComponent<AsyncUIElement>();
        b.element->loadingGraphic = eng::Ref<eng::ui::Image>(b.spinner);
        b.element->hideOnLoad.push_back(eng::Ref<eng::ui::Graphic>(b.caption));
    });
    return b;
}

// Turning clockwise gives negative degrees here.
float spinnerDegrees(const Busy& b) { return widgetstest::zDegrees(b.spinner->transform()); }
} // namespace

TEST(AsyncUIElement, WhenCreatedTheSpinnerIsHidden) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    EXPECT_FALSE(b.spinner->enabled());
    EXPECT_FALSE(b.element->isLoading);
}

TEST(AsyncUIElement, BusyTwiceActsOnceAndTheEndOfTheOperationPutsAllBack) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    b.element->SetIsLoading(true);
    b.element->SetIsLoading(true);
    // This line is logged each time the screen is looked up, so it counts real changes: one after
    // two busy calls, two after the release, and still two after a repeated release.
    EXPECT_EQ(testing_support::countLogged("HasParentScreen: Screen"), 1);
    EXPECT_FALSE(b.button->interactable());
    EXPECT_TRUE(b.spinner->enabled());
    EXPECT_FALSE(b.caption->enabled());
    EXPECT_FALSE(b.raycaster->enabled());
    b.element->SetIsLoading(false);
    EXPECT_EQ(testing_support::countLogged("HasParentScreen: Screen"), 2);
    EXPECT_TRUE(b.button->interactable());
    EXPECT_FALSE(b.spinner->enabled());
    EXPECT_TRUE(b.caption->enabled());
    EXPECT_TRUE(b.raycaster->enabled());
    b.element->SetIsLoading(false);
    EXPECT_EQ(testing_support::countLogged("HasParentScreen: Screen"), 2);
}

TEST(AsyncUIElement, TheScreenTakesInputAgainAfterFiveRealSecondsWhenTheOperationNeverEnds) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    h.frame();
    // Both the time scale and the pause flag are set, so a timer that ran on game time would never
    // get to 5 s.
    eng::time::setTimeScale(0.0f); // real time runs on when the game stands still
    BRVTime::IsPaused = true;
    b.element->SetIsLoading(true);
    // The waits bracket the limit: input is still off at 4.8 s and back at 5.2 s.
    h.seconds(4.8f);
    EXPECT_FALSE(b.raycaster->enabled());
    h.seconds(0.4f);
    EXPECT_TRUE(b.raycaster->enabled());
    // Only the screen's input returns. The element is still busy, so its own button stays locked
    // and the operation cannot be started twice.
    EXPECT_TRUE(b.element->isLoading);
    EXPECT_TRUE(b.spinner->enabled());
    EXPECT_FALSE(b.button->interactable());
    // Pause and time scale are global, so they are put back for the tests that follow.
    BRVTime::IsPaused = false;
    eng::time::setTimeScale(1.0f);
}

TEST(AsyncUIElement, TheScreenComesBackEvenWhenTheElementIsSwitchedOffMeanwhile) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    b.element->SetIsLoading(true);
    // The timer has to outlive its element being switched off. If it stopped with the object, the
    // whole screen would stay without input.
    b.element->gameObject().SetActive(false);
    h.seconds(5.2f);
    EXPECT_TRUE(b.raycaster->enabled());
}

TEST(AsyncUIElement, WithoutAScreenAboveItWarnsOnceAndStillShowsItIsBusy) {
    testing_support::Harness h;
    Busy b = makeBusy(false);
    // On, off and on again are three real changes, each of which would need the screen, yet the
    // warning may appear only once.
    b.element->SetIsLoading(true);
    b.element->SetIsLoading(false);
    b.element->SetIsLoading(true);
    EXPECT_EQ(testing_support::countLogged(
                  "AsyncUIElement.SetScreenRespondsToEvents() - object has no screen parent"),
              1);
    EXPECT_FALSE(h.logged("HasParentScreen"));
    EXPECT_TRUE(b.spinner->enabled());
    EXPECT_FALSE(b.caption->enabled());
    EXPECT_FALSE(b.button->interactable());
    // With no screen to ask, the element must not reach for the canvas's raycaster itself.
    EXPECT_TRUE(b.raycaster->enabled());
}

TEST(AsyncUIElement, LeftOnItsScreenItDoesNotLookTheScreenUp) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    // With this option off the search for a screen is skipped as well, so the log line is missing
    // and the input stays on.
    b.element->disableScreenEventsWhileLoad = false;
    b.element->SetIsLoading(true);
    EXPECT_TRUE(b.raycaster->enabled());
    EXPECT_FALSE(h.logged("HasParentScreen"));
    EXPECT_TRUE(b.spinner->enabled());
}

TEST(AsyncUIElement, TheSpinnerTurnsMinusOneAndAHalfDegreesAFrameWhileBusy) {
    testing_support::Harness h;
    Busy b = makeBusy(true);
    // Idle frames first, to show that the spinner stands still until the element is busy.
    h.frames(3);
    EXPECT_NEAR(spinnerDegrees(b), 0.0f, 1e-4f);
    b.element->SetIsLoading(true);
    h.frames(10);
    // Ten frames at -1.5 degrees make -15. The step is per frame and not per second, so the speed
    // follows the frame rate.
    EXPECT_NEAR(spinnerDegrees(b), -15.0f, 1e-2f);
    b.element->SetIsLoading(false);
    h.frames(10);
    // Ending the operation stops the turning but keeps the angle; the next busy spell goes on from
    // there.
    EXPECT_NEAR(spinnerDegrees(b), -15.0f, 1e-2f);
}
