// The ball on the platform: landings judged while the platform turns (match, perfect, miss, gap, the
// fireball), the fall into the lava, the next-shape rule, shape deaths and display copies.
#include <gtest/gtest.h>

#include "framework/TemplatePool.hpp"
#include "framework/ZMStats.hpp"
#include "game/core/QXFireBall.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

namespace {

// Steps until the ball reaches the bottom of its cycle (a bounce or a landing that did not bounce).
bool stepToLanding(GameWorld& w, int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
        const float t = w.ctl->ballTimer;
        const bool bounced = w.ctl->didBounce;
        w.frame();
        if (w.ctl->ballTimer < t - 0.5f || (bounced && !w.ctl->didBounce)) return true;
    }
    return false;
}

// The ball as the next landing should find it: this shape, a cycle started from the platform.
void serve(GameWorld& w, QXMatchType type) {
    if (type == QXMatchType::Fire) { // UpdateShape(type) takes type mod 4: Fire would be the triangle
        w.ball->SetVisible(false);
        w.ball->SetShape(type);
    } else {
        w.ball->UpdateShape(type);
    }
    w.ctl->Enable();
}

bool alive(GameWorld& w, QXMatchType t) { return w.ball->GetShapeWithType(t)->IsAlive(); }

} // namespace

TEST(QXBounceShape, LandingsOnATurningPlatformAreJudged) {
    GameWorld w;
    // A red shape; the platform flung into a spin from the blue piece, then stopped by a touch.
    serve(w, QXMatchType::Red);
    w.platform->SetPlatformAngle(270.0f, false);
    w.drag(0.5f, 0.675f, 3); // 3.5 screen widths a second: 562.5 degrees a second
    ASSERT_TRUE(w.spin->IsSpinning());
    while (w.platform->Angle() > 140.0f && w.spin->IsSpinning())
        w.frame();
    w.down(0.5f);
    w.frame();
    EXPECT_FLOAT_EQ(w.spin->snapToAngle, 90.0f) << "the red piece is a raised neighbour within 60 degrees";
    w.h.seconds(1.2f);
    w.up(0.5f);
    w.frame();
    EXPECT_FLOAT_EQ(w.platform->Angle(), 90.0f);

    // 1. A match at the exact quarter turn: counted, perfect, the piece flashes.
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("bounce"), 1);
    EXPECT_TRUE(w.ctl->perfectBounce);
    EXPECT_EQ(QXGameManager::PerfectBounceCount, 1);
    EXPECT_EQ(QXGameManager::ScoreMultiplier(), 2);
    EXPECT_GT(w.piece(1)->flashTimer, 0.0f);
    EXPECT_NE(w.ball->CurrentShape()->type, QXMatchType::Red) << "a new shape after the bounce";

    // 2. Exactly 6 degrees off is not perfect.
    serve(w, QXMatchType::Red);
    w.platform->SetPlatformAngle(96.0f, false);
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("bounce"), 2);
    EXPECT_FALSE(w.ctl->perfectBounce);
    EXPECT_EQ(QXGameManager::PerfectBounceCount, 0);

    // 3. A yellow shape on the red piece: missed, the red piece and colour are lost, it bounces on.
    serve(w, QXMatchType::Yellow);
    w.platform->SetPlatformAngle(90.0f, false);
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("missed"), 1);
    EXPECT_FALSE(w.piece(1)->IsRaised());
    EXPECT_FALSE(alive(w, QXMatchType::Red));
    EXPECT_TRUE(w.ctl->didBounce);
    EXPECT_TRUE(w.h.logged("Hit wrong platform. AliveCount:4, IsFireball:False"));

    // 4. A yellow shape over the gap: missed, not caught; it dies at the lava line.
    serve(w, QXMatchType::Yellow);
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("missed"), 2);
    EXPECT_FALSE(w.ctl->didBounce);
    EXPECT_TRUE(alive(w, QXMatchType::Yellow));
    for (int i = 0; i < 200 && alive(w, QXMatchType::Yellow); ++i)
        w.frame();
    EXPECT_FALSE(alive(w, QXMatchType::Yellow));
    EXPECT_FALSE(w.piece(0)->IsRaised());
    EXPECT_EQ(w.ball->AliveShapeCount(), 2);

    // 5. The fireball over the gap: nothing is reported and nothing is lost.
    const int missed = w.responder->count("missed");
    serve(w, QXMatchType::Fire);
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("missed"), missed);
    EXPECT_EQ(w.ball->AliveShapeCount(), 2);

    // 6. The fireball on a raised piece: no miss reported, the piece is lost: one colour is left and
    //    the game-over sequence starts.
    w.platform->SetPlatformAngle(180.0f, false);
    serve(w, QXMatchType::Fire);
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("missed"), missed);
    EXPECT_FALSE(w.piece(2)->IsRaised());
    EXPECT_EQ(w.ball->AliveShapeCount(), 1);
    EXPECT_TRUE(QXGameManager::IsGameOverSegueRunning());
    EXPECT_FALSE(w.ball->canBeKilled);
    EXPECT_EQ(ZMStats::SessionEndAction, "fireball");

    // 7. The next landing is the game-over bounce.
    w.ctl->Enable();
    ASSERT_TRUE(stepToLanding(w));
    EXPECT_EQ(w.responder->count("gameover"), 1);
}

TEST(QXBounceShape, LossesSlowTheGameUntilTheLastColour) {
    GameWorld w;
    w.gm->gameSpeed = 2.0f;
    ZMStats::SessionEndAction = "complete";
    QXGameManager::KillType(QXMatchType::Red, ZMDeathType::HitPlatform, 4, false);
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.4f);
    QXGameManager::KillType(QXMatchType::Blue, ZMDeathType::HitLava, 3, false);
    EXPECT_FLOAT_EQ(w.gm->gameSpeed, 1.0f);
    EXPECT_FALSE(QXGameManager::IsGameOverSegueRunning());
    EXPECT_EQ(ZMStats::SessionEndAction, "complete") << "earlier losses leave it";
    QXGameManager::KillType(QXMatchType::Yellow, ZMDeathType::HitLava, 2, false);
    EXPECT_TRUE(QXGameManager::IsGameOverSegueRunning());
    EXPECT_EQ(ZMStats::SessionEndAction, "lava");
    EXPECT_TRUE(w.h.logged("STOP BALL DEATH - IT IS INVINCIBLE!"));
    EXPECT_TRUE(w.platform->inputDisabled);
}

TEST(QXBounceShape, NextShapeWithOneColourLeftIsThatColour) {
    GameWorld w;
    for (QXMatchType t : {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Blue})
        w.ball->GetShapeWithType(t)->alive = false;
    ZMTutorialManager::ForceFireballSpawn(true);
    for (int i = 0; i < 5; ++i) {
        w.ball->UpdateShape();
        EXPECT_EQ(w.ball->CurrentShape()->type, QXMatchType::Green);
    }
    ZMTutorialManager::ForceFireballSpawn(false);
}

TEST(QXBounceShape, ForcedFireballsComeEvenAfterTwoInARow) {
    GameWorld w;
    ZMTutorialManager::ForceFireballSpawn(true);
    for (int i = 0; i < 3; ++i) {
        w.ball->UpdateShape();
        EXPECT_TRUE(w.ball->CurrentShape()->IsFireball());
    }
    EXPECT_EQ(w.ball->consecutiveFireballCounter, 3);
    ZMTutorialManager::ForceFireballSpawn(false);
    w.ball->UpdateShape();
    EXPECT_FALSE(w.ball->CurrentShape()->IsFireball());
    EXPECT_EQ(w.ball->consecutiveFireballCounter, 0) << "a colour clears the count";
}

TEST(QXBounceShape, NextColourIsNeverTheCurrentOneAndNeverDead) {
    GameWorld w;
    w.ball->GetShapeWithType(QXMatchType::Blue)->alive = false;
    for (int i = 0; i < 40; ++i) {
        const int before = w.ball->ShapeIndex();
        w.ball->UpdateShape();
        EXPECT_NE(w.ball->ShapeIndex(), before);
        EXPECT_NE(w.ball->CurrentShape()->type, QXMatchType::Blue);
        EXPECT_FALSE(w.ball->CurrentShape()->IsFireball()) << "no score yet: no fireball chance";
    }
}

TEST(QXBounceShape, OnlyTheCurrentShapeIsShown) {
    GameWorld w;
    w.ball->UpdateShape(QXMatchType::Blue);
    w.ball->SetVisible(true);
    for (int i = 0; i < 4; ++i) {
        const auto& r = w.ball->shapes[static_cast<std::size_t>(i)]->shapeRenderers.front();
        EXPECT_EQ(r->enabled(), i == 3) << i;
    }
    w.ball->SetVisible(false);
    EXPECT_FALSE(w.ball->shapes[3]->shapeRenderers.front()->enabled());
}

TEST(QXBounceShape, RemoveShapeOutOfRangeIsLoggedAndChangesNothing) {
    GameWorld w;
    w.ball->RemoveShape(9);
    EXPECT_TRUE(w.h.logged("RemoveShape index out of bounds"));
    EXPECT_EQ(w.ball->AliveShapeCount(), 4);
    w.ball->shapes[1]->SetAlive(false);
    w.ball->shapes[1]->SetAlive(false);
    w.frame();
    EXPECT_EQ(w.ball->AliveShapeCount(), 3);
    EXPECT_EQ(w.sounds("LosePiece"), 1) << "one death step";
}

TEST(QXBounceShape, FacadeIsALookWithoutGameplay) {
    GameWorld w;
    QXShape* copy = nullptr;
    GameObject* facade = w.ball->shapes[0]->CreateFacade(copy);
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, w.ball->shapes[0].get());
    EXPECT_FALSE(copy->bounceShape) << "no ball reference";
    EXPECT_EQ(facade->GetComponentInChildren<QXBounceShape>(true), nullptr);
    EXPECT_EQ(facade->transform().position(), w.ball->shapes[0]->transform().position());
    QXShape* fireCopy = copy;
    EXPECT_EQ(w.ball->shapes[4]->CreateFacade(fireCopy), nullptr);
    EXPECT_EQ(fireCopy, nullptr);
    EXPECT_TRUE(w.h.logged("Fireball cannot create facade!"));
}

TEST(QXBounceShape, GameEndParksTheBall) {
    GameWorld w;
    w.ctl->Enable();
    w.frames(30);
    QXGameManager::OnGameEnd.raise();
    EXPECT_FALSE(w.ball->shouldUpdatePosition);
    EXPECT_EQ(w.ball->transform().localPosition, w.ctl->BallRestPosition());
    w.frames(10);
    EXPECT_EQ(w.ball->transform().localPosition, w.ctl->BallRestPosition());
}
