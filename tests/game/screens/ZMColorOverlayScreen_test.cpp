// The turbo flash: white at once, a fade to clear white after 0.1 s over 0.6 s of real time, and the
// screen hiding 1.1 s of game time after each switch.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ZMColorOverlayScreen.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
struct Flash {
    ZMColorOverlayScreen* screen = nullptr;
    eng::ui::Image* image = nullptr;
};

Flash makeFlash() {
    Parts p;
    Flash f;
    f.screen = makeScreen<ZMColorOverlayScreen>("ColorOverlay", {}, &p);
    auto* go = eng::GameObject::Create("overlay", &p.container->transform());
    f.image = go->AddComponent<eng::ui::Image>();
    f.image->color = eng::Color(0.2f, 0.3f, 0.4f, 0.0f);
    f.screen->overlay = eng::Ref<UIColorAnimation>(go->AddComponent<UIColorAnimation>());
    f.screen->OnLoad();
    return f;
}
} // namespace

TEST(ZMColorOverlayScreen, ATurboSwitchFlashesWhiteAndFadesOnRealTime) {
    testing_support::Harness h;
    Flash f = makeFlash();
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_TRUE(f.screen->IsVisible());
    EXPECT_EQ(f.image->color, eng::Color(1.0f, 1.0f, 1.0f, 1.0f)) << "white at once";
    eng::time::setTimeScale(0.5f); // the fade runs on real time whatever the game's pace
    h.seconds(0.08f);
    EXPECT_FLOAT_EQ(f.image->color.a, 1.0f) << "the fade waits 0.1 s";
    h.seconds(0.42f); // 0.5 s: 0.4 s into the 0.6 s fade
    EXPECT_GT(f.image->color.a, 0.2f);
    EXPECT_LT(f.image->color.a, 0.6f);
    h.seconds(0.3f); // 0.8 s
    EXPECT_EQ(f.image->color, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
}

TEST(ZMColorOverlayScreen, EachSwitchHidesTheScreenOnePointOneSecondsOfGameTimeAfterIt) {
    testing_support::Harness h;
    Flash f = makeFlash();
    ZMTurboManager::TriggerTurboModeActivated();
    h.seconds(1.0f);
    EXPECT_TRUE(f.screen->IsVisible());
    h.seconds(0.2f);
    EXPECT_FALSE(f.screen->IsVisible());
    // A quick on-and-off restarts the flash each time.
    ZMTurboManager::TriggerTurboModeActivated();
    h.seconds(0.5f);
    EXPECT_LT(f.image->color.a, 1.0f);
    ZMTurboManager::TriggerTurboModeDeactivated();
    EXPECT_TRUE(f.screen->IsVisible());
    EXPECT_FLOAT_EQ(f.image->color.a, 1.0f);
    h.seconds(1.2f); // both hides are due
    EXPECT_FALSE(f.screen->IsVisible());
    // A paused game holds the hide (game time), not the fade.
    eng::time::setTimeScale(0.0f);
    ZMTurboManager::TriggerTurboModeActivated();
    h.seconds(2.0f);
    EXPECT_TRUE(f.screen->IsVisible());
    EXPECT_FLOAT_EQ(f.image->color.a, 0.0f);
}

TEST(ZMColorOverlayScreen, WithoutAnOverlayItLogsAndStillHides) {
    testing_support::Harness h;
    Flash f = makeFlash();
    f.screen->overlay = nullptr;
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_TRUE(h.logged("ZMColorOverlayScreen: no overlay is set; the turbo flash is not drawn"));
    h.seconds(1.2f);
    EXPECT_FALSE(f.screen->IsVisible());
}
