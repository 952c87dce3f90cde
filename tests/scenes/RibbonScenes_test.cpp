// The score ribbons in their development scene, on the virtual clock: the queue sorted by score, the
// ribbon's chain and mesh, the lowering as the score closes in (at game speed, still while paused), the
// cut of an inner body by a body on the cutting layer, the next ribbon after a cut with the old one
// gone five seconds later, and the ribbon sent away on a reset.
#include "scenes/RibbonScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMRibbonManager.hpp"
#include "render/RenderOnceCamera.hpp"
#include "render/ZMBannerPiece.hpp"
#include "render/ZMBannerRenderer.hpp"
#include "render/ZMRibbonCutter.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace rs = ribbon_scenes;

namespace {

// Loads the scene afresh for each test and keeps its manager and driver at hand. The harness is a
// member, so it is running before SetUp loads anything.
class RibbonScenes : public ::testing::Test {
  protected:
    void SetUp() override {
        zumi::registerScenes();
        ASSERT_TRUE(eng::scene::load(rs::kRibbonsTest));
        h.frame(); // the driver starts: the queue is sorted and the first ribbon hangs
        manager = find<ZMRibbonManager>(rs::kManager);
        driver = find<rs::RibbonDriver>(rs::kDriver);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(driver, nullptr);
    }
    // Time scale and layer collisions are global settings that would outlast this scene, so both
    // are put back for the tests that follow.
    void TearDown() override {
        eng::time::setTimeScale(1.0f);
        eng::physics2d::IgnoreLayerCollision(rs::RibbonLayer(), rs::RibbonLayer(), false); // the world's
    }
    // Gives null both when no object has the name and when the object lacks the component.
    template <class T> static T* find(const char* name) {
        eng::GameObject* go = eng::FindGameObject(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Read from the manager on each call, because a cut puts a new ribbon in place. A pointer kept
    // by a test goes on meaning the old one.
    ZMBannerRenderer* ribbon() const { return manager->currentRibbon.get(); }
    // The index is checked by at(), which throws when it is past the end. Indices shift after a
    // split, because the copy is put in right behind the piece that was hit.
    ZMBannerPiece* piece(std::size_t i) const { return ribbon()->bannerPieces.at(i).get(); }
    // Stops the scene's own bindings (the score count, the cut report) and the bobbing ball, so a test
    // drives the ribbon by hand.
    void holdStill() {
        // Left running, the driver would count the score up to the target and lower the ribbon in
        // the middle of a test.
        driver->setEnabled(false);
        find<rs::RibbonBall>(rs::kBall)->gameObject().SetActive(false);
    }
    float height() const { return ribbon()->transform().localPosition.y; }

    testing_support::Harness h;
    ZMRibbonManager* manager = nullptr;
    rs::RibbonDriver* driver = nullptr;
};

} // namespace

TEST(RibbonData, OrdersByScoreAndPutsNoneLast) {
    const ZMRibbonData ten(10, "a"), thirty(30, "b");
    EXPECT_LT(ten.CompareTo(thirty), 0);
    EXPECT_GT(thirty.CompareTo(ten), 0);
    // Equal scores compare as equal whatever their texts are.
    EXPECT_EQ(ten.CompareTo(ZMRibbonData(10, "other")), 0);
    EXPECT_EQ(ten.CompareTo(nullptr), 1);
}

TEST_F(RibbonScenes, TheSceneTableListsItAsADevelopmentScene) {
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(rs::kRibbonsTest)), dev.end());
}

TEST_F(RibbonScenes, SetupSortsTheQueueAndHangsTheLowestScoreFirst) {
    // The scene binds 50, 10, 30.
    ASSERT_TRUE(manager->currentRibbonData.has_value());
    EXPECT_EQ(manager->TargetScore(), 10);
    // The lowest score has left the queue to become the current ribbon, and the other two wait in
    // rising order.
    ASSERT_EQ(manager->ribbonData.size(), 2u);
    EXPECT_EQ(manager->ribbonData[0].score, 30);
    EXPECT_EQ(manager->ribbonData[1].score, 50);
    EXPECT_TRUE(manager->HasRibbons());
    EXPECT_EQ(manager->ribbonText->text, "GOAL 10");
    ASSERT_NE(ribbon(), nullptr);
    EXPECT_EQ(ribbon()->transform().parent(), manager->ribbonParent.get());
    EXPECT_EQ(ribbon()->transform().localPosition, glm::vec3(0.0f, 12.0f, 10.0f));
}

TEST_F(RibbonScenes, EachNewRibbonHasItsTextDrawnOnce) {
    holdStill();
    eng::render::Camera* cam = manager->ribbonRenderCamera.get();
    EXPECT_FALSE(cam->enabled()) << "it drew the first ribbon's text and went off";
    // Called directly, which brings the next ribbon at once, with no cut or delay needed.
    manager->OnRibbonCut();
    EXPECT_EQ(manager->ribbonText->text, "GOAL 30");
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(manager->renderOnceCamera->active);
    h.frame();
    EXPECT_FALSE(cam->enabled());
    // A second frame shows that the camera stays off and does not merely alternate.
    h.frame();
    EXPECT_FALSE(cam->enabled());
}

TEST_F(RibbonScenes, TheChainAndMeshOfFivePieces) {
    ZMBannerRenderer* r = ribbon();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->bannerPieces.size(), 5u);
    // Four quads of four vertices make 16. Quad q has its left edge at 4q and 4q + 1 and its right
    // edge at 4q + 2 and 4q + 3. An inner piece i carries the right edge of the quad before it and
    // the left edge of the one after, 4i - 2 to 4i + 1: piece 2 carries 6 to 9. The end pieces
    // have one edge each.
    const std::vector<std::vector<int>> carried = {
        {0, 1}, {2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13}, {14, 15}};
    for (std::size_t i = 0; i < 5; ++i) {
        ZMBannerPiece* p = piece(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->gameObject().name, "Banner Piece " + std::to_string(i));
        EXPECT_EQ(p->bannerPieceIndex, static_cast<int>(i));
        EXPECT_EQ(p->vertexIndices, carried[i]);
        EXPECT_EQ(p->rigidbody2D()->isKinematic(), i == 0 || i == 4) << "the ends hold the ribbon";
        EXPECT_FLOAT_EQ(p->circleCollider()->radius, 0.5f);
        EXPECT_EQ(bool(p->distanceJoint), i > 0);
        if (i > 0) {
            EXPECT_FLOAT_EQ(p->distanceJoint->distance, 1.0f);
            // The link works like a rope: neighbours may come closer than one unit but not drift
            // further apart.
            EXPECT_TRUE(p->distanceJoint->maxDistanceOnly);
            // A link belongs to the right-hand piece and points to its left neighbour, so piece 0
            // has none. Which links remain after a cut depends on this direction.
            EXPECT_EQ(p->distanceJoint->connectedBody.get(), piece(i - 1)->rigidbody2D());
        }
        EXPECT_FLOAT_EQ(p->transform().localPosition.x, -2.0f + static_cast<float>(i));
        EXPECT_FALSE(p->GetComponent<eng::render::Renderer>()->enabled()) << "only the mesh shows";
    }
    // Quad q gives the triangles (4q, 4q + 1, 4q + 2) and (4q + 1, 4q + 3, 4q + 2). No triangle
    // uses vertices of two quads, so neighbouring quads can part without stretching the mesh.
    const std::vector<int> triangles = {0, 1, 2,  1, 3,  2,  4,  5,  6,  5,  7,  6,
                                        8, 9, 10, 9, 11, 10, 12, 13, 14, 13, 15, 14};
    EXPECT_EQ(r->triangles, triangles);
    std::vector<glm::vec2> uvs;
    // The inner values appear twice because neighbouring quads have vertices of their own at the
    // shared edge. The texture still runs on across it without a seam.
    for (float u : {0.0f, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1.0f})
        for (float v : {0.0f, 1.0f})
            uvs.push_back({u, v});
    EXPECT_EQ(r->uvs, uvs);
    ASSERT_EQ(r->vertices.size(), 16u);
    for (int v = 0; v < 16; ++v) {
        // Maps a vertex to the piece that carries it: 0 and 1 give piece 0, 2 to 5 give piece 1,
        // and 14 and 15 give piece 4. Even vertices lie half a unit below the piece, odd ones half
        // a unit above.
        const ZMBannerPiece* p = piece(static_cast<std::size_t>((v + 2) / 4));
        const glm::vec3 expected = p->transform().localPosition + glm::vec3(0, v % 2 ? 0.5f : -0.5f, 0);
        EXPECT_NEAR(r->vertices[static_cast<std::size_t>(v)].x, expected.x, 1e-4f) << v;
        EXPECT_NEAR(r->vertices[static_cast<std::size_t>(v)].y, expected.y, 1e-4f) << v;
    }
    ASSERT_NE(r->mesh, nullptr);
    EXPECT_EQ(r->mesh->vertices(), r->vertices);
    EXPECT_EQ(r->mesh->uv(), r->uvs);
    EXPECT_EQ(r->mesh->triangles(), std::vector<std::uint32_t>(triangles.begin(), triangles.end()));
    EXPECT_EQ(r->mesh->normals().size(), 16u);
    h.frame();
    bool drawn = false;
    // The strip is recognised by its size: 16 vertices, and 24 indices for four quads of two
    // triangles.
    for (const auto& d : eng::render::lastFrameDraws())
        drawn = drawn || (d.target == "screen" && d.vertices == 16 && d.indices == 24);
    EXPECT_TRUE(drawn) << "the ribbon's strip is drawn";
}

TEST_F(RibbonScenes, ScoreDifferencesLowerTheRibbon) {
    holdStill();
    const struct {
        int diff;
        float height;
    } cases[] = {{2, 12.0f}, {5, 12.0f}, {1, 9.5f}, {0, 6.0f}, {-4, 6.0f}};
    // A difference of two or more leaves the ribbon at 12, one brings it to 9.5, and zero or a
    // score already past the target brings it to 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diff);
        // Every case starts from the top with no move under way, so the height reached by the case
        // before cannot decide the result.
        ribbon()->transform().localPosition.y = 12.0f;
        ribbon()->moveToTarget = false;
        manager->SetScoreDifference(c.diff);
        EXPECT_EQ(manager->previousScoreDiff, c.diff);
        // The longest way, from 12 to 6, takes 1.2 seconds at five units a second. The ribbon must
        // stop exactly on its target and not run past it.
        h.seconds(1.5f);
        EXPECT_FLOAT_EQ(height(), c.height);
        EXPECT_FALSE(ribbon()->moveToTarget);
    }
}

TEST_F(RibbonScenes, TheMoveRunsAtGameSpeedAndStopsWhilePaused) {
    holdStill();
    manager->SetScoreDifference(0);
    // A fifth of a second at five units a second is one unit, from 12 to 11.
    h.seconds(0.2f);
    EXPECT_NEAR(height(), 11.0f, 0.1f) << "five units a second at game speed 1";
    eng::time::setTimeScale(0.0f); // as the game's pause does
    const float paused = height();
    h.seconds(2.0f);
    EXPECT_FLOAT_EQ(height(), paused);
    // The move is held up, not dropped: it goes on by itself once time runs again.
    EXPECT_TRUE(ribbon()->moveToTarget);
    eng::time::setTimeScale(1.0f);
    // The remaining five units take about a second, so the ribbon has arrived by the end of this
    // wait.
    h.seconds(1.5f);
    EXPECT_FLOAT_EQ(height(), 6.0f);
    // The inner bodies have come down with the ends.
    EXPECT_NEAR(piece(2)->transform().position().y, 6.0f, 0.2f);
}

TEST_F(RibbonScenes, TheMoveKeepsPaceWithTheGameSpeed) {
    holdStill();
    // The manager takes its speed from this object. At speed 2 the ribbon covers ten units a
    // second, so 0.2 seconds bring it from 12 to 10.
    auto* game = eng::GameObject::Create("GameManager")->AddComponent<QXGameManager>();
    game->gameSpeed = 2.0f;
    EXPECT_FLOAT_EQ(manager->GameSpeed(), 2.0f);
    manager->SetScoreDifference(0);
    h.seconds(0.2f);
    EXPECT_NEAR(height(), 10.0f, 0.2f) << "ten units a second at game speed 2";
}

TEST_F(RibbonScenes, ABodyOnTheCuttingLayerSplitsAnInnerBody) {
    holdStill();
    eng::GameObject* cutter = eng::FindGameObject(rs::kCutter);
    ASSERT_NE(cutter, nullptr);
    ZMBannerPiece* hit = piece(2);
    const glm::vec3 at = hit->transform().position();
    // Places the cutter just under the middle piece, close enough to touch it, and leaves it to
    // the physics to report the contact in the frames that follow.
    cutter->transform().setPosition(at + glm::vec3(0.0f, -0.7f, 0.0f));
    h.frames(3);
    ZMBannerRenderer* r = ribbon();
    EXPECT_TRUE(r->ribbonCut);
    // The copy goes in at index 3, right after the hit piece, so the old pieces 3 and 4 are now 4
    // and 5. The right end is therefore piece(5) further down.
    ASSERT_EQ(r->bannerPieces.size(), 6u);
    ZMBannerPiece* copy = piece(3);
    ASSERT_NE(copy, hit);
    EXPECT_EQ(piece(2), hit);
    // The hit piece carried 6 to 9. The copy takes the pair on the left side of the cut and the
    // hit piece keeps the pair on the right.
    EXPECT_EQ(copy->vertexIndices, (std::vector<int>{6, 7})) << "the right edge of the quad to its left";
    EXPECT_EQ(hit->vertexIndices, (std::vector<int>{8, 9})) << "the left edge of the quad to its right";
    // The hit piece loses its link to the left, while the link of its right neighbour still points
    // to it and holds it to the right end.
    EXPECT_FALSE(hit->distanceJoint);
    EXPECT_FALSE(copy->distanceJoint);
    EXPECT_EQ(copy->transform().parent(), hit->transform().parent());
    EXPECT_FALSE(copy->rigidbody2D()->isKinematic());
    EXPECT_FALSE(copy->GetComponent<eng::render::Renderer>()->enabled());
    // With the cutter gone, the copy, tied to nothing, falls away with the last quad of the left part;
    // the hit body hangs from the right end by two links.
    cutter->transform().setPosition(at + glm::vec3(0.0f, 50.0f, 0.0f));
    h.seconds(1.0f);
    const float local = at.y - r->transform().position().y; // the mesh is in the ribbon's space
    EXPECT_LT(copy->transform().position().y, at.y - 3.0f);
    // Vertex 6 belongs to the copy, so the mesh has to follow it down.
    EXPECT_LT(r->vertices[6].y, local - 3.0f);
    const float fromEnd = glm::length(hit->transform().position() - piece(5)->transform().position());
    // Two links of one unit allow a distance of 2 from the end, and the 0.1 is room for the
    // solver.
    EXPECT_LT(fromEnd, 2.1f) << "the right part still hangs from its end";
    EXPECT_NEAR(r->vertices[8].y, hit->transform().localPosition.y - 0.5f, 1e-4f);
    EXPECT_NEAR(r->vertices[5].y, piece(1)->transform().localPosition.y + 0.5f, 1e-4f);
}

TEST_F(RibbonScenes, EndsTwoVertexBodiesAndOtherLayersSplitNothing) {
    holdStill();
    eng::GameObject* cutter = eng::FindGameObject(rs::kCutter);
    eng::GameObject* other = eng::GameObject::Create("NotACutter"); // the default layer
    ZMBannerRenderer* r = ribbon();
    ZMBannerPiece* twoVertices = piece(2);
    // Gives the piece the two vertices that a split would leave it with, without cutting it first.
    twoVertices->vertexIndices = {8, 9};
    // A hit on a held end or from another layer is no cut at all; a cutter's hit on a two-vertex body
    // counts as a cut but splits nothing.
    const struct {
        const char* what;
        ZMBannerPiece* piece;
        eng::GameObject* by;
        bool cut;
    } cases[] = {{"left end", piece(0), cutter, false},
                 {"right end", piece(4), cutter, false},
                 {"inner body hit off the cutting layer", piece(1), other, false},
                 {"two-vertex body", twoVertices, cutter, true}};
    // The order matters: ribbonCut stays set once a cut has counted, so the one case that sets it
    // comes last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A contact made by hand and passed straight to the handler. It names nothing but the
        // other object, and no physics step is involved.
        eng::Collision2D contact;
        contact.gameObject = eng::ObjectRef(c.by);
        c.piece->OnCollisionEnter2D(contact);
        EXPECT_EQ(r->bannerPieces.size(), 5u);
        EXPECT_EQ(r->ribbonCut, c.cut);
    }
    EXPECT_EQ(piece(1)->vertexIndices.size(), 4u);
    EXPECT_TRUE(piece(1)->distanceJoint);
    EXPECT_TRUE(twoVertices->distanceJoint);
}

TEST_F(RibbonScenes, ACutBringsTheNextRibbonAndTheOldOneGoesFiveSecondsLater) {
    // The scene plays it by itself: the score reaches 10, the ribbon comes down to 6, the bobbing ball's
    // cutter splits it, and a second later the cut is reported.
    eng::ObjectRef first(&ribbon()->gameObject());
    int frames = 0;
    // Gives up after 720 frames, twelve seconds at 60 frames a second, so a ribbon that is never
    // cut fails the check below instead of hanging the test.
    while (manager->TargetScore() == 10 && frames < 60 * 12) {
        h.frame();
        ++frames;
    }
    ASSERT_EQ(manager->TargetScore(), 30) << "the first ribbon was never cut";
    ASSERT_NE(ribbon(), nullptr);
    EXPECT_NE(&ribbon()->gameObject(), first.get());
    EXPECT_FALSE(ribbon()->ribbonCut);
    EXPECT_EQ(ribbon()->transform().localPosition.y, 12.0f);
    EXPECT_EQ(manager->ribbonText->text, "GOAL 30");
    EXPECT_TRUE(manager->confettiParticleSystem->isPlaying());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetComponent<ZMBannerRenderer>()->ribbonCut);
    // More than five and not exactly six, because the cutter may split further pieces before the
    // ribbon is replaced.
    EXPECT_GT(first->GetComponent<ZMBannerRenderer>()->bannerPieces.size(), 5u);
    // The two waits bracket the five seconds: still there after 4.8, gone by 5.2.
    h.seconds(4.8f);
    EXPECT_TRUE(first);
    h.seconds(0.4f);
    EXPECT_FALSE(first) << "destroyed five seconds after it was replaced";
    EXPECT_EQ(manager->TargetScore(), 30);
}

TEST_F(RibbonScenes, AResetSendsTheRibbonUpAndDestroysItOnArrival) {
    holdStill();
    eng::ObjectRef go(&ribbon()->gameObject());
    // Brings the ribbon down to 6 first, so that the reset has a way to send it up.
    manager->SetScoreDifference(0);
    h.seconds(1.5f);
    manager->Reset();
    EXPECT_FALSE(manager->HasRibbons());
    EXPECT_FALSE(manager->currentRibbonData.has_value());
    // With no ribbon left there is no score to reach, and -1 stands for that.
    EXPECT_EQ(manager->TargetScore(), -1);
    h.seconds(0.5f);
    ASSERT_TRUE(go);
    // After half a second at five units a second it is at about 8.5, still under way and so not
    // yet destroyed.
    EXPECT_LT(go->transform().localPosition.y, 11.0f);
    h.seconds(0.6f); // five units up at five a second
    EXPECT_FALSE(go);
}

TEST_F(RibbonScenes, TheCutterFollowsTheBallIntoTheRibbonsView) {
    eng::GameObject* ball = eng::FindGameObject(rs::kBall);
    auto* cutter = find<ZMRibbonCutter>(rs::kCutter);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(cutter, nullptr);
    // The ball bobs, so comparing at three different moments shows that the cutter keeps following
    // and did not just start in the right place.
    for (int i = 0; i < 3; ++i) {
        h.seconds(0.5f);
        const glm::vec3 b = ball->transform().position(), c = cutter->transform().position();
        EXPECT_NEAR(c.x, b.x, 1e-3f);
        EXPECT_NEAR(c.y, b.y - 100.0f, 1e-3f) << "the ball's world is 100 units up";
        EXPECT_NEAR(c.z, b.z, 1e-3f);
    }
    ball->SetActive(false);
    const glm::vec3 held = cutter->transform().position();
    h.seconds(0.5f);
    EXPECT_EQ(cutter->transform().position(), held) << "it follows only an active object";
}

TEST_F(RibbonScenes, TheBallFollowsTheFingerAndTheCutterFollowsTheBall) {
    const glm::vec2 middle(static_cast<float>(eng::input::screenWidth()) * 0.5f,
                           static_cast<float>(eng::input::screenHeight()) * 0.5f);
    // The finger is held down in the middle of the screen while the frames run, so the ball comes
    // to the point straight ahead of its camera. The cutter's height follows from the ball's:
    // 108.5 - 100 = 8.5.
    eng::input::touchDown(0, middle);
    h.frames(3);
    const glm::vec3 ball = eng::FindGameObject(rs::kBall)->transform().position();
    const glm::vec3 cutter = eng::FindGameObject(rs::kCutter)->transform().position();
    EXPECT_NEAR(ball.x, rs::kPlaceX, 1e-2f);
    EXPECT_NEAR(ball.y, 108.5f, 1e-2f) << "straight ahead of the ball's camera";
    EXPECT_NEAR(ball.z, 10.0f, 1e-2f) << "at the ball's own depth";
    EXPECT_NEAR(cutter.x, rs::kPlaceX, 1e-2f);
    EXPECT_NEAR(cutter.y, 8.5f, 1e-2f) << "straight ahead of the ribbons' camera";
    eng::input::touchUp(0, middle);
}
