// The score ribbons' physics: one 2D step of five ribbons of five chain bodies each, hanging still and
// swaying (their held ends moved every step, so every body stays awake). Goal: under 50 microseconds a
// step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "render/ZMBannerRenderer.hpp"
#include "scenes/RibbonScenes.hpp"

namespace {

std::vector<ZMBannerRenderer*> fiveRibbons() {
    ribbon_scenes::RegisterRibbonTemplates();
    std::vector<ZMBannerRenderer*> ribbons;
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* go = eng::resources::instantiate(ribbon_scenes::kRibbonTemplate);
        auto* r = go->GetComponent<ZMBannerRenderer>();
        r->Setup();
        go->transform().localPosition = {static_cast<float>(i) * 8.0f, 12.0f, 10.0f};
        ribbons.push_back(r);
    }
    eng::stepFrames(30); // the joints made, the chains settled
    return ribbons;
}

void BM_RibbonsPhysicsStepHanging(benchmark::State& state) {
    eng::init({});
    eng::log::setEcho(false);
    fiveRibbons();
    const float dt = eng::time::fixedDeltaTime();
    for (auto _ : state)
        eng::physics2d::Simulate(dt);
    state.counters["bodies"] = eng::physics2d::bodyCount();
    eng::shutdown();
}
BENCHMARK(BM_RibbonsPhysicsStepHanging)->Unit(benchmark::kMicrosecond);

void BM_RibbonsPhysicsStepSwaying(benchmark::State& state) {
    eng::init({});
    eng::log::setEcho(false);
    std::vector<ZMBannerRenderer*> ribbons = fiveRibbons();
    const float dt = eng::time::fixedDeltaTime();
    int step = 0;
    for (auto _ : state) {
        const float y = 12.0f + 0.5f * std::sin(static_cast<float>(++step) * 0.1f);
        for (ZMBannerRenderer* r : ribbons)
            r->transform().localPosition.y = y;
        eng::physics2d::Simulate(dt);
    }
    state.counters["bodies"] = eng::physics2d::bodyCount();
    eng::shutdown();
}
BENCHMARK(BM_RibbonsPhysicsStepSwaying)->Unit(benchmark::kMicrosecond);

} // namespace
