/*
 * Plays a looping tone through the wrapper and steps frames to check its volume, playing state and
 * position. A fade is run by one timer that the wrapper keeps and reuses, so a new fade or a Play
 * replaces whatever was running, including the stop at the end of a fade-out. Fades hold still
 * during a game pause but do not depend on the time scale. Without a source beside it the wrapper
 * does nothing.
 */
#include "framework/BRVAudioSource.hpp"

#include <gtest/gtest.h>

#include "eng/audio.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "support/harness.hpp"

namespace {

class BRVAudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The null device needs no sound hardware, so the tests also run on machines without any.
        eng::audio::init(eng::audio::DeviceKind::Null);
        auto* go = eng::GameObject::Create("Music");
        source = go->AddComponent<eng::AudioSource>();
        // Keeps the source silent until the wrapper starts it, which the tests on IsPlaying rely
        // on.
        source->playOnAwake = false;
        source->loop = true;
        eng::synth::ToneDef d;
        d.seconds = 4.0f;
        source->clip = eng::synth::tone("loop", d, 8000);
        wrapper = go->AddComponent<BRVAudioSource>();
    }
    // Runs before the harness member is destroyed, so audio closes while the harness is still
    // there.
    void TearDown() override { eng::audio::shutdown(); }
    // Frames of 0.1 s keep the runs short; a fade therefore moves in steps of that size.
    testing_support::Harness h{{.frameSeconds = 0.1f}};
    eng::AudioSource* source = nullptr;
    BRVAudioSource* wrapper = nullptr;
};

// Halfway through the 0.8 s fade the volume is 0.5 and the source still plays. The stop comes only
// at the end, after 0.9 s in all.
TEST_F(BRVAudioSourceTest, FadeOutLowersToSilenceOverItsDurationThenStops) {
    wrapper->Play();
    wrapper->FadeOut(0.8f);
    h.seconds(0.4f);
    EXPECT_NEAR(wrapper->Volume(), 0.5f, 0.01f);
    EXPECT_TRUE(wrapper->IsPlaying());
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 0.0f);
    EXPECT_FALSE(wrapper->IsPlaying());
}

TEST_F(BRVAudioSourceTest, PlayDuringAFadeCancelsItAtFullVolume) {
    wrapper->Play();
    wrapper->FadeOut(0.8f);
    h.seconds(0.4f);
    wrapper->Play();
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    // Runs well past the end of the cancelled fade, so a timer left running would show up as a
    // lower volume or a stop.
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    EXPECT_TRUE(wrapper->IsPlaying());
}

TEST_F(BRVAudioSourceTest, FadeInStartsTheSourceAndRisesLinearly) {
    wrapper->FadeIn(0.2f, 1.0f, 1.0f);
    EXPECT_TRUE(wrapper->IsPlaying());
    EXPECT_FLOAT_EQ(wrapper->Volume(), 0.2f);
    h.seconds(0.5f);
    // Half of the one-second way from 0.2 to 1.0: 0.2 + 0.5 * 0.8 = 0.6.
    EXPECT_NEAR(wrapper->Volume(), 0.6f, 0.01f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
    EXPECT_TRUE(wrapper->IsPlaying());
}

// Fading out a source that is not playing sets the volume but must not start it, unlike FadeIn.
TEST_F(BRVAudioSourceTest, FadeOutDoesNotStartASilentSource) {
    wrapper->FadeOut(1.0f, 0.0f, 0.5f);
    EXPECT_FALSE(wrapper->IsPlaying());
    h.seconds(1.0f);
    EXPECT_FALSE(wrapper->IsPlaying());
    EXPECT_FLOAT_EQ(wrapper->Volume(), 0.0f);
}

// Two paused seconds would have finished the fade, yet the volume does not move. After the
// countdown, 0.6 s finish the remaining half even at time scale 0.
TEST_F(BRVAudioSourceTest, AFadeStandsStillWhilePausedAndIgnoresTheTimeScale) {
    wrapper->FadeIn(0.0f, 1.0f, 1.0f);
    h.seconds(0.5f);
    const float before = wrapper->Volume();
    BRVGameEventManager::TriggerGamePaused();
    h.seconds(2.0f);
    EXPECT_FLOAT_EQ(wrapper->Volume(), before);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    eng::time::setTimeScale(0.0f);
    h.seconds(0.6f);
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
}

TEST_F(BRVAudioSourceTest, ANewFadeReusesTheTimerAndReplacesTheRunningOne) {
    wrapper->FadeIn(0.0f, 1.0f, 1.0f);
    // Only the address is kept, to show that the second fade uses the same timer object.
    const BRVTimer* timer = wrapper->fadeTimer.get();
    h.seconds(0.5f);
    wrapper->FadeOut(1.0f);
    EXPECT_EQ(wrapper->fadeTimer.get(), timer);
    h.seconds(0.5f);
    EXPECT_LT(wrapper->Volume(), 0.5f); // falling from about 0.5, not rising
    h.seconds(0.6f);
    EXPECT_FALSE(wrapper->IsPlaying());
}

// The fade-out is replaced after 0.3 s of its 0.5 s. Waiting another second passes the moment at
// which its stop would have come.
TEST_F(BRVAudioSourceTest, AFadeInThatReplacesAFadeOutKeepsTheSourcePlaying) {
    wrapper->Play();
    wrapper->FadeOut(0.5f);
    h.seconds(0.3f);
    wrapper->FadeIn(0.5f);
    h.seconds(1.0f);
    EXPECT_TRUE(wrapper->IsPlaying()) << "the replaced fade-out's stop never comes";
    EXPECT_FLOAT_EQ(wrapper->Volume(), 1.0f);
}

TEST_F(BRVAudioSourceTest, PlayGoesOnAfterPauseAndStartsOverAfterStop) {
    wrapper->Play();
    h.seconds(1.0f);
    wrapper->Pause();
    EXPECT_FALSE(wrapper->IsPlaying());
    h.seconds(1.0f);
    wrapper->Play();
    // Continues from about 1 s, not from 2: the second spent paused does not count. The tolerance
    // covers one 0.1 s frame.
    EXPECT_NEAR(wrapper->Time(), 1.0f, 0.11f);
    wrapper->Stop();
    wrapper->Play();
    EXPECT_NEAR(wrapper->Time(), 0.0f, 1e-4f);
    wrapper->Time(2.5f);
    EXPECT_NEAR(wrapper->Time(), 2.5f, 1e-4f);
}

// With no AudioSource on the object, calls are accepted without effect and the getters answer
// false or 0, even after a volume has been set.
TEST(BRVAudioSourceAlone, WithoutASourceEverythingIsQuiet) {
    testing_support::Harness h;
    auto* w = eng::GameObject::Create("Bare")->AddComponent<BRVAudioSource>();
    w->Play();
    w->FadeIn(1.0f);
    w->Volume(0.5f);
    h.seconds(1.5f);
    EXPECT_FALSE(w->IsPlaying());
    EXPECT_FLOAT_EQ(w->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(w->Time(), 0.0f);
}

} // namespace
