// The game camera: the zoom-out at the start of a game, delays, pauses, shakes from the start position;
// and the mirror tracking of CameraTrack.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/tween.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/CameraTrack.hpp"
#include "game/core/QXGameCamera.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
// The wrapper stays at the origin, so local and world positions agree until a test moves
// something. The fields are filled in after AddComponent, which is why each caller runs a frame
// before it reads or uses the camera's start values.
QXGameCamera* camera(glm::vec3 at, glm::vec3 zoom) {
    auto* wrapper = GameObject::Create("Game");
    auto* go = GameObject::Create("Camera", &wrapper->transform());
    go->transform().localPosition = at;
    auto* c = go->AddComponent<QXGameCamera>();
    c->gameWrapper = Ref<Transform>(&wrapper->transform());
    c->zoomLocalPosition = zoom;
    return c;
}
} // namespace

TEST(QXGameCamera, StartsZoomedInAndEasesBackInASecond) {
    testing_support::Harness h;
    QXGameCamera* c = camera({0, 5, -10}, {0, 0, 2});
    h.frame();
    // Start position plus zoom offset: -10 + 2 = -8 on z.
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0, 5, -8));
    QXGameCamera::ZoomCam(0.0f);
    h.seconds(0.5f);
    EXPECT_GT(c->transform().localPosition.z, -10.0f);
    // Halfway through the second the offset left is 2 * 0.5^3 = 0.25, so z is about -9.75. A
    // linear ease would still stand at -9 and fail this bound.
    EXPECT_LT(c->transform().localPosition.z, -9.5f) << "CubicIn of the rest: it leaves the offset fast";
    BRVGameEventManager::TriggerGamePaused();
    const float held = c->transform().localPosition.z;
    h.seconds(1.0f);
    // Exact equality on purpose: a paused zoom must not creep at all.
    EXPECT_EQ(c->transform().localPosition.z, held);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    h.seconds(0.6f);
    // Half a second before the pause and 0.6 after it make 1.1 seconds of zoom; the paused second
    // does not count.
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0, 5, -10));
}

TEST(QXGameCamera, DelayedZoomWaitsForGameTime) {
    testing_support::Harness h;
    QXGameCamera* c = camera({0, 0, 0}, {0, 0, 2});
    h.frame();
    // Undoes the zoomed-in start, so that z stays 0 for as long as the delay runs and the jump to
    // the offset can be seen.
    c->transform().localPosition = c->startLocalPosition;
    c->Zoom(0.5f);
    h.seconds(0.4f);
    EXPECT_EQ(c->transform().localPosition.z, 0.0f);
    h.seconds(0.2f);
    // 0.6 seconds in all leave 0.1 for the zoom itself: 2 * 0.9^3 is about 1.46.
    EXPECT_GT(c->transform().localPosition.z, 1.0f);
    c->Zoom(-1.0f);
    // No frame runs in between, so the call itself sets the offset, even with the earlier zoom
    // still under way.
    EXPECT_EQ(c->transform().localPosition.z, 2.0f) << "a negative delay zooms at once";
}

TEST(QXGameCamera, ShakeStartsFromTheStartPosition) {
    testing_support::Harness h;
    QXGameCamera* c = camera({1, 2, 3}, {0, 0, 0});
    h.frame();
    c->transform().setPosition({9, 9, 9});
    QXGameCamera::ShakeCamera({0.4f, 0.7f, 0.0f}, 1.0f);
    // Read before any frame: the camera is put back inside the call, not by the first shake step.
    EXPECT_EQ(c->transform().position(), glm::vec3(1, 2, 3));
    h.frames(10);
    EXPECT_NEAR(c->transform().position().z, 3.0f, 1e-4f) << "no shake on an axis of amount 0";
    h.seconds(1.2f);
    EXPECT_NEAR(glm::length(c->transform().position() - glm::vec3(1, 2, 3)), 0.0f, 1e-3f);
}

TEST(QXGameCamera, ZoomWithoutACameraIsSkipped) {
    testing_support::Harness h;
    QXGameCamera::ZoomCam(0.0f);
    QXGameCamera::ShakeCamera({1, 1, 1}, 1.0f);
    EXPECT_TRUE(h.logged("QXGameCamera"));
}

TEST(CameraTrack, MirrorsTheTargetOnItsAxes) {
    testing_support::Harness h;
    auto* target = GameObject::Create("Target");
    auto* go = GameObject::Create("Tracker");
    go->transform().localPosition = {0, 0, 5};
    auto* t = go->AddComponent<CameraTrack>();
    t->trackTarget = Ref<Transform>(&target->transform());
    h.frame();
    target->transform().localPosition = {1, 2, 3};
    h.seconds(0.1f);
    // x and y are negated, while z keeps the tracker's own 5 instead of becoming -3.
    EXPECT_EQ(go->transform().position(), glm::vec3(-1, -2, 5));
}

// A camera hung elsewhere since it started (the menu's turning island) plays the game from its own place:
// the zoom of a game's start puts it back under the game's wrapper with its start rotation first.
TEST(QXGameCamera, AGameStartsUnderTheWrapperWhereverTheCameraHung) {
    testing_support::Harness h;
    QXGameCamera* c = camera({0, 5, -10}, {0, 0, 2});
    h.frame();
    const glm::quat startRotation = c->transform().rotation();
    auto* spin = GameObject::Create("Spin");
    // The camera keeps its world place here; the 70 degree turn that follows then swings it about
    // 9 units away.
    c->transform().SetParent(&spin->transform(), true);
    spin->transform().setRotation(eng::eulerToQuat({0.0f, 70.0f, 0.0f}));
    ASSERT_GT(glm::length(c->transform().position() - glm::vec3(0, 5, -8)), 1.0f);
    QXGameCamera::ZoomCam(0.0f);
    EXPECT_EQ(c->transform().parent(), c->gameWrapper.get());
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(c->transform().rotation(), startRotation)), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::length(c->transform().localPosition - glm::vec3(0, 5, -8)), 0.0f, 1e-4f);
    h.seconds(1.2f);
    EXPECT_NEAR(glm::length(c->transform().position() - glm::vec3(0, 5, -10)), 0.0f, 1e-4f);
}
