// The end screen's hat panel drawn in a real window (Xvfb): after a first game too short for any hat, the
// panel shows the viking in its colours above its score, and nothing of it before the reveal. The
// screenshot stays in the test output folder (hat-panel.png).
#include <gtest/gtest.h>

#include "app/AppScript.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenAnimationController.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/screens/ZMHatUnlockAnimationController.hpp"
#include "scenes/ScreenContent.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class HatDrawing : public DrawingTest {
  protected:
    HatDrawing() : DrawingTest("hat-drawing", "hat drawing") {}
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        game_->load();
    }
};

TEST_F(HatDrawing, TheEndScreenShowsTheNextHatAboveItsScore) {
    ASSERT_TRUE(until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    ASSERT_EQ(app_script::Press(screen_content::kMenuPlay), "");
    h_->frames(3);
    ASSERT_TRUE(test_player::PlayPlatformLesson([this] { h_->frame(); }));
    ASSERT_TRUE(until(test_player::scored, 60.0f, test_player::match)) << "the tutorial never handed over";
    ASSERT_TRUE(until([] { return test_player::shown(BRVUI::GetScreen<ZMEndScreenOverlay>()); }, 60.0f,
                      test_player::miss))
        << "the game never ended";
    ASSERT_LT(ZMStats::CurrentScore(), 30);
    auto* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    ZMHatUnlockAnimationController* panel =
        end->GetComponent<ZMEndScreenAnimationController>()->hatUnlockAnimationController.get();
    ASSERT_NE(panel, nullptr);
    eng::GameObject& content = panel->hatParent->parent()->gameObject();
    const Picture before = shot("hat-panel-before.png");
    ASSERT_TRUE(until([&] { return panel->nextUnlockHatData != nullptr; }, 4.0f)) << "no hat was revealed";
    h_->seconds(1.0f); // the reveal grows to its full size
    const Picture pic = shot("hat-panel.png");
    const PixelRect r = rectOf(content, pic);
    ASSERT_GT(r.area(), 0);
    const glm::vec3 gold(255.0f, 199.0f, 51.0f); // the viking's rim
    const int goldBefore = countLike(before, r, gold, 0.08f), goldAfter = countLike(pic, r, gold, 0.08f);
    EXPECT_GT(goldAfter, goldBefore + 30)
        << "the viking's gold rim is drawn in the panel, which showed nothing "
           "of it before its reveal";
    EXPECT_EQ(panel->unlockNumberLabel->text, "30");
}

} // namespace
