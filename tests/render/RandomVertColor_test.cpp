// Random vertex colours: as many bright random hues as the mesh has colours, when created and on the
// developer's R key in the development environment only.
#include "render/RandomVertColor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "eng/app.hpp"
#include "eng/input.hpp"
#include "eng/random.hpp"
#include "support/harness.hpp"

namespace {

// A mesh of `n` vertices with float colours, byte colours, or none.
enum class Colours { Floats, Bytes, None };
// With None both colour lists stay empty although the mesh has vertices, which separates the
// colour count from the vertex count.
std::shared_ptr<eng::render::Mesh> meshWith(int n, Colours c) {
    auto m = std::make_shared<eng::render::Mesh>();
    m->setVertices(std::vector<glm::vec3>(static_cast<std::size_t>(n), glm::vec3(0.0f)));
    if (c == Colours::Floats)
        m->setColors(std::vector<eng::Color>(static_cast<std::size_t>(n), eng::Color(0.5f)));
    if (c == Colours::Bytes)
        m->setColors32(std::vector<eng::Color32>(static_cast<std::size_t>(n), {9, 9, 9, 9}));
    return m;
}

// The mesh is in place before the component is added, because the colouring happens during
// creation and the tests look at it without running a frame.
RandomVertColor* onMesh(std::shared_ptr<eng::render::Mesh> m) {
    eng::GameObject* go = eng::GameObject::Create("Tile");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(std::move(m));
    return go->AddComponent<RandomVertColor>();
}

// Every colour fully saturated and bright: one channel 1, one 0, alpha 1.
void expectBrightHues(const std::vector<eng::Color>& cs) {
    // This is what a hue at full saturation and brightness looks like in any part of the colour
    // circle. The smallest channel gets a tolerance because it comes out of a calculation.
    for (const eng::Color& c : cs) {
        EXPECT_FLOAT_EQ(std::max({c.r, c.g, c.b}), 1.0f);
        EXPECT_NEAR(std::min({c.r, c.g, c.b}), 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

struct Case {
    Colours colours;
    int vertices;
    std::size_t expected;
};

TEST(RandomVertColor, GivesAsManyRandomHuesAsTheMeshHasColoursWhenCreated) {
    for (const Case& c :
         {Case{Colours::Floats, 24, 24}, Case{Colours::Bytes, 7, 7}, Case{Colours::None, 5, 0}}) {
        testing_support::Harness h;
        eng::random::seed(3);
        // Byte colours are replaced by the same number of float colours, leaving the byte list
        // empty. A mesh without colours gets none, even with 5 vertices.
        auto* rvc = onMesh(meshWith(c.vertices, c.colours));
        ASSERT_TRUE(rvc->mesh);
        EXPECT_EQ(rvc->mesh->colors().size(), c.expected);
        EXPECT_TRUE(rvc->mesh->colors32().empty());
        expectBrightHues(rvc->mesh->colors());
        if (c.expected > 4) {
            std::set<float> reds;
            for (const eng::Color& col : rvc->mesh->colors())
                reds.insert(col.r);
            // The bound is low on purpose: red is exactly 1 over a third of the hue circle and
            // exactly 0 over another third, so many different hues share a red value.
            EXPECT_GE(reds.size(), 3u) << "the hues are drawn one by one";
        }
    }
}

TEST(RandomVertColor, TheSharedMeshIsLeftAsItWas) {
    testing_support::Harness h;
    auto shared = meshWith(4, Colours::Floats);
    auto* rvc = onMesh(shared);
    // The component colours a mesh of its own, so other objects using the shared one keep their
    // grey.
    EXPECT_NE(rvc->mesh, shared);
    EXPECT_EQ(shared->colors()[0], eng::Color(0.5f));
}

TEST(RandomVertColor, TheRKeyRecoloursOnlyInTheDevelopmentEnvironment) {
    for (const bool dev : {false, true}) {
        testing_support::Harness h;
        eng::app::setDevelopment(dev);
        auto* rvc = onMesh(meshWith(16, Colours::Floats));
        h.frame();
        const std::vector<eng::Color> before = rvc->mesh->colors();
        h.frames(3);
        // Quiet frames come first, to show that a later change is caused by the key and not by
        // time passing.
        EXPECT_EQ(rvc->mesh->colors(), before) << "no key, no new colours";
        eng::input::pressKey(eng::input::Key::R);
        h.frame();
        // One comparison serves both runs: the colours must differ in development and stay equal
        // otherwise.
        EXPECT_EQ(rvc->mesh->colors() != before, dev) << (dev ? "development" : "device");
        expectBrightHues(rvc->mesh->colors());
        // The flag is set through a free function and not on the harness, so it is put back for
        // the tests that follow.
        eng::app::setDevelopment(false);
    }
}

TEST(RandomVertColor, WithoutAMeshFilterItDoesNothing) {
    testing_support::Harness h;
    auto* rvc = eng::GameObject::Create("Bare")->AddComponent<RandomVertColor>();
    rvc->RandomiseColors();
    EXPECT_FALSE(rvc->mesh);
    // Creation and the explicit call together leave a single message.
    EXPECT_EQ(testing_support::countLogged("MeshController - no mesh filter on Bare"), 1);
}

} // namespace
