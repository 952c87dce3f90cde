// The game-over overlay drawn in a real window (Xvfb), opened from its development scene over the menu: while
// the score counts up the reveal's images show nothing, and once it has counted the golden burst of the
// reveal brightens both halves behind the score. The screenshots stay in the test output folder
// (game-over-revealed.png, and game-over-cleared.png with the reveal reset).
#include <gtest/gtest.h>

#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMGameOverOverlay.hpp"
#include "game/screens/ZMScoreRevealSpriteAnimationManager.hpp"
#include "scenes/GameOverScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class GameOverDrawing : public DrawingTest {
  protected:
    GameOverDrawing() : DrawingTest("game-over-drawing", "game over drawing") {}
};

// The pixels of the rectangle that are at least `by` brighter (channel sum) in `a` than in `b`.
int brighter(const Picture& a, const Picture& b, const PixelRect& r, float by) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::vec3 ca = a.at(x, y), cb = b.at(x, y);
            if (ca.r + ca.g + ca.b - (cb.r + cb.g + cb.b) >= by) ++n;
        }
    return n;
}

TEST_F(GameOverDrawing, TheRevealFillsBothHalvesBehindTheScoreOnceItHasCounted) {
    game_->load();
    ASSERT_TRUE(until(ZMGameStateManager::IsMenu, 15.0f)) << "the menu never came";
    ASSERT_TRUE(eng::scene::load(game_over_scenes::kGameOverOverlayTest, eng::scene::LoadMode::Additive));
    ASSERT_TRUE(until([] { return BRVUI::GetScreen<ZMGameOverOverlay>() != nullptr; }, 3.0f));
    ZMGameOverOverlay* o = BRVUI::GetScreen<ZMGameOverOverlay>();
    ZMStats::CurrentScore(1234);
    ZMStats::BeatHighscore(false);
    QXGameManager::OnGameComplete.raise();
    h_->frames(30);
    ZMScoreRevealSpriteAnimationManager* reveal = o->scoreRevealAnimationManager.get();
    EXPECT_EQ(reveal->leftImage->overrideSprite, nullptr) << "nothing is revealed while the score counts";

    h_->seconds(4.5f); // counted, the reveal on its loop
    ASSERT_TRUE(reveal->shouldAnimate);
    const Picture revealed = shot("game-over-revealed.png");
    reveal->Reset(); // the images' own (clear) pictures again, the rest of the picture as it was
    const Picture cleared = shot("game-over-cleared.png");
    const PixelRect left = rectOf(reveal->leftImage->gameObject(), revealed);
    const PixelRect right = rectOf(reveal->rightImage->gameObject(), revealed);
    ASSERT_GT(left.area(), 1000);
    ASSERT_GT(right.area(), 1000);
    // The golden rays brighten a good part of each half, far more than the island's own motion darkens.
    const int raysLeft = brighter(revealed, cleared, left, 60.0f);
    const int raysRight = brighter(revealed, cleared, right, 60.0f);
    EXPECT_GT(raysLeft, left.area() / 20) << "the rays on the left";
    EXPECT_GT(raysRight, right.area() / 20) << "and mirrored on the right";
    EXPECT_LT(brighter(cleared, revealed, left, 60.0f) + brighter(cleared, revealed, right, 60.0f),
              (raysLeft + raysRight) / 3);
}

} // namespace
