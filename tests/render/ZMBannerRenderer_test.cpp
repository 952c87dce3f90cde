// The ribbon mesh's guards and switches: vertex and texture-coordinate writes outside the arrays are
// ignored, a ribbon without a chain skips its vertex update, a missing or wrong piece template or too
// few pieces make no ribbon, and the physics switch moves only the inner bodies.
#include "render/ZMBannerRenderer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "render/ZMBannerPiece.hpp"
#include "support/harness.hpp"

namespace {

constexpr const char* kPiece = "Test/BannerPiece";

// The body and the collider are already on the object when ZMBannerPiece is added. Templates are
// looked up by name, so a test that needs real pieces registers this one before Setup.
void registerPiece() {
    eng::resources::registerTemplate(kPiece, [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Piece", parent);
        go->AddComponent<eng::Rigidbody2D>();
        go->AddComponent<eng::CircleCollider2D>();
        go->AddComponent<ZMBannerPiece>();
        return go;
    });
}

// Setup is left to the caller, so a test can still change fields first or, as the cutting test
// does, work without a chain.
ZMBannerRenderer* banner(const char* pieceTemplate = kPiece, int pieces = 5) {
    auto* go = eng::GameObject::Create("Ribbon");
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(std::make_shared<eng::render::Mesh>());
    auto* r = go->AddComponent<ZMBannerRenderer>();
    r->bannerPieceTemplate = pieceTemplate;
    r->pieceCount = pieces;
    return r;
}

} // namespace

TEST(ZMBannerRenderer, WritesOutsideTheArraysAreIgnored) {
    testing_support::Harness h;
    registerPiece();
    ZMBannerRenderer* r = banner();
    r->Setup();
    // These are copies, not references, so they keep the values from before the writes.
    const auto vertices = r->vertices;
    const auto uvs = r->uvs;
    for (int bad : {-1, 16, 100}) {
        r->SetVertex(bad, {9.0f, 9.0f, 9.0f});
        r->SetUV(bad, {9.0f, 9.0f});
    }
    EXPECT_EQ(r->vertices, vertices);
    EXPECT_EQ(r->uvs, uvs);
    // Six writes are refused but three lines are logged: SetVertex reports a bad index and SetUV
    // drops it silently.
    EXPECT_EQ(testing_support::countLogged("Bad vert"), 3);
    r->SetVertex(3, {1.0f, 2.0f, 3.0f});
    r->SetUV(3, {0.5f, 0.5f});
    EXPECT_EQ(r->vertices[3], glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(r->uvs[3], glm::vec2(0.5f, 0.5f));
}

TEST(ZMBannerRenderer, NoChainNoRibbon) {
    testing_support::Harness h;
    registerPiece();
    const struct {
        const char* what;
        const char* pieceTemplate;
        int pieces;
    } cases[] = {{"no such template", "Test/Missing", 5}, {"one piece", kPiece, 1}, {"no pieces", kPiece, 0}};
    // The first case fails at finding the template. The other two have a good template, but fewer
    // than two pieces leave no stretch between pieces to draw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZMBannerRenderer* r = banner(c.pieceTemplate, c.pieces);
        r->Setup();
        EXPECT_TRUE(r->vertices.empty());
        EXPECT_TRUE(r->triangles.empty());
        // False reports that the update was skipped. It has to test for the missing chain before
        // it touches the arrays, which are empty here.
        EXPECT_FALSE(r->UpdateVertices());
        h.frame(); // its every-frame update skips without harm
    }
}

TEST(ZMBannerRenderer, APieceTemplateWithoutAPieceMakesNoRibbon) {
    testing_support::Harness h;
    eng::resources::registerTemplate(
        "Test/Plain", [](eng::Transform* parent) { return eng::GameObject::Create("Plain", parent); });
    ZMBannerRenderer* r = banner("Test/Plain");
    // The template exists and makes an object, but that object has no ZMBannerPiece. Setup must
    // give up the chain and also remove the object it has just made.
    r->Setup();
    EXPECT_TRUE(r->bannerPieces.empty());
    EXPECT_FALSE(r->UpdateVertices());
    // The frame lets the removal take effect before the search by name.
    h.frame();
    EXPECT_EQ(eng::FindGameObject("Plain"), nullptr);
}

TEST(ZMBannerRenderer, ThePhysicsSwitchMovesOnlyTheInnerBodies) {
    testing_support::Harness h;
    registerPiece();
    ZMBannerRenderer* r = banner();
    r->Setup();
    // Off makes all five bodies kinematic. On releases 1, 2 and 3, while 0 and 4 stay kinematic
    // and hold the ends of the ribbon in place.
    r->SetPhysicsActive(false);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(r->bannerPieces[i]->rigidbody2D()->isKinematic()) << i;
    r->SetPhysicsActive(true);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(r->bannerPieces[i]->rigidbody2D()->isKinematic(), i == 0 || i == 4) << i;
    EXPECT_TRUE(h.logged("SetPhysicsActive"));
}

TEST(ZMBannerRenderer, CutsOnlyWithExactlyItsLayer) {
    testing_support::Harness h;
    ZMBannerRenderer* r = banner();
    r->cutLayer = 1 << 22;
    EXPECT_TRUE(r->CutWithLayer(1 << 22));
    // This value contains the right bit plus another one. It is refused because the layer is
    // compared for equality, not tested as a mask.
    EXPECT_FALSE(r->CutWithLayer((1 << 22) | 1));
    EXPECT_FALSE(r->CutWithLayer(1 << 21));
    // Setup was not called, so OnCut must manage without any pieces.
    r->OnCut();
    EXPECT_TRUE(r->ribbonCut);
}
