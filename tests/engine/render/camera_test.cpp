// Camera maths headless: projections, screen/viewport/world conversions, rays, viewports and lookup.
#include <gtest/gtest.h>

#include "eng/render.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::render;

namespace {

// Unrotated, the camera looks along +Z. The object is named "Main Camera" but gets no tag, and the
// lookup test relies on that.
Camera* makeCamera(glm::vec3 at, bool ortho = false) {
    auto* go = GameObject::Create("Main Camera");
    go->transform().setPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = ortho;
    return cam;
}

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(Camera, PerspectiveWorldToScreenMatchesHandValues) {
    testing_support::Harness h({.screenWidth = 1080, .screenHeight = 1920});
    Camera* cam = makeCamera({0, 0, -10});
    cam->fieldOfView = 90.0f; // tan(45) = 1: at depth 10 the view is 20 units high
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6f);
    // The third component is the depth in front of the camera in world units, not a value from 0
    // to 1: from z = -10 to z = 0 it is 10.
    expectNear(cam->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    expectNear(cam->WorldToScreenPoint({0, 10, 0}), {540, 1920, 10});
    // Half the view is 10 units high and 10 * 0.5625 = 5.625 wide, so this point is on the right
    // edge. Its y of -5 is half way down from the centre: 960 - 480 = 480.
    expectNear(cam->WorldToScreenPoint({5.625f, -5, 0}), {1080, 480, 10});
    expectNear(cam->WorldToViewportPoint({0, -10, 0}), {0.5f, 0.0f, 10.0f});
    expectNear(cam->WorldToScreenPoint({0, 0, 10}), {540, 960, 20}); // further away, same centre
}

TEST(Camera, ScreenToWorldInvertsWorldToScreen) {
    testing_support::Harness h({.screenWidth = 540, .screenHeight = 960});
    for (bool ortho : {false, true}) {
        Camera* cam = makeCamera({1, 2, -8}, ortho);
        // Turned about all three axes and moved off the origin, so that a swapped axis or a wrong
        // sign cannot cancel out on the way back.
        cam->transform().setEulerAngles({20, -30, 5});
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(1, -2, 3), glm::vec3(-3, 4, 5)}) {
            const glm::vec3 s = cam->WorldToScreenPoint(p);
            expectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
        }
    }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeight) {
    testing_support::Harness h({.screenWidth = 1080, .screenHeight = 1920});
    Camera* cam = makeCamera({0, 0, -10}, true);
    // The view is 16 units high and 16 * 0.5625 = 9 wide, so its lower left corner is (-4.5, -8).
    // Depth changes only the third component here; x and y stay the same at 13 as at 10.
    cam->orthographicSize = 8.0f;
    expectNear(cam->WorldToScreenPoint({0, 8, 3}), {540, 1920, 13});
    expectNear(cam->WorldToScreenPoint({-4.5f, -8, 0}), {0, 0, 10});
    expectNear(cam->ScreenToWorldPoint({1080, 960, 10}), {4.5f, 0, 0});
}

TEST(Camera, RaysStartOnTheNearPlaneAndPointThroughThePixel) {
    testing_support::Harness h({.screenWidth = 1000, .screenHeight = 1000});
    Camera* cam = makeCamera({0, 0, -10});
    cam->fieldOfView = 90.0f;
    const Ray centre = cam->ScreenPointToRay({500, 500, 0});
    expectNear(centre.direction, {0, 0, 1}, 1e-5f);
    expectNear(centre.origin, {0, 0, -10 + cam->nearClipPlane}, 1e-5f);
    const Ray corner = cam->ScreenPointToRay({1000, 1000, 0});
    // With 90 degrees and a square screen, the view at any depth reaches as far to the side and up
    // as it is deep, so the corner ray runs along (1, 1, 1).
    expectNear(corner.direction, glm::normalize(glm::vec3(1, 1, 1)), 1e-4f);
    Camera* ortho = makeCamera({0, 0, -10}, true);
    const Ray flat = ortho->ScreenPointToRay({0, 0, 0});
    expectNear(flat.direction, {0, 0, 1}, 1e-6f);
    // In an orthographic view the direction is the same for every pixel and the origin moves
    // instead: the lower left pixel starts 5 units left and 5 down.
    expectNear(flat.origin, {-5, -5, -10 + ortho->nearClipPlane}, 1e-4f);
}

TEST(Camera, ViewportRectAndTargetTexture) {
    testing_support::Harness h({.screenWidth = 800, .screenHeight = 600});
    Camera* cam = makeCamera({0, 0, -10});
    cam->rect = {0.5f, 0.0f, 0.5f, 0.5f};
    const Rect r = cam->pixelRect();
    EXPECT_FLOAT_EQ(r.x, 400);
    EXPECT_FLOAT_EQ(r.width, 400);
    EXPECT_FLOAT_EQ(r.height, 300);
    // The centre of the view maps to the centre of the camera's own rectangle: 400 + 200 and 0 +
    // 150.
    expectNear(cam->WorldToScreenPoint({0, 0, 0}), {600, 150, 10});
    // With a target the pixel size comes from the texture and no longer from the 800 x 600 screen,
    // so the aspect is 64 / 32 = 2.
    cam->targetTexture = std::make_shared<RenderTexture>(64, 32);
    cam->rect = {0, 0, 1, 1};
    EXPECT_EQ(cam->pixelWidth(), 64);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST(Camera, MainIsTheTaggedEnabledCameraAndAllAreSortedByDepth) {
    testing_support::Harness h;
    Camera* a = makeCamera({0, 0, 0});
    Camera* b = makeCamera({0, 0, 0});
    a->depth = 5;
    b->depth = -1;
    EXPECT_EQ(Camera::main(), nullptr);
    b->gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    b->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    b->setEnabled(true);
    const auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    // The lowest depth comes first, although this camera was created second.
    EXPECT_EQ(all[0], b);
    Destroy(&b->gameObject());
    // The destruction is complete only once a frame has run, so the count comes after it.
    h.frame();
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST(Camera, LeftHandedViewLooksAlongPlusZ) {
    testing_support::Harness h({.screenWidth = 100, .screenHeight = 100});
    Camera* cam = makeCamera({0, 0, 0});
    cam->transform().setEulerAngles({0, 90, 0}); // now looking along +X
    const glm::vec3 s = cam->WorldToScreenPoint({10, 0, 0});
    expectNear(s, {50, 50, 10});
    EXPECT_GT(cam->WorldToScreenPoint({10, 0, -1}).x, 50.0f); // -Z is to the right when facing +X
}
