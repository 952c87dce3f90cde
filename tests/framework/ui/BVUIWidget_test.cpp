// Widget base, UI slides on real time, centred groups, fractional slides and the scroll-area builder.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVApplication.hpp"
#include "framework/BRVEase.hpp"
#include "framework/ui/BRVUIAnimation.hpp"
#include "framework/ui/BRVUIBasicAnimation.hpp"
#include "framework/ui/BRVUILayout.hpp"
#include "framework/ui/BVUIGroup.hpp"
#include "framework/ui/BVUIWidget.hpp"
#include "support/harness.hpp"
#include "widget_helpers.hpp"

using namespace BRV::UI;
using widgettest::element;

// Builds small canvases in a fresh harness per test and checks colours, anchored positions and
// sizes after messages, direct calls or frames. The callback given to element adds the components
// and sets their fields while the object is being built, and the test keeps the pointers it
// captures there. Slides take their resting place on their first frame, so their tests run one
// frame before anything else. Time scale, the background flag and the open scroll area are static
// state, not part of a widget.
TEST(BVUIWidget, ColourComesFromTheImageFirstAndAlphaChangesAlone) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUIWidget* w = nullptr;
    element(c->transform(), "both", {100, 100}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>()->color = {1, 0, 0, 1};
        go.AddComponent<eng::ui::Text>()->color = {0, 0, 1, 1};
        w = go.AddComponent<BVUIWidget>();
    });
    EXPECT_EQ(w->GetColor(), eng::Color(1, 0, 0, 1));
    w->SetAlpha(0.25f);
    EXPECT_EQ(w->Image()->color, eng::Color(1, 0, 0, 0.25f));
    EXPECT_EQ(w->Text()->color, eng::Color(1, 0, 0, 0.25f)); // the image's colour is the one read
    // An empty channel keeps its value: only green is given, so (1, 0, 0, 0.25) becomes (1, 0.5,
    // 0, 0.25) on both components.
    w->SetColor(std::nullopt, 0.5f, std::nullopt, std::nullopt);
    EXPECT_EQ(w->Text()->color, eng::Color(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(w->Widget(), w->Image());
    EXPECT_EQ(w->Button(), nullptr);
}

TEST(BVUIWidget, WithoutTextOrImageColourIsMagentaAndLogged) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUIWidget* w = nullptr;
    element(c->transform(), "bare", {10, 10}, {0, 0},
            [&](eng::GameObject& go) { w = go.AddComponent<BVUIWidget>(); });
    EXPECT_EQ(w->GetColor(), eng::Color(1, 0, 1, 1));
    EXPECT_TRUE(h.logged("Unsupported GetColor - No Text/Image"));
    EXPECT_EQ(w->Widget(), nullptr);
    w->SetAlpha(0.5f); // nothing to set, no harm
}

namespace {
// The slide rests at (10, 20) and is displaced by (0, -300), so its hidden place is y = 20 - 300 =
// -280. The fields are set inside the callback, before the first frame that reads them.
BRVUIAnimation* slide(eng::ui::Canvas* c, bool playOnAwake = true) {
    BRVUIAnimation* a = nullptr;
    element(c->transform(), "slide", {100, 100}, {10, 20}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        a = go.AddComponent<BRVUIAnimation>();
        a->translate = {0, -300};
        a->duration = 0.5f;
        a->easing = BRVEasing::QuadOut;
        a->playOnAwake = playOnAwake;
    });
    return a;
}
} // namespace

TEST(BRVUIAnimation, RestsDisplacedThenSlidesInOnScreenShowInRealTime) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIAnimation* a = slide(c);
    h.frame(); // its first frame: resting place taken, element displaced
    EXPECT_EQ(a->startPosition, glm::vec2(10, 20));
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, -280.0f, 1e-3f);
    // With scaled time at zero, a slide driven by game time would never leave y = -280, so the
    // moves below can only come from the real clock.
    eng::time::setTimeScale(0.0f); // slides run on real time
    a->gameObject().BroadcastMessage("OnScreenShow", {}, eng::SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(a->isPlaying);
    h.frames(15); // 0.25 s of 0.5 s
    // The curve is applied to the part still to go, not to the part done. With the usual quadratic
    // ease-out, half way gives 0.75, so 225 of the 300 units remain and y is -205.
    const float e = BRVEase::QuadOut(1.0f - 0.5f);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, 20.0f - 300.0f * e, 0.05f);
    h.frames(15);
    EXPECT_FALSE(a->isPlaying);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, 20.0f, 1e-3f);
    // Hiding plays nothing: the element is back at its displaced place as soon as the message
    // returns, with no frame between.
    a->gameObject().BroadcastMessage("OnScreenHide", {}, eng::SendMessageOptions::DontRequireReceiver);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, -280.0f, 1e-3f);
}

TEST(BRVUIAnimation, ADelayHoldsTheDisplacedPlaceAndZeroDurationNeverMoves) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIAnimation* a = slide(c);
    a->delay = 0.5f;
    h.frame();
    a->Play();
    // Twenty frames are a third of a second at 60 a second, still inside the 0.5 s delay, so
    // progress stays 0.
    h.frames(20);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, -280.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a->AnimationProgress(), 0.0f);
    // Even with no duration the delay is waited out: 0.1 s is six frames, so it still plays after
    // five and has stopped after seven. It ends without moving, at -280 and not at the rest place
    // of 20.
    a->duration = 0.0f;
    a->delay = 0.1f;
    a->Play();
    h.frames(5);
    EXPECT_TRUE(a->isPlaying);
    h.frames(2);
    EXPECT_FALSE(a->isPlaying);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, -280.0f, 1e-3f);
}

TEST(BRVUIAnimation, InTheBackgroundAShownScreenPutsItAtRestWithoutPlaying) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIAnimation* a = slide(c);
    h.frame();
    // The flag is static and outlives this test, so it must be put back at the end. The checks
    // between are EXPECTs, which carry on after a failure and let the reset run.
    BRVApplication::inBackground = true;
    a->OnScreenShow();
    EXPECT_FALSE(a->isPlaying);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, 20.0f, 1e-3f);
    BRVApplication::inBackground = false;
}

// With playOnAwake off, the first frame records the resting place but leaves the element there,
// and the screen messages are ignored. SetProgress still works because it poses the element
// directly.
TEST(BRVUIAnimation, WithoutPlayOnAwakeOnlyPlayAndSetProgressMoveIt) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIAnimation* a = slide(c, false);
    h.frame();
    EXPECT_EQ(a->rectTransform()->anchoredPosition(), glm::vec2(10, 20));
    a->OnScreenShow();
    a->OnScreenHide();
    EXPECT_FALSE(a->isPlaying);
    EXPECT_EQ(a->rectTransform()->anchoredPosition(), glm::vec2(10, 20));
    a->SetProgress(0.0f);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, -280.0f, 1e-3f);
    // Reversing swaps the two ends, so progress 0, which gave -280 just above, now gives the
    // resting 20.
    a->reverse = true;
    a->SetProgress(0.0f);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().y, 20.0f, 1e-3f);
}

TEST(BRVUIAnimation, PosesInterpolateWithTheTargetsEasings) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIAnimation* a = slide(c, false);
    h.frame();
    AnimationState to;
    to.position = {110, 20, 0};
    to.scale = {3, 3, 3};
    to.color = {0, 0, 0, 0};
    // Half way from the resting pose to the target: x goes from 10 to 110 and reads 60, scale from
    // 1 to 3 reads 2, alpha from 1 to 0 reads 0.5. Applying a pose does not make it the active
    // state, which is still "initial".
    a->ApplyAnimationState(to, 0.5f);
    EXPECT_NEAR(a->rectTransform()->anchoredPosition().x, 60.0f, 1e-3f);
    EXPECT_NEAR(a->transform().localScale.x, 2.0f, 1e-4f);
    EXPECT_NEAR(a->GetColor().a, 0.5f, 1e-4f);
    ASSERT_NE(a->ActiveAnimationState(), nullptr);
    EXPECT_EQ(a->ActiveAnimationState()->name, "initial");
    // An index past the stored states yields null, so callers have to check the result.
    a->activeAnimationStateIndex = 3;
    EXPECT_EQ(a->ActiveAnimationState(), nullptr);
}

TEST(BVUIGroup, ChildrenReachingPastTheEdgesShiftTheGroupBack) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUIGroup* g = nullptr;
    element(c->transform(), "group", {100, 40}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>()->text = "";
        auto* icon = eng::GameObject::Create("icon", &go.transform());
        auto* rt = eng::ui::RectTransform::of(*icon);
        rt->setSizeDelta({40, 40});
        rt->setAnchoredPosition({-60, 0}); // reaches 80 left of the centre
        g = go.AddComponent<BVUIGroup>();
    });
    g->Text()->text = "12";
    g->Text()->fontSize = 40;
    // The group measures itself in this call, so the text and font size must be set first.
    g->OnTextUpdated();
    const float w = g->Text()->preferredWidth();
    EXPECT_FLOAT_EQ(g->rectTransform()->sizeDelta().x, w);
    // left = -w/2, minLeft = left + (-80); right = w/2, maxRight = right + (-40 + 20 = -40 -> stays right).
    const float left = -w * 0.5f, right = w * 0.5f;
    const float minLeft = left + (-60 - 20), maxRight = std::max(right, right + (-60 + 20));
    // The icon spans -80 to -40, so it passes the left edge by 80 and the right edge by nothing.
    // The shift is (80 + 0) / 2 = 40, whatever the text width is.
    EXPECT_NEAR(g->rectTransform()->anchoredPosition().x, ((left - minLeft) + (right - maxRight)) * 0.5f,
                1e-3f);
}

TEST(BVUIGroup, WithoutChildrenTheGroupSitsAtZero) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BVUIGroup* g = nullptr;
    element(c->transform(), "group", {100, 40}, {33, 5}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Text>()->text = "abc";
        g = go.AddComponent<BVUIGroup>();
    });
    g->gameObject().SendMessage("OnTextUpdated");
    // Only x is recentred, from 33 to 0; y keeps the 5 it was built with.
    EXPECT_EQ(g->rectTransform()->anchoredPosition(), glm::vec2(0, 5));
}

TEST(BRVUIBasicAnimation, ProgressOneIsRestAndZeroIsDisplacedBySizeFractions) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    BRVUIBasicAnimation* a = nullptr;
    element(c->transform(), "card", {200, 100}, {5, 5}, [&](eng::GameObject& go) {
        a = go.AddComponent<BRVUIBasicAnimation>();
        // The offset is the modifier times the element's size: (0.5 * 200, -1 * 100) = (100,
        // -100). Position is rest plus offset times (1 - progress), so progress 0 gives (105, -95)
        // and progress 2 overshoots to (-95, 105).
        a->offsetModifier = {0.5f, -1.0f};
    });
    a->SetProgress(0.0f);
    EXPECT_EQ(eng::ui::RectTransform::of(a->gameObject())->anchoredPosition(), glm::vec2(105, -95));
    // Inverse progress 0 equals progress 1, the resting place.
    a->SetInverseProgress(0.0f);
    EXPECT_EQ(eng::ui::RectTransform::of(a->gameObject())->anchoredPosition(), glm::vec2(5, 5));
    a->SetProgress(2.0f); // not clamped
    EXPECT_EQ(eng::ui::RectTransform::of(a->gameObject())->anchoredPosition(), glm::vec2(-95, 105));
}

TEST(BRVUILayout, TheScrollAreaTakesTheSummedHeightOfItsChildren) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    auto* area = element(c->transform(), "area", {0, 0}, {0, 0}, [](eng::GameObject& go) {
                     go.AddComponent<eng::ui::Image>();
                 })->GetComponent<eng::ui::Image>();
    auto* a = element(area->transform(), "a", {10, 40}, {0, 0}, [](eng::GameObject& go) {
                  go.AddComponent<eng::ui::Image>();
              })->GetComponent<eng::ui::Image>();
    auto* b = element(area->transform(), "b", {10, 60}, {0, 0}, [](eng::GameObject& go) {
                  go.AddComponent<eng::ui::Image>();
              })->GetComponent<eng::ui::Image>();
    BRVUILayout::BeginScrollArea(area);
    BRVUILayout::ScrollAreaAddChild(area, a);
    // What counts is the parent passed in, compared with the area that was begun, not b's place in
    // the hierarchy. Were this call counted, the sum would be 160.
    BRVUILayout::ScrollAreaAddChild(a, b); // another parent: not counted
    BRVUILayout::ScrollAreaAddChild(area, b);
    BRVUILayout::AddScrollPadding(20);
    EXPECT_TRUE(h.logged("ScrollAreaAddChild: 60 ...Sum = 100"));
    BRVUILayout::EndScrollArea(area);
    // Children of 40 and 60 plus 20 of padding make 120, and the area moves down by half of that,
    // to -60.
    EXPECT_EQ(area->rectTransform().sizeDelta(), glm::vec2(0, 120));
    EXPECT_EQ(area->rectTransform().anchoredPosition(), glm::vec2(0, -60));
    EXPECT_TRUE(h.logged("BRVUILayout.EndScrollArea. SizeDelta:(0,120), AncPos:(0,-60)"));
    // Ending clears the static area, so each Begin needs its End before another area is built.
    EXPECT_FALSE(BRVUILayout::scrollArea);
}
