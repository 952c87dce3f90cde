// The platform: angle read-back, front piece, perfect window and jump accuracy, snap targets, turning a
// piece to the front, turn ticks, landing punch, dip, lava-hole edges and its error lines.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/tween.hpp"
#include "game/core/LavaHoleSides.hpp"
#include "game/core/QXShape.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {
// Stands in for a piece's lava hole: a component that can sit on the piece and also the interface
// through which the edges are switched. Both sides start empty, which means that nobody has set
// them yet.
struct HoleRecorder : Behaviour, LavaHoleSides {
    std::optional<bool> left, right;
    int calls = 0;
    void SetSidesVisible(std::optional<bool> l, std::optional<bool> r) override {
        ++calls;
        // An empty argument means that the side keeps its state, so a call for one edge does not
        // wipe what an earlier call stored for the other.
        if (l) left = l;
        if (r) right = r;
    }
    void SetVisible(bool v) override { left = right = v; }
};
} // namespace

TEST(QXPlatform, AngleReadsBackInZeroTo360AndPicksTheFrontPiece) {
    GameWorld w;
    // Turning to piece 1 first makes the return to piece 0 a real change of the front piece.
    w.platform->SetPlatformAngle(90.0f, false);
    // -3 reads back as -3 + 360 = 357. 357 / 90 is 3.97, which rounds to 4 and wraps to piece 0.
    w.platform->SetPlatformAngle(-3.0f, false);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 357.0f);
    EXPECT_EQ(w.platform->PieceIndex(), 0);
    EXPECT_EQ(w.platform->CurrentPlatformPiece(), w.piece(0));
    EXPECT_TRUE(w.piece(0)->IsActivePiece());
    w.platform->SetPlatformAngle(45.0f, false);
    EXPECT_EQ(w.platform->PieceIndex(), 0) << "45/90 = 0.5 rounds to the even 0";
    // Together with 45 above, this shows that piece 1 owns neither of its edges: 45 goes to piece
    // 0 and 135 to piece 2. Rounding halves up would give 1 at 45.
    w.platform->SetPlatformAngle(135.0f, false);
    EXPECT_EQ(w.platform->PieceIndex(), 2) << "1.5 rounds to the even 2";
    EXPECT_FALSE(w.piece(0)->IsActivePiece());
    EXPECT_TRUE(w.piece(2)->IsActivePiece());
    // 452 is one whole turn and 92 degrees; 92 / 90 rounds to 1.
    w.platform->SetPlatformAngle(452.0f, false);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 92.0f);
    EXPECT_EQ(w.platform->PieceIndex(), 1);
}

TEST(QXPlatform, PieceChangeRaisesTheGameEventWithTheNewFrontPiece) {
    GameWorld w;
    w.platform->SetPlatformAngle(0.0f, false);
    std::vector<QXPlatformPiece*> seen;
    // Subscribed after the platform was set to 0, so that first setting cannot end up in the list.
    auto sub =
        subscribe(QXGameManager::OnPlatformPieceChanged, [&](QXPlatformPiece* p) { seen.push_back(p); });
    // 10 / 90 still rounds to piece 0 and raises nothing; 100 / 90 rounds to 1 and raises the one
    // expected event.
    w.platform->SetPlatformAngle(10.0f, false);
    w.platform->SetPlatformAngle(100.0f, false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], w.piece(1));
}

TEST(QXPlatform, PerfectWindowIsStrictAndJumpAccuracyInclusive) {
    GameWorld w;
    struct Row {
        float angle;
        bool perfect;
        ZMPlatformJump jump;
    };
    // What counts is the distance to the nearest quarter turn. 95.5 is 5.5 off and perfect; 96 and
    // 84 are exactly 6 off, which fails the strict window but still counts as a Perfect jump. 130
    // and 40 are exactly 40 off and still Normal, and 40.5 is past that limit. -6 lies 6 before
    // piece 0 and shows that the distance works across zero.
    const Row rows[] = {{90.0f, true, ZMPlatformJump::Perfect},   {95.5f, true, ZMPlatformJump::Perfect},
                        {96.0f, false, ZMPlatformJump::Perfect},  {84.0f, false, ZMPlatformJump::Perfect},
                        {130.0f, false, ZMPlatformJump::Normal},  {40.0f, false, ZMPlatformJump::Normal},
                        {40.5f, false, ZMPlatformJump::NearMiss}, {-6.0f, false, ZMPlatformJump::Perfect}};
    for (const Row& r : rows) {
        w.platform->SetPlatformAngle(r.angle, false);
        EXPECT_EQ(w.platform->IsPerfectAngle(), r.perfect) << r.angle;
        EXPECT_EQ(w.platform->GetPlatformJumpAccuracy(), r.jump) << r.angle;
    }
}

TEST(QXPlatform, PerfectHighlightNeedsTheStrictWindowInTheGameState) {
    GameWorld w;
    // Exactly 6 degrees off: the jump would be Perfect, yet the highlight stays dark because it
    // follows the strict window.
    w.platform->SetPlatformAngle(96.0f, false);
    EXPECT_EQ(w.piece(1)->TargetPerfectAmount(), 0.0f);
    w.platform->SetPlatformAngle(93.0f, false);
    EXPECT_EQ(w.piece(1)->TargetPerfectAmount(), 1.0f);
    w.gm->gameOverSegue = true;
    // 92 is only 2 degrees off, so the game-over flag alone is what brings the target down to 0.
    w.platform->SetPlatformAngle(92.0f, false);
    EXPECT_EQ(w.piece(1)->TargetPerfectAmount(), 0.0f);
}

TEST(QXPlatform, SnapRoundsToFourAndAHalfDegrees) {
    GameWorld w;
    // 25.7 / 4.5 is 5.71, which rounds to 6 steps, and 6 * 4.5 = 27.
    w.platform->SetPlatformAngle(25.7f, true);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 27.0f);
    w.platform->SetPlatformAngle(6.75f, true); // 1.5 steps: the even step, 9
    EXPECT_FLOAT_EQ(w.platform->Angle(), 9.0f);
}

TEST(QXPlatform, TurnTicksEveryFortyFiveDegreesOfTravel) {
    GameWorld w;
    struct Row {
        float a, b;
        int ticks;
    };
    // The counts fit steps of 45 degrees cut towards zero. 44 and -44 both give step 0, so
    // crossing zero is silent; 44 to 45 goes from 0 to 1 and 89 to 91 from 1 to 2. 10 to 100 jumps
    // two steps but still ticks once.
    const Row rows[] = {{44.0f, -44.0f, 0}, {44.0f, 45.0f, 1}, {89.0f, 91.0f, 1}, {10.0f, 100.0f, 1}};
    for (const Row& r : rows) {
        w.platform->SetPlatformAngle(r.a, false);
        // This frame plays out a tick caused by moving to the start angle, so that it lands in the
        // count read next and not in the row's result.
        w.frame();
        const int before = w.sounds("Turn");
        w.platform->SetPlatformAngle(r.b, false);
        w.frame();
        EXPECT_EQ(w.sounds("Turn") - before, r.ticks) << r.a << " -> " << r.b;
    }
}

TEST(QXPlatform, AnAngleFarBeyondAnIntOfTurnStepsStillTicksWithoutOverflow) {
    GameWorld w; // a drag far off the screen adds a huge angle; the sanitized build traps an overflow
    // 1e12 / 45 is about 2.2e10 steps, roughly ten times what a 32-bit int can hold, so converting
    // the step count to int without a bound would overflow.
    w.platform->SetPlatformAngle(1e12f, false);
    w.frame();
    const int before = w.sounds("Turn");
    // The jump covers billions of steps in one call, and the change still gives a single tick.
    w.platform->SetPlatformAngle(-1e12f, false);
    w.frame();
    EXPECT_EQ(w.sounds("Turn") - before, 1);
}

TEST(QXPlatform, CornerSplashesOnlyWhenTheAngleChanges) {
    GameWorld w;
    SplashRecorder* lava = w.recordSplashes();
    w.platform->SetPlatformAngle(30.0f, false);
    // Read after the first turn, which may splash itself; the checks below compare against this
    // number.
    const int before = lava->splashCount;
    w.platform->SetPlatformAngle(30.0f, false);
    EXPECT_EQ(lava->splashCount, before);
    // One degree of turn gives four splashes, one for each raised piece.
    w.platform->SetPlatformAngle(31.0f, false);
    EXPECT_EQ(lava->splashCount, before + 4);
    w.piece(2)->SetRaised(false);
    // Read again after the fall, so a splash made by the fall itself does not count towards the
    // three expected from the turn.
    const int mid = lava->splashCount;
    w.platform->SetPlatformAngle(32.0f, false);
    EXPECT_EQ(lava->splashCount, mid + 3) << "fallen pieces make no splash";
}

TEST(QXPlatform, SnapTargetPrefersTheMatchingNearPieceThenANeighbour) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Red); // piece 1
    // 95 / 90 rounds to piece 1, whose colour matches the ball, so the target is that piece's own
    // angle and the momentum does not carry the platform on to 180.
    w.platform->SetPlatformAngle(95.0f, false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 90.0f)
        << "the near piece is red and raised";
    // Piece 0 is nearest but does not match red, so the search moves to the neighbour in the
    // direction of the momentum. A distance of exactly 60 is still accepted.
    w.platform->SetPlatformAngle(30.0f, false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 90.0f)
        << "neighbour at index + 1, 60 away";
    // With a negative momentum the neighbour at index - 1 (piece 3 at 270, 120 away) is checked first,
    // then index + 1: piece 1 at 90 lies 60 away, so it wins whatever its colour.
    w.platform->SetPlatformAngle(30.0f, false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(-100.0f), 90.0f);
    // The neighbours' colours are not compared: a blue shape near yellow still takes a raised neighbour.
    w.ball->UpdateShape(QXMatchType::Blue);
    // At 40 the nearest piece is still 0, and piece 1 lies 50 degrees away, inside the limit of
    // 60.
    w.platform->SetPlatformAngle(40.0f, false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(1.0f), 90.0f);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(0.0f), 90.0f) << "sign(0) counts as +1";
    // No suitable neighbour within 60 degrees: the nearest quarter turn, even over a gap.
    w.platform->SetPlatformAngle(10.0f, false);
    // Piece 0 has fallen and piece 1 is 80 degrees away, beyond the limit, so neither step of the
    // search finds a target.
    w.piece(0)->SetRaised(false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 0.0f);
}

TEST(QXPlatform, FireballSnapsToAFallenNeighbour) {
    GameWorld w;
    // With the fireball the test is turned round: a fallen piece is the target and raised ones are
    // passed over.
    w.ball->SetShape(QXMatchType::Fire);
    w.platform->SetPlatformAngle(30.0f, false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 0.0f)
        << "all raised: the nearest quarter turn";
    w.piece(1)->SetRaised(false);
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 90.0f);
    // Against the momentum direction too: piece 3 at 270 is checked first and is raised and 120
    // away, so the fallen piece 1, 60 away, is taken.
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(-100.0f), 90.0f);
}

TEST(QXPlatform, WithoutABallTheSnapStaysWhereItIs) {
    GameWorld w;
    w.platform->SetPlatformAngle(33.0f, false);
    // Empties the platform's reference to the ball. The answer is then the current angle itself,
    // 33, and not the nearest quarter turn, 0.
    w.platform->bounceShape.reset();
    EXPECT_FLOAT_EQ(w.platform->BestMatchAngleWithMomentum(100.0f), 33.0f);
}

TEST(QXPlatform, RotatePieceToFrontTakesItsOwnTimeOrTheFixedOne) {
    GameWorld w;
    // From 350 to piece 0 the short way is 10 degrees forwards across 360, hence the direction 1.
    // The angle must end as 0 and not as 360.
    w.platform->SetPlatformAngle(350.0f, false);
    w.platform->RotatePieceToFront(w.piece(0));
    EXPECT_FLOAT_EQ(w.platform->rotationAnimationTimer->Duration(), 0.3f);
    EXPECT_EQ(w.platform->RotationDirection(), 1);
    w.h.seconds(0.35f);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 0.0f);
    // A half turn, the longest a turn by the short way can be, takes 1.0 s against 0.3 s for the
    // 10 degrees above.
    w.platform->RotatePieceToFront(w.piece(2));
    EXPECT_FLOAT_EQ(w.platform->rotationAnimationTimer->Duration(), 1.0f);
    // At half time QuadOut has covered 1 - 0.5 * 0.5 = 0.75 of the way, about 135 of the 180
    // degrees; a linear turn would stand near 90.
    w.h.seconds(0.5f);
    EXPECT_GT(w.platform->Angle(), 90.0f) << "QuadOut: more than half way at half time";
    w.h.seconds(0.6f);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 180.0f);
    EXPECT_EQ(w.platform->PieceIndex(), 2);
    // A fixed duration is honoured (the mask's 2.4 s).
    w.platform->RotatePieceToFront(w.piece(3), 2.4f);
    EXPECT_FLOAT_EQ(w.platform->rotationAnimationTimer->Duration(), 2.4f);
    w.h.seconds(2.5f);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 270.0f);
}

TEST(QXPlatform, RotateEndsTheSpinAndTheGameSpeedShortensIt) {
    GameWorld w;
    // The half turn takes 1.0 s at speed 1, so a speed of 2 gives 0.5 s.
    w.gm->gameSpeed = 2.0f;
    w.platform->SetPlatformAngle(0.0f, false);
    // A running spin would go on turning the platform against the animation, so the rotation has
    // to bring this power to 0. The input's stored angle must also end at 180, where the platform
    // now stands.
    w.spin->spinPower = 500.0f;
    w.platform->RotatePieceToFront(w.piece(2));
    EXPECT_FLOAT_EQ(w.platform->rotationAnimationTimer->Duration(), 0.5f);
    w.h.seconds(0.6f);
    EXPECT_EQ(w.spin->spinPower, 0.0f);
    EXPECT_FLOAT_EQ(w.spin->inputDownAngle, 180.0f);
}

TEST(QXPlatform, RotateWithoutAPieceLogsAndStays) {
    GameWorld w;
    w.platform->SetPlatformAngle(20.0f, false);
    w.platform->RotatePieceToFront(QXMatchType::Fire); // nothing has fallen
    EXPECT_TRUE(w.h.logged("PlatformPiece is null!"));
    // Thirty frames are 0.5 s, longer than the 0.3 s of a short turn, so a rotation started by
    // mistake would have moved the angle by now.
    w.frames(30);
    EXPECT_FLOAT_EQ(w.platform->Angle(), 20.0f);
}

TEST(QXPlatform, OnBounceFlashesAndPunchesUnlessTheGameOverSequenceRuns) {
    GameWorld w;
    w.platform->SetPlatformAngle(92.0f, false);
    w.platform->OnBounce();
    EXPECT_GT(w.piece(1)->flashTimer, 0.0f);
    EXPECT_GT(tween::count(w.platform->pivotTransform->gameObject()), 0);
    // 200 frames are more than 3 s, enough for the first flash and punch to end. Without the wait,
    // the zero checks below could find leftovers of the first bounce.
    w.frames(200);
    w.gm->gameOverSegue = true;
    w.platform->OnBounce();
    EXPECT_EQ(w.piece(1)->flashTimer, 0.0f);
    EXPECT_EQ(tween::count(w.platform->pivotTransform->gameObject()), 0);
}

TEST(QXPlatform, PunchSplashesWhenCloseAndShakesOnANearMiss) {
    GameWorld w;
    SplashRecorder* lava = w.recordSplashes();
    // Four degrees off counts as close: one splash and one tween on the pivot.
    w.platform->SetPlatformAngle(94.0f, false);
    int before = lava->splashCount;
    w.platform->PunchPlatform(false);
    EXPECT_EQ(lava->splashCount, before + 1);
    EXPECT_EQ(tween::count(w.platform->pivotTransform->gameObject()), 1);
    w.platform->SetPlatformAngle(131.0f, false); // 41 degrees off the quarter turn at 90
    // Turning to 131 can splash at the corners, so the count is read again before the second
    // punch.
    before = lava->splashCount;
    w.platform->PunchPlatform(false);
    EXPECT_EQ(lava->splashCount, before);
    // No frame has run since the first punch, so a total of 2 also shows that its tween was
    // replaced and not left running beside the new ones.
    EXPECT_EQ(tween::count(w.platform->pivotTransform->gameObject()), 2)
        << "the weak punch and the near-miss shake";
}

TEST(QXPlatform, RestingDipGrowsAwayFromTheFront) {
    GameWorld w;
    w.h.seconds(1.2f); // the dip has eased in
    // The dip is multiplied by this scale, so the depths below hold only once it has reached 1.
    ASSERT_FLOAT_EQ(w.platform->platformDipScale, 1.0f);
    w.platform->SetPlatformAngle(0.0f, false);
    EXPECT_EQ(w.platform->GetPlatformPieceDip(w.piece(0)), 0.0f);
    // Piece 1 is 90 degrees from the front. Past the flat 45 degrees that is (90 - 45) / (180 -
    // 45) = 1/3 of the range, and easing out gives 1 - (2/3) * (2/3) = 0.5556. Piece 2, at 180,
    // gets the full depth of 1.
    EXPECT_NEAR(w.platform->GetPlatformPieceDip(w.piece(1)), -0.5556f, 1e-3f);
    EXPECT_NEAR(w.platform->GetPlatformPieceDip(w.piece(2)), -1.0f, 1e-5f);
    w.platform->SetPlatformAngle(50.0f, false);
    EXPECT_EQ(w.platform->GetPlatformPieceDip(w.piece(1)), 0.0f) << "within 45 degrees of the front";
    // At 130 degrees from the front a raised piece would dip, so the 0 comes from the fall.
    w.piece(2)->SetRaised(false);
    EXPECT_EQ(w.platform->GetPlatformPieceDip(w.piece(2)), 0.0f);
    // The dip reaches a piece's transform when a frame runs; the query above only computes it.
    w.frame();
    EXPECT_NEAR(w.piece(3)->transform().localPosition.y, w.platform->GetPlatformPieceDip(w.piece(3)), 1e-5f);
}

TEST(QXPlatform, LavaHoleEdgesFollowTheNeighbours) {
    GameWorld w;
    std::vector<HoleRecorder*> holes;
    for (int i = 0; i < 4; ++i) {
        holes.push_back(w.piece(i)->gameObject().AddComponent<HoleRecorder>());
        // The piece holds its hole as a plain Component, so the interface for the edges has to be
        // found from there. The game object keeps the recorder alive; the list holds raw pointers.
        w.piece(i)->lavaHole = Ref<Component>(holes.back());
    }
    w.piece(1)->SetRaised(false);
    EXPECT_EQ(holes[1]->left, true);
    EXPECT_EQ(holes[1]->right, true);
    // Comparing an optional with false fails when it is empty, so this proves that the edge was
    // really switched off and not just never set.
    EXPECT_EQ(holes[0]->right, false) << "the left neighbour's right edge shows the fallen piece";
    EXPECT_EQ(holes[2]->left, false);
}

TEST(QXPlatform, BadRequestsAreLoggedAndSkipped) {
    GameWorld w;
    // The platform has four pieces, so 7 is out of range and must be logged instead of being used
    // as an index.
    w.platform->RemovePiece(7);
    EXPECT_TRUE(w.h.logged("Platform piece index is out of bounds"));
    w.platform->RaisePlatformPiece(0);
    EXPECT_TRUE(w.h.logged("Platform piece is already raised: Piece0"));
    EXPECT_EQ(w.platform->RaiseRandomPlatformPiece(), nullptr);
    EXPECT_TRUE(
        w.h.logged("RaiseRandomPlatformPiece - <b>No platform pieces have fallen</b> - cannot raise any"));
    // With a single fallen piece the random choice has one candidate, which makes its result
    // predictable.
    w.piece(3)->SetRaised(false);
    EXPECT_EQ(w.platform->MissingPlatformPieceCount(), 1);
    EXPECT_EQ(w.platform->GetLostPiece(), w.piece(3));
    EXPECT_EQ(w.platform->RaiseRandomPlatformPiece(), w.piece(3));
    // The offset counts on from the red piece: 1 + 2 = 3. In the next check 0 - 1 wraps round to
    // 3.
    EXPECT_EQ(w.platform->GetPieceWithType(QXMatchType::Red, 2), w.piece(3));
    EXPECT_EQ(w.platform->GetPieceWithIndex(0, -1), w.piece(3));
}

TEST(QXPlatform, MissingSpinInputIsLoggedOnEveryCall) {
    // Uses the bare harness instead of GameWorld, so the platform has no spin input beside it.
    // Both queries must return 0 and must not crash.
    testing_support::Harness h;
    auto* go = GameObject::Create("Bare");
    auto* p = go->AddComponent<QXPlatform>();
    EXPECT_EQ(p->SpinSpeed(), 0.0f);
    EXPECT_EQ(p->BounceChainCount(), 0);
    // The comparison adds 1 for each matching line. Two queries must give two lines, so the
    // message is not held back after the first.
    int n = 0;
    for (const auto& l : log::captured())
        n += l.find("Missing component, PlatformWheelMomentum") != std::string::npos;
    EXPECT_EQ(n, 2);
}

TEST(QXPlatform, ResetRaisesEveryPieceAndFacesPieceZero) {
    GameWorld w;
    w.piece(1)->SetRaised(false);
    // Disabled input, a turned platform, a fallen piece and a running spin are all set up, so that
    // each check after the reset has something to undo.
    w.platform->inputDisabled = true;
    w.platform->SetPlatformAngle(200.0f, false);
    w.spin->spinPower = 300.0f;
    w.platform->Reset();
    EXPECT_TRUE(w.h.logged("Platform reset"));
    EXPECT_TRUE(w.piece(1)->IsRaised());
    EXPECT_FALSE(w.platform->inputDisabled);
    EXPECT_EQ(w.spin->spinPower, 0.0f);
    // No frame has run since the reset, so the angle is set directly and not turned there by an
    // animation.
    EXPECT_FLOAT_EQ(w.platform->Angle(), 0.0f);
    EXPECT_EQ(w.platform->PieceIndex(), 0);
}
