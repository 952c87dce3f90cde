// The tutorial's platform-control lesson in the game scene, played with scripted touches on the virtual
// clock: the spin-up, the stopping tap, the swipe test and its threshold, the eased spin, the final tap
// and the reward that hands over to shape matching, and the tap label's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "eng/animation.hpp"
#include "framework/BRVEase.hpp"
#include "tests/game/core/TutorialWorld.hpp"

namespace {
using Stage = ZMTutorialManager::ZMPlatformStage;

// The tutorial world with the swipe-faster prompt (its label and an animator with the prompt's state).
struct PlatformLesson : TutorialWorld {
    // These three are plain pointers for the tests' convenience. The objects hang below the
    // tutorial screen in the scene and don't belong to this struct.
    ZMTutorialPlatformUIController* puc = nullptr;
    eng::Animator* faster = nullptr;
    eng::ui::Text* fasterLabel = nullptr;

    // The base class has already built the scene when this runs, so the platform controller exists
    // and the prompt can be attached to it.
    PlatformLesson() {
        puc = ui->platformUIController.get();
        auto* go = eng::GameObject::Create("FasterInstruction", &puc->transform());
        fasterLabel = go->AddComponent<eng::ui::Text>();
        // The label and the animator both start disabled, so a test can tell that the prompt was
        // really switched on.
        fasterLabel->setEnabled(false);
        puc->fasterInstructionLabel = eng::Ref<eng::ui::Text>(fasterLabel);
        faster = go->AddComponent<eng::Animator>();
        eng::AnimatorLayer layer;
        layer.states.resize(2);
        layer.states[0].name = "Idle";
        // The state must carry exactly this name, because fasterPlaying looks it up by name.
        layer.states[1].name = "SwipeFaster";
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->layers.push_back(layer);
        faster->setController(controller);
        faster->setEnabled(false);
        puc->fasterInstructionAnimator = eng::Ref<eng::Animator>(faster);
    }

    Stage stage() const { return tm->platformStage; }
    float speed() const { return spin->SpinSpeed(); }
    bool platformFauxDegradeTimerRunning() const {
        // The timer doesn't exist until a fast swipe has started the ease, so the pointer is
        // tested before it is asked.
        return tm->platformFauxDegradeTimer && tm->platformFauxDegradeTimer->IsRunning();
    }
    UIColorAnimation* tapLabel() const { return puc->tapInstructionLabel.get(); }
    UIColorAnimation* swipeLabel() const { return puc->swipeInstructionLabel.get(); }
    bool fasterPlaying() const {
        // Both parts are needed: the animator has to be enabled and also be in the prompt's state.
        return faster->enabled() && faster->GetCurrentAnimatorStateInfo(0).IsName("SwipeFaster");
    }
    // The lesson started and spun up (the first finger loop step has played).
    void spunUp() {
        ZMTutorialManager::StartTutorial(0.0f);
        // The spin-up takes one second; the extra 0.05 s makes sure its last step has run.
        h.seconds(1.05f);
        // A failed ASSERT in a helper leaves only the helper, and the calling test continues with
        // the stage it has.
        ASSERT_EQ(stage(), Stage::TapInstruction);
    }
    // Spun up, stopped, and the first swipe after the stop made: the swipe test is armed.
    void toSwipeInstruction() {
        // The order matters: the platform must spin before it can be stopped, and only a swipe
        // after that stop arms the test. The next release is then the first one to be judged.
        spunUp();
        tap();
        ASSERT_EQ(stage(), Stage::TapInstructionComplete);
        h.seconds(1.1f);
        swipe();
        ASSERT_EQ(stage(), Stage::SwipeInstruction);
    }
    // The platform reports a release that left it spinning at `v`.
    void spinStart(float v) {
        // The speed is set first because the manager reads it when the spin start is reported.
        // Going round the touches gives exact speeds, and the sign is the direction.
        spin->SpinSpeed(v);
        ZMTutorialManager::OnPlatformSpinStart();
    }
};
} // namespace

TEST(ZMTutorialPlatformStage, TheWholeLessonLeadsIntoShapeMatching) {
    PlatformLesson w;
    ZMTutorialManager::StartTutorial(0.0f);
    EXPECT_TRUE(w.h.logged("OnPlatformControl"));
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl);
    EXPECT_EQ(w.stage(), Stage::Idle);
    EXPECT_TRUE(w.ctl->Disabled()) << "the ball's own controller is off";
    // Input is off during the spin-up, so a touch can't disturb the climb to 350; it comes back
    // together with the tap instruction.
    EXPECT_TRUE(w.platform->IsInputDisabled());
    EXPECT_TRUE(w.platform->AlwaysUpdate);
    // Decay has to be off, otherwise the spin would fade while the player reads the instruction.
    EXPECT_FALSE(w.spin->DegradeSpinPowerOverTime);
    EXPECT_TRUE(w.screen->IsVisible());

    w.h.seconds(1.05f);
    EXPECT_EQ(w.stage(), Stage::TapInstruction);
    EXPECT_FLOAT_EQ(w.speed(), 350.0f);
    EXPECT_FALSE(w.platform->IsInputDisabled());
    EXPECT_TRUE(w.tapLabel()->IsVisible());
    EXPECT_FALSE(w.swipeLabel()->IsVisible());
    EXPECT_TRUE(w.puc->tapEffectLoop);
    const float before = w.platform->Angle();
    w.frames(10);
    EXPECT_NE(w.platform->Angle(), before) << "the platform turns by itself";
    EXPECT_FLOAT_EQ(w.speed(), 350.0f) << "and does not slow down";

    // The tap moves the lesson on and gives the platform its normal decay back, so the swipes that
    // follow slow down as they would in play.
    w.tap();
    EXPECT_EQ(w.stage(), Stage::TapInstructionComplete);
    EXPECT_FALSE(w.tapLabel()->IsVisible());
    EXPECT_TRUE(w.spin->DegradeSpinPowerOverTime);
    EXPECT_FALSE(w.puc->tapEffectLoop);
    EXPECT_TRUE(static_cast<bool>(w.tm->onPlatformInputUpCallback));
    w.h.seconds(1.1f); // the tap loop's next step fades the swipe label in
    EXPECT_TRUE(w.swipeLabel()->IsVisible());
    EXPECT_TRUE(w.puc->swipeEffectLoop);

    w.swipe();
    EXPECT_EQ(w.stage(), Stage::SwipeInstruction) << "the first swipe after the stop only arms the test";
    // The argument sends this swipe to the left. The speed turns negative and still passes,
    // because the threshold is applied to its size.
    w.swipe(false);
    EXPECT_EQ(w.stage(), Stage::SwipedFastEnough);
    EXPECT_FALSE(w.h.logged("OnPlatformSpinStopTooSlow"));
    EXPECT_LT(w.speed(), 0.0f) << "a swipe to the left turns the other way";
    EXPECT_FALSE(w.spin->DegradeSpinPowerOverTime);
    // The ease from the swipe's speed to the steady one lasts about 2.2 s, and this wait goes just
    // past it.
    w.h.seconds(2.3f);
    EXPECT_EQ(w.stage(), Stage::SwipedFastEnoughComplete);
    EXPECT_FLOAT_EQ(w.speed(), -350.0f);
    EXPECT_TRUE(w.puc->tapEffectLoop);
    EXPECT_TRUE(w.tapLabel()->IsVisible());

    w.tap();
    EXPECT_TRUE(w.reward->IsShowing()) << "the reward effect plays";
    // The final tap returns the platform to normal play at once, while the stage itself changes
    // only after the reward has hidden.
    EXPECT_FALSE(w.platform->AlwaysUpdate);
    EXPECT_TRUE(w.spin->DegradeSpinPowerOverTime);
    EXPECT_FALSE(w.platform->IsInputDisabled());
    EXPECT_FALSE(w.puc->tapEffectLoop);
    EXPECT_FALSE(w.puc->swipeEffectLoop);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::PlatformControl);
    w.h.seconds(1.7f); // the reward reveals (0.5 s), holds (1 s) and hides
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    EXPECT_TRUE(w.h.logged("OnShapeMatch"));
    EXPECT_TRUE(ZMTutorialManager::IsTutorialRunning());
    EXPECT_NEAR(w.tapLabel()->Alpha(), 0.0f, 1e-4f);
    EXPECT_NEAR(w.swipeLabel()->Alpha(), 0.0f, 1e-4f);
    w.tap(); // a later stop of the platform changes nothing
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
}

// The spin-up eases from whatever speed the platform has to 350 in one second, so a start against
// the turn and a start already in motion must both arrive at the same value.
TEST(ZMTutorialPlatformStage, TheSpinUpReachesExactly350AfterOneSecondFromAnyStart) {
    for (float start : {-200.0f, 0.0f, 120.0f}) {
        PlatformLesson w;
        // The stage is entered directly instead of through StartTutorial, so the full-tutorial
        // flag that call would set is set by hand.
        w.tm->fullTutorial = true;
        w.spin->SpinSpeed(start);
        w.tm->SetTutorialStage(ZMTutorialStage::PlatformControl);
        w.h.seconds(0.5f);
        // Halfway, the quadratic ease has covered a quarter of the distance: from -200 that is
        // -200 + 550 * 0.25 = -62.5, and from 120 it is 177.5. The speed climbs by about 550 a
        // second there in the first case, so a tolerance of 12 allows roughly 0.02 s.
        EXPECT_NEAR(w.speed(), start + (350.0f - start) * BRVEase::QuadIn(0.5f), 12.0f) << start;
        EXPECT_EQ(w.stage(), Stage::Idle);
        w.tap(); // the player's touches are ignored meanwhile
        EXPECT_FALSE(w.spin->touchDown);
        EXPECT_EQ(w.stage(), Stage::Idle);
        w.h.seconds(0.55f);
        EXPECT_EQ(w.stage(), Stage::TapInstruction) << start;
        EXPECT_FLOAT_EQ(w.speed(), 350.0f) << start;
    }
}

TEST(ZMTutorialPlatformStage, TheSwipeTestAcceptsTwoThousandDegreesASecond) {
    struct Row {
        float speed;
        bool accepted;
    };
    // The limit itself passes and 0.1 below it fails, in both directions, which pins the
    // comparison as inclusive and independent of the sign.
    for (Row r : {Row{2000.0f, true}, Row{-2000.0f, true}, Row{1999.9f, false}, Row{-1999.9f, false}}) {
        PlatformLesson w;
        w.toSwipeInstruction();
        EXPECT_FALSE(w.fasterPlaying());
        w.spinStart(r.speed);
        EXPECT_EQ(w.h.logged("OnPlatformSpinStopTooSlow"), !r.accepted) << r.speed;
        EXPECT_EQ(w.fasterPlaying(), !r.accepted) << r.speed;
        EXPECT_EQ(w.fasterLabel->enabled(), !r.accepted) << r.speed;
        EXPECT_EQ(w.stage(), r.accepted ? Stage::SwipedFastEnough : Stage::SwipeInstruction) << r.speed;
        // A rejected swipe keeps its natural decay and leaves the stage waiting for another try.
        // An accepted one has decay switched off, because the ease takes over the speed.
        EXPECT_EQ(w.spin->DegradeSpinPowerOverTime, !r.accepted) << r.speed;
    }
}

TEST(ZMTutorialPlatformStage, ATooSlowSwipeDecaysAndTheNextFastOnePasses) {
    PlatformLesson w;
    w.toSwipeInstruction();
    // Without this pause the rest of the first spin could add to the slow swipe, and the speed
    // checked below would not be that swipe's own.
    w.h.seconds(5.0f); // the first swipe's spin dies away
    w.slowSwipe();
    ASSERT_GT(std::fabs(w.speed()), 1.0f) << "the slow swipe spins the platform";
    ASSERT_LT(std::fabs(w.speed()), 2000.0f);
    EXPECT_TRUE(w.h.logged("OnPlatformSpinStopTooSlow"));
    EXPECT_TRUE(w.fasterPlaying());
    EXPECT_EQ(w.stage(), Stage::SwipeInstruction);
    const float slow = std::fabs(w.speed());
    w.frames(10);
    EXPECT_LT(std::fabs(w.speed()), slow) << "the slow spin decays as usual";
    w.h.seconds(5.0f);
    // The failed attempt must not block the test: after the slow spin has died down, a fast swipe
    // is accepted as if it were the first.
    w.swipe();
    EXPECT_EQ(w.stage(), Stage::SwipedFastEnough);
}

TEST(ZMTutorialPlatformStage, AFastSpinEasesToTheSteadySpeedKeepingItsDirection) {
    PlatformLesson w;
    w.toSwipeInstruction();
    w.spinStart(-2500.0f);
    ASSERT_EQ(w.stage(), Stage::SwipedFastEnough);
    w.h.seconds(1.1f);
    // The distance is 2500 - 350 = 2150, and the ease-out has covered three quarters of it at half
    // time: -2500 + 2150 * 0.75 = -887.5. A decay of 3 percent a frame would be near -335 after 66
    // frames, far outside the tolerance.
    const float half = -2500.0f + 2150.0f * BRVEase::QuadOut(0.5f);
    EXPECT_NEAR(w.speed(), half, 25.0f) << "eased, not decayed by 3 percent a frame";
    // Together with the first wait this makes 2.25 s, just past the end of the ease.
    w.h.seconds(1.15f);
    EXPECT_FLOAT_EQ(w.speed(), -350.0f);
    EXPECT_FALSE(w.platformFauxDegradeTimerRunning());
    w.h.seconds(1.0f);
    EXPECT_FLOAT_EQ(w.speed(), -350.0f) << "no decay while the final tap is awaited";
    EXPECT_EQ(w.stage(), Stage::SwipedFastEnoughComplete);
}

// The player need not wait for the steady speed. A tap in the middle of the ease must stop its
// timer and both finger loops and go straight to the reward.
TEST(ZMTutorialPlatformStage, ATapDuringTheEaseCompletesTheLessonAtOnce) {
    PlatformLesson w;
    w.toSwipeInstruction();
    w.spinStart(2500.0f);
    w.h.seconds(0.5f);
    ASSERT_EQ(w.stage(), Stage::SwipedFastEnough);
    ASSERT_TRUE(w.platformFauxDegradeTimerRunning());
    w.tap();
    EXPECT_FALSE(w.platformFauxDegradeTimerRunning()) << "the ease stops";
    EXPECT_FALSE(w.platform->AlwaysUpdate);
    EXPECT_FALSE(w.puc->tapEffectLoop);
    EXPECT_FALSE(w.puc->swipeEffectLoop);
    // The ease writes the speed as it runs, so if it were still alive these frames would set the
    // stopped platform turning again.
    w.frames(30);
    EXPECT_FLOAT_EQ(w.speed(), 0.0f) << "the stopped platform is not spun again";
    // The swipe loop's next step would have come within this time. It normally sets the completed
    // stage, and it must not do so once the loop has been stopped.
    w.h.seconds(1.2f);
    EXPECT_NE(w.stage(), Stage::SwipedFastEnoughComplete) << "the swipe loop's step no longer finishes it";
    w.h.seconds(0.5f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
}

TEST(ZMTutorialPlatformStage, TheTapLabelTakesTheFrontColourOnlyOnceFadedIn) {
    PlatformLesson w;
    w.toSwipeInstruction();
    w.spinStart(2500.0f);
    // The label has only begun to fade in here, so its alpha is still below the 0.9 from which it
    // follows the front piece's colour.
    w.h.seconds(1.25f); // the swipe loop's next step: the tap label fades in after 0.1 s
    ASSERT_EQ(w.stage(), Stage::SwipedFastEnoughComplete);
    ASSERT_LT(w.tapLabel()->Alpha(), 0.9f);
    const eng::Color was = w.tapLabel()->color();
    QXPlatformPiece* front = w.platform->CurrentPlatformPiece();
    QXPlatformPiece* other = w.platform->GetPieceWithType(front->type, 1);
    const glm::vec4 otherColour = QXGameManager::GetColor(other->type);
    // If the two colours were the same, the unchanged label checked next would prove nothing.
    ASSERT_NE(glm::vec3(was.r, was.g, was.b), glm::vec3(otherColour));
    QXGameManager::OnPlatformPieceChanged.raise(other);
    EXPECT_EQ(w.tapLabel()->color().r, was.r) << "not yet: the label is still fading in";
    EXPECT_EQ(w.tapLabel()->color().g, was.g);
    w.h.seconds(0.6f);
    ASSERT_GE(w.tapLabel()->Alpha(), 0.9f);
    // The spinning platform brings the next piece to the front.
    QXPlatformPiece* next = nullptr;
    // The change is produced by the spin itself this time and not raised by hand. The limit of 120
    // frames keeps a platform that has stopped from hanging the test.
    for (int i = 0; i < 120 && !next; ++i) {
        QXPlatformPiece* was_front = w.platform->CurrentPlatformPiece();
        w.frame();
        if (w.platform->CurrentPlatformPiece() != was_front) next = w.platform->CurrentPlatformPiece();
    }
    ASSERT_NE(next, nullptr);
    const glm::vec4 c = QXGameManager::GetColor(next->type);
    // Alpha is left out of the comparison because it belongs to the label's fade and not to the
    // piece's colour.
    EXPECT_FLOAT_EQ(w.tapLabel()->color().r, c.r);
    EXPECT_FLOAT_EQ(w.tapLabel()->color().g, c.g);
    EXPECT_FLOAT_EQ(w.tapLabel()->color().b, c.b);
}

TEST(ZMTutorialPlatformStage, ASpinStartOutsideTheSwipeTestIsIgnored) {
    // These are the platform stages other than SwipeInstruction, the one in which a release is
    // judged.
    for (Stage s : {Stage::Idle, Stage::TapInstruction, Stage::TapInstructionComplete,
                    Stage::SwipedFastEnough, Stage::SwipedFastEnoughComplete}) {
        PlatformLesson w;
        ZMTutorialManager::StartTutorial(0.0f);
        w.tm->platformStage = s;
        // One speed below the threshold and one above it: neither the rejection nor the acceptance
        // may happen in these stages.
        w.spinStart(100.0f);
        w.spinStart(3000.0f);
        EXPECT_EQ(w.stage(), s) << static_cast<int>(s);
        EXPECT_FALSE(w.h.logged("OnPlatformSpinStopTooSlow")) << static_cast<int>(s);
        EXPECT_FALSE(w.fasterPlaying());
    }
    // The first swipe after the stopping tap, however slow, only arms the test; the next slow one fails it.
    PlatformLesson w;
    w.spunUp();
    w.tap();
    // The pause lets the swipe instruction appear, as it would for a player, before the first slow
    // swipe is made.
    w.h.seconds(1.1f);
    w.slowSwipe();
    ASSERT_GT(std::fabs(w.speed()), 1.0f);
    EXPECT_EQ(w.stage(), Stage::SwipeInstruction);
    EXPECT_FALSE(w.h.logged("OnPlatformSpinStopTooSlow"));
    w.h.seconds(5.0f);
    w.slowSwipe();
    EXPECT_TRUE(w.h.logged("OnPlatformSpinStopTooSlow"));
    // Outside the lesson's stage the platform's reports reach nothing.
    w.tm->SetTutorialStage(ZMTutorialStage::ShapeMatch);
    // The inner stage is put back to the one that judges swipes, so only the outer tutorial stage
    // is left to keep this fast release out.
    w.tm->platformStage = Stage::SwipeInstruction;
    w.spinStart(3000.0f);
    EXPECT_EQ(w.stage(), Stage::SwipeInstruction);
}

TEST(ZMTutorialPlatformStage, ALeftLessonNoLongerDrivesThePlatform) {
    // Left during the spin-up (as a skip or a restart leaves it): the spin-up stops driving the spin.
    {
        PlatformLesson w;
        ZMTutorialManager::StartTutorial(0.0f);
        w.h.seconds(0.5f);
        ASSERT_GT(w.speed(), 1.0f);
        w.tm->SetTutorialStage(ZMTutorialStage::ShapeMatch);
        // The speed is brought to zero after leaving, so a spin-up that was still running would
        // show as soon as it wrote its next value.
        w.spin->ResetMomentum();
        // The spin-up had half a second left, so one second covers the moment it would have
        // finished and moved the stage on from Idle.
        w.h.seconds(1.0f);
        EXPECT_FLOAT_EQ(w.speed(), 0.0f) << "the spin-up no longer drives the platform";
        EXPECT_EQ(w.stage(), Stage::Idle) << "nor finishes";
        EXPECT_FALSE(w.puc->tapEffectLoop);
    }
    // Left during the ease: the ease stops too.
    {
        PlatformLesson w;
        w.toSwipeInstruction();
        w.spinStart(2500.0f);
        w.h.seconds(0.5f);
        w.tm->SetTutorialStage(ZMTutorialStage::ShapeMatch);
        w.spin->ResetMomentum();
        // The ease had about 1.7 s to go, so this wait reaches past its end and past the swipe
        // loop's next step.
        w.h.seconds(2.0f);
        EXPECT_FLOAT_EQ(w.speed(), 0.0f);
        EXPECT_FALSE(w.platformFauxDegradeTimerRunning());
        EXPECT_NE(w.stage(), Stage::SwipedFastEnoughComplete) << "the swipe loop's step finishes nothing";
    }
}

// The stage remains PlatformControl while the reward shows, so a second stop arrives in the same
// stage as the first. It must not complete the lesson again.
TEST(ZMTutorialPlatformStage, AnotherStopDuringTheRewardPlaysItOnce) {
    PlatformLesson w;
    w.toSwipeInstruction();
    w.spinStart(2500.0f);
    // The ease is over by now, so the tap below is the regular final tap and starts the reward.
    w.h.seconds(2.3f);
    w.tap();
    ASSERT_TRUE(w.reward->IsShowing());
    w.swipe(); // the player throws the platform again and stops it while the reward shows
    w.tap();
    w.h.seconds(1.7f);
    EXPECT_EQ(ZMTutorialManager::TutorialStage(), ZMTutorialStage::ShapeMatch);
    // The log line is written on entering shape matching, so a count of one shows that the two
    // stops led to a single hand-over.
    EXPECT_EQ(testing_support::countLogged("OnShapeMatch"), 1);
    EXPECT_FALSE(w.reward->IsShowing()) << "one reward, hidden once";
}
