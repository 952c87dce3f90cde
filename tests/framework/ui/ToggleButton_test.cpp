// The two-state toggle button and its controller: the high-resolution sprites at creation, a click
// that the controller refuses, the refresh when the screen shows, and the state read through the button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "eng/input.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "framework/ui/ToggleButtonController.hpp"
#include "support/harness.hpp"
#include "widget_helpers.hpp"

namespace {

// A controller that counts its changes and may refuse them.
class CountingController : public ToggleButtonController {
  public:
    // Answer given to each request for a change; tests flip it between clicks on the same button.
    bool allow = true;
    // Counts accepted clicks only: neither a refused click nor a direct set of the state reaches
    // OnChange.
    int changes = 0;
    bool CanValueChange(bool) override { return allow; }

  protected:
    void OnChange() override { ++changes; }
};

// Makes a new object at each call, so comparing pointers tells the sprites apart although their
// textures are alike.
std::shared_ptr<eng::render::Sprite> sprite() {
    return eng::render::Sprite::Create(std::make_shared<eng::render::Texture>(2, 2));
}

struct Sprites {
    std::shared_ptr<eng::render::Sprite> on = sprite(), off = sprite(), onHD = sprite(), offHD = sprite();
};

// Builds a button with all four sprites and hands the controller back through ctl. The start state
// and sprites are set in the callback because the first sprite is chosen before element returns.
// The controller is added after the button and is still found.
ToggleButton* makeToggle(const Sprites& s, CountingController*& ctl, bool startOn = false) {
    auto* c = widgettest::canvas();
    ToggleButton* tb = nullptr;
    widgettest::element(c->transform(), "toggle", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        tb = go.AddComponent<ToggleButton>();
        ctl = go.AddComponent<CountingController>();
        ctl->IsOn(startOn);
        tb->onState = s.on;
        tb->offState = s.off;
        tb->onStateHD = s.onHD;
        tb->offStateHD = s.offHD;
    });
    return tb;
}

} // namespace

TEST(ToggleButton, OnAHighResolutionScreenTheHighResolutionSpritesShowFromCreation) {
    struct Case {
        int w, h;
        float dpi;
        bool hd;
    };
    // The second screen has the higher dpi but gets the normal sprites, so dpi alone does not
    // decide.
    for (const Case c : {Case{1536, 2048, 264, true}, Case{1080, 1920, 420, false}}) {
        testing_support::Harness h;
        // The screen must be set before the button is made, since the sprite set shows from
        // creation.
        eng::input::setScreen(c.w, c.h, c.dpi);
        Sprites s;
        CountingController* ctl = nullptr;
        ToggleButton* tb = makeToggle(s, ctl, true);
        EXPECT_EQ(tb->Image()->sprite, c.hd ? s.onHD : s.on) << c.w;
        // The click switches state but stays within the same resolution's pair.
        tb->OnClick();
        EXPECT_EQ(tb->Image()->sprite, c.hd ? s.offHD : s.off) << c.w;
    }
}

TEST(ToggleButton, ARefusedClickKeepsSpriteAndStateAndMakesNoChange) {
    testing_support::Harness h;
    Sprites s;
    CountingController* ctl = nullptr;
    ToggleButton* tb = makeToggle(s, ctl);
    ctl->allow = false;
    EXPECT_FALSE(ctl->OnClick());
    // Sent by name, the click reaches the button, which must respect the refusal just as the
    // direct call to the controller did.
    tb->gameObject().SendMessage("OnClick");
    EXPECT_FALSE(tb->IsOn());
    EXPECT_EQ(tb->Image()->sprite, s.off);
    EXPECT_EQ(ctl->changes, 0);
    // The same button then accepts a click, so a refusal leaves nothing blocked, and the count
    // goes from 0 to 1.
    ctl->allow = true;
    tb->OnClick();
    EXPECT_TRUE(tb->IsOn());
    EXPECT_EQ(tb->Image()->sprite, s.on);
    EXPECT_EQ(ctl->changes, 1);
}

TEST(ToggleButton, ItsStateIsTheControllersAndTheScreenShowRefreshesTheSprite) {
    testing_support::Harness h;
    Sprites s;
    CountingController* ctl = nullptr;
    ToggleButton* tb = makeToggle(s, ctl);
    EXPECT_EQ(tb->controller(), ctl);
    EXPECT_EQ(ctl->toggleButton(), tb);
    // The button holds no state of its own and passes the value to its controller. The sprite is
    // not redrawn by this, so it lags behind until the screen shows.
    tb->IsOn(true);
    EXPECT_TRUE(ctl->IsOn());
    EXPECT_EQ(ctl->changes, 0); // a set is not a click
    EXPECT_EQ(tb->Image()->sprite, s.off);
    tb->gameObject().BroadcastMessage("OnScreenShow", {}, eng::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(tb->Image()->sprite, s.on);
}

TEST(ToggleButton, WithoutAControllerItShowsOffAndAClickChangesNothing) {
    testing_support::Harness h;
    auto* c = widgettest::canvas();
    Sprites s;
    ToggleButton* tb = nullptr;
    widgettest::element(c->transform(), "bare", {10, 10}, {0, 0}, [&](eng::GameObject& go) {
        go.AddComponent<eng::ui::Image>();
        tb = go.AddComponent<ToggleButton>();
        tb->onState = s.on;
        tb->offState = s.off;
    });
    tb->OnClick();
    // With no controller there is nowhere to keep the value, so the set is dropped and the state
    // still reads off.
    tb->IsOn(true);
    EXPECT_FALSE(tb->IsOn());
    EXPECT_EQ(tb->Image()->sprite, s.off);
}
