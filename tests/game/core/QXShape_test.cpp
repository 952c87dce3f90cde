// The ball's shapes: life and death, emotions and eyes, sounds by landing accuracy, death positions and
// the fireball's look and sound.
#include <gtest/gtest.h>

#include "game/core/QXFireBall.hpp"
#include "game/core/ZMShapeEyes.hpp"
#include "tests/game/core/GameWorld.hpp"

using namespace eng;

TEST(QXShape, DeathIsReportedOnceAndLifeComesBack) {
    GameWorld w;
    QXShape* s = w.ball->GetShapeWithType(QXMatchType::Blue);
    s->SetAlive(false);
    // Repeated on purpose: a shape that is already dead must not sound again or lower the count
    // twice.
    s->SetAlive(false);
    w.frame();
    EXPECT_EQ(w.sounds("LosePiece"), 1);
    // The ball holds five shapes, but the fireball is not part of this count, so one death leaves
    // 3 of 4.
    EXPECT_EQ(w.ball->AliveShapeCount(), 3);
    s->SetAlive(true);
    s->SetAlive(true);
    EXPECT_EQ(w.ball->AliveShapeCount(), 4);
}

TEST(QXShape, EmotionChangesTheEyesOnceUnlessForced) {
    GameWorld w;
    QXShape* s = w.ball->GetShapeWithType(QXMatchType::Red);
    ZMShapeEyes* eyes = s->shapeEyes.get();
    s->SetEmotion(QXMonsterEmotion::Dead);
    EXPECT_EQ(eyes->eyeState, ZMShapeEyeState::Dead);
    EXPECT_TRUE(eyes->deadEyeRenderers[0]->enabled());
    // The renderer is switched off by hand as a probe: if it comes back on, the eye state was
    // applied again. The repeated emotion must leave it off, and the forced one must turn it on.
    eyes->deadEyeRenderers[0]->setEnabled(false);
    s->SetEmotion(QXMonsterEmotion::Dead);
    EXPECT_FALSE(eyes->deadEyeRenderers[0]->enabled()) << "no change, nothing applied";
    s->SetEmotion(QXMonsterEmotion::Dead, true);
    EXPECT_TRUE(eyes->deadEyeRenderers[0]->enabled());
    // Clears the emotion without passing the change on to the eyes, so the two can differ until
    // the eyes are set again.
    s->SetZombie(false);
    EXPECT_EQ(s->emotion, QXMonsterEmotion::Default);
    EXPECT_EQ(eyes->eyeState, ZMShapeEyeState::Dead) << "SetZombie leaves the eyes";
}

TEST(QXShape, ShownShapeOpensItsEyes) {
    GameWorld w;
    QXShape* s = w.ball->GetShapeWithType(QXMatchType::Yellow);
    // Hiding sets the eye state to None as well as switching the renderers off, and showing has to
    // bring back both.
    s->SetVisible(false);
    EXPECT_EQ(s->shapeEyes->eyeState, ZMShapeEyeState::None);
    EXPECT_FALSE(s->shapeEyes->eyeRenderers[0]->enabled());
    s->SetVisible(true);
    EXPECT_EQ(s->shapeEyes->eyeState, ZMShapeEyeState::Default);
    EXPECT_TRUE(s->shapeEyes->eyeRenderers[0]->enabled()) << "the eyes are part of the shape's renderers";
    w.gm->godModeEnabled = true;
    // The shape is already visible, but showing it again re-reads the game's god mode and picks
    // the matching eyes.
    s->SetVisible(true);
    EXPECT_EQ(s->shapeEyes->eyeState, ZMShapeEyeState::God);
}

TEST(QXShape, JumpSoundsByAccuracy) {
    GameWorld w;
    QXShape* s = w.ball->shapes[0].get();
    // The call is made on one shape, and the landing accuracy alone selects the event: three
    // accuracies, three different sounds.
    EXPECT_EQ(s->GetSound_Jump(ZMPlatformJump::NearMiss), ZMSoundEvent::Monster_Jump_Near_Miss);
    EXPECT_EQ(s->GetSound_Jump(ZMPlatformJump::Perfect), ZMSoundEvent::Bounce_Perfect);
    EXPECT_EQ(s->GetSound_Jump(ZMPlatformJump::Normal), ZMSoundEvent::Bounce);
    EXPECT_EQ(s->GetSound_LosePlatform(), ZMSoundEvent::Platform_Lose_Piece);
    EXPECT_EQ(s->GetSound_Win(), ZMSoundEvent::Death);
}

TEST(QXShape, DeathPositionsByIndex) {
    GameWorld w;
    // Indices 0 to 3 go round the corners of a square with a half side of 2.5, at one height.
    // Index 4, the fireball, shares the corner of index 3.
    const glm::vec3 expected[] = {{2.5f, -3.5f, -2.5f},
                                  {2.5f, -3.5f, 2.5f},
                                  {-2.5f, -3.5f, 2.5f},
                                  {-2.5f, -3.5f, -2.5f},
                                  {-2.5f, -3.5f, -2.5f}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.ball->shapes[static_cast<std::size_t>(i)]->deathSpawnPositon, expected[i]) << i;
    QXShape* s = w.ball->shapes[1].get();
    s->ResetToDeathPosition();
    // Compared in world space and by distance, since the position passes through the parents'
    // transforms and may pick up rounding.
    EXPECT_NEAR(glm::length(s->transform().position() - expected[1]), 0.0f, 1e-4f);
}

TEST(QXShape, EmotionTexturesAreNoLongerSupported) {
    GameWorld w;
    w.ball->shapes[0]->UpdateTextureCoordinates(1);
    EXPECT_TRUE(w.h.logged("Emotions no longer supported"));
    // Without clearing, the line logged for the first shape would still be found and the check on
    // the fireball would fail.
    log::clearCaptured();
    w.ball->shapes[4]->UpdateTextureCoordinates(1);
    EXPECT_FALSE(w.h.logged("Emotions no longer supported"));
}

TEST(QXFireBall, FireFollowsVisibilityAndFadesItsSound) {
    GameWorld w;
    auto* fire = dynamic_cast<QXFireBall*>(w.ball->shapes[4].get());
    ASSERT_NE(fire, nullptr);
    // Hidden before its sound has ever played, so there is nothing to fade and no timer may start.
    fire->SetVisible(false);
    EXPECT_FALSE(fire->fadeTimerRunning()) << "no sound playing: no fade";
    fire->SetVisible(true);
    EXPECT_TRUE(fire->fireballParticleSystem->emissionEnabled);
    EXPECT_TRUE(fire->fireballFace->enabled());
    EXPECT_TRUE(fire->audioSource->isPlaying());
    // The flames stop at once, but the sound goes on under the fade timer and ends within the 0.9
    // s that follow.
    fire->SetVisible(false);
    EXPECT_FALSE(fire->fireballParticleSystem->emissionEnabled);
    EXPECT_TRUE(fire->fadeTimerRunning());
    w.h.seconds(0.9f);
    EXPECT_FALSE(fire->audioSource->isPlaying());
}
