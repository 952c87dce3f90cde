/*
 * Checks where a lava cover rests on a platform piece and how its two colour animations run. The
 * fixture attaches a cover with a disabled renderer to a piece; the tests then start Reveal or
 * Flash, step whole frames and read the colour and the local height. Reveal raises the alpha of a
 * black cover, while Flash goes from white to black and moves the cover as well. Both end in
 * opaque black, and the dip of a flash is over well before its colour.
 */
#include "game/world/ZMLavaCover.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

class ZMLavaCoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        piece = eng::GameObject::Create("Piece");
        piece->transform().localPosition = {3.0f, 1.0f, 0.0f};
        auto* go = eng::GameObject::Create("Cover");
        // A place far from the resting one, so the height test passes only if attaching overwrites
        // the local position.
        go->transform().localPosition = {9.0f, 9.0f, 9.0f};
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
        auto* r = go->AddComponent<eng::render::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<eng::render::Material>());
        // Starts disabled, so that the reveal has to switch the renderer on itself.
        r->setEnabled(false);
        cover = go->AddComponent<ZMLavaCover>();
        cover->coverRenderer = eng::Ref<eng::render::Renderer>(r);
        cover->AttachToPlatformPiece(*piece);
    }
    float height() const { return cover->transform().localPosition.y; }
    testing_support::Harness h; // 60 frames a second
    eng::GameObject* piece = nullptr;
    ZMLavaCover* cover = nullptr;
};

TEST_F(ZMLavaCoverTest, SitsOnThePieceAtItsRestingHeight) {
    EXPECT_EQ(cover->transform().parent(), &piece->transform());
    EXPECT_EQ(cover->transform().localPosition, glm::vec3(0.0f, 0.076f, 0.0f));
    EXPECT_EQ(cover->transform().localScale, glm::vec3(0.67f));
}

TEST_F(ZMLavaCoverTest, ARevealFadesInOverNineTenthsOfASecondAndEndsOpaqueBlack) {
    cover->Reveal();
    EXPECT_TRUE(cover->coverRenderer->enabled());
    EXPECT_FLOAT_EQ(cover->fadeDuration, 0.9f);
    // 27 frames are half of the 0.9 s fade, hence an alpha near 0.5. The 30 frames after them
    // bring the time to 0.95 s, just past the end.
    h.frames(27); // 0.45 s
    EXPECT_NEAR(cover->CoverColor().a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(cover->CoverColor().r, 0.0f) << "no flash";
    h.frames(30);
    EXPECT_EQ(cover->CoverColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(cover->animationActive);
}

TEST_F(ZMLavaCoverTest, AFlashGoesFromWhiteToBlackWhileTheCoverDipsAndSpringsBack) {
    cover->Flash(1.0f);
    EXPECT_LT(height(), 0.043f) << "struck down at once";
    EXPECT_GT(cover->CoverColor().r, 0.95f) << "white";
    h.frames(9); // 0.15 s
    // Half way between the struck height of about 0.04 and the resting 0.076 is 0.058. Reaching it
    // after 0.15 s fits a spring of 0.3 s, so the cover is at rest by the next check at 0.35 s.
    EXPECT_NEAR(height(), 0.058f, 0.003f) << "half way back up";
    h.frames(12);
    EXPECT_FLOAT_EQ(height(), 0.076f);
    h.frames(9); // 0.5 s
    EXPECT_NEAR(cover->CoverColor().r, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(cover->CoverColor().a, 1.0f);
    h.frames(32);
    EXPECT_EQ(cover->CoverColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(ZMLavaCoverTest, ASecondFlashRestartsTheFlashInTheRunningColourLoop) {
    cover->Flash(1.0f);
    // After half a second the first dip is over but the colour still runs, so the count taken next
    // holds the colour loop and no dip.
    h.frames(30);
    const int running = eng::routineCount();
    cover->Flash(1.0f);
    EXPECT_EQ(eng::routineCount(), running + 1) << "a punch loop, no second colour loop";
    h.frame();
    EXPECT_GT(cover->CoverColor().r, 0.95f) << "white again";
    // With the frame before, 62 frames have passed since the second flash, a little over its one
    // second. The colour loop must have been wound back to the start and still end on time.
    h.frames(61);
    EXPECT_FALSE(cover->animationActive);
    EXPECT_FLOAT_EQ(height(), 0.076f);
}

} // namespace
