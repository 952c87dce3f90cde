// The share picture drawn for real (Xvfb): a game played to its end screen, the polaroid tapped, and the
// Share.png in the data folder read back: 640 x 640, the lost shape's colour in its middle, the sky's
// gradient above and below it. The polaroid on the screen shows the same picture, developed.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "game/world/QXBackground.hpp"
#include "scenes/GameTemplates.hpp"
#include "services/Share/BRVShare.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;
using test_player::match;
using test_player::miss;
using test_player::shown;

class PolaroidDrawing : public DrawingTest {
  protected:
    PolaroidDrawing() : DrawingTest("polaroid-drawing", "polaroid drawing") {}
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        game_->load();
    }
};

glm::vec3 rgb(const glm::vec4& c) { return glm::vec3(c) * 255.0f; }

// Whether a picture pixel is within `tolerance` (0..255 per channel) of a colour.
bool near(glm::ivec3 px, glm::vec3 c, float tolerance) {
    const glm::vec3 d = glm::abs(glm::vec3(px) - c);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

TEST_F(PolaroidDrawing, TheTappedPolaroidWritesTheLastShapeOnTheSkyAsA640PixelPng) {
    ASSERT_TRUE(until(
        [] { return ZMGameStateManager::IsMenu() && shown(BRVUI::GetScreen<ZMMainMenuScreen>()); }, 10.0f))
        << "the menu never came";
    h_->seconds(1.0f); // the menu's widgets settle
    game_->press("Play");
    ASSERT_TRUE(test_player::PlayPlatformLesson(*game_));
    ASSERT_TRUE(until(test_player::scored, 60.0f, match)) << "the tutorial never handed over";
    ASSERT_TRUE(until([] { return !shown(BRVUI::GetScreen<ZMTutorialScreen>()); }, 5.0f, match));
    ASSERT_TRUE(until([] { return test_player::score() >= 3; }, 20.0f, match));
    ASSERT_TRUE(until([] { return shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f, miss));
    h_->seconds(5.0f); // the polaroid comes and develops
    auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    eng::GameObject* polaroid = end->polaroidAnimationController.get();
    ASSERT_TRUE(polaroid && polaroid->activeInHierarchy());
    const QXMatchType last = QXGameManager::Ball()->CurrentShape()->type;
    const glm::vec3 shapeColour = rgb(game_templates::ColorOf(last));
    auto* sky = dynamic_cast<QXBackground*>(QXGameManager::Instance()->background.get());
    ASSERT_NE(sky, nullptr);
    const glm::vec3 skyBottom = rgb(sky->GradientColors()[0]), skyTop = rgb(sky->GradientColors()[1]);

    // On the screen: the developed picture inside the polaroid carries the sky and the shape.
    const Picture screen = shot("end-polaroid.png");
    eng::GameObject* picture = eng::FindGameObject("Picture");
    ASSERT_NE(picture, nullptr);
    const PixelRect onScreen = rectOf(*picture, screen);
    ASSERT_GT(onScreen.area(), 50 * 50) << "the polaroid's picture is not on the screen";
    EXPECT_GT(countLike(screen, onScreen, shapeColour, 0.12f), onScreen.area() / 40)
        << "the polaroid shows no shape of the lost colour";

    // The tap: the share picture in the data folder.
    const std::string png = BRVShare::ImagePath("Share");
    game_->press("Polaroid");
    ASSERT_TRUE(until([&] { return std::filesystem::exists(png); }, 1.0f)) << "no share picture was written";
    const Picture shared = testing_support::loadPng(png);
    ASSERT_EQ(shared.w, 640);
    ASSERT_EQ(shared.h, 640);
    const PixelRect middle{160, 160, 480, 480};
    EXPECT_GT(countLike(shared, middle, shapeColour, 0.12f), middle.area() / 10)
        << "the shape's colour is not in the middle of the picture";
    // The gradient: the top row is the sky's top, the bottom row its bottom.
    int topLike = 0, bottomLike = 0;
    for (int x = 0; x < 640; x += 4) {
        topLike += near(shared.at(x, 0), skyTop, 24.0f) ? 1 : 0;
        bottomLike += near(shared.at(x, 639), skyBottom, 24.0f) ? 1 : 0;
    }
    EXPECT_GT(topLike, 140) << "the top row is not the sky's top";
    EXPECT_GT(bottomLike, 140) << "the bottom row is not the sky's bottom";
}

} // namespace
