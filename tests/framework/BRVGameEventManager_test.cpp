/*
 * Checks the order in which a game event trigger works: listeners run first, then the shared
 * static pause flag takes its new value. A parameterised test walks the triggers through a table
 * of before and after values. The later tests drive the engine clock frame by frame to show how
 * the same flag changes what BRVTime reports.
 */
#include "framework/BRVGameEventManager.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "eng/engine.hpp"
#include "framework/BRVTime.hpp"

namespace {

// One table row: the trigger to call, the event it should raise, and the pause flag before and
// after. The stream operator lets a failure print the row's name.
struct FlagCase {
    const char* name;
    void (*trigger)();
    eng::Event<>* event;
    bool before;
    bool after;
    friend std::ostream& operator<<(std::ostream& o, const FlagCase& c) { return o << c.name; }
};

class GameEventFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(GameEventFlag, ListenersSeeTheOldFlagThenItChanges) {
    const FlagCase& c = GetParam();
    BRVTime::IsPaused = c.before;
    // Starting from the opposite of the expected value makes the check fail if the listener never
    // runs.
    bool seen = !c.before;
    int calls = 0;
    auto id = c.event->add([&] {
        seen = BRVTime::IsPaused;
        ++calls;
    });
    c.trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, c.before);
    EXPECT_EQ(BRVTime::IsPaused, c.after);
    // The event is static and outlives this test, while the listener holds references to locals,
    // so it must be removed before they go out of scope.
    c.event->remove(id);
}

// Over leaves the flag as it found it, hence two rows for it. Unpaused goes from true to true
// because the flag clears when the countdown completes. The lambda turns row names into test
// names, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Triggers, GameEventFlag,
    ::testing::Values(FlagCase{"Start", BRVGameEventManager::TriggerGameStart,
                               &BRVGameEventManager::GameStart, true, false},
                      FlagCase{"Over", BRVGameEventManager::TriggerGameOver, &BRVGameEventManager::GameOver,
                               true, true},
                      FlagCase{"OverUnpaused", BRVGameEventManager::TriggerGameOver,
                               &BRVGameEventManager::GameOver, false, false},
                      FlagCase{"Paused", BRVGameEventManager::TriggerGamePaused,
                               &BRVGameEventManager::GamePaused, false, true},
                      FlagCase{"Unpaused", BRVGameEventManager::TriggerGameUnpaused,
                               &BRVGameEventManager::GameUnpaused, true, true},
                      FlagCase{"Countdown", BRVGameEventManager::TriggerGameUnpauseCountdownComplete,
                               &BRVGameEventManager::GameUnpauseCountdownComplete, true, false},
                      FlagCase{"Restart", BRVGameEventManager::TriggerGameRestart,
                               &BRVGameEventManager::GameRestart, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BRVGameEventManager, TriggerWithoutListenersStillChangesTheFlag) {
    BRVGameEventManager::TriggerGamePaused();
    EXPECT_TRUE(BRVTime::IsPaused);
    BRVGameEventManager::TriggerGameRestart();
    EXPECT_FALSE(BRVTime::IsPaused);
}

// Unpausing alone still gives a delta of 0, since the countdown is running; the frame after its
// completion gives 1/60 s again.
TEST(BRVTime, UnscaledDeltaIsZeroFromPauseUntilCountdownEnds) {
    eng::init(eng::EngineConfig{});
    eng::stepFrame();
    EXPECT_GT(BRVTime::unscaledDeltaTime(), 0.0f);
    BRVGameEventManager::TriggerGamePaused();
    eng::stepFrame();
    EXPECT_EQ(BRVTime::unscaledDeltaTime(), 0.0f);
    BRVGameEventManager::TriggerGameUnpaused();
    eng::stepFrame();
    EXPECT_EQ(BRVTime::unscaledDeltaTime(), 0.0f);
    BRVGameEventManager::TriggerGameUnpauseCountdownComplete();
    eng::stepFrame();
    EXPECT_FLOAT_EQ(BRVTime::unscaledDeltaTime(), 1.0f / 60.0f);
    eng::shutdown();
}

// With a time scale of 0 the game clock stands still for ten frames and the paused reading stays
// at t0. Clearing the flag makes the reading jump ahead without another frame, because real time
// went on meanwhile.
TEST(BRVTime, UnscaledTimeFollowsGameTimeWhilePaused) {
    eng::init(eng::EngineConfig{});
    eng::stepFrames(10);
    eng::time::setTimeScale(0.0f);
    BRVTime::IsPaused = true;
    const float t0 = BRVTime::unscaledTime();
    eng::stepFrames(10);
    EXPECT_FLOAT_EQ(BRVTime::unscaledTime(), t0);
    BRVTime::IsPaused = false;
    EXPECT_GT(BRVTime::unscaledTime(), t0);
    eng::shutdown();
}

} // namespace
