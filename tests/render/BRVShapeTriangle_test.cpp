/*
 * Checks a triangle shape whose mesh is laid out from a size and an anchor point, and an explosion
 * effect that sets such triangles in a ring, slides them outwards and removes them with itself.
 * Triangles are created from a registered template, so the fixture registers it before each test,
 * and one test drops it again to reach the failure path. The effect builds its pieces on its first
 * frame, so its count and material have to be set before that.
 */
#include "render/BRVShapeTriangle.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "eng/random.hpp"
#include "eng/resources.hpp"
#include "render/QVShapeExplosionEffect.hpp"
#include "support/harness.hpp"

namespace {

class BRVShapeTriangleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::random::seed(128);
        BRVShapeTriangle::RegisterTemplate();
    }
    testing_support::Harness h;
};

TEST_F(BRVShapeTriangleTest, TheVerticesSitRoundTheAnchorPoint) {
    struct Row {
        float w, h;
        glm::vec2 anchor;
        glm::vec3 a, b, c;
    };
    // A vertex is its corner minus anchor times size, with corners (0, 0), (w / 2, h) and (w, 0).
    // For size 2 by 4 and anchor (1, 1) the top is (1 - 2, 4 - 4) = (-1, 0). These values are
    // exact in binary, so plain equality works.
    const Row rows[] = {
        {1, 1, {0.5f, 0.0f}, {-0.5f, 0, 0}, {0, 1, 0}, {0.5f, 0, 0}},
        {1, 1, {0.5f, 0.5f}, {-0.5f, -0.5f, 0}, {0, 0.5f, 0}, {0.5f, -0.5f, 0}},
        {2, 4, {0.0f, 0.0f}, {0, 0, 0}, {1, 4, 0}, {2, 0, 0}},
        {2, 4, {1.0f, 1.0f}, {-2, -4, 0}, {-1, 0, 0}, {0, -4, 0}},
    };
    for (const Row& r : rows) {
        BRVShapeTriangle* t = BRVShapeTriangle::Create(r.anchor);
        ASSERT_NE(t, nullptr);
        // The size is set after creation, so the vertices read below show that SetSize lays the
        // mesh out again.
        t->SetSize(r.w, r.h);
        const auto& v = t->GetComponent<eng::render::MeshFilter>()->sharedMesh()->vertices();
        ASSERT_EQ(v.size(), 3u);
        EXPECT_EQ(v[0], r.a);
        EXPECT_EQ(v[1], r.b);
        EXPECT_EQ(v[2], r.c);
    }
}

TEST_F(BRVShapeTriangleTest, CreateSetsUpOneTriangleFacingBack) {
    BRVShapeTriangle* t = BRVShapeTriangle::Create();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->setup);
    EXPECT_EQ(t->anchorPoint, glm::vec2(0.5f, 0.5f));
    const auto mesh = t->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh, t->mesh);
    EXPECT_EQ(mesh->triangles(), (std::vector<std::uint32_t>{0, 1, 2}));
    ASSERT_EQ(mesh->normals().size(), 3u);
    for (const auto& n : mesh->normals())
        EXPECT_EQ(n, glm::vec3(0, 0, -1));
    h.frame(); // its start keeps the set-up it already has
    EXPECT_EQ(t->GetComponent<eng::render::MeshFilter>()->sharedMesh(), mesh);
}

TEST_F(BRVShapeTriangleTest, WithoutTheTemplateCreateLogsAndGivesNothing) {
    // Drops the registered templates; SetUp registers this one again for the next test.
    eng::resources::reset();
    EXPECT_EQ(BRVShapeTriangle::Create(), nullptr);
    EXPECT_TRUE(h.logged(BRVShapeTriangle::kTemplatePath));
}

TEST_F(BRVShapeTriangleTest, AnExplosionLaysItsPiecesRoundAndGoesAfterItsDuration) {
    auto* go = eng::GameObject::Create("Explosion");
    go->transform().setPosition({2.0f, 0.0f, 0.0f});
    auto* fx = go->AddComponent<QVShapeExplosionEffect>();
    fx->triangleCount = 4;
    auto material = std::make_shared<eng::render::Material>("Unlit/VertexColor");
    fx->shapeMaterial = material;
    h.frame();
    ASSERT_EQ(fx->triangles.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        BRVShapeTriangle* p = fx->triangles[static_cast<std::size_t>(i)].get();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->transform().parent(), &go->transform());
        EXPECT_EQ(p->GetComponent<eng::render::MeshRenderer>()->sharedMaterial(), material);
        // The effect stands at x = 2, so the offset has to be taken from there; the ring has
        // radius 1.
        const glm::vec3 off = p->transform().position() - glm::vec3(2.0f, 0.0f, 0.0f);
        EXPECT_NEAR(glm::length(off), 1.0f, 1e-3f);
        float a = glm::degrees(std::atan2(off.z, off.x));
        // Brings the difference into -180 to 180 degrees. Piece 3 belongs at 270, which atan2
        // reports as -90; the difference of -360 becomes 0. Up to 5 degrees of scatter is allowed.
        float d = std::remainder(a - 90.0f * static_cast<float>(i), 360.0f);
        EXPECT_LE(std::abs(d), 5.0f) << i;
    }
    BRVShapeTriangle* first = fx->triangles[0].get();
    // Stops while the effect is still running, so the piece can be looked at in motion.
    h.seconds(0.15f);
    EXPECT_LT(first->anchorPoint.y, -0.3f);           // sliding out along its own up axis
    EXPECT_GT(first->transform().localScale.y, 0.6f); // and growing towards 1.2 + 2k
    h.seconds(0.2f);
    // By now the effect and its pieces are gone, so the scene is searched instead of following fx
    // or first, which would dangle.
    EXPECT_EQ(eng::FindObjectOfType<QVShapeExplosionEffect>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<BRVShapeTriangle>(), nullptr);
}

TEST_F(BRVShapeTriangleTest, AnExplosionOfNoPiecesStillEnds) {
    auto* fx = eng::GameObject::Create("Explosion")->AddComponent<QVShapeExplosionEffect>();
    fx->triangleCount = 0;
    h.frame();
    EXPECT_TRUE(fx->triangles.empty());
    // With no piece to move, the effect must still run out its time and remove itself.
    h.seconds(0.4f);
    EXPECT_EQ(eng::FindObjectOfType<QVShapeExplosionEffect>(), nullptr);
}

} // namespace
