// The cost of synthesizing the game's music at start-up: each of the three loops rendered from its notes
// (goal: all three together under 20 ms, so the music adds nothing noticeable to loading).
#include <benchmark/benchmark.h>

#include "framework/GameMusicTracks.hpp"

namespace {

void BM_RenderTrack(benchmark::State& state) {
    const auto track = static_cast<GameMusicTracks::Track>(state.range(0));
    for (auto _ : state) {
        auto samples = GameMusicTracks::Render(track);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetLabel(GameMusicTracks::Name(track));
}
BENCHMARK(BM_RenderTrack)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_RenderAllThree(benchmark::State& state) {
    for (auto _ : state)
        for (int t = 0; t < 3; ++t) {
            auto samples = GameMusicTracks::Render(static_cast<GameMusicTracks::Track>(t));
            benchmark::DoNotOptimize(samples.data());
        }
}
BENCHMARK(BM_RenderAllThree)->Unit(benchmark::kMillisecond);

} // namespace
