// The desktop's advert button drawn in a window: it covers the view but its margin, with its caption.
// Needs a display (Xvfb serves without one).
#include <gtest/gtest.h>

#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/engine.hpp"
#include "eng/render.hpp"
#include "engine/ui/ui_helpers.hpp"
#include "services/publisher/Fernhub.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"

TEST(AdvertButtonScreen, TheAdvertButtonIsDrawnOverTheViewWithItsCaption) {
    if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverAllocations; // the GL driver keeps allocations for the process's life
#endif
    eng::EngineConfig cfg;
    cfg.headless = false;
    testing_support::Harness h(cfg);
    if (!testing_support::openWindow(
            {.title = "advert draw test", .width = 540, .height = 960, .visible = false}))
        GTEST_SKIP() << testing_support::kNoWindow;
    const testing_support::WindowCloser closer;
    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<eng::render::Camera>();
    cam->clearFlags = eng::render::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.9f, 0.5f, 0.1f, 1.0f};

    int done = 0;
    Fernhub::ShowAd("{fernhub:ad.startgame}", [&] { ++done; });
    eng::render::Texture shot(eng::window::width(), eng::window::height());
    ASSERT_TRUE(uitest::readScreenAfter(2, shot));
    const std::filesystem::path out = std::filesystem::path(ZUMI_TEST_OUTPUT) / "advert_button.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(eng::render::writePng(shot, out.string()));

    const int w = shot.width(), hgt = shot.height();
    const eng::Color32 margin = shot.GetPixel32(1, 1), inside = shot.GetPixel32(w / 2, hgt / 8);
    EXPECT_NEAR(margin.r, 230, 3); // the view behind shows in the margin
    EXPECT_LT(inside.r, 80);       // the button's dark face covers the rest
    EXPECT_LT(inside.g, 80);
    int white = 0; // the caption's glyphs across the middle of the button
    for (int y = hgt / 2 - hgt / 10; y < hgt / 2 + hgt / 10; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color32 p = shot.GetPixel32(x, y);
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    EXPECT_GT(white, 200);
    EXPECT_EQ(done, 0);
}
