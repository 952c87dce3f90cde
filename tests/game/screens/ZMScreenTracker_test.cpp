// The screen tracker: placed at its screen point when it starts, following it at most moveSpeed with an
// exponential ease, facing the camera; the screen point is worked out once.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "game/screens/ZMScreenTracker.hpp"
#include "support/harness.hpp"

namespace {
// Sets a tracker and a camera on a 1000 x 2000 screen and checks where the tracker stands after a
// known number of frames. The tracker stays inactive until its offsets and camera are set, and the
// first h.frame() puts it straight at its point, so a test of the following motion needs that
// frame before it moves the camera. The screen point is kept once computed, while the world point
// behind it is taken anew from the camera.
struct Tracked {
    testing_support::Harness h;
    eng::render::Camera* cam = nullptr;
    ZMScreenTracker* tracker = nullptr;
    Tracked() {
        eng::input::setScreen(1000, 2000, 160.0f);
        auto* c = eng::GameObject::Create("Camera");
        cam = c->AddComponent<eng::render::Camera>();
        auto* go = eng::GameObject::Create("Tracked");
        go->SetActive(false);
        tracker = go->AddComponent<ZMScreenTracker>();
        tracker->screenOffset = {0.25f, 0.5f};
        tracker->pixelOffset = {10.0f, -20.0f};
        tracker->screenCamera = eng::Ref<eng::render::Camera>(cam);
        go->SetActive(true);
    }
};
} // namespace

TEST(ZMScreenTracker, StartsAtItsScreenPointAtDepthAndFacesTheCamera) {
    Tracked t;
    t.h.frame();
    // A fraction of the screen plus pixels: 0.25 * 1000 + 10 = 260 and 0.5 * 2000 - 20 = 980.
    EXPECT_EQ(t.tracker->ScreenPoint(), glm::vec2(260.0f, 980.0f));
    const glm::vec3 want = t.cam->ScreenToWorldPoint({260.0f, 980.0f, 10.0f});
    EXPECT_NEAR(glm::length(t.tracker->transform().position() - want), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(t.tracker->targetPosition - want), 0.0f, 1e-3f);
    const glm::vec3 toCamera =
        glm::normalize(t.cam->transform().position() - t.tracker->transform().position());
    // Both vectors have length 1, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(t.tracker->transform().forward(), toCamera), 1.0f, 1e-4f);
}

TEST(ZMScreenTracker, KeepsItsScreenPointAfterTheScreenChangesSize) {
    Tracked t;
    t.h.frame();
    const glm::vec2 before = t.tracker->ScreenPoint();
    // Worked out again, the point would now be 510, 480; the old 260, 980 has to stay.
    eng::input::setScreen(2000, 1000, 160.0f);
    t.h.frames(5);
    EXPECT_EQ(t.tracker->ScreenPoint(), before);
}

TEST(ZMScreenTracker, FollowsTheCameraAtMostMoveSpeedAndEasesIn) {
    Tracked t;
    t.h.frame();
    const glm::vec3 start = t.tracker->transform().position();
    t.cam->transform().localPosition = {100.0f, 0.0f, 0.0f}; // the world point jumps 100 units
    t.h.frame();
    const float dt = eng::time::deltaTime();
    // There are two stages: targetPosition moves toward the wanted point by at most moveSpeed *
    // dt, and the object then eases toward targetPosition. A jump of 100 units is far more than
    // one frame's step, so the limit applies in full.
    EXPECT_NEAR(glm::length(t.tracker->targetPosition - start), t.tracker->moveSpeed * dt, 1e-3f);
    // The object went a fifth of the way to the target (ease 5).
    EXPECT_NEAR(glm::length(t.tracker->transform().position() - start), t.tracker->moveSpeed * dt / 5.0f,
                1e-3f);
    t.h.seconds(20.0f);
    const glm::vec3 want = t.cam->ScreenToWorldPoint({260.0f, 980.0f, 10.0f});
    // The tolerance is wider than at the start because an exponential ease comes ever closer
    // without quite arriving.
    EXPECT_NEAR(glm::length(t.tracker->transform().position() - want), 0.0f, 1e-2f);
}

TEST(ZMScreenTracker, ShowsOnlyWhileSignedOutAndNotForcedHidden) {
    Tracked t;
    t.tracker->OnLoginStateChange(true);
    EXPECT_FALSE(t.tracker->gameObject().activeSelf());
    // Signed out, but the second argument keeps it hidden all the same.
    t.tracker->OnLoginStateChange(false, true);
    EXPECT_FALSE(t.tracker->gameObject().activeSelf());
    t.tracker->OnLoginStateChange(false, false);
    EXPECT_TRUE(t.tracker->gameObject().activeSelf());
}
