// The sky drawn in a real window (Xvfb): in a game with god mode on, a lightning strike shows its bolt
// over the sky and the top of the sky flashes white.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/input.hpp"

#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMLightning.hpp"
#include "scenes/ScreenContent.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;
using test_player::shown;

class SkyDrawing : public DrawingTest {
  protected:
    SkyDrawing() : DrawingTest("sky-drawing", "sky drawing") {}
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        game_->load();
    }
};

// Bolt-coloured pixels (bright, blue-white) in a band of columns round x, over the sky's rows.
int boltPixels(const Picture& pic, int x, int rows) {
    int n = 0;
    for (int y = 0; y < rows; ++y)
        for (int c = std::max(0, x - 40); c < std::min(pic.w, x + 40); ++c) {
            const glm::ivec3 p = pic.at(c, y);
            if (p.b > 235 && p.g > 190 && p.r > 170) ++n;
        }
    return n;
}

// The mean brightness of the sky's top rows between the display's corner boxes.
float topBrightness(const Picture& pic) {
    float sum = 0.0f;
    int n = 0;
    for (int y = 2; y < 24; ++y)
        for (int x = 160; x < 380; x += 2) {
            const glm::ivec3 p = pic.at(x, y);
            sum += static_cast<float>(p.r + p.g + p.b) / 3.0f;
            ++n;
        }
    return sum / static_cast<float>(n);
}

TEST_F(SkyDrawing, GodModeStrikesLightningOverTheSkyAndFlashesIt) {
    ASSERT_TRUE(until(
        [] { return ZMGameStateManager::IsMenu() && shown(BRVUI::GetScreen<ZMMainMenuScreen>()); }, 10.0f));
    ASSERT_EQ(app_script::Press(screen_content::kMenuPlay), "");
    h_->frames(3);
    ASSERT_TRUE(test_player::PlayPlatformLesson([this] { h_->frame(); }));
    ASSERT_TRUE(until(test_player::scored, 60.0f, test_player::match));
    auto* sky = eng::FindObjectOfType<QXGameBackground>();
    ASSERT_NE(sky, nullptr);
    const ZMGameBackgroundColorTheme* theme = sky->CurrentColorTheme();
    ASSERT_NE(theme, nullptr);
    h_->seconds(1.0f);
    const Picture play = shot("sky-play.png");
    ASSERT_EQ(play.w, kW);
    // The top of the view is the sky, in its theme's top colour (its gradient's top lies just above).
    const glm::ivec3 top = play.at(kW / 2, 10);
    EXPECT_NEAR(top.r, theme->top.r * 255.0f, 30.0f) << top.r << " " << top.g << " " << top.b;
    EXPECT_NEAR(top.g, theme->top.g * 255.0f, 30.0f);
    EXPECT_NEAR(top.b, theme->top.b * 255.0f, 30.0f);

    // Perfect landings to god mode, then a landing's strike: its bolt over the sky and the sky's flash.
    ASSERT_TRUE(until([] { return QXGameManager::GodModeEnabled(); }, 30.0f, test_player::perfect))
        << "no god mode";
    ZMLightning* striking = nullptr;
    ASSERT_TRUE(until(
        [&] {
            if (sky->flashTimer < 0.25f) return false;
            for (eng::GameObject* go : eng::FindGameObjectsWithTag("Lightning"))
                if (auto* l = go->GetComponent<ZMLightning>();
                    l && l->spriteAnimation && l->currentSpriteFrameIndex >= 1)
                    striking = l;
            return striking != nullptr;
        },
        5.0f, test_player::perfect))
        << "no strike in god mode";
    const Picture god = shot("sky-god.png");
    eng::render::Camera* cam = eng::render::Camera::main();
    ASSERT_NE(cam, nullptr);
    const glm::vec3 at = cam->WorldToScreenPoint(striking->transform().position());
    const int x =
        static_cast<int>(at.x * static_cast<float>(god.w) / static_cast<float>(eng::input::screenWidth()));
    const int skyRows = god.h / 4;
    EXPECT_GT(boltPixels(god, x, skyRows), 150) << "the bolt draws over the sky at x " << x;
    EXPECT_LT(boltPixels(play, x, skyRows), 60) << "no bolt before god mode";
    EXPECT_GT(topBrightness(god), topBrightness(play) + 40.0f) << "the top of the sky flashes white";
}

} // namespace
