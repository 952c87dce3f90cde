// The per-frame cost of a value grid on the null devices: a 25 x 17 TriGrid32 (the development scene's)
// with an emitter at its limit of 97 live particles, timed as the grid's update (painting, decay, bands,
// shapes and the mesh rebuild) plus the emitter's own step. Goal: under 100 microseconds a frame.
#include <benchmark/benchmark.h>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/random.hpp"
#include "eng/render.hpp"
#include "render/TriGrid.hpp"
#include "render/TriGridAffector.hpp"

namespace {

struct HeatField {
    TriGrid32* grid = nullptr;
    TriGridEmitter* emitter = nullptr;

    HeatField() {
        eng::EngineConfig cfg;
        eng::init(cfg);
        eng::log::setEcho(false);
        eng::random::seed(14);
        eng::GameObject* go = eng::GameObject::Create("HeatGrid");
        go->AddComponent<eng::BoxCollider2D>();
        go->AddComponent<eng::render::MeshFilter>();
        go->AddComponent<eng::render::MeshRenderer>();
        grid = go->AddComponent<TriGrid32>();
        grid->width = 25;
        grid->height = 17;
        grid->squareSize = 0.25f;
        grid->maxCellValue = 160.0f;
        grid->degrade = 2.0f;
        eng::GameObject* e = eng::GameObject::Create("Emitter");
        e->transform().setPosition({-2.4f, 0.0f, 0.0f});
        emitter = e->AddComponent<TriGridEmitter>();
        emitter->velocityBase = 0.04f;
        emitter->velocitySpread = 0.015f;
        emitter->angleSpread = 35.0f;
        emitter->emitRate = 0.0f; // fill up fast: one particle a frame
        grid->AddAffector(emitter);
        eng::stepFrames(120);
    }
    ~HeatField() { eng::shutdown(); }
};

void BM_ValueGridFrameWith97Particles(benchmark::State& state) {
    HeatField f;
    for (auto _ : state) {
        f.emitter->Update();
        f.grid->Update();
        benchmark::DoNotOptimize(f.grid->lastCellValueCount);
    }
    state.counters["particles"] = static_cast<double>(f.emitter->activePointCount);
    state.counters["vertices"] = static_cast<double>(f.grid->vertices.size());
    state.SetLabel("a TriGrid32 of 25 x 17 points and its emitter at 97 live particles");
}
BENCHMARK(BM_ValueGridFrameWith97Particles)->Unit(benchmark::kMicrosecond);

} // namespace
