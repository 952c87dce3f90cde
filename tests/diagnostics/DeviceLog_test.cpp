#include "diagnostics/DeviceLog.hpp"

#include <gtest/gtest.h>

#include "diagnostics/ZMGameStateDebug.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "support/harness.hpp"

namespace {

TEST(DeviceLog, LinesGoToTheCurrentSessionsLog) {
    testing_support::Harness h;
    EXPECT_EQ(BRV::Dbg::DeviceLog::CurrentDeviceLog().LogString(), "No Logs");
    h.seconds(1.5f);
    BRV::Dbg::DeviceLog::Log("spin");
    auto& log = BRV::Dbg::DeviceLog::CurrentDeviceLog();
    ASSERT_EQ(log.logs.size(), 1u);
    EXPECT_EQ(log.logs[0], "<color=#ffa500ff>1.50</color>: spin");
    EXPECT_EQ(log.LogString(), "Log:0\n<color=#ffa500ff>1.50</color>: spin\n");
    BRV::Analytics::GameSession::TotalSessionCount(3);
    BRV::Dbg::DeviceLog::Log("next");
    EXPECT_EQ(BRV::Dbg::DeviceLog::Count(), 2);
    EXPECT_TRUE(h.logged("GetDeviceLog[3] is missing... creating now"));
    BRV::Analytics::GameSession::TotalSessionCount(0);
    BRV::Dbg::DeviceLog::Log("again");
    EXPECT_EQ(BRV::Dbg::DeviceLog::GetDeviceLog(0).logs.size(), 2u);
}

TEST(ZMGameStateDebug, SetsItsStateWhenItStarts) {
    testing_support::Harness h;
    auto* d = eng::GameObject::Create("Debug")->AddComponent<ZMGameStateDebug>();
    d->gameState = ZMGameState::CoinRush;
    h.frame();
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::CoinRush);
}

} // namespace
