/*
 * Checks the log kept for each game session, the list of logged debug variables, and the two
 * on-screen viewers that page through them. A logged line goes to the log of the current session
 * number, so a test picks the log by setting TotalSessionCount first. The viewers draw during a
 * frame, so a test changes their state, runs a frame and then reads the texts which that frame
 * drew. Logs, session number and viewer instances are reached through statics, and each test
 * creates a Harness before it touches them; many expectations count on starting with no logs and
 * session 0.
 */
#include "diagnostics/DeviceLog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagnostics/BRVDebugVariableViewer.hpp"
#include "diagnostics/DebugVariable.hpp"
#include "diagnostics/DeviceLogViewer.hpp"
#include "diagnostics/LocalClock.hpp"
#include "diagnostics/ZMGameStateDebug.hpp"
#include "eng/app.hpp"
#include "eng/scene.hpp"
#include "eng/ui.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/DateTimeRange.hpp"
#include "support/harness.hpp"

namespace {

using BRV::Dbg::DeviceLog;
using BRV::Dbg::DeviceLogViewer;

// Holds the texts of the latest frame alone, in drawing order, so a test must run a frame after a
// change before it looks here.
const std::vector<std::string>& drawn() { return eng::ui::devgui::lastFrameTexts(); }
// Compares whole texts, not parts of them: to find a log on the screen, pass its complete
// LogString().
bool drew(const std::string& text) {
    return std::find(drawn().begin(), drawn().end(), text) != drawn().end();
}

// One log for each of the sessions 0 .. n-1.
void logSessions(int n) {
    for (int i = 0; i < n; ++i) {
        // The session number is set before the line is logged, as it decides which log receives
        // the line. Afterwards it stays at n-1, so with n = 3 the logs 0, 1 and 2 hold one line
        // each and log 2 is the current one.
        BRV::Analytics::GameSession::TotalSessionCount(i);
        DeviceLog::Log("session " + std::to_string(i));
    }
}

TEST(DeviceLog, LinesGoToTheCurrentSessionsLog) {
    testing_support::Harness h;
    EXPECT_EQ(DeviceLog::CurrentDeviceLog().LogString(), "No Logs");
    h.seconds(1.5f);
    DeviceLog::Log("spin");
    auto& log = DeviceLog::CurrentDeviceLog();
    ASSERT_EQ(log.logs.size(), 1u);
    // The stamp is in seconds with two decimals, so 1.5 seconds of play become "1.50".
    EXPECT_EQ(log.logs[0], "<color=#ffa500ff>1.50</color>: spin");
    // The text is a head line with the session number, then each entry followed by a line end.
    EXPECT_EQ(log.LogString(), "Log:0\n<color=#ffa500ff>1.50</color>: spin\n");
    BRV::Analytics::GameSession::TotalSessionCount(3);
    DeviceLog::Log("next");
    // Sessions 0 and 3 make two logs: the numbers may have gaps, and nothing is created for 1 and
    // 2.
    EXPECT_EQ(DeviceLog::Count(), 2);
    EXPECT_TRUE(h.logged("GetDeviceLog[3] is missing... creating now"));
    BRV::Analytics::GameSession::TotalSessionCount(0);
    DeviceLog::Log("again");
    EXPECT_EQ(DeviceLog::GetDeviceLog(0).logs.size(), 2u);
    EXPECT_EQ(DeviceLog::Count(), 2); // a session number that comes back continues its log
}

TEST(DeviceLog, TheFirstLineCreatesTheSessionsLogOnceAndStampsWithGameTime) {
    testing_support::Harness h;
    BRV::Analytics::GameSession::TotalSessionCount(7);
    DeviceLog::Log("one");
    DeviceLog::Log("two");
    // The second line finds the log that the first one created, so the message about creating it
    // appears a single time.
    EXPECT_EQ(testing_support::countLogged("GetDeviceLog[7] is missing... creating now"), 1);
    EXPECT_EQ(DeviceLog::Count(), 1);
    EXPECT_EQ(DeviceLog::CurrentDeviceLog().SessionId, 7);
    eng::time::setTimeScale(0.0f); // the stamp is game time: it stands still at time scale 0
    h.seconds(2.0f);
    DeviceLog::Log("frozen");
    // rfind with position 0 tests how the text begins. Only "0.0" is required, which leaves room
    // for a few hundredths of a second; a clock that ignored the time scale would show about 2
    // seconds here.
    EXPECT_EQ(DeviceLog::CurrentDeviceLog().logs[2].rfind("<color=#ffa500ff>0.0", 0), 0u)
        << DeviceLog::CurrentDeviceLog().logs[2];
}

TEST(DeviceLog, TheTextIsRebuiltOnlyAfterNewLines) {
    testing_support::Harness h;
    DeviceLog log(4);
    EXPECT_EQ(log.LogString(), "No Logs");
    log.AddLog("a");
    // LogString() returns a reference to the text the log keeps, so the pointer is read before
    // AddLog and a rebuild can change that text.
    const std::string* first = &log.LogString();
    EXPECT_EQ(*first, "Log:4\n<color=#ffa500ff>0.00</color>: a\n");
    // Writing to the entries directly does not tell the log that anything changed; AddLog does.
    // That is why the old text comes back at first, and the changed entry shows up only when "b"
    // forces a rebuild from all entries.
    log.logs[0] = "changed behind its back";
    EXPECT_EQ(log.LogString(), "Log:4\n<color=#ffa500ff>0.00</color>: a\n"); // clean: the kept text
    log.AddLog("b");
    EXPECT_EQ(log.LogString(), "Log:4\nchanged behind its back\n<color=#ffa500ff>0.00</color>: b\n");
}

// The viewers in a scene of their own, as a developer places them.
struct Viewers {
    // Needs a live harness, as it creates scene objects and runs a frame, which puts both viewers
    // past their first frame before a test uses them.
    explicit Viewers(testing_support::Harness& h) {
        eng::GameObject::Create("DeviceLogViewer")->AddComponent<DeviceLogViewer>();
        eng::GameObject::Create("VariableViewer")->AddComponent<BRVDebugVariableViewer>();
        h.frame();
    }
    // Instance() gives a pointer that is followed here without a check, so both accessors are
    // valid only while the viewers exist.
    DeviceLogViewer& log() { return *DeviceLogViewer::Instance(); }
    BRVDebugVariableViewer& vars() { return *BRVDebugVariableViewer::Instance(); }
};

TEST(DeviceLogViewer, NeitherViewerDrawsWhileItsLogIsEmpty) {
    testing_support::Harness h;
    Viewers v(h);
    h.frame();
    EXPECT_TRUE(drawn().empty());
    DeviceLog::Log("first");
    h.frame();
    // A collapsed viewer draws three texts: the two arrows and its position. The variable viewer
    // stays silent until its own list has an entry, and then adds three more.
    EXPECT_EQ(drawn(), (std::vector<std::string>{"<", "1 / 1", ">"}));
    BRV::Dbg::Variable::Log("speed", 2);
    h.frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"<", "1 / 1", ">", "<", "1 / 1", ">"}));
}

TEST(DeviceLogViewer, TheArrowsMoveAgainstTheirDirectionAndWrap) {
    struct Case {
        std::vector<int> moves; // -1 "<", +1 ">"
        std::string label;
    };
    // The index starts at 0, shown as "1 / 3". "<" raises it and ">" lowers it, wrapping at both
    // ends: one ">" goes from 0 to 2, "3 / 3"; three "<" go 1, 2, 0 and end at "1 / 3"; two ">" go
    // 2, 1 and end at "2 / 3".
    const std::vector<Case> cases = {
        {{-1}, "2 / 3"}, {{1}, "3 / 3"}, {{-1, -1, -1}, "1 / 3"}, {{1, 1}, "2 / 3"}, {{-1, 1}, "1 / 3"}};
    for (const Case& c : cases) {
        // A new harness for each case, so that every case starts at index 0 with exactly three
        // logs.
        testing_support::Harness h;
        Viewers v(h);
        logSessions(3);
        for (int m : c.moves)
            m < 0 ? v.log().PreviousLog() : v.log().NextLog();
        h.frame();
        EXPECT_EQ(v.log().PositionLabel(), c.label);
        EXPECT_TRUE(drew(c.label)) << c.label;
    }
}

TEST(DeviceLogViewer, ExpandedItShowsTheChosenLogAndCollapsingScrollsBackToTheTop) {
    testing_support::Harness h;
    Viewers v(h);
    logSessions(2);
    v.log().expanded = true;
    v.log().CycleLog(-1); // index 1: the second session's log
    h.frame();
    EXPECT_TRUE(drew(DeviceLog::GetDeviceLog(1).LogString()));
    EXPECT_FALSE(drew(DeviceLog::GetDeviceLog(0).LogString()));
    // Given a value other than zero so that the reset can be seen. The step to another log clears
    // it, while the viewer is still expanded.
    v.log().scrollPosition = {0.0f, 40.0f};
    v.log().CycleLog(1);
    EXPECT_EQ(v.log().scrollPosition, glm::vec2(0.0f));
    h.frame();
    EXPECT_TRUE(drew(DeviceLog::GetDeviceLog(0).LogString()));
    v.log().expanded = false;
    h.frame();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"<", "1 / 2", ">"}));
}

TEST(DeviceLogViewer, ACycleWithNoLogsIsSkipped) {
    testing_support::Harness h;
    Viewers v(h);
    // With no logs there is nothing to wrap around, and a remainder by a count of zero is
    // undefined in C++, so the step must leave the index at 0.
    v.log().CycleLog(1);
    v.vars().CycleLog(-1);
    EXPECT_EQ(v.log().currentLogIndex, 0);
    EXPECT_EQ(v.vars().currentLogIndex, 0);
}

TEST(DeviceLogViewer, OneCopyLivesAcrossSceneLoadsAndKeepsItsState) {
    testing_support::Harness h;
    eng::scene::registerScene("ViewerScene", [](eng::Scene&) {
        eng::GameObject::Create("DeviceLogViewer")->AddComponent<DeviceLogViewer>();
        eng::GameObject::Create("VariableViewer")->AddComponent<BRVDebugVariableViewer>();
    });
    ASSERT_TRUE(eng::scene::load("ViewerScene"));
    h.frame();
    logSessions(3);
    DeviceLogViewer::Instance()->CycleLog(-1);
    DeviceLogViewer::Instance()->expanded = true;
    // The second load runs the builder again and so creates a second pair of viewers. Two frames
    // pass before the count, after which one of each must remain.
    ASSERT_TRUE(eng::scene::load("ViewerScene"));
    h.frames(2);
    EXPECT_EQ(eng::FindObjectsOfType<DeviceLogViewer>().size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<BRVDebugVariableViewer>().size(), 1u);
    // Index 1 and the expanded state prove that the survivor is the first viewer: a new one would
    // start collapsed at index 0.
    EXPECT_EQ(DeviceLogViewer::Instance()->currentLogIndex, 1);
    EXPECT_TRUE(DeviceLogViewer::Instance()->expanded);
    EXPECT_EQ(std::count(drawn().begin(), drawn().end(), "2 / 3"), 1); // drawn once, not by the copy
}

TEST(DebugVariable, AnEntryHoldsKeyValueSessionTimeAndStack) {
    testing_support::Harness h;
    BRV::Analytics::GameSession::TotalSessionCount(5);
    // The clock is fixed before the variable is logged, because the entry takes its time at that
    // moment.
    eng::app::setDeviceClock(
        [] { return LocalClock::FromLocal(*DateTimeRange::Parse("03/04/2021 09:08:07")); });
    BRV::Dbg::Variable::Log("speed", 1.5f);
    ASSERT_EQ(BRV::Dbg::Variable::logs.size(), 1u);
    // The float is written as "1.5f". The quote opened before the line break closes after
    // "GameSession: ", so break and label lie inside one coloured piece.
    const std::string expectedHead = "<color=#34d625ff>\"speed\"</color> = <color=#ffa500ff>1.5f</color>"
                                     "<color=#34d625ff>\"\nGameSession: \"</color>"
                                     "<color=#ffee80ff>5</color>\nTime: 03/04/2021 09:08:07\nStackTrace:\n";
    // Only the head is compared, because the stack trace after it depends on the build.
    EXPECT_EQ(BRV::Dbg::Variable::logs[0].substr(0, expectedHead.size()), expectedHead);
}

TEST(DebugVariableViewer, ExpandedItShowsTheChosenEntryAtTheFootOfTheScreen) {
    testing_support::Harness h;
    Viewers v(h);
    BRV::Dbg::Variable::Log("a", 1);
    BRV::Dbg::Variable::Log("b", 2);
    BRV::Dbg::Variable::Log("c", 3);
    // Entries are kept oldest first and the index starts at 0, so one step back moves from "a" to
    // "b", which is logs[1] and is labelled "2 / 3".
    v.vars().PreviousLog();
    EXPECT_EQ(v.vars().PositionLabel(), "2 / 3");
    v.vars().expanded = true;
    h.frame();
    EXPECT_TRUE(drew(BRV::Dbg::Variable::logs[1]));
    EXPECT_FALSE(drew(BRV::Dbg::Variable::logs[0]));
}

TEST(ZMGameStateDebug, SetsItsStateWhenItStarts) {
    testing_support::Harness h;
    auto* d = eng::GameObject::Create("Debug")->AddComponent<ZMGameStateDebug>();
    // Set after the component is created but before the first frame, which is when it passes its
    // state on to the manager.
    d->gameState = ZMGameState::CoinRush;
    h.frame();
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::CoinRush);
}

} // namespace
