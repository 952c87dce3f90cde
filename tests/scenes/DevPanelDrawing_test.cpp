// The debug panels drawn in a real window (Xvfb): over the menu, the mask debug scene's language picker
// shows as a dark scroll view with its language buttons in the top left corner, and the mask state's
// line is written along the bottom. The screenshots stay in the test output folder (menu-panels-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "eng/input.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "scenes/DevPanelScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

int countIf(const Picture& pic, const PixelRect& r, const std::function<bool(glm::vec3)>& test) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (test(pic.at(x, y))) ++n;
    return n;
}

int countChanged(const Picture& a, const Picture& b, const PixelRect& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (glm::length(glm::vec3(a.at(x, y)) - glm::vec3(b.at(x, y))) > 40.0f) ++n;
    return n;
}

class DevPanelDrawing : public DrawingTest {
  protected:
    DevPanelDrawing() : DrawingTest("devpanel-drawing", "debug panels") {}
    ~DevPanelDrawing() override { eng::ui::devgui::shutdown(); }
};

} // namespace

TEST_F(DevPanelDrawing, ThePickerAndTheMaskLineDrawOverTheMenu) {
    game_->load();
    ASSERT_TRUE(until(ZMGameStateManager::IsMenu, 15.0f)) << "the menu never came";
    h_->frames(30);
    const Picture before = shot("menu-panels-before.png");
    ASSERT_TRUE(eng::scene::load(devpanel_scenes::kMaskDebug, eng::scene::LoadMode::Additive));
    h_->frames(3);
    const Picture after = shot("menu-panels-after.png");
    ASSERT_EQ(after.w, kW);
    ASSERT_EQ(after.h, kH);
    const float sx = static_cast<float>(after.w) / static_cast<float>(eng::input::screenWidth());
    const float sy = static_cast<float>(after.h) / static_cast<float>(eng::input::screenHeight());
    auto px = [&](eng::ui::Rect r) {
        return PixelRect{static_cast<int>(r.x * sx), static_cast<int>(r.y * sy),
                         static_cast<int>((r.x + r.width) * sx), static_cast<int>((r.y + r.height) * sy)};
    };
    // The picker: the view's dark face, and its buttons' blue on it.
    const PixelRect view = px({4, 4, 92, 212});
    const auto dark = [](glm::vec3 c) { return std::max({c.r, c.g, c.b}) < 40.0f; };
    const auto buttonBlue = [](glm::vec3 c) { return like(c, {36, 69, 110}, 0.12f); };
    EXPECT_GT(countIf(after, view, dark), view.area() / 3);
    EXPECT_LT(countIf(before, view, dark), view.area() / 10);
    EXPECT_GT(countIf(after, view, buttonBlue), 300);
    EXPECT_LT(countIf(before, view, buttonBlue), 50);
    // The mask line: its letters change the bottom strip.
    const float w = static_cast<float>(eng::input::screenWidth()),
                h = static_cast<float>(eng::input::screenHeight());
    EXPECT_GT(countChanged(before, after, px({60, h - 20, w - 60, 20})), 100);
}
