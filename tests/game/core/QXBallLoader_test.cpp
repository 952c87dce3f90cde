// The ball loader: the shape comes down as the platform turns half a turn, locks in at the target or just
// past it (either way round), never while the platform stands at its start angle, then sinks into place,
// tells the responder and removes itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/IZMTutorialResponder.hpp"
#include "game/core/QXBallLoader.hpp"
#include "tests/game/core/GameWorld.hpp"

namespace {
struct TutorialRecorder : IZMTutorialResponder {
    std::vector<std::string> calls;
    void OnTutorialStart() override { calls.push_back("start"); }
    void OnTutorialComplete() override { calls.push_back("complete"); }
    void OnTutorialLockedIn() override { calls.push_back("lockedin"); }
    void OnPlatformAutoPlayRotate(int) override { calls.push_back("autoplay"); }
};

struct LoaderWorld {
    GameWorld w;
    TutorialRecorder rec;
    QXBallLoader* loader = nullptr;
    eng::ObjectRef go;
    LoaderWorld() {
        w.platform->SetPlatformAngle(0.0f, false);
        auto* obj = eng::GameObject::Create("BallLoader");
        obj->transform().setPosition({1.0f, 3.0f, -1.0f});
        obj->AddComponent<QXShape>()->type = QXMatchType::Red;
        loader = obj->AddComponent<QXBallLoader>();
        loader->SetPlatform(w.platform);
        loader->SetMovementExtents(8.0f, 1.0f);
        loader->SetTutorialResponder(&rec);
        go = eng::ObjectRef(obj);
        w.frame();
    }
    // Turns the platform to `angle` and runs a frame.
    void turnTo(float angle) {
        w.platform->SetPlatformAngle(angle, false);
        w.frame();
    }
};
} // namespace

TEST(QXBallLoader, StartsHighAndComesDownAsThePlatformTurns) {
    LoaderWorld l;
    EXPECT_EQ(l.rec.calls, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(l.loader->targetAngle, 180.0f);
    EXPECT_NEAR(l.loader->transform().position().y, 8.0f, 1e-4f);
    EXPECT_NEAR(l.loader->transform().position().x, 1.0f, 1e-4f);
    l.turnTo(90.0f);
    // Half-way round: QuadIn(0.5) = 0.25 of the way down.
    EXPECT_NEAR(l.loader->transform().position().y, 8.0f + (1.0f - 8.0f) * 0.25f, 1e-3f);
    EXPECT_FALSE(l.loader->lockedIn);
}

TEST(QXBallLoader, StandingStillAtTheStartAngleNeverLocksIn) {
    LoaderWorld l;
    for (int i = 0; i < 120; ++i)
        l.w.frame();
    EXPECT_FLOAT_EQ(l.loader->angleCounter, 0.0f);
    EXPECT_FALSE(l.loader->lockedIn);
}

TEST(QXBallLoader, LocksInAtOrJustPastTheTargetEitherWayRound) {
    struct Case {
        std::vector<float> angles;
        int lockFrame; // index into angles at which it locks in, -1 for never
    };
    const std::vector<Case> cases = {
        {{30, 90, 150, 170, 179}, -1},   // forwards, not yet there
        {{30, 90, 150, 180}, 3},         // forwards onto the target
        {{30, 90, 150, 170, 200}, 4},    // forwards, 20 degrees past
        {{330, 270, 210, 190, 181}, -1}, // backwards, not yet there
        {{330, 270, 210, 190, 160}, 4},  // backwards, 20 degrees past
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        LoaderWorld l;
        int locked = -1;
        for (std::size_t i = 0; i < cases[c].angles.size(); ++i) {
            l.turnTo(cases[c].angles[i]);
            if (l.loader->lockedIn && locked < 0) locked = static_cast<int>(i);
        }
        EXPECT_EQ(locked, cases[c].lockFrame) << "case " << c;
    }
}

TEST(QXBallLoader, LockingInSinksTheShapeThenHandsOverAndRemovesItself) {
    LoaderWorld l;
    l.turnTo(90.0f);
    l.turnTo(180.0f);
    ASSERT_TRUE(l.loader->lockedIn);
    EXPECT_TRUE(l.w.platform->inputDisabled);
    EXPECT_EQ(l.rec.calls.back(), "lockedin");
    for (int i = 0; i < 90 && l.go.get(); ++i)
        l.w.frame();
    EXPECT_EQ(l.go.get(), nullptr) << "the loader's object stays after the sink";
    EXPECT_EQ(l.rec.calls, (std::vector<std::string>{"start", "lockedin", "complete"}));
    EXPECT_FALSE(l.w.platform->inputDisabled);
}
