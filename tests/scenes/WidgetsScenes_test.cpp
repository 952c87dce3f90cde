// The UI widgets in the game's scenes, headless on the virtual clock: a menu button pressed through the
// script plays the menu click and the Play button's caption sinks while it is held, the shimmer sweeps
// over Play, the tutorial's tilt picture rocks while it shows; and the development scene "WidgetsTest"
// with its busy, tooltip, push and toggle buttons pressed through the script.
#include "scenes/WidgetsScenes.hpp"

#include <gtest/gtest.h>

#include <string>

#include "AppScript.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/AsyncUIElement.hpp"
#include "game/screens/ZMPushButton.hpp"
#include "game/screens/ZMShimmerMask.hpp"
#include "game/screens/ZMTiltVisual.hpp"
#include "game/screens/ZMTooltipButton.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

using testing_support::traced;

// The game from launch, at its menu.
struct Launch : test_player::Launch {
    // The load ignores a menu that has not come within 10 seconds (600 frames), so a test that
    // relies on the menu asserts IsMenu before anything else.
    Launch() : test_player::Launch({.toMenu = true}) {}
};

// A missing object is reported under its name and null is still returned: the fatal ASSERT macros
// return from the function without a value, so they cannot stand in one that returns a pointer.
eng::GameObject* named(const char* name) {
    eng::GameObject* go = eng::FindGameObject(name);
    EXPECT_NE(go, nullptr) << name;
    return go;
}

} // namespace

TEST(WidgetsInTheGame, PlayPressedThroughTheScriptSinksItsCaptionAndPlaysTheMenuClick) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    auto* push = named("Play")->GetComponent<ZMPushButton>();
    ASSERT_NE(push, nullptr);
    ASSERT_NE(push->contents.get(), nullptr);
    EXPECT_EQ(push->contents->gameObject().name, "Caption");
    // Read before the press, so that the held and the released position are both measured from the
    // same resting height.
    const float restY = push->contents->transform().localPosition.y;
    EXPECT_EQ(traced("sound Menu_Button 23"), 0);
    // Queued directly rather than through Launch::press, which runs three frames by default and
    // would be past the release before the held state could be checked.
    ASSERT_EQ(app_script::Press("Play"), "");
    l.h.frame(); // the press
    EXPECT_TRUE(push->pointerDown);
    EXPECT_FLOAT_EQ(push->contents->transform().localPosition.y, restY - push->downHeight);
    l.h.frame(); // the release and the click
    EXPECT_FALSE(push->pointerDown);
    EXPECT_FLOAT_EQ(push->contents->transform().localPosition.y, restY);
    EXPECT_EQ(traced("sound Menu_Button 23"), 1);
    EXPECT_TRUE(l.h.logged("OnPointerDown"));
}

TEST(WidgetsInTheGame, EveryButtonOfTheMenuAndItsModalsClicks) {
    Launch l;
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    // Each press clicks once, whatever kind of button it is: menu buttons, the settings' switches, the
    // language flags and every modal's close button.
    const char* presses[] = {"Settings",      "MusicToggle",   "LanguageButton", "Language_EN",
                             "LanguageClose", "SettingsClose", "Achievements",   "Leaderboard"};
    // The trace holds a running total, so the first press must bring it to 1 and the eighth to 8;
    // a button that stays silent or clicks twice fails under its own name. Counting from zero
    // works because the destructor of each Launch clears the trace.
    int clicks = 0;
    for (const char* name : presses) {
        SCOPED_TRACE(name);
        l.press(name);
        EXPECT_EQ(traced("sound Menu_Button 23"), ++clicks);
        l.h.frames(60); // the modals' slides
    }
}

TEST(WidgetsInTheGame, TheShimmerSweepsOverPlay) {
    Launch l;
    auto* shimmer = named("Play")->transform().Find("Shimmer");
    ASSERT_NE(shimmer, nullptr);
    auto* raw = shimmer->gameObject().GetComponent<eng::ui::RawImage>();
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(shimmer->gameObject().GetComponent<ZMShimmerMask>(), nullptr);
    EXPECT_FALSE(raw->raycastTarget);
    // Both start outside the range the sweep is expected to cover, so the first frame replaces
    // them. Keeping the extremes of 180 frames, three seconds, spares the test from knowing where
    // in its sweep the shimmer starts.
    float lo = 10.0f, hi = -10.0f;
    for (int i = 0; i < 3 * 60; ++i) {
        l.h.frame();
        lo = std::min(lo, raw->uvRect.x);
        hi = std::max(hi, raw->uvRect.x);
    }
    EXPECT_LT(lo, 0.1f);
    EXPECT_GT(hi, 1.0f);
}

TEST(WidgetsInTheGame, TheTutorialsTiltPictureRocksWhileItShows) {
    Launch l;
    ZMTutorialScreen* t = BRVUI::GetScreen<ZMTutorialScreen>();
    ASSERT_NE(t, nullptr);
    UIColorAnimation* picture = t->tutorialUI.tiltVisual.get();
    ASSERT_NE(picture, nullptr);
    auto* tilt = picture->gameObject().GetComponent<ZMTiltVisual>();
    ASSERT_NE(tilt, nullptr);
    EXPECT_EQ(tilt->colorAnimation.get(), picture);
    // The launch stands at the menu with no tutorial running, so the screen and its picture are
    // shown by hand.
    t->Show(true);
    picture->gameObject().SetActive(true);
    picture->SetVisible(true);
    l.h.frames(20);
    const glm::quat a = picture->transform().localRotation;
    l.h.frames(20);
    EXPECT_NE(picture->transform().localRotation, a);
    eng::time::setTimeScale(0.0f);
    // One frame runs at scale zero before the reference is read, so both rotations compared below
    // come from stopped time.
    l.h.frame();
    const glm::quat still = picture->transform().localRotation;
    l.h.frames(20);
    EXPECT_EQ(picture->transform().localRotation, still);
    // The scale is not a member of the launch, so it is put back here. No fatal assertion stands
    // between the two calls, so a failed expectation above still reaches this line.
    eng::time::setTimeScale(1.0f);
}

namespace {
// The development scene "WidgetsTest" on its own.
struct WidgetsScene : test_player::Launch {
    // With load off, the base registers the scenes but does not start the game's first one.
    WidgetsScene() : test_player::Launch({.load = false}) {
        EXPECT_TRUE(eng::scene::load(widgets_scenes::kWidgets));
        // A loaded scene takes over at the start of the next frame, so frames must pass before its
        // objects are looked up by name.
        h.frames(2);
    }
};
} // namespace

TEST(WidgetsScene, TheBusyButtonLocksItsScreenForFiveSecondsAtMost) {
    WidgetsScene s;
    auto* busy = named(widgets_scenes::kBusyButton)->GetComponent<AsyncUIElement>();
    ASSERT_NE(busy, nullptr);
    auto* raycaster = named("WidgetsScreen")->GetComponent<eng::ui::GraphicRaycaster>();
    s.press(widgets_scenes::kBusyButton);
    EXPECT_TRUE(busy->isLoading);
    EXPECT_TRUE(busy->loadingGraphic->enabled());
    EXPECT_TRUE(s.h.logged("HasParentScreen: WidgetsScreen"));
    EXPECT_FALSE(raycaster->enabled());
    // The element is still found and pressed, but with the raycaster off the click does not reach
    // it, so the loading goes on.
    s.press(widgets_scenes::kBusyDoneButton); // the screen takes no input yet
    EXPECT_TRUE(busy->isLoading);
    // The two presses took three frames each, so about 5.1 seconds have passed since the lock
    // began, just beyond its limit.
    s.h.seconds(5.0f);
    EXPECT_TRUE(raycaster->enabled());
    s.press(widgets_scenes::kBusyDoneButton);
    EXPECT_FALSE(busy->isLoading);
    EXPECT_FALSE(busy->loadingGraphic->enabled());
}

TEST(WidgetsScene, TheTooltipShowsWhileItsButtonIsHeld) {
    WidgetsScene s;
    eng::GameObject* go = named(widgets_scenes::kTooltipButton);
    auto* tip = go->GetComponent<ZMTooltipButton>();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->tooltipLabel->enabled());
    // Pressed without Launch::press here too, as the tooltip has to be seen in the single frame
    // between press and release.
    ASSERT_EQ(app_script::Press(widgets_scenes::kTooltipButton), "");
    s.h.frame(); // held
    EXPECT_TRUE(tip->tooltipLabel->enabled());
    EXPECT_TRUE(tip->tooltip->enabled());
    s.h.frame(); // released
    EXPECT_FALSE(tip->tooltipLabel->enabled());
}

TEST(WidgetsScene, ThePushAndToggleButtonsAnswerTheirPresses) {
    WidgetsScene s;
    eng::trace::clear();
    auto* push = named(widgets_scenes::kPushButton)->GetComponent<ZMPushButton>();
    ASSERT_EQ(app_script::Press(widgets_scenes::kPushButton), "");
    s.h.frame();
    // The pressed look is laid over the button's own sprite, and clearing the override on release
    // brings that sprite back.
    EXPECT_EQ(push->Image()->overrideSprite, push->downSprite);
    s.h.frame();
    EXPECT_EQ(push->Image()->overrideSprite, nullptr);
    auto* toggle = named(widgets_scenes::kToggleButton)->GetComponent<ToggleButton>();
    EXPECT_EQ(toggle->Image()->sprite, toggle->offState);
    // The toggle is checked after the whole click, as its new state outlasts the release; it
    // changes the sprite itself, not the override.
    s.press(widgets_scenes::kToggleButton);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->Image()->sprite, toggle->onState);
}
