// The falling and rising copy of a piece: the 5.7-unit fall in 3 s (QuadOut), pauses, the rise with
// its overshoot onto the resting height, a rise during a fall, pool returns and its log lines.
#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/ZMPlatformPieceAnimator.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

TEST(ZMPlatformPieceAnimator, FallSinksFastAtFirstAndPauseStopsIt) {
    GameWorld w;
    QXPlatformPiece* p = w.piece(2);
    const float top = p->transform().localPosition.y;
    p->SetRaised(false);
    ZMPlatformPieceAnimator* a = p->pieceAnimator.get();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->endPosition.y, top - 5.7f);
    w.h.seconds(1.5f);
    // QuadOut at half time is 1 - 0.5 * 0.5 = 0.75, so the copy has sunk 4.275 of its 5.7 units.
    EXPECT_NEAR(a->transform().localPosition.y, top - 5.7f * 0.75f, 0.08f)
        << "QuadOut: three quarters at half time";
    BRVGameEventManager::TriggerGamePaused();
    const float held = a->transform().localPosition.y;
    w.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(a->transform().localPosition.y, held);
    // The copy moves on when the countdown completes. The 1.5 s before the pause and the 1.6 s
    // after it make 3.1 s, just past the whole fall.
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    w.h.seconds(1.6f);
    // The piece lets go of its animator at the end of the fall, but the object still exists, so
    // its height and its hidden renderer can be read through `a`.
    EXPECT_FALSE(p->pieceAnimator);
    EXPECT_FLOAT_EQ(a->transform().localPosition.y, top - 5.7f);
    EXPECT_FALSE(a->GetComponent<render::Renderer>()->enabled());
}

TEST(ZMPlatformPieceAnimator, RiseOvershootsAndEndsOnTheRestingHeight) {
    GameWorld w;
    w.h.seconds(1.2f);
    w.platform->SetPlatformAngle(0.0f, false);
    QXPlatformPiece* p = w.piece(2); // the back piece rests lowest
    p->SetRaised(false);
    // Longer than the three-second fall, so the rise starts from a finished fall.
    w.h.seconds(3.2f);
    p->SetRaised(true);
    ZMPlatformPieceAnimator* a = p->pieceAnimator.get();
    ASSERT_NE(a, nullptr);
    // The expected end comes from the platform's dip for this piece, not from where the copy
    // started.
    const float rest = w.platform->GetPlatformPieceDip(p);
    EXPECT_NEAR(a->startPosition.y, p->transform().localPosition.y - 5.7f, 1e-4f);
    float highest = -100.0f;
    // Samples the height on each frame, since the overshoot is gone by the end; the loop stops
    // when the piece releases the animator.
    for (int i = 0; i < 60 && p->pieceAnimator; ++i) {
        w.frame();
        highest = std::max(highest, a->transform().localPosition.y);
    }
    EXPECT_GT(highest, rest + 0.2f) << "BackOut rises past the end before it settles";
    EXPECT_NEAR(a->transform().localPosition.y, rest, 1e-3f) << "angle " << w.platform->Angle();
}

TEST(ZMPlatformPieceAnimator, RiseDuringAFallStartsFromTheFallenPosition) {
    GameWorld w;
    QXPlatformPiece* p = w.piece(0);
    const float top = p->transform().localPosition.y;
    p->SetRaised(false);
    ZMPlatformPieceAnimator* a = p->pieceAnimator.get();
    w.h.seconds(0.5f);
    p->SetRaised(true);
    EXPECT_EQ(p->pieceAnimator.get(), a) << "the same animator";
    // After 0.5 s the fall has covered only about 1.7 units, yet the rise takes the full 5.7 as
    // its start: it begins at the end of the fall and not at the current height.
    EXPECT_NEAR(a->startPosition.y, top - 5.7f, 1e-4f);
    EXPECT_TRUE(a->isRaising);
}

TEST(ZMPlatformPieceAnimator, RestartSendsAnimatorsAndEffectsBack) {
    GameWorld w;
    w.piece(0)->SetRaised(false);
    w.piece(1)->SetRaised(false);
    w.frame();
    // Count() falls to 0 while the yellow animator is out and returns to 1 when it comes back; the
    // effects are counted the other way, by those in use.
    EXPECT_EQ(TemplateManager::PieceAnimator_YellowPool()->Count(), 0);
    EXPECT_EQ(TemplateManager::fireSubmergeEffectPool()->InUseCount(), 2);
    BRVGameEventManager::TriggerGameRestart();
    w.frame();
    EXPECT_EQ(TemplateManager::PieceAnimator_YellowPool()->Count(), 1);
    EXPECT_EQ(TemplateManager::PieceAnimator_RedPool()->Count(), 1);
    EXPECT_EQ(TemplateManager::fireSubmergeEffectPool()->InUseCount(), 0);
    // Longer than a full fall, so a motion still running on a returned animator would have reached
    // its end by now.
    w.h.seconds(3.5f);
    EXPECT_EQ(TemplateManager::PieceAnimator_YellowPool()->Count(), 1)
        << "a returned animator stops its motion";
}

// Asking for the animator again must not take a second effect from the pool while the first is
// still held.
TEST(ZMPlatformPieceAnimator, OneSubmergeEffectAtATime) {
    GameWorld w;
    QXPlatformPiece* p = w.piece(0);
    p->SetRaised(false);
    w.frames(5);
    ASSERT_NE(p->pieceAnimator.get(), nullptr);
    p->GetPieceAnimator(); // placed again while it still holds its effect
    EXPECT_EQ(TemplateManager::fireSubmergeEffectPool()->InUseCount(), 1);
}

TEST(ZMPlatformPieceAnimator, LogLinesWearThePieceDisplayColour) {
    GameWorld w;
    w.piece(2)->SetRaised(false); // type Green shows the palette's blue (30, 149, 246)
    // The colour is written as hex bytes with full alpha: 30 is 1E, 149 is 95 and 246 is F6. The
    // pool name in the next line follows the displayed blue as well, not the type's name.
    EXPECT_TRUE(w.h.logged("<b><color=#1E95F6FF>Fall</color></b>"));
    EXPECT_TRUE(w.h.logged("OnSpawn (PieceAnimator_Blue"));
}
