// The tooltip: hidden when created; OnActive shows it at alpha 0, fades it in over 0.2 s after a 0.2 s
// delay (real time) while it slides into place; OnInactive hides it, stops the fade and leaves alpha 0.
#include "game/screens/ZMTooltipButton.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
// Pointers into the built scene. slide and fade stay null when the tip is made without animations.
struct Tip {
    ZMTooltipButton* button = nullptr;
    eng::ui::Image* bubble = nullptr;
    eng::ui::Text* label = nullptr;
    BRV::UI::BRVUIAnimation* slide = nullptr;
    UIColorAnimation* fade = nullptr;
};

// Builds the button with its tooltip as a child. The builder lambda fills t by reference, so t is
// complete once element returns.
Tip makeTip(bool withAnimations) {
    Tip t;
    auto* c = widgetstest::canvas();
    widgetstest::element(c->transform(), "TooltipButton", {300, 120}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        go.AddComponent<eng::ui::Button>();
        auto* tip = eng::GameObject::Create("Tooltip", &go.transform());
        auto* rt = eng::ui::RectTransform::of(*tip);
        rt->setSizeDelta({400, 100});
        rt->setAnchoredPosition({0, 150});
        t.bubble = tip->AddComponent<eng::ui::Image>();
        auto* label = eng::GameObject::Create("TooltipLabel", &tip->transform());
        t.label = label->AddComponent<eng::ui::Text>();
        if (withAnimations) {
            t.slide = tip->AddComponent<BRV::UI::BRVUIAnimation>();
            // Keeps the slide from starting by itself, so isPlaying turning true in the fade-in
            // test is the work of OnActive.
            t.slide->playOnAwake = false;
            // The slide starts 40 below the resting place and ends on it, which is why the tests
            // look for restY - 40 at the start.
            t.slide->translate = {0.0f, -40.0f};
            t.slide->duration = 0.25f;
            t.fade = tip->AddComponent<UIColorAnimation>();
        }
        t.button = go.AddComponent<ZMTooltipButton>();
        t.button->tooltip = eng::Ref<eng::ui::Image>(t.bubble);
        t.button->tooltipLabel = eng::Ref<eng::ui::Text>(t.label);
        // Without animations these two wrap null pointers and count as unset, which the last test
        // reads back through UnsetReferences.
        t.button->tooltipAnimation = eng::Ref<BRV::UI::BRVUIAnimation>(t.slide);
        t.button->tooltipColorAnimation = eng::Ref<UIColorAnimation>(t.fade);
    });
    return t;
}
} // namespace

// No frame is run, so the tooltip must already be hidden when the builder returns and cannot flash
// up for a frame.
TEST(ZMTooltipButton, WhenCreatedTheTooltipIsHidden) {
    testing_support::Harness h;
    Tip t = makeTip(true);
    EXPECT_FALSE(t.bubble->enabled());
    EXPECT_FALSE(t.label->enabled());
}

TEST(ZMTooltipButton, OnActiveItFadesInAfterTheDelayWhileItSlidesIntoPlace) {
    testing_support::Harness h;
    Tip t = makeTip(true);
    h.frame();
    // The resting height is read before OnActive, which moves the bubble to the start of its slide
    // at once.
    const float restY = t.bubble->rectTransform().anchoredPosition().y;
    eng::time::setTimeScale(0.0f); // the fade and the slide run on real time
    t.button->gameObject().SendMessage("OnActive");
    EXPECT_TRUE(t.bubble->enabled());
    EXPECT_TRUE(t.label->enabled());
    EXPECT_FLOAT_EQ(t.bubble->color.a, 0.0f); // the start alpha at once, before the delay
    EXPECT_NEAR(t.bubble->rectTransform().anchoredPosition().y, restY - 40.0f, 0.01f);
    EXPECT_TRUE(t.slide->isPlaying);
    // 0.15 s is still inside the 0.2 s delay, so alpha must not have moved yet.
    h.seconds(0.15f);
    EXPECT_FLOAT_EQ(t.bubble->color.a, 0.0f);
    // That makes 0.55 s in all, past the end of the fade (0.2 + 0.2 = 0.4 s) and of the slide
    // (0.25 s).
    h.seconds(0.4f);
    EXPECT_FLOAT_EQ(t.bubble->color.a, 1.0f);
    EXPECT_NEAR(t.bubble->rectTransform().anchoredPosition().y, restY, 0.01f);
    // The time scale is global, so it is put back for whatever runs next.
    eng::time::setTimeScale(1.0f);
}

TEST(ZMTooltipButton, OnInactiveItHidesStopsTheFadeAndLeavesAlphaZero) {
    testing_support::Harness h;
    Tip t = makeTip(true);
    h.frame();
    const float restY = t.bubble->rectTransform().anchoredPosition().y;
    t.button->OnActive();
    // 0.3 s less the 0.2 s delay leaves 0.1 s of a 0.2 s fade, so the tooltip is hidden about half
    // way through.
    h.seconds(0.3f); // mid-fade
    t.button->gameObject().SendMessage("OnInactive");
    EXPECT_FALSE(t.bubble->enabled());
    EXPECT_FALSE(t.label->enabled());
    EXPECT_FLOAT_EQ(t.bubble->color.a, 0.0f);
    EXPECT_NEAR(t.bubble->rectTransform().anchoredPosition().y, restY - 40.0f, 0.01f);
    // Longer than the rest of the fade would need. A fade that was still running would have raised
    // alpha from 0 by now.
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(t.bubble->color.a, 0.0f);
    EXPECT_FALSE(t.bubble->enabled());
}

TEST(ZMTooltipButton, WithoutItsAnimationsItOnlyShowsAndHides) {
    testing_support::Harness h;
    Tip t = makeTip(false);
    // Neither 0 nor 1, so a write of either the start or the end alpha would be noticed.
    t.bubble->color.a = 0.6f;
    t.button->OnActive();
    EXPECT_TRUE(t.bubble->enabled());
    EXPECT_TRUE(t.label->enabled());
    EXPECT_FLOAT_EQ(t.bubble->color.a, 0.6f);
    t.button->OnInactive();
    EXPECT_FALSE(t.bubble->enabled());
    std::vector<std::string> unset;
    t.button->UnsetReferences(unset);
    // The whole list is compared, order included, so the tooltip and its label must not be
    // reported as unset.
    EXPECT_EQ(unset, (std::vector<std::string>{"ZMTooltipButton::tooltipAnimation is unset",
                                               "ZMTooltipButton::tooltipColorAnimation is unset"}));
}
