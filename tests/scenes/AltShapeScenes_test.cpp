// The development scenes of the shape inputs and the tracking behaviours, loaded over the menu as
// `--dev --scene NAME` does: the ball loader comes down onto the menu's platform and locks in when the
// platform is turned half a turn, the plain bounce cycle runs beside it, and the trackers follow.
#include "scenes/AltShapeScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "framework/TrackObject.hpp"
#include "framework/TrackTilt.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBallLoader.hpp"
#include "game/core/QXBounceShapeController.hpp"
#include "game/core/QXPlatform.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/test_player.hpp"

namespace {
// The launch goes to the menu first, and the scene is then loaded on top, so the menu's platform
// is still there for the loader to find. The two frames let the new objects start.
struct OverTheMenu : test_player::Launch {
    explicit OverTheMenu(const char* scene) : test_player::Launch({.development = true, .toMenu = true}) {
        EXPECT_TRUE(ZMGameStateManager::IsMenu());
        EXPECT_TRUE(eng::scene::load(scene, eng::scene::LoadMode::Additive));
        h.frames(2);
    }
};
} // namespace

TEST(AltShapeScenes, BothAreDevelopmentScenesOfTheTable) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), altshape_scenes::kBallLoader), dev.end());
    EXPECT_NE(std::find(dev.begin(), dev.end(), altshape_scenes::kTracking), dev.end());
}

TEST(AltShapeScenes, TheLoaderLocksInWhenTheMenuPlatformIsTurnedHalfAround) {
    OverTheMenu l(altshape_scenes::kBallLoader);
    auto* loader = eng::FindObjectOfType<QXBallLoader>();
    auto* platform = eng::FindObjectOfType<QXPlatform>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(platform, nullptr);
    ASSERT_EQ(loader->platform.get(), platform);
    // The raw loader pointer dangles once the loader removes itself. This reference turns null
    // instead, so it is what the last check can use.
    eng::ObjectRef go(&loader->gameObject());
    // The angle is read before any turning, because the steps are counted from it.
    const float start = loader->startAngle;
    EXPECT_NEAR(loader->transform().position().y, 8.0f, 1e-3f);
    EXPECT_FALSE(loader->lockedIn);
    // Eighteen steps of 10 degrees make the half turn of 180. The loop stops as soon as the shape
    // locks, so the platform is not turned any further, and if it never locks the loop still ends.
    for (int step = 1; step <= 18 && !loader->lockedIn; ++step) {
        platform->SetPlatformAngle(start + 10.0f * static_cast<float>(step), false);
        l.h.frame();
    }
    EXPECT_TRUE(loader->lockedIn);
    l.h.seconds(1.5f);
    EXPECT_EQ(go.get(), nullptr) << "the loader removes itself once the shape is in";
}

TEST(AltShapeScenes, ThePlainBounceCycleRunsAndTiltsItsBounds) {
    OverTheMenu l(altshape_scenes::kBallLoader);
    QXBounceShapeController* c = altshape_scenes::SceneBounceController();
    ASSERT_NE(c, nullptr);
    eng::input::setAcceleration({1.0f, 0.0f, -1.0f});
    // The start value lies far below the bounce, so the first frame replaces it.
    float top = -100.0f;
    for (int i = 0; i < 120; ++i) {
        l.h.frame();
        top = std::max(top, c->ballYPosition);
    }
    // The height is sampled once a frame and can miss the exact peak, hence the wide tolerance.
    EXPECT_NEAR(top, c->maxY, 0.05f);
    ASSERT_NE(c->xMovementBounds.get(), nullptr);
    // The bounds take their x from the tilt value scaled by the modifier, so the two must agree in
    // the same frame.
    EXPECT_NEAR(c->xMovementBounds->localPosition.x, c->currentX * c->ballPositionModifier, 1e-4f);
    EXPECT_GT(c->currentX, 2.0f);
}

TEST(AltShapeScenes, TheTrackersFollowInTheGame) {
    OverTheMenu l(altshape_scenes::kTracking);
    auto* track = eng::FindObjectOfType<TrackObject>();
    auto* tilt = eng::FindObjectOfType<TrackTilt>();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(tilt, nullptr);
    eng::input::setAcceleration({0.5f, 0.0f, -1.0f});
    // Three seconds give the smoothed values time to settle, which is why the checks below can be
    // tight.
    l.h.seconds(3.0f);
    EXPECT_TRUE(track->trackActive);
    const glm::vec3 target = track->track->position();
    EXPECT_NEAR(track->transform().position().z, target.z, 1e-3f);
    EXPECT_NEAR(track->transform().position().y, target.y, 1e-3f);
    EXPECT_NEAR(tilt->currentX, 1.875f, 1e-3f);
    // The line must not appear even once, so the tracker has its target from the first frame on.
    EXPECT_EQ(testing_support::countLogged("Track object null"), 0);
}
