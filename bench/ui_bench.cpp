// The UI's per-frame work on a screen of 200 widgets: the layout pass, pointer raycasting through the
// raycasters, and building the geometry drawing would submit, headless on the null devices; and the
// drawing itself on GL in a hidden window (run under Xvfb without a display).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "eng/window.hpp"

namespace {
using namespace eng;
using namespace eng::ui;

struct UIScene {
    Canvas* canvas = nullptr;
    int widgets = 0;
    std::vector<Text*> labels;
};

RectTransform* rect(Transform& parent, const std::string& name, glm::vec2 amin, glm::vec2 amax, glm::vec2 pos,
                    glm::vec2 size) {
    auto* go = GameObject::Create(name, &parent);
    auto* rt = RectTransform::of(*go);
    rt->setAnchors(amin, amax);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return rt;
}

// 40 rows in a vertical layout, each a panel with an icon, a label and a button with its caption:
// 5 graphics a row, 200 in all.
UIScene build(bool init = true) {
    EngineConfig cfg;
    if (init) eng::init(cfg);
    UIScene s;
    auto* go = GameObject::Create("Screen");
    RectTransform::of(*go);
    s.canvas = go->AddComponent<Canvas>();
    s.canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    s.canvas->referenceResolution = {1080, 1920};
    go->AddComponent<GraphicRaycaster>();
    auto* list = rect(go->transform(), "List", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandHeight = false;
    group->spacing = 4;
    for (int i = 0; i < 40; ++i) {
        auto* row = rect(list->transform(), "Row", {0, 1}, {0, 1}, {0, 0}, {1000, 40});
        row->gameObject().AddComponent<Image>()->color = {0.2f, 0.2f, 0.3f, 1};
        rect(row->transform(), "Icon", {0, 0.5f}, {0, 0.5f}, {30, 0}, {36, 36})
            ->gameObject()
            .AddComponent<Image>();
        auto* label = rect(row->transform(), "Label", {0, 0}, {1, 1}, {60, 0}, {-300, 0})
                          ->gameObject()
                          .AddComponent<Text>();
        label->text = "Row " + std::to_string(i) + ": <color=#ffcc00>12,345</color> points";
        label->fontSize = 28;
        s.labels.push_back(label);
        auto* btn = rect(row->transform(), "Button", {1, 0.5f}, {1, 0.5f}, {-80, 0}, {140, 36});
        btn->gameObject().AddComponent<Image>();
        btn->gameObject().AddComponent<Button>();
        auto* caption = rect(btn->transform(), "Caption", {0, 0}, {1, 1}, {0, 0}, {0, 0})
                            ->gameObject()
                            .AddComponent<Text>();
        caption->text = "PLAY";
        caption->fontSize = 24;
        caption->alignment = TextAnchor::MiddleCenter;
        s.widgets += 5;
    }
    s.canvas->updateLayout();
    return s;
}

void BM_UILayout(benchmark::State& state) {
    UIScene s = build();
    for (auto _ : state)
        s.canvas->updateLayout();
    state.counters["widgets"] = s.widgets;
    eng::shutdown();
}
BENCHMARK(BM_UILayout)->Unit(benchmark::kMicrosecond);

void BM_UIRaycast(benchmark::State& state) {
    UIScene s = build();
    EventSystem* es = EventSystem::current();
    int hits = 0;
    float y = 100.0f;
    for (auto _ : state) {
        hits += static_cast<int>(es->RaycastAll({1000.0f, y}).size());
        y = y > 1800.0f ? 100.0f : y + 7.0f;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = s.widgets;
    eng::shutdown();
}
BENCHMARK(BM_UIRaycast)->Unit(benchmark::kMicrosecond);

// What one frame of UI costs headless: the event system's raycast of one touch plus the drawing pass's
// layout (without a GL device nothing is submitted).
void BM_UIFrameLayoutAndRaycast(benchmark::State& state) {
    UIScene s = build();
    EventSystem* es = EventSystem::current();
    for (auto _ : state) {
        benchmark::DoNotOptimize(es->RaycastAll({540.0f, 960.0f}));
        drawCanvases();
    }
    state.counters["widgets"] = s.widgets;
    eng::shutdown();
}
BENCHMARK(BM_UIFrameLayoutAndRaycast)->Unit(benchmark::kMicrosecond);

// The geometry of all 200 graphics, as a drawing frame builds it.
void BM_UIMeshBuild(benchmark::State& state) {
    UIScene s = build();
    UIMesh m;
    std::size_t verts = 0;
    for (auto _ : state) {
        for (Graphic* g : s.canvas->graphicsInOrder()) {
            buildGraphicMesh(*g, m);
            verts += m.vertices.size();
        }
    }
    benchmark::DoNotOptimize(verts);
    state.counters["widgets"] = s.widgets;
    eng::shutdown();
}
BENCHMARK(BM_UIMeshBuild)->Unit(benchmark::kMicrosecond);

// One GL frame's UI work on the main thread: building the canvases' batches and submitting them
// (from the UI's drawing hook to the end of the overlay queue's draws). Arg 0: a still screen;
// arg 1: one label's text and one row's colour change every frame; arg 2: one row only.
// The time is the main thread's wall time between the two hooks, nothing waits for the GPU inside it
// (no glFinish or read-back): what it holds of the driver is what the GL calls cost their caller (on
// llvmpipe the vertex work and binning of the draw; rasterising runs on the driver's own threads and
// finishes at the swap, outside). On a loaded machine the wall time also holds the thread's waits to
// be scheduled, so compare runs made under the same load.
void BM_UIFrameGL(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under Xvfb)");
        return;
    }
    log::setEcho(false);
    eng::init({.headless = false, .screenWidth = 540, .screenHeight = 960});
    if (!window::open({.title = "ui bench", .width = 540, .height = 960, .visible = false, .vsync = false})) {
        state.SkipWithError("no GL 3.3 window");
        eng::shutdown();
        return;
    }
    // As on a game screen, a camera clears the screen before the UI draws (without one, the overlay
    // queue would clear it inside the measured time).
    auto* camGo = GameObject::Create("Main Camera");
    camGo->AddComponent<render::Camera>()->clearFlags = render::CameraClearFlags::SolidColor;
    UIScene s = build(false);
    if (state.range(0) == 2) // one row of five: the fixed cost of a UI pass on this driver
        for (std::size_t i = 1; i < s.labels.size(); ++i)
            s.labels[i]->transform().parent()->gameObject().SetActive(false);
    using clock = std::chrono::steady_clock;
    clock::time_point from;
    double seconds = 0.0;
    const int begin = addHook(
        Hook::Render, [&] { from = clock::now(); }, 899);
    const int end = addHook(
        Hook::Render, [&] { seconds = std::chrono::duration<double>(clock::now() - from).count(); }, 1001);
    double batching = 0.0; // of which building the batches (the rest is submitting them)
    const int built = addHook(
        Hook::Render, [&] { batching += std::chrono::duration<double>(clock::now() - from).count(); }, 950);
    stepFrames(3);
    batching = 0.0;
    const bool changing = state.range(0) == 1;
    int n = 0;
    for (auto _ : state) {
        if (changing) {
            ++n;
            s.labels[static_cast<std::size_t>(n % 40)]->text = "Row changed: " + std::to_string(n);
            s.labels[static_cast<std::size_t>((n + 7) % 40)]->color = {1.0f, (n % 10) / 10.0f, 0.5f, 1.0f};
        }
        stepFrame();
        state.SetIterationTime(seconds);
    }
    state.counters["widgets"] = s.widgets;
    state.counters["drawCalls"] = render::stats().drawCalls;
    state.counters["batchingUs"] = batching / static_cast<double>(state.iterations()) * 1e6;
    removeHook(built);
    removeHook(begin);
    removeHook(end);
    eng::shutdown();
    window::close();
}
BENCHMARK(BM_UIFrameGL)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
