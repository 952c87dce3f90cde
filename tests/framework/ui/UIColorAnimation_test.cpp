// Colour and alpha fades on real time, visibility, children; flip-books; sprite toggles; rotators.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ui/ImageSequence.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "framework/ui/UIRotator.hpp"
#include "framework/ui/UISpriteToggle.hpp"
#include "support/harness.hpp"
#include "widget_helpers.hpp"

using widgettest::element;

namespace {
// Components go on in a fixed order while the object is still inactive: the graphic, then whatever
// `more` adds (a Button, say), then the UIColorAnimation, so the fade wakes with the others
// already beside it. `a` is set inside the build callback, which element() runs before it returns.
UIColorAnimation* fader(eng::Transform& parent, const std::string& name, eng::Color c, bool text = true,
                        const std::function<void(eng::GameObject&)>& more = nullptr) {
    UIColorAnimation* a = nullptr;
    element(parent, name, {100, 100}, {0, 0}, [&](eng::GameObject& go) {
        if (text)
            go.AddComponent<eng::ui::Text>()->color = c;
        else
            go.AddComponent<eng::ui::Image>()->color = c;
        if (more) more(go);
        a = go.AddComponent<UIColorAnimation>();
    });
    return a;
}
} // namespace

TEST(UIColorAnimation, AnAlphaFadeRunsOnRealTimeEvenWhilePaused) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* a = fader(c->transform(), "label", {1, 1, 1, 1});
    // Scaled time is stopped and the game is marked as paused, so real time alone can move the
    // fade.
    eng::time::setTimeScale(0.0f);
    BRVTime::IsPaused = true;
    a->Animate(1.0f, 0.0f);
    // Half of a one second fade from 1 to 0 leaves about 0.5. The tolerance of 0.05 is three
    // frames' worth at 60 frames a second.
    h.seconds(0.5f);
    EXPECT_NEAR(a->Alpha(), 0.5f, 0.05f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(a->Alpha(), 0.0f);
    // Visibility is kept apart from alpha: an element faded down to 0 still counts as visible
    // until SetVisible(false).
    EXPECT_TRUE(a->IsVisible());
    // IsPaused is static and would carry over into later tests, so it is put back here.
    BRVTime::IsPaused = false;
}

TEST(UIColorAnimation, TheAlphaMultiplierScalesTheEndsAndChildrenGetTheElementsAlphaDoubled) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* child = fader(c->transform(), "child", {0, 1, 0, 1});
    // The alpha of 0.8 differs from the start of 1.0 asked for below; were they equal, the
    // multiplier would not touch the start.
    UIColorAnimation* a = fader(c->transform(), "parent", {1, 1, 1, 0.8f});
    a->alphaMultiplier = 0.5f;
    a->withChildren = true;
    a->children.emplace_back(child);
    // The arguments are duration, end alpha and start alpha. With the multiplier of 0.5 the start
    // becomes 1.0 x 0.5 = 0.5 and the end stays 0.
    a->Animate(1.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(a->startColor.a, 0.5f);
    EXPECT_FLOAT_EQ(a->endColor.a, 0.0f);
    h.seconds(0.25f);
    // A quarter of the way from 0.5 to 0 is 0.375, so the bounds leave room for a few frames
    // either way. The child should then stand near 0.75.
    const float alpha = a->Alpha();
    EXPECT_GT(alpha, 0.3f);
    EXPECT_LT(alpha, 0.45f);
    EXPECT_NEAR(child->Alpha(), alpha * 2.0f, 1e-4f);
    EXPECT_EQ(child->color().g, 1.0f); // the child keeps its own colour
    // A start alpha equal to the current one leaves it as it is, unmultiplied.
    UIColorAnimation* same = fader(c->transform(), "same", {1, 1, 1, 1});
    same->alphaMultiplier = 0.5f;
    same->Animate(1.0f, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(same->startColor.a, 1.0f);
}

TEST(UIColorAnimation, AColourFadeWithoutAStartJumpsToThePreviousStart) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* a = fader(c->transform(), "label", {1, 0, 0, 1}, false);
    // The end colour comes before the start colour: this fade runs from green to blue.
    a->Animate(0.5f, eng::Color(0, 0, 1, 1), eng::Color(0, 1, 0, 1));
    h.seconds(0.6f);
    EXPECT_EQ(a->color(), eng::Color(0, 0, 1, 1));
    // With no start given, the element leaves the blue it has reached and takes green, the start
    // of the fade before. The check comes before any frame has run, so the jump must happen inside
    // Animate itself.
    a->Animate(0.5f, eng::Color(1, 1, 1, 1));
    EXPECT_EQ(a->color(), eng::Color(0, 1, 0, 1)); // back to the last fade's start
    h.seconds(0.6f);
    EXPECT_EQ(a->color(), eng::Color(1, 1, 1, 1));
}

TEST(UIColorAnimation, HidingStopsTheFadeWhereItIs) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* a = fader(c->transform(), "label", {1, 1, 1, 1});
    a->Animate(1.0f, 0.0f);
    h.seconds(0.3f);
    a->SetVisible(false);
    // Read after hiding, at roughly 0.7. A fade still running would have reached 0 within the
    // following second.
    const float at = a->Alpha();
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(a->Alpha(), at);
    EXPECT_FALSE(a->IsVisible());
}

TEST(UIColorAnimation, AHiddenButtonTurnsAwayAndStopsTakingClicks) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    // The Button is added through `more`, ahead of the UIColorAnimation that has to switch it off
    // and on.
    UIColorAnimation* a = fader(c->transform(), "button", {1, 1, 1, 1}, false,
                                [](eng::GameObject& go) { go.AddComponent<eng::ui::Button>(); });
    a->SetVisible(false);
    // Hiding does not deactivate the object: it is turned half round about y and its button made
    // non-interactable.
    EXPECT_NEAR(a->transform().localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_FALSE(a->Button()->interactable());
    // Setting a colour is enough to show the element again, with no SetVisible(true): it faces
    // front and takes clicks.
    a->SetColor(eng::Color(1, 0, 0, 1));
    EXPECT_NEAR(a->transform().localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_TRUE(a->Button()->interactable());
    EXPECT_EQ(a->color(), eng::Color(1, 0, 0, 1));
}

TEST(UIColorAnimation, ADelayedFadeWaitsRealTimeAndCanApplyItsStartFirst) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* a = fader(c->transform(), "label", {1, 1, 1, 1});
    eng::time::setTimeScale(0.0f);
    // Duration 0.2, end 1, start 0, delay 0.2, and the flag that applies the start at once. The
    // label's alpha therefore drops from 1 to 0 within the call, before the delay has run.
    a->Animate(0.2f, 1.0f, 0.0f, 0.2f, true);
    EXPECT_FLOAT_EQ(a->Alpha(), 0.0f);
    // 0.15 s is still inside the delay. The next 0.35 s bring the total to 0.5 s, past the end at
    // 0.4 s, all with the time scale at 0.
    h.seconds(0.15f);
    EXPECT_FLOAT_EQ(a->Alpha(), 0.0f);
    h.seconds(0.35f);
    EXPECT_FLOAT_EQ(a->Alpha(), 1.0f);
}

TEST(UIColorAnimation, AnAlphaFadeOnAnInactiveObjectDoesNotRun) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    UIColorAnimation* a = fader(c->transform(), "label", {1, 1, 1, 1});
    a->gameObject().SetActive(false);
    a->Animate(0.1f, 0.0f);
    // Five times the duration passes, so an alpha still at 1 means that the fade was dropped and
    // not merely late.
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(a->Alpha(), 1.0f);
}

TEST(ImageSequence, FlipsFramesOnScaledTimeAndShowsOneMoreAfterAStop) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    std::vector<std::shared_ptr<eng::render::Sprite>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(4, 4)));
    ImageSequence* seq = nullptr;
    element(c->transform(), "flip", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        seq = go.AddComponent<ImageSequence>();
        seq->sprites = frames;
        // At 60 frames a second an interval of 0.1 s is six frames, which the frame counts below
        // rely on.
        seq->interval = 0.1f;
        seq->hideWhenInactive = true;
    });
    EXPECT_FALSE(seq->Image()->enabled());
    seq->Play();
    EXPECT_TRUE(seq->Image()->enabled());
    // Seven frames are just over one interval and still show the first sprite. The twelve after
    // that are two more intervals and lead to index 2.
    h.frames(7);
    EXPECT_EQ(seq->currentFrameIndex, 0);
    EXPECT_EQ(seq->Image()->sprite, frames[0]);
    h.frames(12);
    EXPECT_EQ(seq->currentFrameIndex, 2);
    eng::time::setTimeScale(0.0f);
    h.frames(30);
    EXPECT_EQ(seq->currentFrameIndex, 2);
    eng::time::setTimeScale(1.0f);
    // Unlike Stop below, Reset lets one more flip through, from 2 round to 0, and leaves the image
    // enabled although hideWhenInactive is set.
    seq->Reset();
    h.frames(12);
    EXPECT_EQ(seq->currentFrameIndex, 0); // wrapped round once more, then ended
    h.frames(30);
    EXPECT_EQ(seq->currentFrameIndex, 0);
    EXPECT_TRUE(seq->Image()->enabled());
    seq->Stop();
    EXPECT_FALSE(seq->Image()->enabled());
}

TEST(UISpriteToggle, ShowsTheStateGraphicAndWritesOnOrOff) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    auto* labelGo = element(c->transform(), "label", {10, 10}, {0, 0},
                            [](eng::GameObject& go) { go.AddComponent<eng::ui::Text>()->text = "Music"; });
    auto* onGo = element(c->transform(), "on", {10, 10}, {0, 0},
                         [](eng::GameObject& go) { go.AddComponent<eng::ui::Image>(); });
    auto* offGo = element(c->transform(), "off", {10, 10}, {0, 0},
                          [](eng::GameObject& go) { go.AddComponent<eng::ui::Image>(); });
    UISpriteToggle* st = nullptr;
    eng::ui::Toggle* toggle = nullptr;
    // The label and both graphics already exist and are awake here, and the Toggle is added before
    // the UISpriteToggle that goes with it.
    element(c->transform(), "toggle", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        toggle = go.AddComponent<eng::ui::Toggle>();
        st = go.AddComponent<UISpriteToggle>();
        st->label = eng::Ref<eng::ui::Text>(labelGo->GetComponent<eng::ui::Text>());
        st->onState = eng::Ref<eng::ui::Graphic>(onGo->GetComponent<eng::ui::Image>());
        st->offState = eng::Ref<eng::ui::Graphic>(offGo->GetComponent<eng::ui::Image>());
    });
    // The handler drops the bool it is given, so OnValueChanged has to find the new state for
    // itself.
    toggle->onValueChanged.add([st](bool) { st->OnValueChanged(); });
    // The suffix is there before the toggle has ever changed, so the first state is written
    // without an event.
    EXPECT_EQ(labelGo->GetComponent<eng::ui::Text>()->text, "Music On");
    toggle->setIsOn(false);
    // The suffix is replaced, not appended: the text goes back to "Music" plus the new state, not
    // "Music On Off".
    EXPECT_EQ(labelGo->GetComponent<eng::ui::Text>()->text, "Music Off");
    EXPECT_FALSE(onGo->GetComponent<eng::ui::Image>()->enabled());
    EXPECT_TRUE(offGo->GetComponent<eng::ui::Image>()->enabled());
}

TEST(UIRotator, TurnsBySpeedDegreesEachFrame) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("spinner");
    go->AddComponent<UIRotator>()->speed = 2.0f;
    h.frames(10);
    // Ten frames at 2 degrees turn it by -20 about z, which reads back as 340. The speed is per
    // frame and is not multiplied by frame time.
    EXPECT_NEAR(go->transform().localEulerAngles().z, 340.0f, 1e-3f);
}
