// The development scenes of the early platform inputs: each is in the scene table and, loaded, a drag
// on the screen turns its input's slab and a fast one spins it on.
#include "scenes/PlatformPrototypeScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "game/core/Platform.hpp"
#include "game/core/ZMMomentumPlatform.hpp"
#include "game/core/ZMPlatform.hpp"
#include "game/core/ZMPlatformController.hpp"
#include "game/core/ZMPlatformMomentumController.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace pps = platform_prototype_scenes;

namespace {

// A fast drag of 0.3 screen widths to the right over three frames, then the release.
void fling(testing_support::Harness& h) {
    const float w = static_cast<float>(eng::input::screenWidth());
    // Positions are fractions of the screen width, so the drag is equally long in proportion on
    // any screen size.
    eng::input::touchDown(0, {0.5f * w, 700.0f});
    h.frame();
    // Each move gets its own frame, so the input sees three steps of 0.1 widths; sent together
    // before one frame, they could not be told apart as a steady drag.
    for (float x : {0.6f, 0.7f, 0.8f}) {
        eng::input::touchMove(0, {x * w, 700.0f});
        h.frame();
    }
    // The release is at the last move's position and adds no travel. The frame after it lets the
    // controls handle the release before the caller checks anything.
    eng::input::touchUp(0, {0.8f * w, 700.0f});
    h.frame();
}

} // namespace

TEST(PlatformPrototypeScenes, TheSceneTableListsThemAsDevelopmentScenes) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    for (const char* name :
         {pps::kPlatformMomentumController, pps::kMomentumPlatform, pps::kPlatformController})
        EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(name)), dev.end()) << name;
}

TEST(PlatformPrototypeScenes, TheGestureSpinTurnsItsPlatformAndEndsOnAQuarterTurn) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pps::kPlatformMomentumController));
    h.frame();
    auto* spin = eng::FindObjectOfType<ZMPlatformMomentumController>();
    ASSERT_NE(spin, nullptr);
    ASSERT_NE(spin->platform(), nullptr);
    fling(h);
    EXPECT_NEAR(spin->spinStartPower, 135.0f, 1e-3f);
    // These frames let the spin run out. It must then rest at 180 degrees, exactly two quarter
    // turns, and not wherever the power happened to fade.
    h.frames(120);
    EXPECT_NEAR(spin->platform()->Angle(), 180.0f, 1e-2f);
    EXPECT_FALSE(h.logged("Missing component, QXPlatform"));
}

TEST(PlatformPrototypeScenes, TheBareGestureSpinFillsItsTwoLabels) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pps::kMomentumPlatform));
    h.frame();
    auto* spin = eng::FindObjectOfType<ZMMomentumPlatform>();
    ASSERT_NE(spin, nullptr);
    fling(h);
    ASSERT_TRUE(spin->powerLabel);
    ASSERT_TRUE(spin->spinPowerLabel);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix. The number after it is left open.
    EXPECT_EQ(spin->powerLabel->text.rfind("Simple Power: ", 0), 0u);
    EXPECT_EQ(spin->powerLabel->gameObject().name, pps::kPowerLabel);
    h.frames(240);
    EXPECT_EQ(spin->spinPowerLabel->text, "0");
    EXPECT_EQ(spin->gameObject().name, pps::kMomentumPlatformObject);
    // The remainder is the signed distance to the nearest quarter turn, so resting slightly short
    // also passes: 269.995 gives -0.005, where a plain modulo would give 89.995.
    EXPECT_LT(std::fabs(std::remainder(spin->PlatformAngle(), 90.0f)), 1e-2f);
}

TEST(PlatformPrototypeScenes, TheDragControlTurnsItsZMPlatformAndRunsOn) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(pps::kPlatformController));
    h.frame();
    auto* ctl = eng::FindObjectOfType<ZMPlatformController>();
    ASSERT_NE(ctl, nullptr);
    ASSERT_NE(ctl->platform.get(), nullptr);
    fling(h); // to the right: lower angles, 18 degrees a frame
    h.frames(60);
    // The three drag frames account for 3 * 18 = 54 degrees. Passing -74 takes at least 20 more,
    // which can only come from the platform running on after the release.
    EXPECT_LT(ctl->platformAngle, -54.0f - 20.0f);
    auto* platform = eng::FindObjectOfType<ZMPlatform>();
    ASSERT_EQ(ctl->platform.get(), platform);
    EXPECT_EQ(platform->gameObject().name, pps::kPlatformControllerObject);
    // The platform shows the controller's angle rounded to steps of 4.5 degrees: -80 / 4.5 is
    // about -17.8, which rounds to -18 and gives -81.
    const float shown = std::nearbyint(ctl->platformAngle / 4.5f) * 4.5f;
    // The difference is taken modulo a full turn, since the two angles may be whole turns apart:
    // 279 against -81 differs by 360, which counts as 0.
    EXPECT_NEAR(std::remainder(platform->Angle() - shown, 360.0f), 0.0f, 1e-3f);
    EXPECT_FALSE(h.logged("Missing component, ZMPlatform"));
}
