// The fixture of the tests that draw the game in a real window (Xvfb): skipped without a display, a
// launch with a data folder of its own per test and a window of the phone's shape, screenshots read back
// as pictures, and where a UI element lies in one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "support/gl_window.hpp"
#include "support/picture.hpp"
#include "tests/scenes/test_player.hpp"

namespace drawing {

using testing_support::Picture;

constexpr int kW = 540, kH = 960;

// A rectangle of picture pixels, rows from the top, the far edges excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

inline PixelRect whole(const Picture& pic) { return {0, 0, pic.w, pic.h}; }

// Where a UI element lies in a picture of the screen: its rectangle's corners through its root canvas's
// camera (screen pixels, origin bottom left), scaled to the picture and clipped to it.
inline PixelRect rectOf(eng::GameObject& go, const Picture& pic) {
    auto* rt = go.GetComponent<eng::ui::RectTransform>();
    eng::ui::Canvas* canvas = rt ? rt->canvas() : nullptr;
    if (!canvas) return {};
    eng::ui::Canvas* root = canvas->rootCanvas();
    root->updateLayout();
    const auto corners = rt->GetWorldCorners();
    const eng::render::Camera* cam = root->eventCamera();
    const glm::vec2 a = eng::ui::worldToScreenPoint(cam, corners[0]);
    const glm::vec2 b = eng::ui::worldToScreenPoint(cam, corners[2]);
    const float sx = static_cast<float>(pic.w) / static_cast<float>(eng::input::screenWidth());
    const float sy = static_cast<float>(pic.h) / static_cast<float>(eng::input::screenHeight());
    PixelRect r;
    r.x0 = std::clamp(static_cast<int>(std::min(a.x, b.x) * sx), 0, pic.w);
    r.x1 = std::clamp(static_cast<int>(std::max(a.x, b.x) * sx), 0, pic.w);
    r.y0 = std::clamp(pic.h - static_cast<int>(std::max(a.y, b.y) * sy), 0, pic.h);
    r.y1 = std::clamp(pic.h - static_cast<int>(std::min(a.y, b.y) * sy), 0, pic.h);
    return r;
}

// Whether a pixel's colour points the same way as `target` (shading scales brightness, not hue).
inline bool like(glm::vec3 c, glm::vec3 target, float tolerance) {
    if (c.r + c.g + c.b < 60.0f) return false;
    return glm::length(glm::normalize(c) - glm::normalize(target)) < tolerance;
}

// The rectangle's pixels whose colour is like `target`.
inline int countLike(const Picture& pic, const PixelRect& r, glm::vec3 target, float tolerance = 0.06f) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (like(pic.at(x, y), target, tolerance)) ++n;
    return n;
}

inline glm::vec3 rgb255(const eng::Color& c) { return glm::vec3(c.r, c.g, c.b) * 255.0f; }

// The game in a window of kW x kH, its scenes registered; the test (or a fixture over this one) loads
// the scene it draws. `prefix` names the data folders, `title` the window.
class DrawingTest : public ::testing::Test {
  protected:
    DrawingTest(std::string prefix, std::string title)
        : prefix_(std::move(prefix)), title_(std::move(title)) {}

    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        game_ = std::make_unique<test_player::Launch>(
            test_player::Start{.data = prefix_, .perTest = true, .headless = false, .load = false});
        h_ = &game_->h;
        if (!testing_support::openWindow({.title = title_, .width = kW, .height = kH}))
            GTEST_SKIP() << testing_support::kNoWindow;
    }
    void TearDown() override {
        if (game_) testing_support::closeWindow();
        h_ = nullptr;
        game_.reset();
    }

    // Frames until `done`, at most `seconds` of them, the player's move before each.
    bool until(const std::function<bool()>& done, float seconds,
               const std::function<void()>& move = nullptr) {
        return game_->until(done, seconds, move);
    }
    // The screen as the next frame draws it, kept as `name` in the test output folder.
    Picture shot(const std::string& name) {
        std::filesystem::create_directories(ZUMI_TEST_OUTPUT);
        const std::string path = (std::filesystem::path(ZUMI_TEST_OUTPUT) / name).string();
        std::filesystem::remove(path);
        eng::render::requestScreenshot(path);
        h_->frame();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        return testing_support::loadPng(path);
    }

    std::unique_ptr<test_player::Launch> game_;
    testing_support::Harness* h_ = nullptr;

  private:
    std::string prefix_, title_;
};

} // namespace drawing
