/*
 * Follows a mask from its carrier's arrival through its use to its return, and then the lights
 * that announce it. A carrier comes from a pool with a mask of the next design; it moves on with
 * the shape falls, leaves after the eighth or on game over, or is touched by a coloured shape,
 * which wears the mask while time stands still. The tests watch the log, the static carrier state
 * and the pools' idle counts, which show whether carrier, mask and effect came back. Root,
 * template manager and mini game must exist before a carrier is spawned.
 */
#include "game/world/ZMMask.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/ZMMaskCountdownEffect.hpp"
#include "game/world/ZMMaskManager.hpp"
#include "mask_helpers.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMMaskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The root and the template manager come first, since the carriers, masks and effects of
        // the tests are taken from the pools set up here.
        worldtest::makeDynamicRoot();
        masktest::makeTemplateManager();
        ZMMaskManager::Reset();
        ZMMovingCollectable::ResetMask();
        // The game manager's mask events, recorded.
        collected_ = eng::subscribe(QXGameManager::OnMaskCollect, [this] { ++collectedCalls; });
        completed_ = eng::subscribe(QXGameManager::OnMaskComplete, [this] { ++useCompleteCalls; });
    }
    // A carrier from the pool; a game manager of the test takes it as its anchor.
    ZMMovingCollectable* spawnCarrier() {
        // The carrier is taken straight from the pool, past the countdown and the summoning, so
        // the flag is set by hand.
        ZMMaskManager::IsActive = true;
        ZMMovingCollectable* c = TemplateManager::maskPool()->GetInstance({0.0f, 0.0f, -3.0f});
        // Tests without a mini game have no game manager and leave the anchor unset; those with
        // one must make it before calling this.
        if (auto* gm = eng::FindObjectOfType<QXGameManager>())
            gm->movingTargetMask = eng::Ref<eng::Component>(c);
        return c;
    }
    testing_support::Harness h;
    // The handlers capture the fixture, so the subscriptions are its members. They are declared
    // after the harness and are therefore released before it.
    eng::Subscription collected_, completed_;
    int collectedCalls = 0;
    int useCompleteCalls = 0;
};

TEST_F(ZMMaskTest, TheCarrierSpawnsOffScreenWithTheNextDesign) {
    ZMMovingCollectable::MaterialIndex = 6; // 6 mod 4: the third design
    ZMMovingCollectable* c = spawnCarrier();
    ASSERT_TRUE(c);
    EXPECT_TRUE(ZMMovingCollectable::MaskExists);
    EXPECT_EQ(ZMMovingCollectable::maskInstance.get(), c);
    ASSERT_TRUE(c->currentMask);
    EXPECT_EQ(c->currentMask->gameObject().name, "Mask3 [0]");
    EXPECT_EQ(c->currentMask->transform().parent(), c->maskParent.get());
    // x and z are the ones asked of the pool; the height of 30 is the carrier's own and puts it
    // out of view.
    EXPECT_EQ(c->transform().position(), glm::vec3(0.0f, 30.0f, -3.0f));
}

TEST_F(ZMMaskTest, TheCarrierMovesOnEachFallAndLeavesOnTheEighth) {
    ZMMovingCollectable* c = spawnCarrier();
    // Cleared so that a true value at the end can come from the carrier's departure alone.
    ZMMaskManager::CountdownActive = false;
    for (int move = 1; move <= 7; ++move) {
        QXGameManager::OnShapeFall.raise();
        EXPECT_EQ(c->moveCounter, move);
        // The longest move takes 1.7 x 28 / 10 = 4.76 s, so the carrier has arrived before the
        // next fall is raised.
        h.seconds(6.0f); // at most 1.7 x the move's length (28 units at 10 a second)
        EXPECT_TRUE(c->canMove);
        EXPECT_LT(glm::distance(c->currentPosition, c->targetPosition), 0.5f);
    }
    QXGameManager::OnShapeFall.raise();
    EXPECT_TRUE(h.logged("LEAVE GAME"));
    h.seconds(7.0f);
    EXPECT_TRUE(h.logged("ON TARGET REACHED"));
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    EXPECT_FALSE(ZMMovingCollectable::maskInstance);
    EXPECT_TRUE(ZMMaskManager::CountdownActive); // a new countdown, not longer than before
    EXPECT_LE(ZMMaskManager::Countdown, 15);
    EXPECT_EQ(ZMMovingCollectable::MaterialIndex, 0);
    // The count is of idle instances: the mask went back to its own pool along with the carrier.
    EXPECT_EQ(TemplateManager::Mask1Pool()->Count(), 1);
}

TEST_F(ZMMaskTest, GameOverSendsTheCarrierOff) {
    spawnCarrier();
    BRVGameEventManager::TriggerGameOver();
    h.seconds(6.0f);
    EXPECT_TRUE(h.logged("ON TARGET REACHED"));
    EXPECT_EQ(TemplateManager::maskPool()->Count(), 1);
    // A carrier that is back in its pool is inactive, so a move started on it now would leave this
    // line in the log.
    EXPECT_FALSE(h.logged("Mask can't start move cycle because it is inactive!"));
}

TEST_F(ZMMaskTest, TheFireballCannotCollectTheCarrier) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    // Shape 4 is the fireball, which must leave the carrier collectable for a coloured shape.
    g.show(4);
    ZMMovingCollectable* c = spawnCarrier();
    worldtest::touch(*c);
    EXPECT_TRUE(c->canBeCollected);
    EXPECT_FALSE(ZMMask::IsEquipped());
}

TEST_F(ZMMaskTest, UsingTheMaskFreezesTimeAndEndsInAboutFourSecondsOfRealTime) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(1);
    ZMMovingCollectable* c = spawnCarrier();
    // Fetched before the touch, because the mask then moves from the carrier to the shape and the
    // test follows it there.
    ZMMask* mask = c->currentMask.get();
    worldtest::touch(*c);
    worldtest::touch(*c); // collected once only
    EXPECT_EQ(collectedCalls, 1);
    EXPECT_TRUE(ZMMask::IsEquipped());
    EXPECT_EQ(mask->transform().parent(), &g.shape(1)->transform());
    h.seconds(0.6f);
    // The harness goes on counting real time while the scale is 0. The sequence has to run on real
    // time too, or it could never reach the point where it sets the scale back to 1.
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
    EXPECT_TRUE(h.logged("Scale time complete -> on equipped"));
    // The mini game has no fallen piece to offer, so this line is expected here and the sequence
    // must go on in spite of it.
    EXPECT_TRUE(h.logged("Fallen platform piece is null! - FIX FIX FIX"));
    EXPECT_TRUE(mask->eyeLeft->IsOn());
    h.seconds(2.5f); // 3.1 s: the revive effect has arrived, the mask flies off
    EXPECT_TRUE(h.logged("OnRespawnEffectComplete - Reviving (NULL)"));
    EXPECT_FALSE(mask->eyeLeft->IsOn());
    // The eyes are off but the mask is still flying, so completion must not be reported yet.
    EXPECT_EQ(useCompleteCalls, 0);
    h.seconds(1.4f); // 4.5 s
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    EXPECT_EQ(useCompleteCalls, 1);
    EXPECT_FALSE(ZMMask::IsEquipped());
    // The effect is back in its pool by the time the use is complete, ready for the next mask.
    EXPECT_EQ(TemplateManager::maskRespawnEffectPool()->Count(), 1);
    // The mask was made at the root, before its pool hung it anywhere: it has no parent to go back to
    // when it flies off, and the carrier takes it back when the use is complete.
    EXPECT_FALSE(mask->parentTransform);
    EXPECT_FALSE(h.logged("Back with parent"));
}

TEST_F(ZMMaskTest, APauseHoldsTheMaskSequence) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(0);
    ZMMovingCollectable* c = spawnCarrier();
    worldtest::touch(*c);
    h.seconds(1.0f);
    BRVGameEventManager::TriggerGamePaused();
    // Ten seconds would be enough for the whole sequence to end, so a count of 0 shows that the
    // pause holds it.
    h.seconds(10.0f);
    EXPECT_EQ(useCompleteCalls, 0);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    // 1 s before the pause and 4 s after it make 5 s, more than the sequence needs.
    h.seconds(4.0f);
    EXPECT_EQ(useCompleteCalls, 1);
}

TEST_F(ZMMaskTest, ARestartDuringTheUseGivesTheEffectsBack) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(2);
    ZMMovingCollectable* c = spawnCarrier();
    worldtest::touch(*c);
    h.seconds(1.0f);
    // Makes sure that the effect is really out; without this the count of 1 after the removal
    // would prove nothing.
    EXPECT_EQ(TemplateManager::maskRespawnEffectPool()->Count(), 0);
    ZMMovingCollectable::RemoveAll(); // what a restart does
    EXPECT_EQ(TemplateManager::maskRespawnEffectPool()->Count(), 1);
    EXPECT_EQ(TemplateManager::Mask1Pool()->Count(), 1);
    EXPECT_FALSE(ZMMask::IsEquipped());
    // Longer than the rest of the sequence, so a step still waiting after the removal would have
    // logged its line by now.
    h.seconds(6.0f);
    EXPECT_FALSE(h.logged("OnRespawnEffectComplete"));
}

TEST_F(ZMMaskTest, PreGameQuitReattachesAndReturnsTheCarrier) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    ZMMovingCollectable* c = spawnCarrier();
    ZMMask* mask = c->currentMask.get();
    // Hung on the shape without being collected, so quitting has to fetch it from there before
    // carrier and mask can both go back to their pools.
    g.shape(0)->AttachMask(mask);
    QXGameManager::OnPreGameQuit.raise();
    EXPECT_FALSE(ZMMovingCollectable::maskInstance);
    EXPECT_EQ(TemplateManager::maskPool()->Count(), 1);
    EXPECT_EQ(TemplateManager::Mask1Pool()->Count(), 1);
}

TEST_F(ZMMaskTest, TheGameManagerSummonsACarrierAtItsAnchorAndTakesItBackWhenTheMaskIsUsed) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    auto* anchorObject = eng::GameObject::Create("MaskAnchor");
    // The anchor is itself a carrier component, but inactive and not from the pool; the check
    // below tells it from the summoned one.
    anchorObject->SetActive(false);
    auto* anchor = anchorObject->AddComponent<ZMMovingCollectable>();
    g.gm->movingTargetMask = eng::Ref<eng::Component>(anchor);
    // The pool's size is not assumed: the count before summoning is the measure for one less while
    // the carrier is out and the same number afterwards.
    const int idle = TemplateManager::maskPool()->Count();
    QXGameManager::SummonMask();
    EXPECT_TRUE(ZMMovingCollectable::MaskExists);
    ZMMovingCollectable* carrier = ZMMovingCollectable::maskInstance.get();
    ASSERT_TRUE(carrier);
    EXPECT_NE(carrier, anchor) << "the carrier comes from the pool";
    EXPECT_EQ(TemplateManager::maskPool()->Count(), idle - 1);
    QXGameManager::OnMaskUseComplete();
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    EXPECT_EQ(ZMMovingCollectable::MaskCount, 1);
    EXPECT_EQ(TemplateManager::maskPool()->Count(), idle);
    EXPECT_EQ(useCompleteCalls, 1);
}

TEST_F(ZMMaskTest, AFireballShapeIsRefused) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    ZMMovingCollectable* c = spawnCarrier();
    // Calls the mask directly and so gets past the carrier, which turns the fireball away on a
    // touch. The mask has to refuse by itself.
    c->currentMask->OnCollect(g.shape(4));
    EXPECT_TRUE(h.logged("Mask picked up by fireball, error!"));
    EXPECT_FALSE(ZMMask::IsEquipped());
}

TEST_F(ZMMaskTest, TheReviveEffectClosesAndGoesBackWhenAGameIsLeft) {
    auto* e = TemplateManager::maskRespawnEffectPool()->GetInstance();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->particleSystems[0]->isPlaying);
    e->Close();
    h.seconds(1.0f);
    const float mid = e->transform().localScale.x;
    // One second into the closing the scale is still between its start of 1 and its end of 0.22,
    // so it shrinks gradually; after 2.1 s it has arrived.
    EXPECT_LT(mid, 1.0f);
    EXPECT_GT(mid, 0.22f);
    h.seconds(1.1f);
    EXPECT_FLOAT_EQ(e->transform().localScale.x, 0.22f);
    QXGameManager::OnPreGameQuit.raise();
    EXPECT_EQ(TemplateManager::maskRespawnEffectPool()->Count(), 1);
    EXPECT_FALSE(e->particleSystems[0]->isPlaying);
    // The scale is put back on return, or the next user of the pooled effect would get it
    // shrunken.
    EXPECT_FLOAT_EQ(e->transform().localScale.x, 1.0f);
}

// ----- countdown lights ------------------------------------------------------------------------

class ZMMaskCountdownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("MaskManager");
        go->SetActive(false);
        auto* mm = go->AddComponent<ZMMaskManager>();
        effect = go->AddComponent<ZMMaskCountdownEffect>();
        for (int i = 0; i < 4; ++i) {
            auto* ps =
                eng::GameObject::Create("Light", &go->transform())->AddComponent<eng::ParticleSystem>();
            // Otherwise the lights could start playing on activation and be counted as lit before
            // the first bounce.
            ps->playOnAwake = false;
            effect->maskLightEffects.emplace_back(ps);
        }
        mm->maskCountdownEffect = eng::Ref<ZMMaskCountdownEffect>(effect);
        go->SetActive(true);
        ZMMaskManager::Reset();
    }
    int lit() const {
        int n = 0;
        for (auto& l : effect->maskLightEffects)
            n += l->isPlaying();
        return n;
    }
    testing_support::Harness h;
    ZMMaskCountdownEffect* effect = nullptr;
};

TEST_F(ZMMaskCountdownTest, LightsComeOnOneByOneOverTheLastBounces) {
    ZMMaskManager::StartSpawnCountdown();
    // Replaces the random start, so that the first bounce still falls outside the range of the
    // lights. From there the lit count is 4 less the bounces left: 3 left gives 1, 1 left gives 3.
    ZMMaskManager::Countdown = 5;
    ZMMaskManager::OnShapeBounce(); // 4 left
    EXPECT_EQ(lit(), 0);
    ZMMaskManager::OnShapeBounce(); // 3
    EXPECT_EQ(lit(), 1);
    ZMMaskManager::OnShapeBounce(); // 2
    ZMMaskManager::OnShapeBounce(); // 1
    EXPECT_EQ(lit(), 3);
    ZMMaskManager::OnShapeBounce(); // 0: the mask comes with the fourth light
    EXPECT_EQ(lit(), 4);
    EXPECT_TRUE(ZMMaskManager::IsActive);
    // The four lights stay on while the carrier is out and go off once the mask is put on.
    ZMMaskManager::OnMaskEquipped();
    EXPECT_EQ(lit(), 0);
}

TEST_F(ZMMaskCountdownTest, TheGameEndStopsAndGameOverClears) {
    // Below zero the count stays at the four lights there are; 4 - (-3) would ask for 7.
    effect->SetBouncesRemaining(-3);
    EXPECT_EQ(lit(), 4);
    QXGameManager::OnGameEnd.raise();
    EXPECT_EQ(lit(), 0);
    // Lit again, so that the game over has something to clear.
    effect->SetBouncesRemaining(2);
    EXPECT_EQ(lit(), 2);
    BRVGameEventManager::TriggerGameOver();
    EXPECT_EQ(lit(), 0);
}

} // namespace
