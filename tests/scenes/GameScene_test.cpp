// The game scene: what it is made of (headless), and a drawing of it in a real window (Xvfb) with the
// platform's four colours and the ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "diagnostics/BRVHierachyState.hpp"
#include "eng/events.hpp"
#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMColor.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/world/ZMCoin.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "render/QXLiquid.hpp"
#include "render/RendererSet.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/GameTemplates.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"
#include "tests/scenes/drawing_fixture.hpp"

using namespace eng;

namespace {

// Brings the scene to running play and returns its platform, or null when the scene holds none.
// The EXPECT_TRUE on the load does not stop a test, so callers assert on the returned pointer
// before they use it. The state goes through Menu before Game, the order a player would cause, and
// the last frame lets one update run in the Game state.
QXPlatform* loadGame(testing_support::Harness& h) {
    zumi::registerScenes();
    EXPECT_TRUE(scene::load(game_scene::kName));
    h.frame();
    ZMGameStateManager::SetGameState(ZMGameState::Menu); // as the start-up's hand-over does
    ZMGameStateManager::SetGameState(ZMGameState::Game); // as the menu's Play does
    h.frame();
    return FindObjectOfType<QXPlatform>();
}

} // namespace

TEST(GameScene, HoldsThePlatformBallCameraAndGround) {
    testing_support::Harness h;
    QXPlatform* p = loadGame(h);
    ASSERT_NE(p, nullptr);
    // An ASSERT, because the loop and the two colour checks below index up to 3.
    ASSERT_EQ(p->platformPieces.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        QXPlatformPiece* piece = p->platformPieces[static_cast<std::size_t>(i)].get();
        ASSERT_NE(piece, nullptr);
        // List position, numeric value of the type and pieceIndex are one and the same number.
        // Reordering the enum or the pieces breaks this.
        EXPECT_EQ(static_cast<int>(piece->type), i);
        EXPECT_EQ(piece->pieceIndex, i);
        // Compares with displayColorOf, the mapping from type to shown colour, and not with the
        // palette entry of the same name. The two literal colours after the loop pin that mapping
        // itself, which this line would follow wherever it went.
        EXPECT_EQ(piece->material->color(), displayColorOf(piece->type)) << "piece " << i;
    }
    // The crossed display colours: the piece of type Green wears the palette's blue.
    EXPECT_EQ(p->platformPieces[2]->material->color(), ZMColor::Blue());
    EXPECT_EQ(p->platformPieces[3]->material->color(), ZMColor::Green());
    auto* ball = FindObjectOfType<QXBounceShape>();
    ASSERT_NE(ball, nullptr);
    // Shapes 0 to 3 stand in type order like the pieces, and the fifth one is the fireball.
    ASSERT_EQ(ball->shapes.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int>(ball->shapes[static_cast<std::size_t>(i)]->type), i);
    EXPECT_TRUE(ball->shapes[4]->IsFireball());
    EXPECT_NE(render::Camera::main(), nullptr);
    EXPECT_NE(FindObjectOfType<QXLiquid>(), nullptr);
    EXPECT_TRUE(ZMGameStateManager::IsGame());
}

// Runs in two phases of at most 240 frames each: first until the intro reports its end, then
// through the warm-up, where the test plays the part of the player by turning the platform under
// the ball.
TEST(GameScene, OpensWithTheStartPieceAHalfTurnFromTheFrontAndTheBallBouncing) {
    testing_support::Harness h;
    zumi::registerScenes();
    ZMTutorial::Enabled(false); // a returning player: the game opens with the intro, then the warm-up
    int introsFinished = 0, landings = 0;
    // Both subscriptions are made before the scene is loaded, so an event raised during loadGame
    // would be counted too.
    eng::Subscription intro = eng::subscribe(QXGameManager::OnIntroFinished, [&] { ++introsFinished; });
    eng::Subscription landed = eng::subscribe(QXGameManager::OnShapeBounced, [&] { ++landings; });
    QXPlatform* p = loadGame(h);
    auto* ball = FindObjectOfType<QXBounceShape>();
    ASSERT_TRUE(p && ball && ball->CurrentShape());
    const QXMatchType type = ball->CurrentShape()->type;
    QXPlatformPiece* startPiece = p->GetPieceWithType(type);
    ASSERT_NE(startPiece, nullptr);
    // With four pieces a quarter turn apart, two steps on is the opposite side. For a start piece
    // 3 the front index is (3 + 2) % 4 = 1.
    EXPECT_EQ(p->PieceIndex(), (startPiece->pieceIndex + 2) % 4);
    // Nothing lands while the intro platform brings the platform down.
    for (int i = 0; i < 4 * 60 && introsFinished == 0; ++i)
        h.frame();
    ASSERT_EQ(introsFinished, 1) << "the intro never finished";
    // The first loop stops in the frame the intro ends, so this count covers the intro alone.
    EXPECT_EQ(landings, 0);
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    // The warm-up drops the ball; with its colour at the front it lands and bounces back up.
    float landingY = 0.0f, highestAfter = -1e9f;
    // Runs its full length even after a landing, since the rise that follows has to be seen as
    // well.
    for (int i = 0; i < 4 * 60; ++i) {
        // Steers only until the first landing, and re-reads the current shape each frame because
        // it may be null or change. Piece i is at the front at i * 90 degrees, so piece 3 needs
        // 270.
        if (QXShape* s = ball->CurrentShape(); s && landings == 0) {
            QXPlatformPiece* piece = p->GetPieceWithType(s->type);
            if (piece && p->CurrentPlatformPiece() != piece)
                p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f, false);
        }
        // The landing handler runs inside h.frame(), so the count is taken before it. Going from 0
        // to 1 across the call marks the one frame whose height is the landing height.
        const int before = landings;
        h.frame();
        const float y = ball->transform().localPosition.y;
        if (before == 0 && landings == 1) landingY = y;
        // The landing frame counts here too, which makes highestAfter at least landingY. That is
        // why the final check asks for a full unit more. The start value of -1e9 gives way to the
        // first height recorded.
        if (landings > 0) highestAfter = std::max(highestAfter, y);
    }
    ASSERT_GE(landings, 1) << "the ball never landed";
    EXPECT_GT(highestAfter, landingY + 1.0f) << "the ball did not bounce back up";
}

TEST(GameScene, ScriptedDragTurnsThePlatform) {
    testing_support::Harness h;
    QXPlatform* p = loadGame(h);
    ASSERT_NE(p, nullptr);
    const float before = p->Angle();
    // The drag is measured in fractions of the screen's width, so it covers the same share of any
    // screen.
    const float w = static_cast<float>(input::screenWidth());
    input::touchDown(0, {w * 0.5f, 600.0f});
    h.frame();
    for (int i = 1; i <= 5; ++i) {
        // Five steps of 2% of the width lead from 0.5 to 0.6, the point where the finger is lifted
        // below.
        input::touchMove(0, {w * 0.5f + w * 0.02f * static_cast<float>(i), 600.0f});
        h.frame();
    }
    // A rightward drag turns the platform towards lower angles.
    EXPECT_LT(std::remainder(p->Angle() - before, 360.0f), -10.0f);
    input::touchUp(0, {w * 0.6f, 600.0f});
    h.frames(2);
}

TEST(GameScene, PressesOnAPieceHitItsColliderThroughTheMainCamera) {
    testing_support::Harness h;
    QXPlatform* p = loadGame(h);
    ASSERT_NE(p, nullptr);
    // A fixed angle makes it certain which piece faces the camera, whatever angle the game opened
    // with.
    p->SetPlatformAngle(0.0f, false);
    h.frame();
    render::Camera* cam = render::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The middle of the front piece (piece 0 at the front yaw), on the platform's top.
    const glm::vec3 onPiece = p->platformPieces[0]->transform().TransformPoint({0.0f, 0.0f, 1.5f});
    // Only x and y go on to the checks below, as a touch has no depth.
    const glm::vec3 screen = cam->WorldToScreenPoint(onPiece);
    EXPECT_TRUE(p->platformPieces[0]->ScreenPositionInBounds({screen.x, screen.y}));
    // Piece 2 sits half a turn from piece 0, so the same press must miss it.
    EXPECT_FALSE(p->platformPieces[2]->ScreenPositionInBounds({screen.x, screen.y}));
    EXPECT_TRUE(p->ScreenPositionInBounds({screen.x, screen.y}))
        << "a press on a child counts for the platform";
    RaycastHit hit;
    // The way back: the screen point becomes a ray again, and the first thing it meets must be the
    // piece the point was taken from, with nothing in front of it.
    ASSERT_TRUE(physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit));
    EXPECT_EQ(hit.gameObject(), &p->platformPieces[0]->gameObject());
    EXPECT_GE(hit.triangleIndex, 0);
}

namespace {

// The game scene in the window.
class GameSceneDrawing : public drawing::DrawingTest {
  protected:
    GameSceneDrawing() : DrawingTest("game-scene-drawing", "game scene") {}
};

} // namespace

TEST_F(GameSceneDrawing, ShowsTheFourPieceColoursAndTheBall) {
    ASSERT_TRUE(scene::load(game_scene::kName));
    h_->frame();
    // Goes straight to Game, without the Menu step that loadGame takes.
    ZMGameStateManager::SetGameState(ZMGameState::Game); // as the menu's Play does
    h_->seconds(1.5f);
    const drawing::Picture pic = shot("game_scene.png");
    ASSERT_EQ(pic.w, drawing::kW);
    // Each type is looked up by its display colour, so the crossing of green and blue does not
    // matter here. The whole picture is counted, so anything drawn in that colour adds to the
    // count.
    for (QXMatchType t : {QXMatchType::Yellow, QXMatchType::Red, QXMatchType::Green, QXMatchType::Blue})
        EXPECT_GT(drawing::countLike(pic, drawing::whole(pic), glm::vec3(displayColorOf(t))), 400)
            << "piece colour of type " << static_cast<int>(t);
}

// Works on the scene as loaded, with no game state set by the test.
TEST(GameScene, ItsDumpHoldsTheWorldOfPlay) {
    testing_support::Harness h;
    zumi::registerScenes();
    ASSERT_TRUE(scene::load(game_scene::kName));
    h.frame();
    const std::string dump = BRVHierachyState::GetAllComponents();
    // Each entry is an object's name with its component in angle brackets. The search adds the
    // enabled line, so a component that is present but switched off fails as a missing one does.
    for (const char* want : {"Lava<QXLiquid>",
                             "LavaHole0<ZMLavaHole>",
                             "LavaHole3<ZMLavaHole>",
                             "CoinSpawner<ZMCoinSpawner>",
                             "CoinFormation<ZMCoinFormation>",
                             "MaskManager<ZMMaskManager>",
                             "CoinRushTransition<ZMCoinRushTransitionManager>",
                             "Sky<QXGameBackground>",
                             "OmniEmitterManager<OmniEmitterManager>",
                             "GodRocks<ZMGodRocks>",
                             "IntroPlatform<ZMIntroPlatform>",
                             "Lightning<ZMLightning>",
                             "SmokeRing<RingParticleEmitter>",
                             "StoneBurst<StoneParticleEmissionController>",
                             "LoadingComplete<ZMLoadingComplete>",
                             "MenuManager<ZMMenuManager>",
                             "GameCamera<ZMGameCoinRushTransitionCamera>",
                             "GameCamera<eng.ui.PhysicsRaycaster>",
                             "TutorialManager<ZMTutorialManager>",
                             "GameManager<ZMGameOverTransitionManager>",
                             "MaskCountdown<ZMMaskCountdownEffect>"})
        EXPECT_NE(dump.find(std::string(want) + ".enabled = True\n"), std::string::npos) << want;
    // The masks and the coin are made from templates, so each is instantiated here, without a
    // parent, to show that its path resolves and its parts are wired.
    for (const std::string& path :
         {game_templates::kMask1, game_templates::kMask2, game_templates::kMask3, game_templates::kMask4}) {
        auto* mask = resources::instantiate(path, nullptr);
        ASSERT_NE(mask, nullptr) << path;
        auto* m = mask->GetComponent<ZMMask>();
        ASSERT_NE(m, nullptr) << path;
        EXPECT_TRUE(m->eyeLeft && m->eyeRight && m->rendererSet) << path;
    }
    auto* coin = resources::instantiate(game_templates::kCoin, nullptr);
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(coin->GetComponent<ZMCoin>(), nullptr);
}
