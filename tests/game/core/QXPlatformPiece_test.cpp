// Platform pieces: the perfect highlight and its note, the landing flash and dip, falling and rising
// through the animator of the (crossed) colour pool, reset.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "game/core/ZMPlatformPieceAnimator.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

// The counts assume 60 frames a second: a full climb takes 1/3 s, or 20 frames, at 0.05 a frame.
TEST(QXPlatformPiece, HighlightClimbsInAThirdOfASecondAndSoundsOnce) {
    GameWorld w;
    // Facing piece 0 first keeps piece 1 out of the window, so the climb counted below starts from
    // 0.
    w.platform->SetPlatformAngle(0.0f, false);
    w.frames(2);
    w.platform->SetPlatformAngle(93.0f, false); // 3 degrees off: in the window
    QXPlatformPiece* p = w.piece(1);
    ASSERT_EQ(p->TargetPerfectAmount(), 1.0f);
    // Ten frames are 1/6 s, half of the climb, hence 0.5. The tolerance of 0.02 is smaller than
    // one frame's step, so a climb that starts a frame late fails.
    w.frames(10);
    EXPECT_NEAR(p->perfectAmount, 0.5f, 0.02f);
    EXPECT_EQ(w.sounds("LightRed"), 0);
    // Twelve more make 22 frames, two past the end of the climb, so the exact 1.0 also shows that
    // the amount stops there. The note belongs to the full highlight: it was still missing at the
    // half.
    w.frames(12);
    EXPECT_FLOAT_EQ(p->perfectAmount, 1.0f);
    EXPECT_EQ(w.sounds("LightRed"), 1);
    EXPECT_FLOAT_EQ(p->material->GetFloat("_PerfectAmount"), 1.0f);
    w.frames(10);
    EXPECT_EQ(w.sounds("LightRed"), 1);
    // Out of the window: it fades, the mark clears at 0.01 and the next entry sounds again.
    w.platform->SetPlatformAngle(100.0f, false);
    w.frames(25);
    EXPECT_FLOAT_EQ(p->perfectAmount, 0.0f);
    EXPECT_FALSE(p->soundPlayed);
    // 91 is one degree off the quarter turn, back in the window. The sound count is cumulative, so
    // the second note makes it 2; with soundPlayed still set this entry would stay silent.
    w.platform->SetPlatformAngle(91.0f, false);
    w.frames(25);
    EXPECT_EQ(w.sounds("LightRed"), 2);
}

TEST(QXPlatformPiece, NotesFollowTheTypeNames) {
    GameWorld w;
    // Setting the amount by hand skips the angle, which lets two pieces sound in one frame
    // although they could not both face the front.
    w.piece(2)->SetPerfectHighlightAmount(1.0f); // type Green
    w.piece(3)->SetPerfectHighlightAmount(1.0f); // type Blue
    w.frame();
    EXPECT_EQ(w.sounds("LightGreen"), 1);
    EXPECT_EQ(w.sounds("LightBlue"), 1);
}

TEST(QXPlatformPiece, PausedTimeHoldsTheHighlightAndTheFlash) {
    GameWorld w;
    w.platform->SetPlatformAngle(93.0f, false);
    QXPlatformPiece* p = w.piece(1);
    p->Flash();
    time::setTimeScale(0.0f);
    // Twenty frames are 1/3 s, longer than the 0.3 s flash, so a timer running on unscaled time
    // would have reached its end here.
    w.frames(20);
    EXPECT_EQ(p->perfectAmount, 0.0f);
    EXPECT_FLOAT_EQ(p->flashTimer, p->flashDuration);
    time::setTimeScale(1.0f);
    // Both values move again within three frames, so the pause held them and did not cancel them.
    w.frames(3);
    EXPECT_GT(p->perfectAmount, 0.0f);
    EXPECT_LT(p->flashTimer, p->flashDuration);
}

TEST(QXPlatformPiece, LandingFlashesAndDipsHalfAUnitForAThirdOfASecond) {
    GameWorld w;
    w.platform->SetPlatformAngle(90.0f, false);
    w.frame();
    QXPlatformPiece* p = w.piece(1);
    const float rest = p->transform().localPosition.y;
    p->OnCollide();
    EXPECT_FLOAT_EQ(p->flashTimer, 0.3f);
    // The dip lasts 0.3 s, or 18 frames, and the landing already takes the first of them: 0.5 down
    // and 0.5 / 18 back up leaves the piece about 0.472 below its rest.
    EXPECT_NEAR(p->transform().localPosition.y, rest - 0.5f + 0.5f / 18.0f, 1e-3f)
        << "the first step of the dip";
    EXPECT_FLOAT_EQ(p->FlashProgress(), 1.0f);
    // 0.4 s outlasts both the flash and the dip, so height and colour must be back at their
    // starting values.
    w.h.seconds(0.4f);
    EXPECT_NEAR(p->transform().localPosition.y, rest, 1e-4f);
    EXPECT_EQ(p->material->color(), p->originalColor);
}

TEST(QXPlatformPiece, FallenPieceIgnoresLandingsAndRepeatedFalls) {
    GameWorld w;
    int lost = 0;
    // The lambda holds the counter by reference, so the counter is declared first and outlives the
    // subscription.
    auto sub = subscribe(QXGameManager::OnPlatformPieceLost, [&] { ++lost; });
    QXPlatformPiece* p = w.piece(0);
    p->SetRaised(false);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(p->renderer()->enabled());
    EXPECT_FALSE(p->lavaSpinEffect->emissionEnabled);
    p->SetRaised(false);
    EXPECT_EQ(lost, 1);
    // On a raised piece this call sets flashTimer to 0.3; here it must leave the timer at 0.
    p->OnCollide();
    EXPECT_EQ(p->flashTimer, 0.0f);
}

TEST(QXPlatformPiece, GreenPieceBorrowsFromTheBluePool) {
    GameWorld w;
    QXPlatformPiece* green = w.piece(2);
    green->SetRaised(false);
    // An assertion that stops the test, because the next line goes through the animator and a null
    // one would crash.
    ASSERT_TRUE(green->pieceAnimator);
    EXPECT_NE(green->pieceAnimator->gameObject().name.find("PieceAnimator_Blue"), std::string::npos);
    QXPlatformPiece* blue = w.piece(3);
    blue->SetRaised(false);
    ASSERT_TRUE(blue->pieceAnimator);
    EXPECT_NE(blue->pieceAnimator->gameObject().name.find("PieceAnimator_Green"), std::string::npos);
}

TEST(QXPlatformPiece, RiseComesBackWithItsAnimatorAndRevivesTheColour) {
    GameWorld w;
    QXPlatformPiece* p = w.piece(1);
    // One call sets up both halves of the test: the ball's red shape dies and piece 1, the red
    // piece, falls.
    QXGameManager::KillType(QXMatchType::Red, ZMDeathType::HitPlatform, 4, false);
    EXPECT_FALSE(w.ball->GetShapeWithType(QXMatchType::Red)->IsAlive());
    w.h.seconds(3.2f);
    EXPECT_FALSE(p->pieceAnimator) << "the animator went back to its pool when the fall ended";
    p->SetRaised(true);
    EXPECT_TRUE(p->IsRaised());
    // The colour is alive again as soon as the rise starts, while the renderer and the spin effect
    // are checked after the 0.8 s that the animation is given.
    EXPECT_TRUE(w.ball->GetShapeWithType(QXMatchType::Red)->IsAlive());
    EXPECT_TRUE(w.h.logged("Platform peice revived: Piece1"));
    w.h.seconds(0.8f);
    EXPECT_TRUE(p->renderer()->enabled());
    EXPECT_TRUE(p->lavaSpinEffect->emissionEnabled);
    p->Rise();
    EXPECT_TRUE(w.h.logged("Already raised"));
}

TEST(QXPlatformPiece, ResetBringsAFallenPieceBackInItsOwnColour) {
    GameWorld w;
    QXPlatformPiece* p = w.piece(3);
    p->Flash();
    // The flash is one frame old when the piece falls, so the colour check at the end covers a
    // flash that was cut short.
    w.frame();
    p->SetRaised(false);
    // No time passes between the fall and the reset or after it: the piece must be visible at
    // once, without a rising animation.
    p->Reset();
    EXPECT_TRUE(p->IsRaised());
    EXPECT_FALSE(p->destroyed);
    EXPECT_TRUE(p->renderer()->enabled());
    EXPECT_TRUE(p->lavaSpinEffect->emissionEnabled);
    EXPECT_EQ(p->material->color(), p->originalColor);
}
