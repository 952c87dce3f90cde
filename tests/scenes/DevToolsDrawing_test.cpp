// The developer tools drawn in a real window (Xvfb): over the menu, the device-log viewer draws nothing
// while the log is empty, then its row of buttons and, expanded, the log on a dark box with its orange
// time stamps; a screenshot lands in the data folder, enlarged as asked. The pictures stay in the test
// output folder (devtools-*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "diagnostics/DeviceLog.hpp"
#include "diagnostics/DeviceLogViewer.hpp"
#include "diagnostics/Screenshot.hpp"
#include "eng/app.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "scenes/DevToolsScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class DevToolsDrawing : public DrawingTest {
  protected:
    DevToolsDrawing() : DrawingTest("devtools-drawing", "devtools drawing") {}

    void openOverTheMenu() {
        game_->load();
        ASSERT_TRUE(until(ZMGameStateManager::IsMenu, 15.0f)) << "the menu never came";
        ASSERT_TRUE(eng::scene::load(devtools_scenes::kDevTools, eng::scene::LoadMode::Additive));
        h_->frames(3);
    }
};

// Pixels that differ between two pictures of the same size by more than `by` in some channel.
int changed(const Picture& a, const Picture& b, const PixelRect& r, float by = 30.0f) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::vec3 d = glm::abs(a.at(x, y) - b.at(x, y));
            if (std::max({d.r, d.g, d.b}) > by) ++n;
        }
    return n;
}

int dark(const Picture& p, const PixelRect& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (const glm::vec3 c = p.at(x, y); c.r < 40.0f && c.g < 40.0f && c.b < 40.0f) ++n;
    return n;
}

} // namespace

TEST_F(DevToolsDrawing, TheDeviceLogViewerDrawsOverTheMenuOnceTheLogHasLines) {
    openOverTheMenu();
    const Picture empty = shot("devtools-empty-log.png");
    const PixelRect row{0, 0, kW, 44};

    for (int i = 0; i < 30; ++i)
        BRV::Dbg::DeviceLog::Log("line " + std::to_string(i) + " of the session");
    h_->frames(2);
    const Picture collapsed = shot("devtools-log-row.png");
    EXPECT_GT(changed(empty, collapsed, row), row.area() / 2) << "the row of buttons is not drawn";

    BRV::Dbg::DeviceLogViewer::Instance()->expanded = true;
    h_->frames(2);
    const Picture expanded = shot("devtools-log-expanded.png");
    const PixelRect text{0, 60, kW, 560};
    EXPECT_LT(dark(collapsed, text), text.area() / 4) << "the collapsed viewer covers the game";
    EXPECT_GT(dark(expanded, text), text.area() / 2) << "the log's box is not drawn";
    EXPECT_GT(countLike(expanded, text, {255.0f, 165.0f, 0.0f}, 0.12f), 200) << "no orange time stamps";
}

TEST_F(DevToolsDrawing, AScreenshotLandsInTheDataFolderEnlargedAsAsked) {
    openOverTheMenu();
    Screenshot::Instance()->size = 2;
    Screenshot::TakeScreenshot();
    h_->frame();
    const std::filesystem::path file =
        std::filesystem::path(eng::app::dataFolder()) / "Screenshots" / "Screenshot_0.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const Picture pic = testing_support::loadPng(file.string());
    EXPECT_EQ(pic.w, 2 * kW);
    EXPECT_EQ(pic.h, 2 * kH);
    EXPECT_EQ(Screenshot::ScreenshotName(), "Screenshot_1.png");
}
