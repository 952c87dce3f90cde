// The score ribbon in a real window (Xvfb with Mesa): its text camera draws the entry's text into the
// ribbon's texture, and the ribbon's strip shows that texture where it hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "game/screens/ZMRibbonManager.hpp"
#include "render/ZMBannerRenderer.hpp"
#include "scenes/RibbonScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"
#include "support/picture.hpp"

namespace {

namespace render = eng::render;
namespace rs = ribbon_scenes;

// Opens a hidden 270 x 480 window with a real graphics device. A machine without a display or a
// window skips the test, while a window with any device other than GL fails it. The harness is
// created before the window and released after it.
class RibbonDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        harness_ = std::make_unique<testing_support::Harness>(eng::EngineConfig{.headless = false});
        const bool opened =
            testing_support::openWindow({.title = "ribbons", .width = 270, .height = 480, .visible = false});
        if (!opened) GTEST_SKIP() << testing_support::kNoWindow;
        ASSERT_EQ(render::deviceKind(), render::DeviceKind::GL);
    }
    void TearDown() override {
        testing_support::closeWindow();
        harness_.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    // Leak checking is off on this thread for as long as the fixture lives. Being declared before
    // the harness, this member is destroyed after it, so the harness's own teardown is covered
    // too.
    __lsan::ScopedDisabler driverAllocations_; // the driver keeps its allocations for the process's life
#endif
    std::unique_ptr<testing_support::Harness> harness_;
};

// Compares the direction of two colours and not their brightness, so shading does not matter. For
// the red (0.85, 0.15, 0.2), a darker pixel of (170, 30, 40) has the same direction and a distance
// of 0, while white is about 0.66 away, far over the limit of 0.08.
bool like(glm::ivec3 c, glm::vec3 target) {
    const glm::vec3 v(c);
    // Near black the direction means little, and pure black cannot be normalized at all, so dark
    // pixels are turned away first.
    if (v.r + v.g + v.b < 60.0f) return false;
    return glm::length(glm::normalize(v) - glm::normalize(target)) < 0.08f;
}

} // namespace

TEST_F(RibbonDrawing, TheRibbonShowsItsTextDrawnIntoItsTexture) {
    zumi::registerScenes();
    ASSERT_TRUE(eng::scene::load(rs::kRibbonsTest));
    harness_->frames(3);
    auto* manager = eng::FindGameObject(rs::kManager)->GetComponent<ZMRibbonManager>();
    ZMBannerRenderer* ribbon = manager->currentRibbon.get();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_FALSE(manager->ribbonRenderCamera->enabled()) << "the text camera drew once and went off";

    // The texture: the red of the ribbon around white letters in the middle.
    const auto texture = manager->ribbonRenderCamera->targetTexture;
    ASSERT_NE(texture, nullptr);
    // A texture of the same size that receives the pixels read back from the camera's target, so
    // they can be examined one by one.
    render::Texture read(texture->width(), texture->height());
    ASSERT_TRUE(render::readPixels(texture.get(), {0, 0, 256, 64}, read));
    int white = 0, red = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const eng::Color32 c = read.GetPixel32(x, y);
            const glm::ivec3 v(c.r, c.g, c.b);
            if (v.r > 200 && v.g > 200 && v.b > 200) ++white;
            if (like(v, {0.85f, 0.15f, 0.2f})) ++red;
        }
    EXPECT_GT(white, 200) << "the letters of \"GOAL 10\"";
    // More than 8192 of the 16384 pixels read must be red.
    EXPECT_GT(red, 256 * 64 / 2);

    // The screen: around the ribbon's middle, its colours rather than the scene's background.
    const std::string path = (std::filesystem::path(ZUMI_TEST_OUTPUT) / "ribbon.png").string();
    std::filesystem::create_directories(ZUMI_TEST_OUTPUT);
    // Removes the picture of an earlier run, which could otherwise pass for this one.
    std::filesystem::remove(path);
    // The request is met by the frame that runs next, so the file is read after it.
    render::requestScreenshot(path);
    harness_->frame();
    const testing_support::Picture pic = testing_support::loadPng(path);
    ASSERT_GT(pic.w, 0);
    auto* view = eng::FindGameObject(rs::kRibbonCamera)->GetComponent<render::Camera>();
    int onRibbon = 0, samples = 0;
    // Takes 17 samples across the ribbon's four units. The step of 0.25 is exact in binary, so the
    // last one falls right on 2.0.
    for (float x = -2.0f; x <= 2.0f; x += 0.25f) {
        // 0.3 above the middle is still on the strip, which reaches 0.5 up and down from its
        // pieces.
        const glm::vec3 s =
            view->WorldToScreenPoint(ribbon->transform().position() + glm::vec3(x, 0.3f, 0.0f));
        const int px =
            static_cast<int>(s.x * static_cast<float>(pic.w) / static_cast<float>(eng::input::screenWidth()));
        // Screen positions count up from the bottom and picture rows down from the top, so y is
        // flipped: in a picture 480 high, y = 0 becomes row 479.
        const int py = pic.h - 1 -
                       static_cast<int>(s.y * static_cast<float>(pic.h) /
                                        static_cast<float>(eng::input::screenHeight()));
        if (px < 0 || py < 0 || px >= pic.w || py >= pic.h) continue;
        ++samples;
        const glm::ivec3 c = pic.at(px, py);
        // White counts as well, since a sample may fall on a letter.
        if (like(c, {0.85f, 0.15f, 0.2f}) || (c.r > 200 && c.g > 200 && c.b > 200)) ++onRibbon;
    }
    EXPECT_GT(samples, 10);
    // With all 17 samples inside the picture the bound is 17 * 3 / 4 = 12 in whole numbers, so at
    // least 13 must hit.
    EXPECT_GT(onRibbon, samples * 3 / 4) << "the strip shows the texture across its width";
}
