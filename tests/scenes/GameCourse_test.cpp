// A whole game from launch, headless on the virtual clock: the entry scene to the menu, Play, the intro
// platform, the warm-up and its hand-over, a scored landing, the colours lost landing by landing, the
// game-over bounce and, a second later, the end screen with its stored score; a lost colour and its mask;
// a coin rush, the moon and the light beam back to scored play.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/AppScript.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/TemplateManager.hpp"
#include "framework/TemplatePool.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/BVUICountingText.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXPlatformPiece.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialBounceController.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "game/screens/ZMEndScreenOverlay.hpp"
#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMCoinRushSceneManager.hpp"
#include "game/world/ZMCoinRushSpawner.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMoonGameTransitionManager.hpp"
#include "game/world/ZMMoonSceneManager.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "game/world/ZMRushCoin.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "render/RendererSet.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

constexpr int kFramesPerSecond = 60;

// Counts the raises of a game event, with the game time of the first.
struct Seen {
    int count = 0;
    float firstAt = -1.0f;
    eng::Subscription sub;
    void raised() {
        if (count++ == 0) firstAt = eng::time::time();
    }
};

struct Course {
    testing_support::Harness h;
    Seen intro, tutorialDone, bounced, missed, lost, gameEnd, complete;

    Course() {
        zumi::registerScenes();
        intro.sub = eng::subscribe(QXGameManager::OnIntroFinished, [this] { intro.raised(); });
        tutorialDone.sub =
            eng::subscribe(QXGameManager::OnTutorialComplete, [this] { tutorialDone.raised(); });
        bounced.sub = eng::subscribe(QXGameManager::OnShapeBounced, [this] { bounced.raised(); });
        missed.sub = eng::subscribe(QXGameManager::OnShapeBounceMissed, [this] { missed.raised(); });
        lost.sub = eng::subscribe(QXGameManager::OnPlatformPieceLost, [this] { lost.raised(); });
        gameEnd.sub = eng::subscribe(QXGameManager::OnGameEnd, [this] { gameEnd.raised(); });
        complete.sub = eng::subscribe(QXGameManager::OnGameComplete, [this] { complete.raised(); });
    }
    // Steps frames until `done` holds, at most `limit` seconds of frames; whether it came.
    bool until(const std::function<bool()>& done, float limit, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < static_cast<int>(limit * kFramesPerSecond); ++i) {
            if (done()) return true;
            if (each) each();
            h.frame();
        }
        return done();
    }
    static QXPlatform* platform() { return QXGameManager::Platform(); }
    static QXBounceShape* ball() { return QXGameManager::Ball(); }
    static QXMatchType shapeType() {
        QXShape* s = ball() ? ball()->CurrentShape() : nullptr;
        return s ? s->type : QXMatchType::Fire;
    }
    // The ball's colour at the front, turned 15 degrees off its middle: a match that is not perfect.
    static void matchTheBall() {
        QXPlatform* p = platform();
        const QXMatchType t = shapeType();
        if (!p || t == QXMatchType::Fire) return;
        QXPlatformPiece* piece = p->GetPieceWithType(t);
        if (piece && p->CurrentPlatformPiece() != piece)
            p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f + 15.0f, false);
    }
    // As a player plays once a colour is lost: the ball's colour at the front, and for a fireball the
    // gap of a lost piece, through which it falls at no cost (from a score of 20 on, fireballs come by
    // chance after a loss; one on a raised piece would cost that piece too).
    static void playTheBall() {
        QXPlatform* p = platform();
        if (!p || shapeType() != QXMatchType::Fire) return matchTheBall();
        QXPlatformPiece* front = p->CurrentPlatformPiece();
        if (front && !front->IsRaised()) return;
        for (auto& piece : p->platformPieces)
            if (piece && !piece->IsRaised()) {
                p->SetPlatformAngle(static_cast<float>(piece->pieceIndex) * 90.0f + 15.0f, false);
                return;
            }
    }
    static bool ballShown() {
        QXShape* s = ball() ? ball()->CurrentShape() : nullptr;
        return s && !s->shapeRenderers.empty() && s->shapeRenderers[0] && s->shapeRenderers[0]->enabled();
    }
    static bool platformShown() {
        QXPlatform* p = platform();
        QXPlatformPiece* front = p ? p->CurrentPlatformPiece() : nullptr;
        eng::render::Renderer* r = front ? front->GetComponent<eng::render::Renderer>() : nullptr;
        return r && r->enabled();
    }
    // Another colour (or its hole) at the front, so that the landing is lost.
    static void missTheBall() {
        QXPlatform* p = platform();
        if (!p || QXGameManager::IsGameOverSegueRunning()) return;
        const QXMatchType t = shapeType();
        if (t == QXMatchType::Fire) return;
        QXPlatformPiece* front = p->CurrentPlatformPiece();
        if (!front || front->type == t) p->SetActivePlatform(t, 1);
    }
    static ZMGameState state() {
        QXGameManager* m = QXGameManager::Instance();
        return m ? m->gameState : ZMGameState::None;
    }
    static int score() {
        QXGameManager* m = QXGameManager::Instance();
        return m && m->scoreManager ? m->scoreManager->Score() : -1;
    }
};

TEST(GameCourse, FromLaunchThroughTheWarmUpAScoredLandingTheLostColoursAndTheEndScreen) {
    Course c;
    ASSERT_TRUE(eng::scene::load(zumi::firstScene()));
    ASSERT_TRUE(c.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f)) << "the menu never came";
    ZMTutorial::Enabled(false); // a returning player: the game opens with the warm-up
    ZMGameStateManager::SetGameState(ZMGameState::Game); // as the menu's Play does
    const float playAt = eng::time::time();
    c.h.frame();
    QXPlatform* p = Course::platform();
    QXBounceShape* ball = Course::ball();
    ASSERT_TRUE(p && ball && ball->CurrentShape());

    // The intro: the start piece a half turn from the front; the platform and the ball hidden, nothing
    // lands, until the intro platform has brought the platform down two seconds later.
    QXPlatformPiece* start = p->GetPieceWithType(Course::shapeType());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(p->PieceIndex(), (start->pieceIndex + 2) % 4);
    c.h.seconds(1.0f);
    EXPECT_FALSE(Course::ballShown());
    EXPECT_FALSE(Course::platformShown());
    ASSERT_TRUE(c.until([&] { return c.intro.count > 0; }, 3.0f)) << "the intro never finished";
    EXPECT_NEAR(c.intro.firstAt - playAt, 2.0f, 2.5f / kFramesPerSecond);
    EXPECT_EQ(c.bounced.count + c.missed.count, 0);
    c.h.frame();
    EXPECT_TRUE(Course::platformShown());
    EXPECT_TRUE(Course::ballShown());
    EXPECT_FALSE(c.h.logged("An instance of ZMTutorialManager is needed"));

    // The warm-up: the tutorial drops the ball; the game is not scored yet.
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_FALSE(ZMTutorialManager::IsFullTutorial());
    EXPECT_NE(Course::state(), ZMGameState::Game);
    EXPECT_EQ(ball->Controller(), static_cast<IBounceShapeControl*>(
                                      ZMTutorialManager::Instance()->tutorialBounceController.get()))
        << "the tutorial's controller drops the ball";
    ZMTutorialScreen* screen = BRVUI::GetScreen<ZMTutorialScreen>();
    ASSERT_NE(screen, nullptr) << "the screen loader loads the tutorial screen";
    EXPECT_TRUE(screen->IsVisible());
    ASSERT_TRUE(screen->tutorialUI.matchToGo);
    EXPECT_TRUE(screen->tutorialUI.matchToGo->IsVisible());

    // One match ends the warm-up and hands the game to scored play.
    ASSERT_TRUE(c.until([&] { return c.tutorialDone.count > 0; }, 6.0f, Course::matchTheBall))
        << "the warm-up never ended";
    EXPECT_EQ(c.bounced.count, 1);
    EXPECT_FALSE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_EQ(Course::state(), ZMGameState::Game);
    EXPECT_EQ(Course::score(), 0) << "the warm-up's match is not scored";
    EXPECT_FALSE(screen->IsVisible()) << "the tutorial screen goes at the hand-over";

    // A matched landing in scored play: one point.
    ASSERT_TRUE(c.until([&] { return c.bounced.count >= 2; }, 4.0f, Course::matchTheBall));
    EXPECT_EQ(Course::score(), 1);
    const int scored = Course::score();

    // Wrong pieces until the last colour: the game-over bounce ends the game, and a second later the
    // end screen with the stored score.
    ASSERT_TRUE(c.until([&] { return c.gameEnd.count > 0; }, 40.0f, Course::missTheBall))
        << "the game never ended; colours lost: " << c.lost.count;
    EXPECT_GE(c.missed.count, 3);
    EXPECT_EQ(Course::state(), ZMGameState::EndScreen);
    EXPECT_EQ(c.complete.count, 0);
    ASSERT_TRUE(c.until([&] { return c.complete.count > 0; }, 2.0f));
    EXPECT_NEAR(c.complete.firstAt - c.gameEnd.firstAt, 1.0f, 2.5f / kFramesPerSecond);
    EXPECT_EQ(ZMStats::CurrentScore(), Course::score());
    EXPECT_GE(ZMStats::CurrentScore(), scored);
    ZMEndScreenOverlay* end = BRVUI::GetScreen<ZMEndScreenOverlay>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsVisible());
    eng::GameObject& shadow = ball->shadowProjector->gameObject();
    EXPECT_FALSE(shadow.activeSelf()) << "hidden while the end screen shows";

    // Play again: the platform back in its own frame from under the volcano, a new warm-up, scored play.
    eng::Transform* platformFrame = p->transform().parent();
    end->OnPressPlay(false);
    // On the desktop the restart's advert is a full-screen button: the game waits until it is clicked.
    c.h.frames(2);
    EXPECT_FALSE(QXGameManager::RestartedFromEndScreen) << "the restart waits for the advert";
    ASSERT_EQ(app_script::Press("FernhubAdButton"), "");
    c.h.frames(3);
    const int warmUpsBefore = c.tutorialDone.count;
    ASSERT_TRUE(c.until([&] { return c.tutorialDone.count > warmUpsBefore; }, 10.0f, Course::matchTheBall))
        << "the restarted game never left its warm-up";
    EXPECT_EQ(p->transform().parent(), platformFrame);
    EXPECT_TRUE(shadow.activeSelf());
    EXPECT_EQ(Course::state(), ZMGameState::Game);
    EXPECT_EQ(Course::score(), 0);
    EXPECT_EQ(p->MissingPlatformPieceCount(), 0);
}

// Through the warm-up into scored play (the menu reached, Play as the menu does it).
void playToScoredGame(Course& c) {
    ASSERT_TRUE(eng::scene::load(zumi::firstScene()));
    ASSERT_TRUE(c.until([] { return ZMGameStateManager::IsMenu(); }, 10.0f));
    ZMTutorial::Enabled(false);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ASSERT_TRUE(c.until([&] { return c.tutorialDone.count > 0; }, 10.0f, Course::matchTheBall));
    ASSERT_EQ(Course::state(), ZMGameState::Game);
}

TEST(GameCourse, AfterALostColourAMaskCarrierComesAndTouchedByTheBallBringsThePieceBack) {
    Course c;
    int collected = 0, completed = 0;
    eng::Subscription collect = eng::subscribe(QXGameManager::OnMaskCollect, [&] { ++collected; });
    eng::Subscription complete = eng::subscribe(QXGameManager::OnMaskComplete, [&] { ++completed; });
    playToScoredGame(c);
    if (HasFatalFailure()) return;
    QXPlatform* p = Course::platform();
    ASSERT_TRUE(c.until([&] { return c.missed.count > 0; }, 6.0f, Course::missTheBall));
    ASSERT_TRUE(c.until([&] { return p->MissingPlatformPieceCount() == 1; }, 3.0f));
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    // The mask manager counts the bounces down; then a carrier comes from the pool.
    ASSERT_TRUE(c.until([] { return ZMMovingCollectable::maskInstance.get() != nullptr; }, 40.0f,
                        Course::playTheBall))
        << "no mask carrier came";
    EXPECT_EQ(c.gameEnd.count, 0);
    EXPECT_EQ(p->MissingPlatformPieceCount(), 1) << "a fireball through the gap costs nothing";
    ZMMovingCollectable* carrier = ZMMovingCollectable::maskInstance.get();
    EXPECT_TRUE(ZMMovingCollectable::MaskExists);
    ASSERT_TRUE(carrier->currentMask) << "the carrier holds a mask";
    EXPECT_EQ(collected, 0);
    // It flies where the ball bounces; here it is held right on the ball until they touch. A fireball
    // passes through it: only a colour shape collects it, so a fireball is played through its gap first.
    ASSERT_TRUE(c.until([] { return Course::shapeType() != QXMatchType::Fire; }, 6.0f, Course::playTheBall));
    ASSERT_EQ(ZMMovingCollectable::maskInstance.get(), carrier) << "the carrier waits for a colour shape";
    eng::Transform* touch = Course::ball()->transform().Find("Touch");
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(c.until([&] { return collected > 0; }, 3.0f,
                        [&] {
                            eng::stopRoutine(*carrier, "MoveCycle");
                            carrier->transform().setPosition(touch->position());
                        }))
        << "the ball's touch never collected the mask";
    // Once the mask is on, its revive effect comes out of its pool and flies to the fallen piece.
    ZMMask* mask = carrier->currentMask.get();
    ASSERT_TRUE(c.until([] { return TemplateManager::maskRespawnEffectPool()->InUseCount() == 1; }, 1.0f))
        << "no revive effect came out of its pool";
    ZMMaskRespawnEffect* effect = eng::FindObjectOfType<ZMMaskRespawnEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->particleSystems.empty());
    const glm::vec3 effectStart = effect->transform().position();
    c.h.seconds(1.0f);
    EXPECT_GT(glm::distance(effect->transform().position(), effectStart), 0.1f) << "the revive effect flies";
    // As the used mask flies off, its burst comes out with beam and glow playing.
    bool burstPlayed = false;
    ASSERT_TRUE(c.until([&] { return completed > 0; }, 8.0f,
                        [&] {
                            for (ZMMaskEyeEffect* e : eng::FindObjectsOfType<ZMMaskEyeEffect>())
                                if (e->gameObject().name.starts_with("MaskExplodeEffect") && e->IsOn())
                                    burstPlayed = true;
                        }))
        << "the mask's use never completed";
    EXPECT_TRUE(burstPlayed) << "no burst when the mask flew off";
    EXPECT_EQ(p->MissingPlatformPieceCount(), 0) << "the mask brings the lost piece back";
    EXPECT_EQ(TemplateManager::maskRespawnEffectPool()->InUseCount(), 0) << "the revive effect went back";
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    EXPECT_EQ(ZMMovingCollectable::MaskCount, 1);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->parentTransform)
        << "made at the root, the mask has no parent of its own to go back to";
    EXPECT_FALSE(c.h.logged("TEMPLATE IS NULL"));
    EXPECT_FALSE(c.h.logged("no revive effect left in its pool"));
    EXPECT_FALSE(c.h.logged("Back with parent"));
}

TEST(GameCourse, ACoinRushEndsOnTheMoonAndTheLightBeamBringsTheShapeBackToScoredPlay) {
    Course c;
    playToScoredGame(c);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(c.until([&] { return c.bounced.count >= 2; }, 4.0f, Course::matchTheBall));
    const int before = Course::score();
    ASSERT_GT(before, 0);
    QXPlatform* p = Course::platform();
    QXBounceShape* ball = Course::ball();

    QXGameManager::TriggerCoinRush();
    ASSERT_TRUE(c.until([] { return ZMGameStateManager::GameState() == ZMGameState::CoinRush; }, 3.0f))
        << "the coin-rush scene never came";
    c.h.frame(); // the loaded scene comes up at the start of the next frame
    ASSERT_TRUE(ZMCoinRushSceneManager::Exists());
    ASSERT_TRUE(ZMMoonSceneManager::Exists()) << "the moon waits in the coin-rush scene";
    EXPECT_FALSE(ball->gameObject().activeSelf());

    // The spawner lays out the formation of the game's rush count from the table, one marker a point,
    // on the container that scrolls down through the picture.
    ASSERT_TRUE(c.until([] { return ZMCoinRushSpawner::Exists(); }, 0.5f)) << "no rush spawner";
    ZMCoinRushSpawner* spawner = ZMCoinRushSpawner::Instance();
    const auto& formations = ZMCoinRushManager::CoinRushFormations();
    ASSERT_FALSE(formations.empty()) << "the formation table was not loaded";
    const int n = static_cast<int>(formations.size());
    const std::size_t points =
        formations[static_cast<std::size_t>(QXGameManager::CompletedCoinRushCount() % n)].Points().size();
    ASSERT_TRUE(c.until([&] { return !spawner->activeMarkers.empty(); }, 0.5f)) << "no formation laid out";
    ASSERT_EQ(spawner->activeMarkers.size(), points);
    eng::Transform* container = spawner->rushMarkerContainer.get();
    ASSERT_NE(container, nullptr);
    for (const auto& m : spawner->activeMarkers)
        ASSERT_EQ(m->transform().parent(), container);
    EXPECT_FALSE(c.h.logged("no spawner in the scene"));
    EXPECT_FALSE(c.h.logged("there is no coin-rush formation"));

    // The character stays in the middle; the coins of the formation's middle columns pass through it.
    int carried = 0;
    ASSERT_TRUE(c.until([] { return ZMGameStateManager::GameState() == ZMGameState::MoonReached; }, 8.0f,
                        [&] { carried = std::max(carried, spawner->CoinPool()->InUseCount()); }))
        << "the rush never ended";
    const int rushCoins = ZMCoinRushManager::RushCoinsCollected;
    EXPECT_GT(carried, 0) << "no marker took a coin on coming into the picture";
    EXPECT_LT(carried, static_cast<int>(points)) << "only the coins in the picture are out";
    EXPECT_GT(rushCoins, 0) << "the character touched no rush coin";
    EXPECT_LT(rushCoins, static_cast<int>(points)) << "the character touched only the coins in its way";

    // The character rose out 7.5 s after the rush began: the moon's animation plays.
    ZMMoonSceneManager* moon = ZMMoonSceneManager::Instance();
    ASSERT_NE(moon, nullptr);
    ASSERT_TRUE(moon->shapeWrapper);
    ZMMoonReachedShapeAnimator* animator = moon->shapeAnimator.get();
    ASSERT_NE(animator, nullptr);
    ZMMoonShape* moonShape = animator->moonShapeInstance.get();
    ASSERT_NE(moonShape, nullptr) << "a moon-coloured copy of the shape";
    EXPECT_EQ(moonShape->transform().parent(), moon->shapeWrapper.get());
    EXPECT_TRUE(animator->animationComponent()->enabled()) << "the eclipse plays";
    eng::Transform* eclipseShape = moon->shapeWrapper.get();
    const float shapeStartX = eclipseShape->localPosition.x;
    c.h.seconds(2.0f);
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::MoonReached);
    EXPECT_GT(eclipseShape->localPosition.x, shapeStartX + 1.0f) << "the shape passes before the moon";
    EXPECT_GT(animator->eclipse, 0.5f);
    ASSERT_TRUE(animator->shootingStarSpawner) << "the moon scene places a shooting-star spawner";
    EXPECT_EQ(animator->shootingStarSpawner->launchedCount, 1) << "the animation's event throws one star";
    EXPECT_EQ(testing_support::countLogged("Missing instance"), 0);
    BVUICountingText* label = moon->totalCoinsCollectedLabel.get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->target, rushCoins);
    ASSERT_NE(label->text(), nullptr);
    EXPECT_EQ(label->text()->text, std::to_string(rushCoins)) << "the label has counted up the rush's coins";

    // The animation's last event sets Game; the game manager adds the rush's coins unscaled and the
    // coin-rush content goes 0.1 s later.
    ASSERT_TRUE(c.until([] { return ZMGameStateManager::GameState() == ZMGameState::Game; }, 3.0f))
        << "the moon never handed the game back";
    EXPECT_EQ(Course::score(), before + rushCoins);
    c.h.seconds(0.2f);
    EXPECT_FALSE(ZMCoinRushSceneManager::Exists());
    EXPECT_FALSE(ZMMoonSceneManager::Exists());
    EXPECT_EQ(eng::FindGameObject("CoinRush"), nullptr);
    EXPECT_EQ(eng::FindGameObject("MoonScene"), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<ZMRushCoin>(true), nullptr) << "the rush's pooled coins went with it";
    EXPECT_EQ(eng::FindObjectOfType<ZMCoinRushMarker>(true), nullptr) << "the rush's markers went with it";

    // The light beam: the shape comes down for 4.8 s, then the ball is back and play resumes.
    auto* beam = eng::FindObjectOfType<ZMMoonGameTransitionManager>();
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->shapeInstance.get()) << "the returning shape hangs in the beam";
    EXPECT_TRUE(beam->lightbeams->renderers[0]->enabled());
    EXPECT_FALSE(ball->gameObject().activeSelf());
    ASSERT_TRUE(c.until([&] { return ball->gameObject().activeSelf(); }, 5.5f)) << "the ball never came back";
    EXPECT_FALSE(beam->lightbeams->renderers[0]->enabled());
    EXPECT_FALSE(p->inputDisabled);
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_EQ(Course::state(), ZMGameState::Game);
    const int bouncesBack = c.bounced.count;
    ASSERT_TRUE(c.until([&] { return c.bounced.count >= bouncesBack + 2; }, 6.0f, Course::matchTheBall))
        << "the ball does not bounce after the moon";
    EXPECT_GE(Course::score(), before + rushCoins + 2) << "scored play again";
    EXPECT_FALSE(c.h.logged("no moon-to-game transition"));
}

} // namespace
