// The tutorial's fire-avoid and coin-collect stages in the game scene, headless on the virtual clock:
// the forced fireball after the first loss, the message with its slow motion and lava-hole highlight,
// the invincible fireball, the second message by the game's own chance, the completion, the tilt
// message and the end of the tutorial.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/BRVTimeFlow.hpp"
#include "framework/TemplateManager.hpp"
#include "game/core/LavaHoleHighlight.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "tests/game/core/TutorialWorld.hpp"

namespace {

// A resumed run: the warm-up's match hands over to scored play, and 1.5 s later the fire-avoid stage
// starts. The ball reports to the game manager, which raises the shape event the manager follows.
struct FireWorld : TutorialWorld {
    FireWorld() {
        eng::random::seed(1234);
        gm->scoreManager = std::make_shared<QXScoreManager>(gm); // this game's score and statistics
        gm->gameStats = std::make_shared<ZMGameStats>();
        ZMTutorial::Enabled(false);
        ZMTutorial::Message_TiltToCollect(false); // as every game start stores it
        ZMTutorial::Checkpoint_FireAvoid(true);
        ZMTutorialManager::Setup(false);
        correctMatch();
        ball->SetEventResponder(gm);
        ctl->Disable(); // the test lands the ball itself
        h.seconds(1.6f);
    }
    bool isFireball() const { return ball->CurrentShape() && ball->CurrentShape()->IsFireball(); }
    // A colour other than the ball's is lost: its piece falls.
    QXMatchType loseAPiece() {
        QXMatchType lost = QXMatchType::Yellow;
        for (int t = 0; t < 4; ++t) {
            auto type = static_cast<QXMatchType>(t);
            if (type != shapeType() && platform->GetPieceWithType(type)->IsRaised()) {
                lost = type;
                break;
            }
        }
        QXGameManager::RemovePieces(lost);
        return lost;
    }
    QXMatchType raisedType() const {
        for (int t = 0; t < 4; ++t)
            if (platform->GetPieceWithType(static_cast<QXMatchType>(t))->IsRaised())
                return static_cast<QXMatchType>(t);
        return QXMatchType::Yellow;
    }
    // The first loss and the fireball it forces, with its message.
    QXMatchType firstMessage() {
        const QXMatchType lost = loseAPiece();
        ball->UpdateShape();
        return lost;
    }
    // The fireball comes down over the lowered piece and falls on into the lava.
    void fallThroughAGap(QXMatchType lowered) {
        platform->SetActivePlatform(lowered, 0);
        EXPECT_FALSE(ball->Bounce()) << "no bounce over a gap";
        ball->UpdateShapeLava();
    }
};

float timeScale() { return eng::time::timeScale(); }

} // namespace

TEST(ZMTutorialFireStage, NoFireballComesBeforeALossAndTheFirstLossForcesTheNextOne) {
    FireWorld w;
    ASSERT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid);
    EXPECT_FALSE(w.screen->IsVisible()) << "scored play, the score on show";
    for (int i = 0; i < 30; ++i) {
        w.ball->UpdateShape();
        ASSERT_FALSE(w.isFireball()) << "bounce " << i;
    }
    EXPECT_FALSE(w.h.logged("ShowFireballInstructionMessage"));
    w.loseAPiece();
    EXPECT_TRUE(w.h.logged("HandleOnPlatformPieceLost - !DisableFireballSpawning: True, fullTutorial: True, "
                           "tutorialStage==FireAvoid?: True"));
    EXPECT_TRUE(ZMTutorialManager::ForceFireballSpawn());
    ASSERT_LT(w.gm->scoreManager->Score(), 20) << "below the game's own fireball score";
    w.ball->UpdateShape();
    EXPECT_TRUE(w.isFireball());
    EXPECT_TRUE(w.h.logged("DisplayFireballAvoid"));
    // A second loss is no longer followed.
    const int before = testing_support::countLogged("HandleOnPlatformPieceLost");
    w.loseAPiece();
    EXPECT_EQ(testing_support::countLogged("HandleOnPlatformPieceLost"), before);
}

TEST(ZMTutorialFireStage, TheMessageSlowsTheGameAndHighlightsALoweredPiece) {
    FireWorld w;
    const QXMatchType lost = w.firstMessage();
    EXPECT_TRUE(w.h.logged("<color=#ffff00ff>ShowFireballInstructionMessage</color>"));
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 1);
    EXPECT_TRUE(w.tm->fireballMessageDisplayed);
    EXPECT_TRUE(ZMTutorialManager::ForceFireballSpawn());
    EXPECT_TRUE(w.screen->IsVisible());
    EXPECT_TRUE(TutorialWorld::shown(w.ui->fireInstructionLabel));
    EXPECT_FLOAT_EQ(w.ui->fireInstructionLabel->Alpha(), 1.0f);
    EXPECT_FALSE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_FALSE(TutorialWorld::shown(w.ui->fireWarningLabel));

    // The highlight stands on the lowered piece's lava hole.
    auto* highlight = ZMTutorialManager::highlightEffect.get();
    ASSERT_NE(highlight, nullptr);
    ASSERT_NE(dynamic_cast<LavaHoleHighlight*>(highlight), nullptr);
    QXPlatformPiece* piece = w.platform->GetPieceWithType(lost);
    ASSERT_TRUE(piece->lavaHole);
    EXPECT_EQ(highlight->transform().parent(), &piece->lavaHole->transform());
    EXPECT_FLOAT_EQ(glm::length(highlight->transform().localPosition), 0.0f);

    // The slow motion: down to 0.05 over 1.2 s, held 1.9 s, back up over 1.2 s, pausing with the game.
    ASSERT_TRUE(BRVTimeFlow::timeScaleTimer);
    EXPECT_TRUE(BRVTimeFlow::timeScaleTimer->IsAutoPauseEnabled());
    w.h.seconds(1.0f);
    EXPECT_GT(timeScale(), 0.05f);
    EXPECT_LT(timeScale(), 1.0f);
    w.h.seconds(0.3f);
    EXPECT_NEAR(timeScale(), 0.05f, 1e-4f);
    w.h.seconds(1.7f);
    EXPECT_NEAR(timeScale(), 0.05f, 1e-4f) << "held 1.9 s";
    w.h.seconds(1.5f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST(ZMTutorialFireStage, AFireballOnARaisedPieceCostsNothingDuringTheMessage) {
    FireWorld w;
    w.firstMessage();
    ASSERT_TRUE(w.isFireball());
    EXPECT_FALSE(w.ball->canBeKilled) << "the fireball is invincible";
    EXPECT_TRUE(w.h.logged("OnFireAvoidShapeChanged: IsFireball? True, Force? True"));
    const int missing = w.platform->MissingPlatformPieceCount();
    const int alive = w.ball->AliveShapeCount();
    w.platform->SetActivePlatform(w.raisedType(), 0);
    w.ball->Bounce();
    EXPECT_TRUE(w.h.logged("IsFireball:True"));
    EXPECT_EQ(w.platform->MissingPlatformPieceCount(), missing);
    EXPECT_EQ(w.ball->AliveShapeCount(), alive);
    w.ball->UpdateShape();
    EXPECT_TRUE(w.isFireball()) << "the fireball stays forced";
    EXPECT_EQ(testing_support::countLogged("ShowFireballInstructionMessage"), 1) << "none while one shows";
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 1);

    // The invincibility ends with the fireball.
    w.ball->UpdateShape(w.raisedType());
    QXGameManager::OnShapeChanged.raise();
    EXPECT_TRUE(w.ball->canBeKilled);
}

TEST(ZMTutorialFireStage, TwoFireballsThroughAGapCompleteTheStage) {
    FireWorld w;
    const QXMatchType lost = w.firstMessage();
    w.h.seconds(5.0f); // the slow motion is over
    w.fallThroughAGap(lost);
    EXPECT_FALSE(ZMTutorialManager::ForceFireballSpawn());
    EXPECT_FALSE(ZMTutorialManager::DisableFireballSpawning());
    EXPECT_TRUE(w.ball->canBeKilled);
    EXPECT_FALSE(w.isFireball());
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::FireAvoid);
    EXPECT_TRUE(w.tm->fireballMessageDisplayed) << "until the reward effect has hidden";
    w.h.seconds(3.0f);
    EXPECT_FALSE(w.tm->fireballMessageDisplayed);
    EXPECT_FALSE(w.screen->IsVisible());
    EXPECT_FALSE(ZMTutorialManager::highlightEffect.get() &&
                 ZMTutorialManager::highlightEffect->gameObject().activeSelf())
        << "the highlight went back to its pool";

    // Below the game's fireball score no fireball comes now.
    for (int i = 0; i < 30; ++i) {
        w.ball->UpdateShape();
        ASSERT_FALSE(w.isFireball());
    }
    // Past it, the game's own chance brings the second one and its message.
    w.gm->AddScore(30, true);
    int tries = 0;
    while (!w.isFireball() && tries++ < 200)
        w.ball->UpdateShape();
    ASSERT_TRUE(w.isFireball());
    EXPECT_EQ(testing_support::countLogged("ShowFireballInstructionMessage"), 2);
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 0);
    EXPECT_TRUE(ZMTutorialManager::ForceFireballSpawn());
    w.h.seconds(5.0f);
    ZMTutorial::Message_AvoidFireball(true);
    ZMTutorial::Checkpoint_FireAvoid(true);
    w.fallThroughAGap(lost);
    EXPECT_TRUE(w.h.logged("OnFireAvoidComplete -----------------------"));
    EXPECT_FALSE(ZMTutorial::Message_AvoidFireball());
    EXPECT_FALSE(ZMTutorial::Checkpoint_FireAvoid());
    EXPECT_TRUE(ZMTutorialManager::fireballTutorialComplete);
    EXPECT_FALSE(ZMTutorialManager::SuppressCoinSpawning());
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::CoinCollect);
    EXPECT_TRUE(w.h.logged("OnCoinCollect"));
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect()) << "the tilt message is armed";
    EXPECT_FALSE(ZMTutorial::IsComplete());
}

TEST(ZMTutorialFireStage, AGameLeftDuringTheMessageShowsItAgainWhenTheStageResumes) {
    FireWorld w;
    w.firstMessage();
    ASSERT_TRUE(w.tm->fireballMessageDisplayed);
    ZMTutorialManager::OnGameQuit(); // left while the message shows
    EXPECT_TRUE(ZMTutorial::Checkpoint_FireAvoid());
    w.tm->tutorialStage = ZMTutorialStage::ShapeMatch; // the next warm-up's match
    w.tm->SetTutorialStage(ZMTutorialStage::FireAvoid);
    EXPECT_FALSE(w.tm->fireballMessageDisplayed);
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 2);
    w.loseAPiece();
    w.ball->UpdateShape();
    EXPECT_TRUE(w.isFireball());
    EXPECT_EQ(testing_support::countLogged("ShowFireballInstructionMessage"), 2);
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 1);
}

TEST(ZMTutorialFireStage, TheTiltMessageSlowsTheGameThenTheTutorialEnds) {
    TutorialWorld w;
    ZMTutorial::Enabled(false);
    ZMTutorial::Message_AvoidFireball(false); // the fire lesson was done
    ZMTutorial::Checkpoint_CoinCollect(true);
    ZMTutorialManager::Setup(false);
    w.correctMatch();
    ASSERT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::CoinCollect);
    ASSERT_TRUE(ZMTutorial::Message_TiltToCollect());
    QXGameManager::OnTiltCoinFormationSpawned(); // the coin spawner's first tilt formation
    EXPECT_FALSE(ZMTutorial::Message_TiltToCollect());
    EXPECT_TRUE(ZMTutorialManager::DisableFireballSpawning());
    EXPECT_TRUE(w.screen->IsVisible());
    EXPECT_FALSE(TutorialWorld::shown(w.ui->matchToGo));
    EXPECT_TRUE(TutorialWorld::shown(w.ui->tiltInstructionLabel));
    EXPECT_TRUE(TutorialWorld::shown(w.ui->tiltVisual));
    w.h.seconds(0.5f);
    EXPECT_NEAR(timeScale(), 0.1f, 1e-4f) << "down to 0.1 over 0.4 s";
    EXPECT_GT(w.ui->tiltInstructionLabel->Alpha(), 0.3f) << "fading in over 1 s";
    w.h.seconds(1.8f);
    EXPECT_NEAR(timeScale(), 0.1f, 1e-4f) << "held 2 s";
    EXPECT_TRUE(ZMTutorial::Checkpoint_CoinCollect());
    for (int i = 0; i < 60 && BRVTimeFlow::IsTimeFlowUpdating(); ++i)
        w.h.frame(); // 0.4 s back up
    EXPECT_FALSE(BRVTimeFlow::IsTimeFlowUpdating());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(ZMTutorial::Checkpoint_CoinCollect());
    EXPECT_FALSE(w.h.logged("EndTutorial"));
    w.h.seconds(0.5f);
    EXPECT_FALSE(w.h.logged("EndTutorial")) << "0.6 s after the slow motion";
    w.h.seconds(0.2f);
    EXPECT_TRUE(w.h.logged("EndTutorial"));
    EXPECT_EQ(testing_support::traced("onboarding.complete"), 2) << "the publisher and the social layer";
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::Invalid);
    EXPECT_TRUE(ZMTutorialManager::IsTutorialComplete());
    EXPECT_FALSE(ZMTutorialManager::DisableFireballSpawning());
    EXPECT_TRUE(ZMTutorial::IsComplete());
    QXGameManager::OnTiltCoinFormationSpawned();
    EXPECT_EQ(testing_support::countLogged("EndTutorial - Reward Effect trigger"), 1) << "nothing armed now";
}

namespace {
// The message without counting it, and without a highlight: it still shows and slows the game.
void expectTheMessageWithoutAHighlight(FireWorld& w) {
    ZMTutorialManager::DisplayFireballAvoid();
    EXPECT_TRUE(w.h.logged("ShowFireballInstructionMessage"));
    EXPECT_EQ(ZMTutorialManager::highlightEffect.get(), nullptr);
    EXPECT_TRUE(w.tm->fireballMessageDisplayed);
    EXPECT_TRUE(TutorialWorld::shown(w.ui->fireInstructionLabel));
    EXPECT_EQ(w.tm->fireballMessageCountRemaining, 2) << "not counted";
    EXPECT_TRUE(BRVTimeFlow::IsTimeFlowUpdating());
    w.h.seconds(5.0f);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}
} // namespace

TEST(ZMTutorialFireStage, WithoutALoweredPieceTheMessageShowsWithoutAHighlight) {
    FireWorld w;
    ASSERT_EQ(w.platform->MissingPlatformPieceCount(), 0);
    expectTheMessageWithoutAHighlight(w);
    EXPECT_TRUE(w.h.logged("Fallen Platform Piece could not be found - there should be one now so something "
                           "is probably wrong."));
}

TEST(ZMTutorialFireStage, ASpentHighlightPoolShowsTheMessageWithoutAHighlight) {
    FireWorld w;
    w.loseAPiece();
    ASSERT_NE(TemplateManager::lavaHoleHighlightEffectPool()->GetObject(), nullptr) << "its only highlight";
    expectTheMessageWithoutAHighlight(w);
    EXPECT_FALSE(w.h.logged("Fallen Platform Piece could not be found"));
}

TEST(ZMTutorialFireStage, TheManagerNamesAnUnsetHighlightPool) {
    TutorialWorld w;
    std::vector<std::string> unset;
    w.tm->UnsetReferences(unset);
    EXPECT_TRUE(unset.empty()) << "the game scene wires the pool";
    w.tm->lavaHoleHighlightPool.reset();
    w.tm->UnsetReferences(unset);
    ASSERT_EQ(unset.size(), 1u);
    EXPECT_EQ(unset[0], "ZMTutorialManager::lavaHoleHighlightPool is unset");
}
