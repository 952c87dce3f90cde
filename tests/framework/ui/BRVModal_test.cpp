// Modals: the count, ModalDisplayed, pointer input taken from every other registered screen and given
// back when any modal hides; a modal blocks taps on the screens under it.
#include <gtest/gtest.h>

#include "framework/ui/BRVUI.hpp"
#include "screen_helpers.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
// Shows, hides, cancels and unloads modals, and reads the static modal count, the raycasters and
// the click counters to see which screens still take pointer input. Screens are built with
// makeScreen, and those that a modal should block are handed to BRVUI::AddScreen before it is
// shown. TestModal writes its hook names into the log shared through calls(), so a test clears
// that log before the step whose order it checks.
class TestModal : public BRVModal {
  protected:
    void OnModalShow() override { calls().push_back("OnModalShow"); }
    void OnModalHide() override { calls().push_back("OnModalHide"); }
    void OnModalCancelled() override { calls().push_back("OnModalCancelled"); }
};
// Adds nothing but a second exact class, which is what the screen registry goes by, so two
// different modals can be registered side by side.
class OtherModal : public TestModal {};

// The 400 by 400 panel covers the point (540, 960) and leaves (100, 100) free; the taps below rely
// on both.
const ScreenDef kSmallModal{.sortingOrder = 10, .panelSize = {400, 400}};
} // namespace

TEST(BRVModal, ShowingTakesPointerInputFromTheOtherRegisteredScreens) {
    testing_support::Harness h;
    Parts a, b, m;
    auto* sa = makeScreen<RecordingScreen>("a", {}, &a);
    auto* sb = makeScreen<RecordingScreen>("b", {}, &b);
    auto* modal = makeScreen<TestModal>("modal", kSmallModal, &m);
    for (BRVScreen* s : std::vector<BRVScreen*>{sa, sb, modal})
        BRVUI::AddScreen(s);
    sa->Show(true);
    sb->Show(true);
    calls().clear();
    modal->Show(true);
    EXPECT_FALSE(a.raycaster->enabled());
    EXPECT_FALSE(b.raycaster->enabled());
    EXPECT_TRUE(m.raycaster->enabled());
    EXPECT_EQ(BRVModal::modalDisplayCount, 1);
    EXPECT_TRUE(BRVModal::ModalDisplayed());
    EXPECT_NE(std::find(calls().begin(), calls().end(), "OnModalShow"), calls().end());
    modal->Hide(true);
    EXPECT_TRUE(a.raycaster->enabled());
    EXPECT_TRUE(b.raycaster->enabled());
    EXPECT_FALSE(BRVModal::ModalDisplayed());
}

TEST(BRVModal, AModalBlocksTapsOnTheScreenUnderIt) {
    testing_support::Harness h;
    Parts a, m;
    auto* screen = makeScreen<RecordingScreen>("menu", {}, &a);
    auto* modal = makeScreen<TestModal>("modal", kSmallModal, &m);
    BRVUI::AddScreen(screen);
    BRVUI::AddScreen(modal);
    screen->Show(true);
    modal->Show(true);
    tap({100, 100}); // on the menu, away from the modal's panel
    // The tap misses the modal's panel and still does not reach the menu, because the menu's own
    // raycaster is off: the block covers the whole screen, not just the area under the panel.
    EXPECT_EQ(*a.clicks, 0);
    tap({540, 960}); // on the modal's panel
    EXPECT_EQ(*m.clicks, 1);
    EXPECT_EQ(*a.clicks, 0);
    modal->Hide(true);
    // The same point as the first tap. The count going from 0 to 1 proves that the menu was under
    // it all along and that the modal alone held the tap back.
    tap({100, 100});
    EXPECT_EQ(*a.clicks, 1);
}

TEST(BRVModal, HidingOneOfTwoModalsGivesInputBackEvenBehindTheOther) {
    testing_support::Harness h;
    Parts a, m1, m2;
    auto* screen = makeScreen<RecordingScreen>("menu", {}, &a);
    auto* first = makeScreen<TestModal>("first", kSmallModal, &m1);
    auto* second = makeScreen<OtherModal>("second", {.sortingOrder = 20, .panelSize = {200, 200}}, &m2);
    for (BRVScreen* s : std::vector<BRVScreen*>{screen, first, second})
        BRVUI::AddScreen(s);
    screen->Show(true);
    first->Show(true);
    second->Show(true);
    EXPECT_EQ(BRVModal::modalDisplayCount, 2);
    EXPECT_FALSE(m1.raycaster->enabled()); // the second modal blocks the first
    // Hiding a modal hands input back to the registered screens without asking whether another
    // modal is still shown, so the count falls from 2 to 1 while the menu wakes up again.
    second->Hide(true);
    EXPECT_EQ(BRVModal::modalDisplayCount, 1);
    EXPECT_TRUE(BRVModal::ModalDisplayed());
    EXPECT_TRUE(a.raycaster->enabled()); // behind the first modal, still shown, input is back
    tap({100, 100});
    EXPECT_EQ(*a.clicks, 1);
}

TEST(BRVModal, EachModalCountsOnceWhileShownWhateverTheRepeats) {
    testing_support::Harness h;
    auto* modal = makeScreen<TestModal>("modal", kSmallModal);
    auto* other = makeScreen<OtherModal>("other", kSmallModal);
    other->Hide(true); // hidden while hidden, as every modal is when its scene loads
    other->Hide(true);
    // A hide lowers the count just for a modal that was counted as shown; otherwise the two hides
    // above would leave it at -2 and the next show would bring it to -1.
    EXPECT_EQ(BRVModal::modalDisplayCount, 0);
    modal->Show(true);
    EXPECT_TRUE(BRVModal::ModalDisplayed()); // not hidden by the earlier hides of the other one
    modal->Show(true);
    EXPECT_EQ(BRVModal::modalDisplayCount, 1);
    other->Show(true);
    EXPECT_EQ(BRVModal::modalDisplayCount, 2);
    modal->Hide(true);
    modal->Hide(true);
    EXPECT_EQ(BRVModal::modalDisplayCount, 1);
    EXPECT_TRUE(BRVModal::ModalDisplayed());
    other->Hide(true);
    EXPECT_FALSE(BRVModal::ModalDisplayed());
    EXPECT_EQ(BRVModal::modalDisplayCount, 0);
}

TEST(BRVModal, OnlyRegisteredScreensAreBlocked) {
    testing_support::Harness h;
    Parts loose;
    // Never passed to AddScreen. With hideOnAwake off its raycaster is on from the start, so
    // finding it on at the end means that the modal left it alone.
    makeScreen<RecordingScreen>("loose", {.hideOnAwake = false}, &loose);
    auto* modal = makeScreen<TestModal>("modal", kSmallModal);
    BRVUI::AddScreen(modal);
    modal->Show(true);
    EXPECT_TRUE(loose.raycaster->enabled());
}

TEST(BRVModal, CloseCancelsThenHidesWithTheSlide) {
    testing_support::Harness h;
    Parts m;
    auto* modal = makeScreen<TestModal>("modal", {.transition = true, .sortingOrder = 10}, &m);
    h.frame();
    modal->Show(true);
    calls().clear();
    modal->OnCloseClicked();
    // The cancel hook has to be the first entry, ahead of whatever the hide logs, so a modal can
    // tell a cancel before it is told to hide.
    EXPECT_EQ(calls().front(), "OnModalCancelled");
    EXPECT_NE(std::find(calls().begin(), calls().end(), "OnModalHide"), calls().end());
    EXPECT_TRUE(modal->IsVisible()); // sliding out
    // The slide takes 0.8 s, which is 48 frames of 1/60 s, and its completion comes a frame later,
    // so 50 frames are enough.
    h.frames(50);
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_EQ(BRVModal::modalDisplayCount, 0);
}

TEST(BRVModal, UnloadingAShownModalLeavesTheOthersBlocked) {
    testing_support::Harness h;
    Parts a;
    auto* screen = makeScreen<RecordingScreen>("menu", {}, &a);
    auto* modal = makeScreen<TestModal>("modal", kSmallModal);
    BRVUI::AddScreen(screen);
    BRVUI::AddScreen(modal);
    screen->Show(true);
    modal->Show(true);
    // Unload does not go through the hide: the count stays at 1 and the menu stays blocked even
    // after the frame that destroys the modal. Code that wants input back has to hide the modal
    // first.
    modal->Unload();
    h.frame();
    EXPECT_EQ(BRVModal::modalDisplayCount, 1);
    EXPECT_FALSE(a.raycaster->enabled());
}
