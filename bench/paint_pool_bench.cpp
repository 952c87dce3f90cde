// The painted lava pool's row shift: the 64 x 64 picture moved one row with its bottom row refilled from
// noise, alone and with the upload of the picture into its texture that follows it, and one whole
// frame of the pool on the null device (goal for the shift: well under 100 microseconds).
#include <benchmark/benchmark.h>

#include <memory>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/QXPaintPool.hpp"

using namespace eng;
using namespace eng::render;

namespace {

QXPaintPool* buildPool() {
    auto* go = GameObject::Create("LavaPaintPool");
    go->AddComponent<MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 32, .cellsDown = 32, .splitVertices = false}));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>("Unlit/Texture"));
    auto* pool = go->AddComponent<QXPaintPool>();
    pool->brushTexture = std::make_shared<Texture>(12, 12, Color32{255, 255, 255, 255});
    stepFrame(); // starts it
    return pool;
}

void BM_PaintPoolRowShift(benchmark::State& state) {
    eng::init({});
    eng::log::setEcho(false);
    QXPaintPool* pool = buildPool();
    for (auto _ : state) {
        pool->MovePixels();
        ++pool->pixelsMoved;
        benchmark::DoNotOptimize(pool->imageData->data.data());
    }
    eng::shutdown();
}
BENCHMARK(BM_PaintPoolRowShift)->Unit(benchmark::kMicrosecond);

void BM_PaintPoolRowShiftAndUpload(benchmark::State& state) {
    eng::init({});
    eng::log::setEcho(false);
    QXPaintPool* pool = buildPool();
    for (auto _ : state) {
        pool->MovePixels();
        ++pool->pixelsMoved;
        pool->Paint(false);
        benchmark::DoNotOptimize(pool->texture->pixels().data());
    }
    eng::shutdown();
}
BENCHMARK(BM_PaintPoolRowShiftAndUpload)->Unit(benchmark::kMicrosecond);

// A frame of the engine with the pool in it, a row moving every frame (frames of half a second).
void BM_PaintPoolFrameWithRowMove(benchmark::State& state) {
    eng::init({.frameSeconds = 0.5f});
    eng::log::setEcho(false);
    QXPaintPool* pool = buildPool();
    for (auto _ : state)
        stepFrame();
    benchmark::DoNotOptimize(pool->pixelsMoved);
    eng::shutdown();
}
BENCHMARK(BM_PaintPoolFrameWithRowMove)->Unit(benchmark::kMicrosecond);

} // namespace
