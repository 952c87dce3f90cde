// The engine core's per-frame costs on the null back-ends: behaviours, routines, events, the store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/events.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/routine.hpp"

namespace {
struct Empty : eng::Behaviour {
    void Update() override {}
};

void BM_FrameWith2000Behaviours(benchmark::State& st) {
    eng::init({});
    for (int i = 0; i < 2000; ++i) eng::GameObject::Create("b")->AddComponent<Empty>();
    eng::stepFrame();
    for (auto _ : st) eng::stepFrame();
    eng::shutdown();
}
BENCHMARK(BM_FrameWith2000Behaviours)->Unit(benchmark::kMicrosecond);

eng::Routine waitLong() { co_await eng::seconds(1e6f); }

void BM_FrameWith500RoutinesWaitingOnSeconds(benchmark::State& st) {
    eng::init({});
    auto* host = eng::GameObject::Create("host")->AddComponent<Empty>();
    host->setWantsUpdate(false);
    for (int i = 0; i < 500; ++i) eng::startRoutine(*host, waitLong());
    eng::stepFrame();
    for (auto _ : st) eng::stepFrame();
    eng::shutdown();
}
BENCHMARK(BM_FrameWith500RoutinesWaitingOnSeconds)->Unit(benchmark::kMicrosecond);

void BM_EventRaiseTo50Listeners(benchmark::State& st) {
    eng::Event<int> ev;
    int sum = 0;
    for (int i = 0; i < 50; ++i) ev.add([&sum](int v) { sum += v; });
    for (auto _ : st) ev.raise(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseTo50Listeners)->Unit(benchmark::kMicrosecond);

// The main thread's cost of a save: the store is copied and handed to the background writer (goal: under
// 0.1 ms). A save still waiting is replaced, so the writer keeps up however fast this loop runs.
void BM_SaveOf200Keys(benchmark::State& st) {
    const auto dir = std::filesystem::temp_directory_path() / "zumi-bench-prefs";
    std::filesystem::create_directories(dir);
    (void)eng::prefs::load(dir.string());
    for (int i = 0; i < 200; ++i) eng::prefs::setString("__zumi_key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : st) benchmark::DoNotOptimize(eng::prefs::save());
    (void)eng::prefs::flush();
    eng::prefs::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOf200Keys)->Unit(benchmark::kMicrosecond);

// A whole durable save as the writer does it: the file written and flushed, renamed, the folder flushed.
void BM_DurableSaveOf200Keys(benchmark::State& st) {
    const auto dir = std::filesystem::temp_directory_path() / "zumi-bench-prefs-durable";
    std::filesystem::create_directories(dir);
    (void)eng::prefs::load(dir.string());
    for (int i = 0; i < 200; ++i) eng::prefs::setString("__zumi_key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : st) {
        (void)eng::prefs::save();
        benchmark::DoNotOptimize(eng::prefs::flush());
    }
    eng::prefs::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableSaveOf200Keys)->Unit(benchmark::kMillisecond);
} // namespace
