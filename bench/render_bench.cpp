// Drawing cost of a fixed scene: 100 vertex-coloured meshes of 200 vertices, 1,000 particles and 20
// labels at 540 x 960. One frame of the whole engine on the null device (the CPU side), and the same
// frame in a window on GL (Mesa's software renderer under Xvfb when there is no display).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/window.hpp"

using namespace eng;
using namespace eng::render;

namespace {

// A 10 x 20 grid of vertices bent into a tube, coloured along its length.
std::shared_ptr<Mesh> tube() {
    auto m = std::make_shared<Mesh>();
    std::vector<glm::vec3> v;
    std::vector<Color32> c;
    std::vector<std::uint32_t> idx;
    const int around = 10, along = 20;
    for (int j = 0; j < along; ++j)
        for (int i = 0; i < around; ++i) {
            const float a = 6.2831853f * i / around;
            v.emplace_back(0.2f * std::cos(a), j * 0.03f - 0.3f, 0.2f * std::sin(a));
            c.push_back({static_cast<std::uint8_t>(j * 12), static_cast<std::uint8_t>(255 - j * 12),
                         static_cast<std::uint8_t>(i * 25), 255});
        }
    for (int j = 0; j + 1 < along; ++j)
        for (int i = 0; i < around; ++i) {
            const std::uint32_t a = j * around + i, b = j * around + (i + 1) % around, d = a + around,
                                e = b + around;
            idx.insert(idx.end(), {a, d, e, a, e, b});
        }
    m->setVertices(std::move(v));
    m->setColors32(std::move(c));
    m->setTriangles(std::move(idx));
    return m;
}

void buildScene() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().setPosition({0, 0, -12});
    auto* cam = camGo->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    auto mesh = tube();
    auto mat = std::make_shared<Material>(findShader("Unlit/VertexColor"));
    for (int k = 0; k < 100; ++k) {
        auto* go = GameObject::Create("mesh");
        go->transform().setPosition({(k % 10 - 4.5f) * 0.7f, (k / 10 - 4.5f) * 1.2f, 0});
        go->transform().setEulerAngles({static_cast<float>(k * 7), static_cast<float>(k * 13), 0});
        go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->setSharedMaterial(mat);
    }
    auto* ps = GameObject::Create("particles")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = 1e6f;
    ps->startSpeed = 0.2f;
    ps->startSize = 0.3f;
    ps->shape = ParticleShape::Sphere;
    ps->radius = 4.0f;
    ps->maxParticles = 1000;
    ps->Emit(1000);
    for (int k = 0; k < 20; ++k) {
        auto* t = GameObject::Create("label")->AddComponent<TextMesh>();
        t->text = "Label " + std::to_string(k * 37);
        t->fontSize = 32;
        t->transform().setPosition({(k % 4 - 1.5f) * 2.0f, (k / 4 - 2.0f) * 2.0f, -1});
    }
}

void frames(benchmark::State& state) {
    eng::stepFrames(3); // settle: first uploads, glyphs
    for (auto _ : state)
        eng::stepFrame();
    const auto& s = stats();
    state.counters["draws"] = s.drawCalls;
    state.counters["vertices"] = s.vertices;
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SceneFrameNullDevice(benchmark::State& state) {
    log::setEcho(false);
    eng::init({.screenWidth = 540, .screenHeight = 960});
    render::setBatchVertexLimit(static_cast<int>(state.range(0)));
    buildScene();
    frames(state);
    eng::shutdown();
}
// Arg: the batch vertex limit (64 is the default; 300 also merges the 200-vertex meshes on the CPU).
BENCHMARK(BM_SceneFrameNullDevice)->Arg(64)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SceneFrameGL(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under Xvfb)");
        return;
    }
    log::setEcho(false);
    eng::init({.headless = false, .screenWidth = 540, .screenHeight = 960});
    if (!window::open({.title = "render bench", .width = 540, .height = 960, .visible = false})) {
        state.SkipWithError("no GL 3.3 window");
        eng::shutdown();
        return;
    }
    render::setBatchVertexLimit(static_cast<int>(state.range(0)));
    buildScene();
    frames(state);
    eng::shutdown();
    window::close();
}
BENCHMARK(BM_SceneFrameGL)->Arg(64)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
