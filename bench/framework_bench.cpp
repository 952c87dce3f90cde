// Framework costs on the null back-ends: a pool handing out and taking back 1,000 copies, and the
// per-frame tick of 500 live framework timers.
#include <benchmark/benchmark.h>

#include <vector>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/resources.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/BRVTimerManager.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/TemplatePool.hpp"

namespace {

class Pooled : public eng::Behaviour {};

void startEngine() {
    eng::EngineConfig cfg;
    eng::init(cfg);
    eng::log::setEcho(false);
    eng::GameObject::Create("Dynamic")->AddComponent<DynamicObjects>();
}

// One iteration: 1,000 GetInstance calls, then 1,000 RemoveInstance calls (FIFO).
void BM_PoolGetAndReturn1000(benchmark::State& state) {
    startEngine();
    eng::resources::registerTemplate("Bench/Pooled", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Pooled", parent);
        go->AddComponent<Pooled>();
        return go;
    });
    auto pool = TemplatePool<Pooled>::Create("Bench/Pooled", 1000);
    std::vector<Pooled*> out(1000, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            out[static_cast<std::size_t>(i)] = pool->GetInstance();
        for (int i = 0; i < 1000; ++i)
            pool->RemoveInstance(out[static_cast<std::size_t>(i)]);
    }
    state.counters["per_get_and_return"] =
        benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    pool.reset();
    eng::shutdown();
}
BENCHMARK(BM_PoolGetAndReturn1000)->Unit(benchmark::kMicrosecond);

// One iteration: one manager tick of 500 running timers, each with an update callback.
void BM_TimerManagerTick500(benchmark::State& state) {
    startEngine();
    std::vector<BRVTimerPtr> timers;
    float sink = 0.0f;
    for (int i = 0; i < 500; ++i)
        timers.push_back(BRVTimer::Create(1.0e9f, nullptr, [&sink](BRVTimer& t) { sink += t.progress; }));
    eng::stepFrame();
    BRVTimerManager* manager = BRVTimerManager::Instance();
    for (auto _ : state) {
        manager->Update();
        benchmark::DoNotOptimize(sink);
    }
    state.counters["timers"] = static_cast<double>(manager->TimerCount());
    timers.clear();
    eng::shutdown();
}
BENCHMARK(BM_TimerManagerTick500)->Unit(benchmark::kMicrosecond);

// One iteration: a whole engine frame with 500 running timers (the frame's own cost included).
void BM_FrameWith500Timers(benchmark::State& state) {
    startEngine();
    std::vector<BRVTimerPtr> timers;
    for (int i = 0; i < 500; ++i)
        timers.push_back(BRVTimer::Create(1.0e9f, nullptr, [](BRVTimer&) {}));
    for (auto _ : state)
        eng::stepFrame();
    timers.clear();
    eng::shutdown();
}
BENCHMARK(BM_FrameWith500Timers)->Unit(benchmark::kMicrosecond);

} // namespace
