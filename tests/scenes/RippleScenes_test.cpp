// The development scene of the lava ripple surface: listed in the scene table and, loaded, its lava
// heaves under the timed strikes and under a press (its mesh heights move between frames), and the
// anchor grid beside it lifts its vertices with its anchors.
#include "scenes/RippleScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "game/core/QVLiquid.hpp"
#include "render/QVLiquidCircle.hpp"
#include "render/RippleCopy.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace rs = ripple_scenes;

namespace {

float heightSpread(const std::vector<glm::vec3>& v) {
    float lo = 0.0f, hi = 0.0f;
    for (const glm::vec3& p : v)
        lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    return hi - lo;
}

} // namespace

TEST(RippleScenes, TheSceneTableListsItAsADevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(rs::kLavaRipple)), dev.end());
}

TEST(RippleScenes, TheLavaHeavesUnderTimedStrikesAndMovesBetweenFrames) {
    testing_support::Harness h;
    eng::random::seed(7);
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(rs::kLavaRipple));
    h.frame();
    auto* lava = eng::FindObjectOfType<QVLiquid>();
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(lava->gameObject().name, rs::kLavaObject);
    EXPECT_EQ(lava->resSq, rs::kLavaRes * rs::kLavaRes);
    auto* boil = lava->GetComponent<rs::LavaRippleBoil>();
    ASSERT_NE(boil, nullptr);
    auto* filter = lava->GetComponent<eng::render::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->sharedMesh(), lava->mesh); // the drawn mesh is the one the surface rewrites
    EXPECT_FLOAT_EQ(heightSpread(lava->mesh->vertices()), 0.0f);

    h.seconds(1.0f);
    EXPECT_GE(boil->strikes, 3);
    const std::vector<glm::vec3> a = lava->mesh->vertices();
    EXPECT_GT(heightSpread(a), 0.05f);
    h.frame();
    const std::vector<glm::vec3>& b = lava->mesh->vertices();
    ASSERT_EQ(a.size(), b.size());
    int moved = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        moved += a[i].y != b[i].y ? 1 : 0;
    EXPECT_GT(moved, 20);
    EXPECT_FALSE(h.logged("QVLiquid - no grid mesh"));
    EXPECT_FALSE(h.logged("QVLiquid - the mesh of"));
    EXPECT_FALSE(h.logged("Index out of range:"));
}

TEST(RippleScenes, APressOnThePlaneSplashesUnderThePointer) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(rs::kLavaRipple));
    h.frame();
    auto* lava = eng::FindObjectOfType<QVLiquid>();
    ASSERT_NE(lava, nullptr);
    auto* boil = lava->GetComponent<rs::LavaRippleBoil>();
    boil->interval = 1000.0f; // no timed strikes in the way
    auto* cam = boil->view.get();
    ASSERT_NE(cam, nullptr);
    // The point a quarter in from the plane's near left corner: local (-0.25, 0, -0.25), cell 8 of 32.
    const glm::vec3 target = lava->transform().TransformPoint({-0.25f, 0.0f, -0.25f});
    const glm::vec3 screen = cam->WorldToScreenPoint(target);
    eng::input::touchDown(0, {screen.x, screen.y});
    h.frame();
    eng::input::touchUp(0, {screen.x, screen.y});
    EXPECT_GE(boil->presses, 1);
    // round(0.25 x 31) = 8 (7.75): the press struck cell (8, 8), and the step after spread it.
    const float centre = lava->GetBuffer(lava->buffer2, 8, 8) + lava->GetBuffer(lava->buffer1, 8, 8);
    EXPECT_GT(std::abs(centre), 0.1f);
    EXPECT_FLOAT_EQ(lava->GetBuffer(lava->buffer1, 20, 20), 0.0f);
}

TEST(RippleScenes, TheAnchorGridLiftsItsVerticesWithItsAnchors) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(rs::kLavaRipple));
    h.frame();
    auto* wave = eng::FindObjectOfType<rs::LavaRippleAnchorWave>();
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(wave->vertMap, nullptr);
    EXPECT_EQ(wave->vertMap->Length(), 25);
    h.frames(5);
    auto mesh = wave->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    VertAnchor* a = wave->vertMap->GetAnchorWithIndex(12);
    ASSERT_NE(a, nullptr);
    ASSERT_GT(a->Count(), 0);
    EXPECT_NE(a->Y(), 0.0f);
    for (int i : a->indices)
        EXPECT_FLOAT_EQ(mesh->vertices()[static_cast<std::size_t>(i)].y, a->Y());
    EXPECT_GT(heightSpread(mesh->vertices()), 0.1f);
}

TEST(RippleScenes, ThePrototypesTrembleAndRipple) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(rs::kLavaRipple));
    h.frames(3);
    auto* disc = eng::FindObjectOfType<QVLiquidCircle>();
    ASSERT_NE(disc, nullptr);
    EXPECT_GT(disc->MovingCount(), 1800);
    auto* copy = eng::FindObjectOfType<RippleCopy>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(h.logged("smash"));
    EXPECT_GT(heightSpread(copy->mesh->vertices()), 0.1f); // the start splash spreads
}
