// Sound on the null device: clips from the synthesizer, sources (play, pause and resume from the
// position, loop, one-shots, mute), group and listener volumes, mixer parameters and the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "eng/audio.hpp"
#include "eng/trace.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

std::shared_ptr<AudioClip> beep(const char* name, float seconds) {
    return synth::tone(name, {.frequency = 440.0f, .seconds = seconds});
}

// The clip is assigned after the component has been added to an active object, so the source stays
// silent until the test calls Play. The object name matters too, as it turns up in the log and the
// trace.
AudioSource* sourceWith(std::shared_ptr<AudioClip> clip, const char* name = "speaker") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return s;
}

} // namespace

TEST(Synth, ToneHasItsLengthFrequencyAndEnvelope) {
    const auto samples =
        synth::render({.frequency = 1000.0f,
                       .seconds = 0.5f,
                       .volume = 0.5f,
                       .envelope = {.attack = 0.1f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f}},
                      8000);
    // Half a second at 8000 samples a second makes 4000 samples.
    ASSERT_EQ(samples.size(), 4000u);
    EXPECT_NEAR(samples[0], 0.0f, 1e-6f);
    // 1 kHz at 8 kHz: a quarter period is 2 samples; the middle is at full sustain.
    EXPECT_NEAR(samples[2002], 0.5f * std::sin(6.2831853f * 1000.0f * 2002 / 8000), 1e-3f);
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // With full sustain, the loudest sample equals the volume. The tone has 8 samples a period, so
    // some of them fall right on the crests.
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 0.01f); // released
    const auto clip = synth::makeClip("c", samples, 8000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->samples(), 4000);
}

TEST(Synth, SweepNoiseAndMixing) {
    auto sweep = synth::render({.frequency = 200.0f, .endFrequency = 800.0f, .seconds = 1.0f}, 8000);
    // Counts sign changes between neighbouring samples, which stand in for pitch: a tone crosses
    // zero twice in each period.
    auto count = [](const std::vector<float>& v, std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            n += (v[i - 1] < 0) != (v[i] < 0);
        return n;
    };
    EXPECT_GT(count(sweep, 6000, 8000), 2 * count(sweep, 0, 2000)); // faster at the end
    auto a = synth::render({.wave = synth::Wave::Noise, .seconds = 0.1f, .seed = 7}, 8000);
    auto b = synth::render({.wave = synth::Wave::Noise, .seconds = 0.1f, .seed = 7}, 8000);
    EXPECT_EQ(a, b); // the same seed, the same noise
    std::vector<float> mix;
    // Mixing in at 0.5 s starts at sample 4000. The empty buffer grows to fit, and the part before
    // the offset is filled with silence.
    synth::mixInto(mix, a, 0.5f, 8000);
    EXPECT_EQ(mix.size(), 4000u + a.size());
    EXPECT_EQ(mix[100], 0.0f);
}

TEST(AudioSource, PausedSourceResumesFromItsPosition) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* s = sourceWith(beep("music", 3.0f));
    s->Play();
    h.frames(10);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3f);
    EXPECT_FALSE(s->isPaused());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    // Ten more frames pass while paused, and the position must not move from 1.0.
    h.frames(10);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->isPaused());
    h.frames(5);
    EXPECT_NEAR(s->time(), 1.5f, 1e-3f);
    s->Pause();
    // Stop after Pause clears the paused state as well as the position, so there is nothing left
    // to resume.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isPaused()) << "a stopped source is not paused";
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, ASourcePausedNeverStartedIsNotPaused) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* s = sourceWith(beep("idle", 1.0f));
    // Paused means held with a position to resume from, so pausing a source that never started
    // changes nothing.
    s->Pause();
    EXPECT_FALSE(s->isPaused());
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, ClipEndsUnlessItLoopsAndPitchSpeedsItUp) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* once = sourceWith(beep("once", 0.5f), "a");
    auto* looped = sourceWith(beep("loop", 0.5f), "b");
    looped->loop = true;
    looped->pitch = 2.0f;
    once->Play();
    looped->Play();
    // Six frames make 0.6 s, past the 0.5 s clip. The looped source has covered 0.6 * 2 = 1.2 s,
    // two full rounds and 0.2 s of the third.
    h.frames(6);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), std::fmod(1.2f, 0.5f), 1e-3f);
}

TEST(AudioSource, TimeSetBeforePlayStartsThere) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* s = sourceWith(beep("long", 2.0f));
    s->setTime(1.25f);
    s->Play();
    EXPECT_NEAR(s->time(), 1.25f, 1e-4f);
    s->setTime(9.0f); // clamped to the clip
    EXPECT_NEAR(s->time(), 2.0f, 1e-4f);
}

TEST(AudioMixer, GroupAndListenerVolumesMultiply) {
    testing_support::Harness h;
    auto* music = sourceWith(beep("m", 1.0f), "music");
    music->group = AudioGroup::Music;
    music->volume = 0.8f;
    // The group is left unset here, and the expected gain below shows that sources belong to
    // Effects by default.
    auto* fx = sourceWith(beep("f", 1.0f), "fx");
    fx->volume = 0.5f;
    audio::setGroupVolume(AudioGroup::Music, 0.5f);
    audio::setGroupVolume(AudioGroup::Effects, 0.25f);
    audio::setGroupVolume(AudioGroup::Master, 0.5f);
    audio::setListenerVolume(0.5f);
    // The gain is source volume * group * master * listener. Music gives 0.8 * 0.5 * 0.5 * 0.5 =
    // 0.1 and the effect 0.5 * 0.25 * 0.5 * 0.5 = 0.03125.
    EXPECT_NEAR(audio::effectiveGain(*music), 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
    EXPECT_NEAR(audio::effectiveGain(*fx), 0.5f * 0.25f * 0.5f * 0.5f, 1e-6f);
    fx->mute = true;
    EXPECT_EQ(audio::effectiveGain(*fx), 0.0f);
    music->Play();
    h.frame();
    // Only the music source was started, so there is one voice, and it carries the same 0.1 that
    // effectiveGain worked out.
    const auto v = audio::voices();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].gain, 0.1f, 1e-6f);
}

TEST(AudioMixer, ParametersInDecibels) {
    testing_support::Harness h;
    audio::exposeParameter("GameMusicAttn", AudioGroup::Music);
    EXPECT_TRUE(audio::setParameter("GameMusicAttn", -40.0f * 0.5f * 2.0f)); // -40 dB
    // Decibels turn into a factor by 10^(dB / 20), so -40 gives 10^-2 = 0.01.
    EXPECT_NEAR(audio::groupVolume(AudioGroup::Music), 0.01f, 1e-5f);
    EXPECT_TRUE(audio::setParameter("GameMusicAttn", -80.0f));
    // The formula would give 0.0001 for -80 dB, but the group goes to exactly 0, so this level
    // counts as silence.
    EXPECT_EQ(audio::groupVolume(AudioGroup::Music), 0.0f);
    EXPECT_TRUE(audio::setParameter("GameMusicAttn", 0.0f));
    EXPECT_FLOAT_EQ(audio::groupVolume(AudioGroup::Music), 1.0f);
    // Starts away from the expected 0, so the check also proves that getParameter wrote to it.
    float db = 1.0f;
    EXPECT_TRUE(audio::getParameter("GameMusicAttn", db));
    EXPECT_NEAR(db, 0.0f, 1e-5f);
    // This name was never exposed, so the call reports failure.
    EXPECT_FALSE(audio::setParameter("GameSoundFxAttn", -10.0f));
}

TEST(AudioSource, OneShotsPlayOverTheClipAndEveryPlayIsTraced) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    trace::keepInMemory(true);
    // The trace is shared and not tied to a source, and lines left in it would upset the count of
    // three below.
    trace::clear();
    auto* s = sourceWith(beep("drum loop", 2.0f), "SoundManager");
    s->Play();
    s->PlayOneShot(beep("bounce", 0.2f), 0.5f);
    s->PlayOneShot(beep("bounce", 0.2f));
    // One-shots get voices of their own beside the clip's voice and do not replace each other,
    // even with clips of the same name.
    EXPECT_EQ(audio::voices().size(), 3u);
    // 0.3 s outlasts both one-shots of 0.2 s but not the 2 s clip.
    h.frames(3);
    EXPECT_EQ(audio::voices().size(), 1u); // the one-shots ended
    EXPECT_TRUE(s->isPlaying());
    const auto& lines = trace::lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("voice drum loop SoundManager"), std::string::npos);
    EXPECT_NE(lines[1].find("voice bounce SoundManager"), std::string::npos);
}

TEST(AudioSource, PlayOnAwakeAndDisableStops) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* go = GameObject::Create("ambience");
    // The source starts when its object becomes active, so the clip and the loop flag have to be
    // set before that.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = beep("wind", 5.0f);
    s->loop = true;
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Deactivating the object also releases the voice, and does so without waiting for a frame.
    EXPECT_TRUE(audio::voices().empty());
}

TEST(AudioSource, ListenerPauseHoldsAllButThoseThatIgnoreIt) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* a = sourceWith(beep("a", 3.0f), "a");
    auto* b = sourceWith(beep("b", 3.0f), "b");
    b->ignoreListenerPause = true;
    a->Play();
    b->Play();
    audio::setListenerPause(true);
    h.frames(5);
    EXPECT_NEAR(a->time(), 0.0f, 1e-4f);
    EXPECT_NEAR(b->time(), 0.5f, 1e-3f);
    // The pause applies to the listener and so to the sources in general, and it is lifted before
    // the test ends.
    audio::setListenerPause(false);
}

TEST(AudioSource, PlayWithoutAClipIsLogged) {
    testing_support::Harness h;
    auto* s = sourceWith(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(h.logged("AudioSource.Play: no clip on speaker"));
}

TEST(AudioDevice, OpenALSoftOpensOnTheNullDriver) {
    // The last argument keeps a driver already chosen in the environment. The call has to come
    // before init, because OpenAL Soft reads the variable when it starts up.
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing_support::Harness h({.frameSeconds = 0.1f});
    ASSERT_TRUE(audio::init(audio::DeviceKind::OpenAL));
    EXPECT_EQ(audio::deviceKind(), audio::DeviceKind::OpenAL);
    auto* s = sourceWith(beep("real", 1.0f));
    s->Play();
    // No frame is run in this test: play, pause and stop must show in the source's state as soon
    // as the call returns.
    EXPECT_TRUE(s->isPlaying());
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPaused());
    audio::shutdown();
    // After shutdown the engine reports the null device again, not OpenAL.
    EXPECT_EQ(audio::deviceKind(), audio::DeviceKind::Null);
}
