/*
 * Checks an animator that drives a particle system on real time, and the component that gives the
 * effect's object back once it is finished. Effects are built inactive, configured, then
 * activated, so start-up sees the final settings. From there control comes from three sides:
 * passing frames, static game events such as pause, restart and quit, and messages sent to the
 * object by name. When the animator stops, the auto-destroy component on the same object reacts;
 * without an animator it watches the particles instead.
 */
#include "render/ParticleRealtimeAnimator.hpp"

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "game/core/QXGameManager.hpp"
#include "render/ParticleAutoDestroy.hpp"
#include "support/harness.hpp"

namespace {

// A burst effect: 10 particles at once, living 1 s, over a cycle of `duration` s.
eng::GameObject* makeEffect(bool looping, float duration = 0.5f, bool respondsToGamePause = false) {
    auto* go = eng::GameObject::Create("Effect");
    go->SetActive(false);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    // The system must not start by itself, because playing it is the animator's job.
    ps->playOnAwake = false;
    ps->looping = looping;
    ps->duration = duration;
    ps->rateOverTime = 0.0f;
    ps->startLifetime = eng::MinMax(1.0f);
    ps->bursts = {eng::ParticleBurst{.time = 0.0f, .count = 10}};
    auto* a = go->AddComponent<ParticleRealtimeAnimator>();
    a->respondsToGamePause = respondsToGamePause;
    go->SetActive(true);
    return go;
}

class ParticleRealtimeAnimatorTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(ParticleRealtimeAnimatorTest, RunsOnRealTimeAtTimeScaleZero) {
    auto* go = makeEffect(false);
    auto* a = go->GetComponent<ParticleRealtimeAnimator>();
    // With the scale at zero, scaled time stands still, so any progress below can come from real
    // time alone.
    eng::time::setTimeScale(0.0f);
    h.frames(3);
    EXPECT_TRUE(a->isPlaying);
    EXPECT_GT(a->runTime, 0.02f);
    EXPECT_EQ(go->GetComponent<eng::ParticleSystem>()->particleCount(), 10);
    h.seconds(1.6f); // the particles die after 1 s
    EXPECT_FALSE(a->isPlaying);
    EXPECT_EQ(go->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
}

TEST_F(ParticleRealtimeAnimatorTest, HoldsWhileThePauseFlagIsSet) {
    // Set before the effect exists, so that not one unpaused frame gets into runTime and it can be
    // compared with exactly 0.
    BRVTime::IsPaused = true;
    auto* go = makeEffect(false);
    auto* a = go->GetComponent<ParticleRealtimeAnimator>();
    h.frames(30);
    EXPECT_FLOAT_EQ(a->runTime, 0.0f);
    BRVTime::IsPaused = false;
    h.frames(3);
    EXPECT_GT(a->runTime, 0.0f);
}

TEST_F(ParticleRealtimeAnimatorTest, PlayWhilePlayingDoesNotRestart) {
    auto* a = makeEffect(true)->GetComponent<ParticleRealtimeAnimator>();
    h.frames(10);
    const float run = a->runTime;
    a->Play();
    // A restart would have put runTime back to the start; an equal value shows that Play left the
    // running effect alone.
    EXPECT_FLOAT_EQ(a->runTime, run);
    EXPECT_FALSE(a->isInitialPlay);
}

TEST_F(ParticleRealtimeAnimatorTest, ForceKillTellsTheObjectWhichGivesItBack) {
    auto* go = makeEffect(true);
    // Deactivated again so that the added component and the kill time are both in place when the
    // effect starts anew.
    go->SetActive(false);
    go->AddComponent<ParticleAutoDestroy>();
    go->GetComponent<ParticleRealtimeAnimator>()->forceKillTime = 2.0f;
    go->SetActive(true);
    auto* a = go->GetComponent<ParticleRealtimeAnimator>();
    // The handle turns false once the object is destroyed, so it can still be tested when go and a
    // no longer may be used.
    auto ref = go->ref();
    h.seconds(1.9f);
    EXPECT_TRUE(a->isPlaying);
    h.seconds(0.2f);
    // A looping system never returns itself by watching, but the animator's stop still gives it back.
    EXPECT_TRUE(h.logged("Particle system can't self destruct if it loops"));
    EXPECT_FALSE(ref);
}

TEST_F(ParticleRealtimeAnimatorTest, ForceKillStopsALoopingEffect) {
    auto* go = makeEffect(true);
    auto* a = go->GetComponent<ParticleRealtimeAnimator>();
    a->forceKillTime = 2.0f;
    // The two waits straddle the 2 s limit: 1.9 s is still short of it, 2.1 s is past it.
    h.seconds(1.9f);
    EXPECT_TRUE(a->isPlaying);
    EXPECT_TRUE(a->CanUpdate());
    h.seconds(0.2f);
    EXPECT_FALSE(a->isPlaying);
    EXPECT_TRUE(a->CanForceKill());
    // The particles are cleared with the stop. Left to themselves, those of the latest burst could
    // live for up to 1 s more.
    EXPECT_EQ(go->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
}

TEST_F(ParticleRealtimeAnimatorTest, FollowsTheGamePauseWhenAsked) {
    auto* a = makeEffect(true, 5.0f, true)->GetComponent<ParticleRealtimeAnimator>();
    h.frames(2);
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(a->IsPaused());
    BRVGameEventManager::TriggerGameUnpaused();
    // The unpause event merely begins the countdown, so the effect stays held until the countdown
    // reports its end.
    EXPECT_TRUE(a->IsPaused());
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    EXPECT_FALSE(a->IsPaused());
}

TEST_F(ParticleRealtimeAnimatorTest, ARestartEndsThePauseToo) {
    auto* a = makeEffect(true, 5.0f, true)->GetComponent<ParticleRealtimeAnimator>();
    h.frames(2);
    BRVGameEventManager::TriggerGamePaused();
    // No unpause or countdown event follows here; the restart has to release the hold alone, or
    // the effect would stay frozen in the new game.
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FALSE(a->IsPaused());
    const float run = a->runTime;
    h.frames(3);
    EXPECT_GT(a->runTime, run);
}

TEST_F(ParticleRealtimeAnimatorTest, LeavesWithThePreGameQuitWhenAsked) {
    auto* keep = makeEffect(true, 5.0f, false);
    // The last argument differs between the two effects: the flag that makes one follow the pause
    // also makes it leave on quit.
    auto* leave = makeEffect(true, 5.0f, true);
    auto keepRef = keep->ref(), leaveRef = leave->ref();
    QXGameManager::OnPreGameQuit.raise();
    h.frame();
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(leaveRef);
}

TEST_F(ParticleRealtimeAnimatorTest, DespawnClearsAndIdles) {
    auto* go = makeEffect(true);
    auto* a = go->GetComponent<ParticleRealtimeAnimator>();
    h.frames(2);
    // Despawning leaves the object alive but stopped, paused and empty, ready for reuse. Spawning
    // then counts as a first play again, unlike a Play call on a running effect.
    go->SendMessage("OnDespawn");
    EXPECT_FALSE(a->isPlaying);
    EXPECT_TRUE(a->IsPaused());
    EXPECT_EQ(go->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
    go->SendMessage("OnSpawn");
    EXPECT_TRUE(a->isPlaying);
    EXPECT_TRUE(a->isInitialPlay);
    EXPECT_EQ(ParticleRealtimeAnimator::ToParticleSystem(a), go->GetComponent<eng::ParticleSystem>());
    EXPECT_EQ(ParticleRealtimeAnimator::ToParticleSystem(nullptr), nullptr);
}

// ----- ParticleAutoDestroy -----------------------------------------------------------------------

TEST_F(ParticleRealtimeAnimatorTest, AnAutoDestroyingEffectGoesWhenItsAnimatorStops) {
    auto* go = makeEffect(false);
    go->SetActive(false);
    go->AddComponent<ParticleAutoDestroy>();
    go->SetActive(true);
    auto ref = go->ref();
    h.frames(2);
    EXPECT_TRUE(go->GetComponent<ParticleAutoDestroy>()->setup);
    h.seconds(1.6f);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleRealtimeAnimatorTest, AnAutoDestroyingEffectWithoutAnimatorWatchesItsParticles) {
    auto* go = eng::GameObject::Create("Burst");
    go->SetActive(false);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->rateOverTime = 0.0f;
    ps->startLifetime = eng::MinMax(1.0f);
    ps->bursts = {eng::ParticleBurst{.time = 0.0f, .count = 5}};
    go->AddComponent<ParticleAutoDestroy>();
    go->SetActive(true);
    auto ref = go->ref();
    // The 0.5 s cycle is over by now, but the burst from time 0 lives until 1 s, so the object
    // must still be there. Ending the cycle is not enough to remove it.
    h.seconds(0.9f);
    EXPECT_TRUE(ref);
    h.seconds(1.2f);
    EXPECT_FALSE(ref);
}

TEST_F(ParticleRealtimeAnimatorTest, RemoveOnlyActsWhenArmedAndRestartReturnsArmedEffects) {
    auto* go = eng::GameObject::Create("Idle");
    auto* d = go->AddComponent<ParticleAutoDestroy>();
    auto ref = go->ref();
    // Remove before the first frame is ignored, so the object survives. The frame that follows
    // arms it, after which a restart event is enough to give it back.
    d->Remove(); // not started yet: not armed
    h.frame();
    EXPECT_TRUE(ref);
    EXPECT_TRUE(d->setup); // armed when it started
    BRVGameEventManager::TriggerGameRestart();
    h.frame();
    EXPECT_FALSE(ref);
}

} // namespace
