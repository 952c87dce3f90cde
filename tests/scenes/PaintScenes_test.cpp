// The development scene of the painted lava pool: listed in the scene table and, loaded, its pool
// shows its own texture on the plane, flows a row every half second and paints under a downward ray.
#include "scenes/PaintScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "render/BRVRayBrush.hpp"
#include "render/QXPaintPool.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace ps = paint_scenes;

TEST(PaintScenes, TheSceneTableListsItAsADevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(ps::kLavaPaintPool)), dev.end());
}

TEST(PaintScenes, ThePoolFlowsOnItsPlaneAndTakesImpacts) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(ps::kLavaPaintPool));
    h.frame();
    auto* pool = eng::FindObjectOfType<QXPaintPool>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject().name, ps::kPoolObject);
    EXPECT_NE(pool->GetComponent<BRVRayBrush>(), nullptr);
    auto* renderer = pool->GetComponent<eng::render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), pool->texture);
    ASSERT_NE(pool->GetSmearBrush(3), nullptr);
    ASSERT_NE(pool->impactLargeBrush, nullptr);

    const auto v0 = pool->texture->version();
    h.seconds(2.0f);
    EXPECT_EQ(pool->pixelsMoved, 4);
    EXPECT_EQ(pool->texture->version(), v0 + 4); // once a row, not once a frame
    EXPECT_GT(renderer->sharedMaterial()->GetFloat("_TimeValue"), 2.0f);

    // An impact at the middle of the plane lands on pixel (32, 32) and shows with the next row move.
    pool->Impact({ps::kPlaceX, 5.0f, 0.0f}, true);
    const eng::Color painted = pool->imageData->GetPixel(32, 32);
    h.seconds(0.5f);
    EXPECT_EQ(pool->texture->GetPixel32(32, 33), eng::render::toColor32(painted));
    EXPECT_FALSE(h.logged("QXPaintPool - no"));
}
