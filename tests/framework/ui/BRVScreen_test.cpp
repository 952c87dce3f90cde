// Screens: the order of the lifecycle operations and screen messages, the content switch, the slide on
// scaled time, the main camera behind opaque screens, delayed show and hide, and a show during a hide
// slide.
#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/time.hpp"
#include "framework/BRVEase.hpp"
#include "framework/ui/BRVUI.hpp"
#include "screen_helpers.hpp"
#include "support/harness.hpp"

using namespace screentest;
using Calls = std::vector<std::string>;

namespace {
// Takes screens through creation, show, hide, slide and unload, and compares what their hooks and
// message listeners logged with exact sequences. This helper copies the shared log and then
// empties it, so each comparison covers just the calls since the last take(). Entries starting
// with "inner:" come from a listener inside the contents, which hears a message only while the
// contents are active, so their presence tells when the contents were switched. Slides are stepped
// in frames of 1/60 s, after one first frame in which the transition takes its places.
Calls take() {
    Calls c = calls();
    calls().clear();
    return c;
}
} // namespace

TEST(BRVScreen, CreationHidesTheScreenAndEndsWithOnAwake) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {}, &p);
    // Creation hides the screen without running the hide hook or sending a hide message, so
    // OnAwake is the single entry.
    EXPECT_EQ(take(), (Calls{"OnAwake"}));
    EXPECT_FALSE(s->IsVisible());
    EXPECT_FALSE(p.contents->activeSelf());
    EXPECT_FALSE(p.canvas->enabled());
    EXPECT_FALSE(p.raycaster->enabled());
    // Without a transition the hidden panel sits one panel height above its resting place.
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, 1920));
}

TEST(BRVScreen, ShowRunsItsStepsInOrderAndTheContentsMissThePreShowMessage) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {}, &p);
    take();
    s->Show(true);
    // The pre-show message goes out before the contents are switched on, so the inner listener
    // first hears OnScreenShow. Anything inside the contents that must prepare for a first show
    // cannot rely on the earlier message.
    EXPECT_EQ(take(), (Calls{"msg:OnScreenPreShow", "OnPreShow", "OnShow", "msg:OnScreenShow",
                             "inner:OnScreenShow"}));
    EXPECT_TRUE(s->IsVisible());
    EXPECT_TRUE(p.contents->activeSelf());
    EXPECT_TRUE(p.canvas->enabled());
    EXPECT_TRUE(p.raycaster->enabled());
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, 0));
    s->Hide(true);
    // The hide messages are sent before the contents go off, which is why the inner listener still
    // hears them.
    EXPECT_EQ(take(), (Calls{"OnHide", "msg:OnScreenHide", "inner:OnScreenHide"}));
    EXPECT_FALSE(s->IsVisible());
}

TEST(BRVScreen, ShowAndHideRunAgainWhateverTheState) {
    testing_support::Harness h;
    auto* s = makeScreen<RecordingScreen>("screen");
    take();
    s->Show(true);
    take();
    s->Show(true); // the contents are on now, so they hear the pre-show message too
    EXPECT_EQ(take(), (Calls{"msg:OnScreenPreShow", "inner:OnScreenPreShow", "OnPreShow", "OnShow",
                             "msg:OnScreenShow", "inner:OnScreenShow"}));
    s->Hide(true);
    s->Hide(true);
    // The second hide runs its hook and message again, but the contents are already off, so the
    // inner entry is missing from it.
    EXPECT_EQ(take(),
              (Calls{"OnHide", "msg:OnScreenHide", "inner:OnScreenHide", "OnHide", "msg:OnScreenHide"}));
}

TEST(BRVScreen, TheSlideTakesPointEightSecondsOfScaledTimeEasedQuadInOut) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {.transition = true}, &p);
    h.frame(); // the transition takes its resting and off-screen places on its first frame
    take();
    s->Show(false);
    EXPECT_EQ(take(), (Calls{"msg:OnScreenPreShow", "OnPreShow", "OnShow", "msg:OnScreenShow",
                             "inner:OnScreenShow", "OnTransitionStart", "OnShowTransitionStart"}));
    // Show itself puts the panel one panel height below its resting place, before any frame has
    // run.
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, -1920));
    h.frames(12); // 0.2 s of 0.8 s
    // A quarter of the way, 12 of 48 frames, the quadratic ease gives 2 * 0.25 * 0.25 = 0.125, so
    // the panel stands at -1920 + 240 = -1680. A linear slide would already be at -1440.
    const float expected = -1920.0f + 1920.0f * BRVEase::QuadInOut(12.0f / 48.0f);
    EXPECT_NEAR(p.container->rectTransform().anchoredPosition().y, expected, 0.05f);
    eng::time::setTimeScale(0.0f);
    h.frames(60); // a paused game holds the slide
    EXPECT_NEAR(p.container->rectTransform().anchoredPosition().y, expected, 0.05f);
    eng::time::setTimeScale(1.0f);
    h.frame(); // the new time scale holds from the next frame's deltas
    // With the 12 frames before the pause this makes the full 48; the frame above still ran on the
    // old zero scale and does not count.
    h.frames(36);
    EXPECT_TRUE(take().empty());
    h.frame(); // the timer reached 0 on the last frame; the completion comes one frame later
    EXPECT_EQ(take(), (Calls{"OnTransitionComplete", "OnShowTransitionComplete"}));
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, 0));
}

TEST(BRVScreen, AHideSlideKeepsTheContentsOnUntilItEnds) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {.transition = true}, &p);
    h.frame();
    s->Show(true);
    take();
    s->Hide(false);
    EXPECT_EQ(take(), (Calls{"OnHide", "msg:OnScreenHide", "inner:OnScreenHide", "OnTransitionStart",
                             "OnHideTransitionStart"}));
    // Still inside the 48 frames of the slide. The ten more below bring it to 50, past the end and
    // the completion frame.
    h.frames(40);
    EXPECT_TRUE(s->IsVisible());
    EXPECT_TRUE(p.contents->activeSelf());
    h.frames(10);
    EXPECT_EQ(take(), (Calls{"OnTransitionComplete", "OnHideTransitionComplete"}));
    EXPECT_FALSE(s->IsVisible());
    EXPECT_FALSE(p.contents->activeSelf());
    // A slide leaves the panel below its resting place at -1920, whereas a screen without a
    // transition is parked above it at +1920.
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, -1920));
}

TEST(BRVScreen, ShowDuringAHideSlideEndsShown) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {.transition = true}, &p);
    h.frame();
    s->Show(true);
    s->Hide(false);
    h.frames(10);
    // Shown at once while the hide slide is at frame 10 of 48. The slide has to be dropped here,
    // or its completion would switch the contents off again later.
    s->Show(true);
    // Far longer than the rest of the old slide, so a late completion would have shown itself by
    // now.
    h.frames(120);
    EXPECT_TRUE(s->IsVisible());
    EXPECT_TRUE(p.contents->activeSelf());
    EXPECT_TRUE(p.raycaster->enabled());
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, 0));
}

TEST(BRVScreen, HideDuringAShowSlideNeverCompletesTheShow) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {.transition = true}, &p);
    h.frame();
    s->Show(false);
    h.frames(10);
    take();
    s->Hide(false);
    // The hide starts from the resting place, not from where the show had got to. After 10 frames
    // the panel was still near -1753, so it jumps up to 0 first.
    EXPECT_EQ(p.container->rectTransform().anchoredPosition(), glm::vec2(0, 0));
    h.frames(120);
    // Kept in a variable because take() empties the log and both counts need the same entries.
    const Calls c = take();
    EXPECT_EQ(std::count(c.begin(), c.end(), "OnShowTransitionComplete"), 0);
    EXPECT_EQ(std::count(c.begin(), c.end(), "OnHideTransitionComplete"), 1);
    EXPECT_FALSE(p.contents->activeSelf());
}

TEST(BRVScreen, AnOpaqueScreenSwitchesTheMainCameraOffWhileShown) {
    testing_support::Harness h;
    auto* cam = makeMainCamera();
    auto* s = makeScreen<RecordingScreen>("screen", {.opacity = BRV::Opacity::Opaque});
    s->Show(true);
    EXPECT_FALSE(cam->enabled());
    s->Hide(true);
    EXPECT_TRUE(cam->enabled());
    auto* clear = makeScreen<RecordingScreen>("clear", {.opacity = BRV::Opacity::Transparent});
    // A transparent screen leaves the camera alone, since the game behind it has to be drawn.
    clear->Show(true);
    EXPECT_TRUE(cam->enabled());
}

TEST(BRVScreen, TheSlidingOpaqueScreenShowsTheGameBehindItWhileItMoves) {
    testing_support::Harness h;
    auto* cam = makeMainCamera();
    auto* s = makeScreen<RecordingScreen>("screen", {.transition = true, .opacity = BRV::Opacity::Opaque});
    h.frame();
    s->Show(false);
    EXPECT_TRUE(cam->enabled());
    h.frames(50);
    // The camera goes off when the show slide completes, not when it starts; before that, the
    // uncovered part of the display would have no picture of the game.
    EXPECT_FALSE(cam->enabled());
    s->Hide(false);
    // A hide works the other way round: the camera must be back before the panel starts to move
    // away.
    EXPECT_TRUE(cam->enabled());
}

TEST(BRVScreen, ASecondOpaqueShowForgetsTheCameraSoTheHideLeavesItOff) {
    testing_support::Harness h;
    auto* cam = makeMainCamera();
    auto* s = makeScreen<RecordingScreen>("screen", {.opacity = BRV::Opacity::Opaque});
    s->Show(true);
    // One show followed by a hide turns the camera on again, but this repeated show makes the
    // screen lose its hold on it. Code that may show an opaque screen twice cannot count on the
    // hide to restore the camera.
    s->Show(true);
    s->Hide(true);
    EXPECT_FALSE(cam->enabled());
}

TEST(BRVScreen, DelayedShowsWaitScaledOrRealTime) {
    testing_support::Harness h;
    auto* scaled = makeScreen<RecordingScreen>("scaled");
    auto* real = makeScreen<RecordingScreen>("real");
    eng::time::setTimeScale(0.0f);
    // The arguments are the delay, whether to skip the slide, and whether the delay runs on real
    // time.
    scaled->Show(0.5f, true, false);
    real->Show(0.5f, true, true);
    // 40 frames are about 0.67 s of real time, past the 0.5 s delay, while scaled time has not
    // moved at all.
    h.frames(40);
    EXPECT_TRUE(real->IsVisible());
    EXPECT_FALSE(scaled->IsVisible());
    eng::time::setTimeScale(1.0f);
    // The 0.5 s delay needs 30 frames; the others cover the frame in which the new time scale is
    // not yet in force.
    h.frames(35);
    EXPECT_TRUE(scaled->IsVisible());
    scaled->Hide(0.25f, true);
    // The delay of 0.25 s is 15 frames, so the screen is still there after 10 and gone after 20.
    h.frames(10);
    EXPECT_TRUE(scaled->IsVisible());
    h.frames(10);
    EXPECT_FALSE(scaled->IsVisible());
}

TEST(BRVScreen, FocusAndPauseReachEveryScreen) {
    testing_support::Harness h;
    auto* s = makeScreen<RecordingScreen>("screen");
    take();
    s->OnApplicationPause(true);
    s->OnApplicationFocus(false);
    s->OnApplicationPause(false);
    s->OnApplicationFocus(true);
    // Pause and focus loss both end in OnUnfocus and are not merged, so a platform that reports
    // both makes the hook run twice. A screen's focus hooks must therefore bear repeats.
    EXPECT_EQ(take(), (Calls{"OnUnfocus", "OnUnfocus", "OnFocus", "OnFocus"}));
}

TEST(BRVScreen, RespondsToEventsSwitchesOnlyTheRaycaster) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {}, &p);
    s->Show(true);
    s->SetRespondsToEvents(false);
    // Input goes off through the raycaster while the canvas stays on, so the screen is still drawn
    // but taps pass it by.
    EXPECT_FALSE(p.raycaster->enabled());
    EXPECT_TRUE(p.canvas->enabled());
    tap({540, 960});
    EXPECT_EQ(*p.clicks, 0);
    s->SetRespondsToEvents(true);
    tap({540, 960});
    EXPECT_EQ(*p.clicks, 1);
}

TEST(BRVScreen, UnloadLeavesTheRegistryAndDestroysTheObject) {
    testing_support::Harness h;
    Parts p;
    auto* s = makeScreen<RecordingScreen>("screen", {}, &p);
    BRVUI::AddScreen(s);
    EXPECT_TRUE(s->IsLoaded());
    // A reference that turns false once the object is destroyed; the plain pointers s and p.go
    // must not be used after that.
    eng::ObjectRef ref = p.go->ref();
    take();
    s->Unload();
    // Unload runs its own hook and no hide hook, so cleanup placed in OnHide does not happen here.
    EXPECT_EQ(take(), (Calls{"OnUnload"}));
    EXPECT_FALSE(BRVUI::IsScreenLoaded<RecordingScreen>());
    // The registry entry is gone at once, but the object itself is checked after the next frame.
    h.frame();
    EXPECT_FALSE(ref);
}

TEST(BRVScreenTransition, WithoutAContainerItLogsAndComputesNothing) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("broken");
    go->AddComponent<BRVScreenTransition>();
    h.frame();
    EXPECT_TRUE(h.logged("UIContainer not set, is required"));
    // This object has no BRVScreen beside the transition, so asking for it logs the message and
    // gives null.
    auto* lone = eng::GameObject::Create("lone")->AddComponent<BRVScreenTransition>();
    EXPECT_EQ(lone->Screen(), nullptr);
    EXPECT_TRUE(h.logged("SCREEN IS MISSING!"));
}
