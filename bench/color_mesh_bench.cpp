// The per-frame cost of the lava's colour meshes on the null devices: the development scene's slabs
// (a byte-colour, a float-colour and a tangent-colour mesh of 16 x 16 cells, 1536 vertices each), timed
// as the rewrite of all three in one frame (the frame that meets their 0.07 s step) and as an average
// frame of the loop. Goal: under 100 microseconds a frame.
#include <benchmark/benchmark.h>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "render/ColorMesh.hpp"
#include "render/FlatGridMesh.hpp"

namespace {

struct LavaSlabs {
    Color32Mesh* bytes = nullptr;
    ColorMesh* floats = nullptr;
    ColorTangentMesh* tangents = nullptr;

    LavaSlabs() {
        eng::EngineConfig cfg;
        eng::init(cfg);
        eng::log::setEcho(false);
        bytes = slab("LavaColor32")->AddComponent<Color32Mesh>();
        floats = slab("LavaColor")->AddComponent<ColorMesh>();
        tangents = slab("LavaTangent")->AddComponent<ColorTangentMesh>();
        eng::stepFrames(3);
    }
    ~LavaSlabs() { eng::shutdown(); }

    static eng::GameObject* slab(const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = 16, .cellsDown = 16}));
        go->AddComponent<eng::render::MeshRenderer>();
        return go;
    }
};

void BM_ColorMeshRewriteOfTheThreeSlabs(benchmark::State& state) {
    LavaSlabs s;
    for (auto _ : state) {
        s.bytes->UpdateMeshColors();
        s.floats->UpdateMeshColors();
        s.tangents->UpdateMeshColors();
        benchmark::DoNotOptimize(s.bytes->colors.data());
    }
}
BENCHMARK(BM_ColorMeshRewriteOfTheThreeSlabs)->Unit(benchmark::kMicrosecond);

void BM_ColorMeshFrameOfTheThreeSlabs(benchmark::State& state) {
    LavaSlabs s;
    for (auto _ : state)
        eng::stepFrame();
}
BENCHMARK(BM_ColorMeshFrameOfTheThreeSlabs)->Unit(benchmark::kMicrosecond);

} // namespace
