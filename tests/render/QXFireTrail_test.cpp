// The fan mesh on a circle: its vertices, its triangles closing on the first rim vertex, the point on
// the radius, and the Space key rebuilding it in the development environment only.
#include "render/QXFireTrail.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "support/harness.hpp"

namespace {

// Adds the mesh filter before the fan, because QXFireTrail looks for it and builds its mesh as
// soon as it is added. Without a mesh argument the filter starts out empty.
QXFireTrail* fanOn(eng::GameObject* go, std::shared_ptr<eng::render::Mesh> m = nullptr) {
    auto* mf = go->AddComponent<eng::render::MeshFilter>();
    if (m) mf->setSharedMesh(std::move(m));
    return go->AddComponent<QXFireTrail>();
}

TEST(QXFireTrail, BuildsItsDefaultFanWhenCreated) {
    testing_support::Harness h;
    auto* fan = fanOn(eng::GameObject::Create("Fan"));
    ASSERT_TRUE(fan->mesh);
    EXPECT_EQ(fan->mesh, fan->meshFilter->sharedMesh());
    // The default fan has 8 rim points: with the centre that is 9 vertices, and 8 triangles of 3
    // indices make 24.
    EXPECT_EQ(fan->mesh->vertexCount(), 9);
    EXPECT_EQ(fan->mesh->triangles().size(), 24u);
    EXPECT_EQ(fan->vertices.size(), 9u);
    EXPECT_EQ(fan->triangles.size(), 24u);
}

// One fan to build and the index list expected from it, where index 0 is the centre and the rim
// starts at 1.
struct FanCase {
    int pointCount;
    float radius;
    std::vector<std::uint32_t> triangles;
};

// Each triangle runs centre, next rim point, current rim point, and the last one wraps back to
// vertex 1. With 4 points the fourth triangle is therefore 0, 1, 4 and not 0, 5, 4, which would
// point past the end. One point gives the flat triangle 0, 1, 1, and none leaves the centre alone.
TEST(QXFireTrail, VerticesOnTheCircleAndTrianglesClosingTheFan) {
    const FanCase cases[] = {
        {4, 1.0f, {0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4}},
        {3, 2.5f, {0, 2, 1, 0, 3, 2, 0, 1, 3}},
        {1, 0.5f, {0, 1, 1}},
        {0, 1.0f, {}},
    };
    for (const FanCase& c : cases) {
        testing_support::Harness h;
        auto* fan = fanOn(eng::GameObject::Create("Fan"));
        fan->pointCount = c.pointCount;
        fan->radius = c.radius;
        // The new count and radius take effect here; setting the fields does not touch the mesh
        // already built.
        fan->SetupMeshPoints();
        const auto& v = fan->mesh->vertices();
        ASSERT_EQ(v.size(), static_cast<std::size_t>(c.pointCount + 1)) << c.pointCount;
        EXPECT_EQ(v[0], glm::vec3(0.0f));
        for (int j = 0; j < c.pointCount; ++j) {
            const float a = 6.2831853f / static_cast<float>(c.pointCount) * static_cast<float>(j);
            const glm::vec3 p = v[static_cast<std::size_t>(j + 1)];
            EXPECT_NEAR(p.x, std::cos(a) * c.radius, 1e-5f);
            EXPECT_NEAR(p.y, std::sin(a) * c.radius, 1e-5f);
            EXPECT_FLOAT_EQ(p.z, 0.0f);
        }
        EXPECT_EQ(fan->mesh->triangles(), c.triangles) << c.pointCount;
        EXPECT_EQ(fan->triangles, c.triangles);
    }
}

TEST(QXFireTrail, SetPointOnRadiusLeavesZ) {
    testing_support::Harness h;
    auto* fan = fanOn(eng::GameObject::Create("Fan"));
    fan->radius = 2.0f;
    // Starts with x and y off the circle, so both must be overwritten while z is kept. The angle
    // is in degrees: 90 at radius 2 gives (0, 2).
    glm::vec3 p{7.0f, 7.0f, 3.0f};
    fan->SetPointOnRadius(p, 90.0f);
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    fan->SetPointOnRadius(p, 180.0f);
    EXPECT_NEAR(p.x, -2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
}

TEST(QXFireTrail, ReplacesAnOtherMeshOnItsOwnCopyOnly) {
    testing_support::Harness h;
    auto cube = eng::render::makeCubeMesh();
    const int cubeVerts = cube->vertexCount();
    auto* fan = fanOn(eng::GameObject::Create("Fan"), cube);
    // The cube's mesh may be shared with other objects, so the fan replaces the contents of a
    // copy.
    EXPECT_NE(fan->mesh, cube);
    EXPECT_EQ(cube->vertexCount(), cubeVerts);
    EXPECT_EQ(fan->mesh->vertexCount(), 9);
    EXPECT_TRUE(fan->mesh->normals().empty()) << "the cube's arrays do not stay with the fan's vertices";
    EXPECT_TRUE(fan->mesh->uv().empty());
}

TEST(QXFireTrail, SpaceRebuildsOnlyInTheDevelopmentEnvironment) {
    for (const bool dev : {false, true}) {
        testing_support::Harness h;
        eng::app::setDevelopment(dev);
        auto* fan = fanOn(eng::GameObject::Create("Fan"));
        // Differs from the default so that a rebuild shows: 5 rim points give 6 vertices, while an
        // untouched mesh keeps 9.
        fan->pointCount = 5;
        h.frame();
        EXPECT_EQ(fan->mesh->vertexCount(), 9);
        eng::input::pressKey(eng::input::Key::Space);
        h.frame();
        EXPECT_EQ(fan->mesh->vertexCount(), dev ? 6 : 9) << (dev ? "development" : "device");
        // The setting is global, so it is put back before the next pass or test.
        eng::app::setDevelopment(false);
    }
}

TEST(QXFireTrail, BadInputLogsAndLeavesTheMesh) {
    testing_support::Harness h;
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<QXFireTrail>();
    EXPECT_TRUE(h.logged("QXFireTrail - no mesh filter on Bare"));
    EXPECT_FALSE(bare->mesh);
    auto* fan = fanOn(eng::GameObject::Create("Fan"));
    // A negative count is refused and the old fan stays, whereas 0 is accepted and gives an empty
    // one.
    fan->pointCount = -3;
    fan->SetupMeshPoints();
    EXPECT_TRUE(h.logged("QXFireTrail - pointCount -3 on Fan is below 0; the fan is left as it was"));
    EXPECT_EQ(fan->mesh->vertexCount(), 9);
}

} // namespace
