/*
 * Checks that a memory warning produces a log line with sizes before and after, whether it arrives
 * through the engine's app notification or as a message sent by name. Both tests capture the log
 * before raising the warning.
 */
#include "framework/BRVMemoryManager.hpp"

#include <gtest/gtest.h>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"

namespace {

TEST(BRVMemoryManager, MemoryWarningLogsBeforeAndAfterSizes) {
    eng::init(eng::EngineConfig{});
    eng::log::startCapture();
    eng::GameObject::Create("Mem")->AddComponent<BRVMemoryManager>();
    eng::app::notifyMemoryWarning();
    EXPECT_TRUE(eng::log::capturedContains("DidReceiveMemoryWarning: "));
    EXPECT_TRUE(eng::log::capturedContains(" => "));
    EXPECT_GE(BRVMemoryManager::TotalMemoryKB(), 0);
    eng::log::stopCapture();
    eng::shutdown();
}

TEST(BRVMemoryManager, AnswersTheNamedMessage) {
    eng::init(eng::EngineConfig{});
    eng::log::startCapture();
    auto* go = eng::GameObject::Create("Mem");
    go->AddComponent<BRVMemoryManager>();
    // The handler is looked up by this string, so renaming it on the component side breaks callers
    // that the compiler can't point out.
    go->SendMessage("DidReceiveMemoryWarning");
    EXPECT_TRUE(eng::log::capturedContains("DidReceiveMemoryWarning: "));
    eng::log::stopCapture();
    eng::shutdown();
}

} // namespace
