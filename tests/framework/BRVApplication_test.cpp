/*
 * Feeds pause and resume notifications to the engine and checks the four background and foreground
 * events the application component raises. A "will" event comes at once inside the notification,
 * and its "did" event follows when frames are stepped. Between the two a transition flag is up,
 * and InBackground() counts that time as background. The state is static, so the tests read it
 * from the class and not from the component.
 */
#include "framework/BRVApplication.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"

namespace {

// Starts a whole engine per test and subscribes to the four events, noting their order and what
// InBackground() said at each.
class BRVApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::init(eng::EngineConfig{});
        eng::log::startCapture();
        go = eng::GameObject::Create("App");
        go->AddComponent<BRVApplication>();
        // TearDown removes the ids by position, so the order of these four lines must match the
        // order there.
        ids.push_back(BRVApplication::OnApplicationWillEnterBackground.add([this] { record("WillBg"); }));
        ids.push_back(BRVApplication::OnApplicationDidEnterBackground.add([this] { record("DidBg"); }));
        ids.push_back(BRVApplication::OnApplicationWillEnterForeground.add([this] { record("WillFg"); }));
        ids.push_back(BRVApplication::OnApplicationDidEnterForeground.add([this] { record("DidFg"); }));
    }
    void TearDown() override {
        // The listeners capture this fixture: they leave with it.
        BRVApplication::OnApplicationWillEnterBackground.remove(ids[0]);
        BRVApplication::OnApplicationDidEnterBackground.remove(ids[1]);
        BRVApplication::OnApplicationWillEnterForeground.remove(ids[2]);
        BRVApplication::OnApplicationDidEnterForeground.remove(ids[3]);
        // The listeners go first, then the capture, and the engine last, since the earlier steps
        // still use it.
        eng::log::stopCapture();
        eng::shutdown();
    }
    // Reads InBackground() inside the listener, which shows the state other listeners of the same
    // event would see.
    void record(const char* what) {
        order.push_back(what);
        inBackgroundSeen.push_back(BRVApplication::InBackground());
    }
    eng::GameObject* go = nullptr;
    std::vector<eng::ListenerId> ids;
    std::vector<std::string> order;
    std::vector<bool> inBackgroundSeen;
};

TEST_F(BRVApplicationTest, PauseRaisesWillAtOnceAndDidOneFrameLater) {
    eng::app::notifyPause(true);
    ASSERT_EQ(order, (std::vector<std::string>{"WillBg"}));
    // Already true during the "will" event, because the transition flag counts as well;
    // inBackground itself is still false until the "did" step.
    EXPECT_TRUE(inBackgroundSeen[0]);
    EXPECT_TRUE(BRVApplication::sendToBackground);
    EXPECT_FALSE(BRVApplication::inBackground);
    eng::stepFrame();
    eng::stepFrame();
    ASSERT_EQ(order, (std::vector<std::string>{"WillBg", "DidBg"}));
    EXPECT_FALSE(BRVApplication::sendToBackground);
    EXPECT_TRUE(BRVApplication::inBackground);
    EXPECT_TRUE(BRVApplication::InBackground());
    EXPECT_TRUE(eng::log::capturedContains("Send to background"));
    EXPECT_TRUE(eng::log::capturedContains("Sent to background"));
}

// Two frames after the pause the app is settled in the background. The resume raises its "will"
// event at once, but InBackground() stays true until the next frames complete the move.
TEST_F(BRVApplicationTest, ResumeSettlesOutOfTheBackground) {
    eng::app::notifyPause(true);
    eng::stepFrames(2);
    eng::app::notifyPause(false);
    EXPECT_TRUE(BRVApplication::InBackground());
    EXPECT_TRUE(BRVApplication::sendFromBackground);
    eng::stepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"WillBg", "DidBg", "WillFg", "DidFg"}));
    EXPECT_FALSE(BRVApplication::InBackground());
    EXPECT_FALSE(BRVApplication::sendFromBackground);
    EXPECT_TRUE(eng::log::capturedContains("Sent to foreground"));
}

// Both "will" events come before any frame has run, which leaves two "did" steps waiting at the
// same time.
TEST_F(BRVApplicationTest, PauseAndResumeInOneFrameStaysInBackgroundUntilBothSettle) {
    eng::app::notifyPause(true);
    eng::app::notifyPause(false);
    EXPECT_EQ(order, (std::vector<std::string>{"WillBg", "WillFg"}));
    EXPECT_TRUE(BRVApplication::InBackground());
    eng::stepFrames(2);
    ASSERT_EQ(order.size(), 4u);
    // The step that runs last decides; both of them ran.
    EXPECT_EQ(BRVApplication::inBackground, order.back() == "DidBg");
}

// In development mode the "Send" line is still written but the "Sent" line is not. The fixture's
// default configuration logs both, as the first pause test shows.
TEST(BRVApplicationDev, SentLinesOnlyOnTheDevice) {
    eng::EngineConfig cfg;
    cfg.development = true;
    eng::init(cfg);
    eng::log::startCapture();
    eng::GameObject::Create("App")->AddComponent<BRVApplication>();
    eng::app::notifyPause(true);
    eng::stepFrames(2);
    EXPECT_TRUE(eng::log::capturedContains("Send to background"));
    EXPECT_FALSE(eng::log::capturedContains("Sent to background"));
    eng::log::stopCapture();
    eng::shutdown();
}

} // namespace
