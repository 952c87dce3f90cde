// The share picture's cost: the stage drawn once into its 640 x 640 render texture, read back into the
// picture and encoded as the PNG the share writes. On the null device (the read and the encode on the
// CPU) and in a window on the GL device (Mesa's software renderer under Xvfb when there is no display).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "eng/window.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "scenes/GameStatics.hpp"
#include "scenes/PolaroidContent.hpp"

namespace {

// One capture as a tap makes it: a frame of the stage, the read, the PNG.
void captures(benchmark::State& state) {
    ZMShareImageSceneManager* stage = polaroid_content::BuildShareImageStage();
    ZMShareImageSceneManager::Setup(stage);
    eng::stepFrames(3); // settle: first uploads
    std::size_t bytes = 0;
    for (auto _ : state) {
        stage->renderCamera->Render();
        auto picture = stage->OnRenderTextureUpdated();
        const std::vector<std::uint8_t> png = picture->EncodeToPNG();
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png bytes"] = static_cast<double>(bytes);
}

// The encode alone, of a picture like the stage's: a gradient with a square in the middle.
void BM_PolaroidPngEncode(benchmark::State& state) {
    eng::render::Texture picture(640, 640);
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool shape = x > 220 && x < 420 && y > 200 && y < 400;
            picture.SetPixel32(x, y,
                               shape ? eng::Color32{230, 30, 110, 255}
                                     : eng::Color32{static_cast<std::uint8_t>(60 + y / 5), 20,
                                                    static_cast<std::uint8_t>(90 - y / 8), 255});
        }
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_PolaroidPngEncode)->Unit(benchmark::kMillisecond);

void BM_PolaroidCaptureNullDevice(benchmark::State& state) {
    eng::log::setEcho(false);
    eng::init({.screenWidth = 1080, .screenHeight = 1920});
    captures(state);
    ResetGameStatics();
    eng::shutdown();
}
BENCHMARK(BM_PolaroidCaptureNullDevice)->Unit(benchmark::kMillisecond);

void BM_PolaroidCaptureGL(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY (run under Xvfb)");
        return;
    }
    eng::log::setEcho(false);
    eng::init({.headless = false, .screenWidth = 540, .screenHeight = 960});
    if (!eng::window::open({.title = "polaroid bench", .width = 540, .height = 960, .visible = false})) {
        state.SkipWithError("no GL 3.3 window");
        eng::shutdown();
        return;
    }
    captures(state);
    ResetGameStatics();
    eng::shutdown();
    eng::window::close();
}
BENCHMARK(BM_PolaroidCaptureGL)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
