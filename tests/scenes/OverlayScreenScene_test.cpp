// The hint overlay screen in the game as it loads from launch: loaded with the other screens while the
// tutorial has hints to give, its two hints set, hidden until scored play begins, a hint playing and
// removing its object there; and gone from the game when the tutorial was completed before the launch.
#include <gtest/gtest.h>

#include <functional>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

// Drives the whole game from launch through a harness and looks the overlay up through BRVUI as it
// runs. The Game helper registers the scenes, loads the first one and steps frames until a
// condition holds. Tutorial state must be in place before the launch, since that decides whether
// the overlay is there at all. The tests cover it hidden in the menu, shown in scored play, and
// absent once the tutorial is complete.
constexpr int kFramesPerSecond = 60;

struct Game {
    testing_support::Harness h;
    Game() { zumi::registerScenes(); }
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the loop to catch a change made by the last frame. The limit becomes a frame
    // count: 10 seconds allow at most 600 frames. The optional callback runs just before a frame,
    // so that frame sees its effect.
    bool until(const std::function<bool()>& done, float limit, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < static_cast<int>(limit * kFramesPerSecond); ++i) {
            if (done()) return true;
            if (each) each();
            h.frame();
        }
        return done();
    }
    bool launchToMenu() {
        return eng::scene::load(zumi::firstScene()) &&
               until([] { return ZMGameStateManager::IsMenu(); }, 10.0f);
    }
    // The ball's colour at the front.
    static void match() {
        QXPlatform* p = QXGameManager::Platform();
        QXShape* s = QXGameManager::Ball() ? QXGameManager::Ball()->CurrentShape() : nullptr;
        // A Fire shape is left alone, and so is a moment with no platform, ball or current shape,
        // which can happen while the game is still starting.
        if (!p || !s || s->type == QXMatchType::Fire) return;
        QXPlatformPiece* piece = p->GetPieceWithType(s->type);
        // The angle is set only when another piece is in front, so a matched platform is not
        // turned again every frame. Piece index 2 gives 2 * 90 + 15 = 195 degrees.
        if (piece && p->CurrentPlatformPiece() != piece)
            p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f + 15.0f, false);
    }
};

} // namespace

TEST(OverlayScreenScene, TheGameLoadsTheOverlayWithBothHintsWhileTheTutorialHasHintsToGive) {
    Game g;
    ASSERT_FALSE(ZMTutorial::IsComplete()) << "a first launch";
    ASSERT_TRUE(g.launchToMenu()) << "the menu never came";
    EXPECT_EQ(eng::scene::active()->name, game_scene::kName);
    ZMGameUIOverlayScreen* overlay = BRVUI::GetScreen<ZMGameUIOverlayScreen>();
    ASSERT_NE(overlay, nullptr) << "the screen loader loads the overlay";
    ASSERT_TRUE(overlay->avoidFireballAnimation);
    ASSERT_TRUE(overlay->tiltToCollectAnimation);
    EXPECT_NE(overlay->avoidFireballAnimation->animator(), nullptr);
    EXPECT_NE(overlay->tiltToCollectAnimation->animator(), nullptr);
    std::vector<std::string> unset;
    overlay->UnsetReferences(unset);
    EXPECT_TRUE(unset.empty());
    EXPECT_FALSE(overlay->IsVisible()) << "hidden in the menu";
}

TEST(OverlayScreenScene, ItShowsWhenScoredPlayBeginsAndAHintPlaysThere) {
    Game g;
    ASSERT_TRUE(g.launchToMenu());
    ZMTutorial::Enabled(false); // the warm-up, whose one match starts scored play
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMGameUIOverlayScreen* overlay = BRVUI::GetScreen<ZMGameUIOverlayScreen>();
    ASSERT_NE(overlay, nullptr);
    // Entering the Game state is not enough to show the overlay; it stays hidden until the game
    // manager's own gameState reaches Game, awaited below.
    EXPECT_FALSE(overlay->IsVisible());
    ASSERT_TRUE(g.until(
        [] { return QXGameManager::Exists() && QXGameManager::Instance()->gameState == ZMGameState::Game; },
        15.0f, Game::match))
        << "scored play never began";
    g.h.frame();
    EXPECT_TRUE(overlay->IsVisible()) << "shown at the start of scored play";

    // The reference is copied before the hint plays because it tests false once its object is
    // destroyed, which is checked at the end.
    eng::Ref<BRVAnimationController> hint = overlay->avoidFireballAnimation;
    overlay->DisplayAvoidFireball();
    EXPECT_EQ(hint->transform().localPosition, glm::vec3(0.0f));
    g.h.seconds(1.5f);
    EXPECT_NEAR(eng::time::timeScale(), 0.1f, 1e-4f) << "the game slowed to a tenth";
    // This brings the total to 3.1 harness seconds since the hint began, by when the time scale
    // must be back at 1.
    g.h.seconds(1.6f);
    EXPECT_FALSE(hint) << "the hint's object is removed once it has played";
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 1.0f);
    EXPECT_TRUE(overlay->tiltToCollectAnimation);
}

TEST(OverlayScreenScene, WithTheTutorialCompleteTheGameHasNoOverlay) {
    Game g;
    ZMTutorial::Message_AvoidFireball(false);
    ZMTutorial::Message_TiltToCollect(false);
    ASSERT_TRUE(g.launchToMenu());
    EXPECT_EQ(eng::scene::active()->name, game_scene::kName);
    // Finding another screen shows that loading has happened, so the null overlay below means it
    // was removed, not that it is still to come.
    EXPECT_NE(BRVUI::GetScreen<ZMTutorialScreen>(), nullptr) << "the other screens are loaded";
    EXPECT_EQ(BRVUI::GetScreen<ZMGameUIOverlayScreen>(), nullptr);
    EXPECT_EQ(eng::FindGameObject("GameUIOverlayScreen"), nullptr) << "its object is destroyed";
    EXPECT_EQ(eng::FindGameObject("AvoidFireballHint"), nullptr);
}
