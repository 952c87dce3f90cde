// The developer GUI headless: the scripted mouse clicks its buttons, typed text reaches the field being
// edited, a text the caller resets shows at once, a scroll view places its content and keeps the
// caller's scroll position, and the last pass's widgets can be read back.
#include <gtest/gtest.h>

#include <string>

#include "eng/input.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"

using namespace eng::ui;

namespace {

// The mouse of eng::input at a point of the GUI (pixels from the top left).
void mouseAt(float x, float y) {
    eng::input::mouseMove({x, static_cast<float>(eng::input::screenHeight()) - y});
}

// A press and release over (x, y), a frame each, after a frame with the mouse there.
void click(testing_support::Harness& h, float x, float y) {
    mouseAt(x, y);
    h.frame();
    eng::input::mouseButton(0, true);
    h.frame();
    eng::input::mouseButton(0, false);
    h.frame();
}

struct Gui {
    eng::Subscription pass;
    explicit Gui(std::function<void()> draw) : pass(eng::subscribe(devgui::guiPass(), std::move(draw))) {}
    ~Gui() {
        pass = {};
        devgui::shutdown();
    }
};

TEST(DevGuiInput, TheScriptedMouseClicksAButtonOnceAndMissesBesideIt) {
    testing_support::Harness h;
    int presses = 0;
    Gui gui([&] {
        if (devgui::button({100, 100, 200, 40}, "Press")) ++presses;
    });
    click(h, 400, 120); // beside it
    EXPECT_EQ(presses, 0);
    click(h, 150, 120);
    EXPECT_EQ(presses, 1);
    h.frames(3);
    EXPECT_EQ(presses, 1);
}

TEST(DevGuiInput, TypedTextGoesIntoTheClickedFieldAndACallersResetShowsAtOnce) {
    testing_support::Harness h;
    std::string text = "12";
    int changes = 0;
    bool resetTo0 = false;
    Gui gui([&] {
        if (devgui::textField({0, 40, 400, 30}, text)) ++changes;
        if (resetTo0 && text != "0") text = "0";
    });
    devgui::typeText("x"); // no field is being edited: nothing takes it
    h.frame();
    EXPECT_EQ(text, "12");
    click(h, 200, 55);
    devgui::typeText("34");
    h.frame();
    EXPECT_EQ(text, "1234");
    EXPECT_EQ(changes, 1);
    resetTo0 = true;
    devgui::typeText("a");
    h.frame();
    EXPECT_EQ(text, "0"); // the caller's reset after the pass
    resetTo0 = false;
    devgui::typeText("5");
    h.frame();
    EXPECT_EQ(text, "05") << "the field edits the caller's text, not its own old one";
    ASSERT_FALSE(devgui::lastPassWidgets().empty());
    EXPECT_EQ(devgui::lastPassWidgets()[0].kind, "textField");
}

TEST(DevGuiInput, AScrollViewPlacesItsContentAndTheCallerKeepsItsPosition) {
    testing_support::Harness h;
    glm::vec2 scroll{0.0f};
    int pressed = -1;
    Gui gui([&] {
        scroll = devgui::beginScrollView({10, 10, 100, 220}, scroll);
        for (int i = 0; i < 10; ++i)
            if (devgui::button({0, 20.0f + 44.0f * i, 60, 24}, "B" + std::to_string(i))) pressed = i;
        devgui::endScrollView();
    });
    h.frames(2);
    const auto& drawn = devgui::lastPassWidgets();
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_EQ(drawn[0].kind, "scrollView");
    EXPECT_EQ(drawn[2].text, "B1");
    EXPECT_FLOAT_EQ(drawn[2].rect.x, 10.0f);
    EXPECT_FLOAT_EQ(drawn[2].rect.y, 10.0f + 64.0f);
    click(h, 30, 10 + 64 + 12);
    EXPECT_EQ(pressed, 1);
    // The caller scrolls the view down by 88: row 3 now stands where row 1 stood.
    scroll.y = 88.0f;
    h.frames(2);
    EXPECT_FLOAT_EQ(scroll.y, 88.0f);
    EXPECT_FLOAT_EQ(devgui::lastPassWidgets()[4].rect.y, 10.0f + 64.0f);
    click(h, 30, 10 + 64 + 12);
    EXPECT_EQ(pressed, 3);
    // The wheel scrolls it back up.
    mouseAt(50, 100);
    h.frame();
    eng::input::mouseScroll(5.0f);
    h.frames(2);
    EXPECT_LT(scroll.y, 88.0f);
}

} // namespace
