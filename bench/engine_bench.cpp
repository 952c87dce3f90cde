// The engine core's per-frame costs on the null back-ends: behaviours, routines, events, the store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "eng/core.hpp"
#include "eng/engine.hpp"
#include "eng/events.hpp"
#include "eng/log.hpp"
#include "eng/prefs.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"

namespace {
// The body is empty on purpose: time measured over objects carrying this behaviour is the engine's
// own cost of reaching and calling Update, not work done inside it.
struct Empty : eng::Behaviour {
    void Update() override {}
};

void BM_FrameWith2000Behaviours(benchmark::State& st) {
    eng::init({});
    for (int i = 0; i < 2000; ++i)
        eng::GameObject::Create("b")->AddComponent<Empty>();
    // One untimed frame first, so that one-off work for freshly created objects stays out of the
    // per-frame figure.
    eng::stepFrame();
    for (auto _ : st)
        eng::stepFrame();
    eng::shutdown();
}
BENCHMARK(BM_FrameWith2000Behaviours)->Unit(benchmark::kMicrosecond);

// 1e6 seconds is more than eleven days of engine time, so no routine finishes during a run and
// every timed frame finds the same 500 still waiting.
eng::Routine waitLong() { co_await eng::seconds(1e6f); }

void BM_FrameWith500RoutinesWaitingOnSeconds(benchmark::State& st) {
    eng::init({});
    auto* host = eng::GameObject::Create("host")->AddComponent<Empty>();
    // The host is there only to own the routines; without its update the frame's cost comes from
    // the waits.
    host->setWantsUpdate(false);
    for (int i = 0; i < 500; ++i)
        eng::startRoutine(*host, waitLong());
    eng::stepFrame();
    for (auto _ : st)
        eng::stepFrame();
    eng::shutdown();
}
BENCHMARK(BM_FrameWith500RoutinesWaitingOnSeconds)->Unit(benchmark::kMicrosecond);

// Needs no running engine. Each raise calls the 50 listeners in turn, so sum grows by 50 an
// iteration.
void BM_EventRaiseTo50Listeners(benchmark::State& st) {
    eng::Event<int> ev;
    int sum = 0;
    for (int i = 0; i < 50; ++i)
        ev.add([&sum](int v) { sum += v; });
    for (auto _ : st)
        ev.raise(1);
    // Makes sum count as used, so the compiler cannot drop the listeners' additions.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseTo50Listeners)->Unit(benchmark::kMicrosecond);

// The main thread's cost of a save: the store is copied and handed to the background writer (goal: under
// 0.1 ms). A save still waiting is replaced, so the writer keeps up however fast this loop runs.
void BM_SaveOf200Keys(benchmark::State& st) {
    const auto dir = std::filesystem::temp_directory_path() / "zumi-bench-prefs";
    std::filesystem::create_directories(dir);
    (void)eng::prefs::load(dir.string());
    // The store is filled once, before timing, so each save handles the same 200 entries.
    for (int i = 0; i < 200; ++i)
        eng::prefs::setString("__zumi_key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : st)
        benchmark::DoNotOptimize(eng::prefs::save());
    (void)eng::prefs::flush();
    eng::prefs::reset();
    // The folder goes last: the flush has dealt with the waiting save by then, so the background
    // writer does not need it any more.
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOf200Keys)->Unit(benchmark::kMicrosecond);

// A whole durable save as the writer does it: the file written and flushed, renamed, the folder flushed.
void BM_DurableSaveOf200Keys(benchmark::State& st) {
    const auto dir = std::filesystem::temp_directory_path() / "zumi-bench-prefs-durable";
    std::filesystem::create_directories(dir);
    (void)eng::prefs::load(dir.string());
    for (int i = 0; i < 200; ++i)
        eng::prefs::setString("__zumi_key_" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : st) {
        (void)eng::prefs::save();
        // save only hands the store over; flushing inside the loop makes each iteration include
        // the write itself and keeps a waiting save from being replaced by the next.
        benchmark::DoNotOptimize(eng::prefs::flush());
    }
    eng::prefs::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableSaveOf200Keys)->Unit(benchmark::kMillisecond);

// What goes in one frame: N objects, each with a child, a behaviour and a sprite renderer.
enum class Shape { Roots, ChildrenOfOneParent, SiblingsOneByOne };

// Only the Destroy calls and the frame after them are timed; building and clearing up run with the
// timer paused. n counts children too: 2000 gives 1000 objects with one child each, plus the
// shared parent, which is made for every shape but stays empty for Roots.
void destroyInOneFrame(benchmark::State& st, Shape shape) {
    const int n = static_cast<int>(st.range(0));
    eng::init({});
    for (auto _ : st) {
        st.PauseTiming();
        auto* parent = eng::GameObject::Create("parent");
        std::vector<eng::GameObject*> made;
        made.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n / 2; ++i) {
            auto* go = eng::GameObject::Create("o", shape == Shape::Roots ? nullptr : &parent->transform());
            go->AddComponent<Empty>();
            go->AddComponent<eng::render::SpriteRenderer>();
            eng::GameObject::Create("child", &go->transform())->AddComponent<Empty>();
            made.push_back(go);
        }
        eng::stepFrame();
        st.ResumeTiming();
        if (shape == Shape::ChildrenOfOneParent)
            eng::Destroy(parent);
        else
            for (auto* go : made)
                eng::Destroy(go);
        // Timed together with the calls above, so removal work left to the frame is counted as
        // well.
        eng::stepFrame();
        st.PauseTiming();
        // For ChildrenOfOneParent the parent has already been destroyed and must not be touched
        // again. In the other shapes it would otherwise pile up, since one engine serves all
        // iterations.
        if (shape != Shape::ChildrenOfOneParent) eng::Destroy(parent);
        eng::stepFrame();
        // PauseTiming at the top of the next iteration expects a running timer.
        st.ResumeTiming();
    }
    eng::shutdown();
    st.SetLabel(std::to_string(n) + " objects (" + std::to_string(n / 2) +
                " with a child) destroyed in one frame");
}
void BM_DestroyRoots(benchmark::State& st) { destroyInOneFrame(st, Shape::Roots); }
void BM_DestroyAParentOfMany(benchmark::State& st) { destroyInOneFrame(st, Shape::ChildrenOfOneParent); }
void BM_DestroySiblingsOneByOne(benchmark::State& st) { destroyInOneFrame(st, Shape::SiblingsOneByOne); }
// The sizes are eight times apart: a time that grows by much more than eight shows a cost per
// object that rises with the count.
BENCHMARK(BM_DestroyRoots)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyAParentOfMany)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroySiblingsOneByOne)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);

// World placement read every frame by 2,000 objects four levels deep, half of whose roots move.
void BM_WorldPositionsOf2000DeepObjects(benchmark::State& st) {
    eng::init({});
    std::vector<eng::Transform*> roots, leaves;
    for (int i = 0; i < 500; ++i) {
        eng::Transform* t = &eng::GameObject::Create("r")->transform();
        roots.push_back(t);
        for (int d = 0; d < 3; ++d)
            t = &eng::GameObject::Create("n", t)->transform();
        leaves.push_back(t);
        // Parented to t's parent, these three sit beside the deepest node, at level four. Each
        // root thus gives four leaves, 2000 in all, and the leaves share the ancestors above them.
        for (int k = 0; k < 3; ++k)
            leaves.push_back(&eng::GameObject::Create("l", t->parent())->transform());
    }
    float x = 0.0f;
    for (auto _ : st) {
        x += 0.01f;
        // Every second root moves, 250 of 500, so the reads below cover both changed and unchanged
        // hierarchies.
        for (std::size_t i = 0; i < roots.size(); i += 2)
            roots[i]->localPosition.x = x;
        glm::vec3 sum(0.0f);
        for (auto* t : leaves)
            sum += t->position() + t->forward();
        benchmark::DoNotOptimize(sum);
    }
    eng::shutdown();
}
BENCHMARK(BM_WorldPositionsOf2000DeepObjects)->Unit(benchmark::kMicrosecond);
} // namespace
