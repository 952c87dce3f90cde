// The click-sound button: a click on its button plays Menu_Button, Setup runs when it is created, and
// once it is gone its handler is off the button.
#include "game/screens/ZMButton.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "support/harness.hpp"
#include "widgets_helpers.hpp"

namespace {
// Records how often Setup ran and whether the click handler was already on the button at that
// moment. A subclass may therefore rely on the handler inside its own Setup.
class CountingButton : public ZMButton {
  public:
    int setups = 0;
    bool hadHandler = false;
    void Setup() override {
        ++setups;
        // The null check is needed for the object without a button, where Setup still runs and
        // hadHandler stays false.
        hadHandler = Button() && !Button()->onClick.empty();
    }
};

eng::GameObject* clickSoundButton(eng::Transform& parent) {
    return widgetstest::element(parent, "Button", {200, 100}, {0, 0}, [](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        // The button goes on before the component that looks for it. Setup has run by the time the
        // element is built, with no frame in between, so a button added later would be missed.
        go.AddComponent<eng::ui::Button>();
        go.AddComponent<CountingButton>();
    });
}
} // namespace

TEST(ZMButton, ATouchOnItsButtonPlaysTheMenuClick) {
    testing_support::Harness h;
    widgetstest::soundManager();
    eng::GameObject* go = clickSoundButton(widgetstest::canvas()->transform());
    h.frame();
    const glm::vec2 at = widgetstest::centre(*go);
    eng::input::touchDown(0, at);
    eng::input::touchUp(0, at);
    h.frames(3);
    EXPECT_EQ(widgetstest::sounds(), std::vector<std::string>{"Menu_Button 23"});
}

TEST(ZMButton, SetupRunsOnceAtCreationWithTheHandlerInPlace) {
    testing_support::Harness h;
    eng::GameObject* go = clickSoundButton(widgetstest::canvas()->transform());
    auto* b = go->GetComponent<CountingButton>();
    h.frames(2);
    EXPECT_EQ(b->setups, 1);
    EXPECT_TRUE(b->hadHandler);
}

TEST(ZMButton, OnceDestroyedItsHandlerIsOffTheButton) {
    testing_support::Harness h;
    widgetstest::soundManager();
    eng::GameObject* go = clickSoundButton(widgetstest::canvas()->transform());
    auto* button = go->GetComponent<eng::ui::Button>();
    EXPECT_EQ(button->onClick.size(), 1u);
    // Only the component is destroyed. The button and its object live on, so the pointer stays
    // valid for the press below.
    eng::Destroy(go->GetComponent<CountingButton>());
    h.frame();
    EXPECT_TRUE(button->onClick.empty());
    // A sound manager is present, so the silence comes from the removed handler and not from a
    // lack of anything to play the sound.
    button->Press();
    EXPECT_TRUE(widgetstest::sounds().empty());
}

TEST(ZMButton, WithoutAButtonItSaysSoAndStillRunsSetup) {
    testing_support::Harness h;
    CountingButton* b = nullptr;
    widgetstest::element(widgetstest::canvas()->transform(), "Bare", {10, 10}, {0, 0},
                         [&](eng::GameObject& go) { b = go.AddComponent<CountingButton>(); });
    EXPECT_EQ(b->setups, 1);
    EXPECT_TRUE(h.logged("ZMButton: no button on Bare, its clicks make no sound"));
}
