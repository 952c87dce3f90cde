/*
 * Renders the music tracks as float samples and checks that they can be heard, stay in range and
 * loop cleanly. The parameterised tests run once per track, first on the raw samples from Render
 * and then on the cached clip made for playback. The tracks share one length and tempo, so the
 * themes line up in time.
 */
#include "framework/GameMusicTracks.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "support/harness.hpp"

namespace {

using Track = GameMusicTracks::Track;

// Root mean square of count samples, a measure of loudness. The range must lie inside v and count
// must not be 0. Summing in double keeps small squares from being lost in a long sum.
float rms(const std::vector<float>& v, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(v[i]) * v[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

class GameMusicTracksTest : public ::testing::TestWithParam<Track> {};

TEST_P(GameMusicTracksTest, DeterministicLoudEnoughAndOfTheSharedLength) {
    const std::vector<float> a = GameMusicTracks::Render(GetParam());
    const std::vector<float> b = GameMusicTracks::Render(GetParam());
    ASSERT_EQ(a.size(), static_cast<std::size_t>(GameMusicTracks::kSamples));
    // Two renders must match sample for sample, which rules out unseeded noise or state carried
    // over between calls.
    EXPECT_EQ(a, b);
    EXPECT_GT(rms(a, 0, a.size()), 0.03f);
    float peak = 0.0f;
    for (float v : a)
        peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f);
    // Sound in every beat, not a burst and silence.
    const auto beat =
        static_cast<std::size_t>(GameMusicTracks::kSecondsPerBeat * GameMusicTracks::kSampleRate);
    // Reads kBeats * beat samples, so that product must not exceed kSamples.
    for (int i = 0; i < GameMusicTracks::kBeats; ++i)
        EXPECT_GT(rms(a, static_cast<std::size_t>(i) * beat, beat), 0.01f) << "beat " << i;
}

TEST_P(GameMusicTracksTest, LoopsWithoutASeam) {
    const std::vector<float> a = GameMusicTracks::Render(GetParam());
    // The last sample flows into the first as any two neighbours do.
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < a.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(a[i] - a[i - 1]));
    // The step across the loop point is held to a fixed limit and to the largest step within the
    // track, as a bigger jump would be heard as a click.
    EXPECT_LT(std::fabs(a.front() - a.back()), 0.02f);
    EXPECT_LE(std::fabs(a.front() - a.back()), largestStep);
}

TEST_P(GameMusicTracksTest, TheClipIsMadeOnceAndLoopsForTheSharedLength) {
    testing_support::Harness h;
    auto clip = GameMusicTracks::Clip(GetParam());
    ASSERT_TRUE(clip);
    // The same pointer shows that the second request reused the clip and did not render again.
    EXPECT_EQ(clip.get(), GameMusicTracks::Clip(GetParam()).get());
    EXPECT_EQ(clip->name, GameMusicTracks::Name(GetParam()));
    EXPECT_EQ(clip->frequency(), GameMusicTracks::kSampleRate);
    EXPECT_FLOAT_EQ(clip->length(), GameMusicTracks::kSeconds);
    const auto& pcm = clip->data();
    // The clip stores its samples on a larger scale than the floats of Render, hence a limit of
    // 700 in place of 0.02.
    EXPECT_LT(std::abs(pcm.front() - pcm.back()), 700);
}

// The track names become test names, so they have to be unique and made of characters GoogleTest
// accepts.
INSTANTIATE_TEST_SUITE_P(Tracks, GameMusicTracksTest,
                         ::testing::Values(Track::Main, Track::God, Track::LavaAmbience),
                         [](const auto& info) { return std::string(GameMusicTracks::Name(info.param)); });

TEST(GameMusicTracks, MainAndGodThemesShareTempoAndLengthButDiffer) {
    EXPECT_FLOAT_EQ(GameMusicTracks::kSecondsPerBeat, 0.5f);
    EXPECT_GE(GameMusicTracks::kSeconds, 3.0f);
    EXPECT_LE(GameMusicTracks::kSeconds, 8.0f);
    const auto main = GameMusicTracks::Render(Track::Main);
    const auto god = GameMusicTracks::Render(Track::God);
    ASSERT_EQ(main.size(), god.size());
    EXPECT_NE(main, god);
}

} // namespace
