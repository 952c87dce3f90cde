// The autoplay on the game scene's platform: its moves at each shape change, the player's touch that
// takes the platform back at the next change, the developer override that lets it play on, the
// fireball sent through a lost piece's gap and the timed completion.
#include "game/core/ZMAutoPlay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/input.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {

// Keeps the callbacks in the order they arrive, so a test can compare the whole sequence at once.
// A rotation lands in both lists, which means an exact comparison of calls also proves that no
// move was made.
struct ResponderRecorder : eng::Behaviour, IZMTutorialResponder {
    std::vector<std::string> calls;
    std::vector<int> directions;
    void OnTutorialStart() override { calls.push_back("start"); }
    void OnTutorialComplete() override { calls.push_back("complete"); }
    void OnTutorialLockedIn() override { calls.push_back("lockedin"); }
    void OnPlatformAutoPlayRotate(int direction) override {
        calls.push_back("rotate");
        directions.push_back(direction);
    }
};

struct AutoPlayWorld : GameWorld {
    ZMAutoPlay* autoPlay = nullptr;
    ResponderRecorder* recorder = nullptr;
    AutoPlayWorld() {
        autoPlay = platform->GetComponent<ZMAutoPlay>();
        recorder = eng::GameObject::Create("TutorialResponder")->AddComponent<ResponderRecorder>();
        // The guard lets construction finish when the platform has no autoplay, so the first test
        // can report that through its ASSERT_NE instead of crashing here.
        if (autoPlay) autoPlay->SetTutorialResponder(recorder);
    }
    ~AutoPlayWorld() {
        // The override is static and would carry over into the next test. It can only be toggled,
        // so it is flipped only when on; an unconditional call would switch it on after the tests
        // that never used it.
        if (QXGameManager::IsAutoPlayOverride()) QXGameManager::ToggleAutoPlayOverride();
    }
    // The ball takes this shape and the game says so.
    void changeShape(QXMatchType type) {
        // The shape is set before the event is raised, because listeners run inside raise() and
        // must find the new shape on the ball. A failing ASSERT leaves only this helper, not the
        // test that called it.
        ball->SetShape(type);
        ASSERT_EQ(ball->CurrentShape()->type, type);
        QXGameManager::OnShapeChanged.raise();
    }
    // Fire stands for "no piece at the front", so comparing the result with a colour fails cleanly
    // instead of dereferencing null.
    QXMatchType front() const {
        QXPlatformPiece* p = platform->CurrentPlatformPiece();
        return p ? p->type : QXMatchType::Fire;
    }
    // The piece a half turn from the front: the longest turn there is.
    QXMatchType opposite() const { return platform->GetPieceWithIndex(platform->PieceIndex(), 2)->type; }
};

TEST(ZMAutoPlay, SitsOnTheGameScenePlatformSwitchedOffAndHeldByTheManager) {
    AutoPlayWorld w;
    ASSERT_NE(w.autoPlay, nullptr);
    EXPECT_FALSE(w.autoPlay->enabled()) << "an enabled autoplay would make every game unscored";
    EXPECT_EQ(w.gm->autoPlay.get(), w.autoPlay);
    EXPECT_EQ(w.autoPlay->ball.get(), w.ball);
    EXPECT_EQ(w.autoPlay->Platform(), w.platform);
    EXPECT_EQ(w.autoPlay->PlatformController(), w.spin);
    EXPECT_FALSE(QXGameManager::IsAutoPlay());
}

TEST(ZMAutoPlay, EachShapeChangeTurnsTheBallsColourToTheFront) {
    AutoPlayWorld w;
    w.autoPlay->Enable();
    EXPECT_TRUE(QXGameManager::IsAutoPlay());
    EXPECT_FALSE(w.spin->enabled()) << "the player's spin input is off while it plays";
    for (int i = 0; i < 3; ++i) {
        // The target is taken afresh from the current front on every pass, so each of the three
        // moves is a half turn. The check right after the change shows that the turn takes time
        // and is not a jump.
        const QXMatchType wanted = w.opposite();
        w.changeShape(wanted);
        EXPECT_NE(w.front(), wanted);
        w.h.seconds(1.2f);
        EXPECT_EQ(w.front(), wanted) << "move " << i;
    }
    ASSERT_EQ(w.recorder->directions.size(), 3u);
    for (int d : w.recorder->directions)
        EXPECT_NE(d, 0) << "a half turn goes one way or the other";
}

TEST(ZMAutoPlay, AFireballIsTurnedOntoALostPiecesGap) {
    AutoPlayWorld w;
    // The neighbour's index wraps round the four pieces: from a front index of 3 the lost piece is
    // (3 + 1) % 4 = 0.
    const int lost = (w.platform->PieceIndex() + 1) % 4;
    w.platform->RemovePiece(lost);
    w.h.seconds(1.0f);
    w.autoPlay->Enable();
    w.changeShape(QXMatchType::Fire);
    w.h.seconds(1.2f);
    // The index is compared rather than the colour, since the target is a gap.
    EXPECT_EQ(w.platform->PieceIndex(), lost);
}

TEST(ZMAutoPlay, ATouchStopsTheMovesAndTheNextShapeChangeHandsThePlatformBack) {
    AutoPlayWorld w;
    w.autoPlay->Enable();
    w.down(0.5f);
    w.frame();
    EXPECT_FALSE(w.autoPlay->enabled());
    EXPECT_TRUE(w.autoPlay->disableOnNextBounce);
    EXPECT_FALSE(QXGameManager::IsAutoPlay()) << "the game scores again";
    // The exact match also shows that enabling alone caused no rotation.
    EXPECT_EQ(w.recorder->calls, std::vector<std::string>{"lockedin"});
    w.up(0.5f);
    w.frame();
    const QXMatchType front = w.front();
    // The new shape is a half turn away, so any move would change the front. With the front's own
    // colour, a moving and an idle autoplay would look the same.
    w.changeShape(w.opposite());
    w.h.seconds(1.2f);
    EXPECT_EQ(w.front(), front) << "no move at the hand-back";
    EXPECT_TRUE(w.spin->enabled()) << "the player turns the platform again";
    EXPECT_FALSE(w.autoPlay->disableOnNextBounce);
    EXPECT_EQ(w.recorder->calls, (std::vector<std::string>{"lockedin", "complete"}));
    w.changeShape(w.opposite());
    w.h.seconds(1.2f);
    EXPECT_EQ(w.front(), front) << "switched off, a change does nothing";
    EXPECT_EQ(w.recorder->calls.size(), 2u);
}

TEST(ZMAutoPlay, TheHeldMouseButtonTakesThePlatformBackToo) {
    AutoPlayWorld w;
    w.autoPlay->Enable();
    // The button is held across one frame so that the frame update sees it, then released so that
    // it does not stay down.
    eng::input::mouseButton(0, true);
    w.frame();
    eng::input::mouseButton(0, false);
    w.frame();
    EXPECT_FALSE(w.autoPlay->enabled());
    EXPECT_TRUE(w.autoPlay->disableOnNextBounce);
}

TEST(ZMAutoPlay, ATouchWhileSwitchedOffStillArmsTheHandBackWithoutTellingTheResponder) {
    AutoPlayWorld w;
    // It is already off here, so this call changes no enabled state but still arms the hand-back
    // that the next shape change carries out.
    w.autoPlay->Disable();
    EXPECT_TRUE(w.recorder->calls.empty()) << "it was not playing: nothing locked in";
    // Autoplay never took the spin input in this test, so it is switched off by hand; otherwise
    // finding it enabled below would prove nothing.
    w.spin->setEnabled(false);
    w.changeShape(w.opposite());
    EXPECT_TRUE(w.spin->enabled());
    EXPECT_EQ(w.recorder->calls, std::vector<std::string>{"complete"});
}

TEST(ZMAutoPlay, UnderTheOverrideATouchDoesNotStopItAndPlayIsScored) {
    AutoPlayWorld w;
    QXGameManager::ToggleAutoPlayOverride();
    ASSERT_TRUE(QXGameManager::IsAutoPlayOverride());
    EXPECT_TRUE(w.autoPlay->enabled());
    EXPECT_FALSE(w.spin->enabled());
    EXPECT_FALSE(QXGameManager::IsAutoPlay()) << "scored as usual";
    w.down(0.5f);
    w.frames(3);
    w.up(0.5f);
    w.frame();
    EXPECT_TRUE(w.autoPlay->enabled());
    EXPECT_FALSE(w.autoPlay->disableOnNextBounce);
    const QXMatchType wanted = w.opposite();
    w.changeShape(wanted);
    w.h.seconds(1.2f);
    EXPECT_EQ(w.front(), wanted);
    // Switching the override off stops autoplay at once, but the spin input returns only with the
    // next shape change, which is why one is raised before it is checked.
    QXGameManager::ToggleAutoPlayOverride();
    EXPECT_FALSE(w.autoPlay->enabled());
    w.changeShape(w.opposite());
    EXPECT_TRUE(w.spin->enabled()) << "switched off, the platform goes back to the player";
}

TEST(ZMAutoPlay, CompleteTutorialWaitsItsDelayThenTellsTheResponderAndStops) {
    AutoPlayWorld w;
    w.autoPlay->Enable();
    w.autoPlay->CompleteTutorial(0.5f);
    // The delay is bracketed: nothing may happen at 0.4 s, and at 0.4 + 0.2 = 0.6 s the 0.5 s wait
    // is over.
    w.h.seconds(0.4f);
    EXPECT_TRUE(w.recorder->calls.empty());
    EXPECT_TRUE(w.autoPlay->enabled());
    w.h.seconds(0.2f);
    EXPECT_EQ(w.recorder->calls, std::vector<std::string>{"complete"});
    EXPECT_FALSE(w.autoPlay->enabled());
}

TEST(ZMAutoPlay, WithoutAResponderItStillPlays) {
    AutoPlayWorld w;
    // Null replaces the recorder set by the constructor, so the empty list at the end shows that
    // the old responder was dropped.
    w.autoPlay->SetTutorialResponder(nullptr);
    w.autoPlay->Enable();
    const QXMatchType wanted = w.opposite();
    w.changeShape(wanted);
    w.h.seconds(1.2f);
    EXPECT_EQ(w.front(), wanted);
    EXPECT_TRUE(w.recorder->calls.empty());
}

} // namespace
