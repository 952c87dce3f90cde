// The Android back-end over the stand-in of the native SDK: every call reaches its native method, and
// every callback of the native side, from whatever thread, runs once on the main thread in the next
// frame, in order; a failing action does not stop the ones behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/FernhubPlatformAndroid.hpp"
#include "services/publisher/FernhubSettings.hpp"
#include "services/publisher/NativeFernhubStandIn.hpp"
#include "support/harness.hpp"

namespace {
using AdAnswer = NativeFernhubStandIn::AdAnswer;

// The selection comes first because instance() hands out the layer of whichever platform is
// selected. The cast gives null if that layer is of another kind; the first test asserts that it
// isn't.
Fernhub::PlatformAndroid* android() {
    Fernhub::SelectPlatform("android");
    return dynamic_cast<Fernhub::PlatformAndroid*>(Fernhub::instance());
}

// Compares the whole recorded text, arguments included, so the right method called with other
// arguments counts as not called.
bool called(const std::string& call) {
    // Kept in a local so that begin and end come from one container.
    const auto calls = NativeFernhubStandIn::Current()->Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}
} // namespace

TEST(FernhubPlatformAndroid, AnAdvertAnsweredFromAnotherThreadCompletesOnceOnTheMainThreadNextFrame) {
    testing_support::Harness h;
    ASSERT_NE(android(), nullptr);
    // Gets the layer's start-up work out of the way, so that the later frame deals with the advert
    // alone.
    h.frame();
    const std::thread::id mainThread = std::this_thread::get_id();
    int calls = 0;
    bool onMain = false;
    Fernhub::ShowAd("{fernhub:ad.startgame}", [&] {
        ++calls;
        onMain = std::this_thread::get_id() == mainThread;
    });
    NativeFernhubStandIn::Current()->Join(); // the native side has answered by now
    // The answer is in, yet nothing has run: the native thread only queues the callback, and the
    // frame below runs it.
    EXPECT_EQ(calls, 0);
    h.frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    // Further frames show that the action left the queue when it ran.
    h.frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(called("showAd({fernhub:ad.startgame})"));
}

TEST(FernhubPlatformAndroid, TwoCompletionsOfOneAdvertFromRacingThreadsRunItsCallbackOnce) {
    testing_support::Harness h;
    android();
    // Held hands the handlers over through TakeHeldAdverts instead of answering, so the test
    // chooses the thread and the moment of each completion.
    NativeFernhubStandIn::Current()->adAnswer = AdAnswer::Held;
    int calls = 0;
    // A race may not show at the first try, hence the repetition. The running total must be round
    // + 1, so a callback run twice or lost is caught in the round where it happens.
    for (int round = 0; round < 20; ++round) {
        Fernhub::ShowAd("tag", [&] { ++calls; });
        auto held = NativeFernhubStandIn::Current()->TakeHeldAdverts();
        ASSERT_EQ(held.size(), 1u);
        // A starting gate: the threads spin on it until all four exist, which brings their calls
        // to onCompleted as close together as possible.
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&go, handler = held[0]] {
                while (!go.load())
                    std::this_thread::yield();
                handler->onCompleted();
            });
        go = true;
        // Joining before the frame puts every completion ahead of the queue's pass, and keeps go
        // alive for as long as a thread reads it.
        for (auto& t : threads)
            t.join();
        h.frame();
        EXPECT_EQ(calls, round + 1);
    }
}

// The order that counts is that of the completions, not that of the ShowAd calls.
TEST(FernhubPlatformAndroid, CompletionsRunInTheOrderTheyArrived) {
    testing_support::Harness h;
    android();
    NativeFernhubStandIn::Current()->adAnswer = AdAnswer::Held;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        Fernhub::ShowAd("tag" + std::to_string(i), [&order, i] { order.push_back(i); });
    auto held = NativeFernhubStandIn::Current()->TakeHeldAdverts();
    ASSERT_EQ(held.size(), 3u);
    // Each thread is joined before the next one starts, so the arrival order is exactly 2, 0, 1
    // although three different threads deliver it.
    for (int i : {2, 0, 1})
        std::thread([&] { held[i]->onCompleted(); }).join();
    EXPECT_TRUE(order.empty());
    h.frame();
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1}));
}

TEST(FernhubPlatformAndroid, AFailingActionIsLoggedAndTheOnesBehindItStillRunInTheSameFrame) {
    testing_support::Harness h;
    Fernhub::PlatformAndroid* p = android();
    h.frame();
    std::vector<std::string> ran;
    // The handlers are built straight on the layer's own call list, which puts a throwing action
    // into the queue without showing an advert.
    Fernhub::PlatformAndroid::AdCompletionHandler failing(p->_callList,
                                                          [] { throw std::runtime_error("boom"); });
    Fernhub::PlatformAndroid::AdCompletionHandler first(p->_callList, [&] { ran.push_back("first"); });
    Fernhub::PlatformAndroid::AdCompletionHandler last(p->_callList, [&] { ran.push_back("last"); });
    // The failing action sits in the middle, so "last" can only run if the exception is caught
    // around the single action and not around the whole pass.
    first.onCompleted();
    failing.onCompleted();
    last.onCompleted();
    h.frame();
    EXPECT_TRUE(h.logged("Scheduled call failed: boom"));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
}

TEST(FernhubPlatformAndroid, ACallbackThatShowsTheNextAdvertAnsweredAtOnceRunsInTheSamePass) {
    testing_support::Harness h;
    android();
    // With this answer the completion arrives inside ShowAd itself, on the calling thread.
    NativeFernhubStandIn::Current()->adAnswer = AdAnswer::CallingThread;
    int second = 0;
    // The callback of "one" runs while the queue is being worked through and adds the completion
    // of "two" to it. The single frame below is enough only if the pass also takes actions added
    // while it runs.
    Fernhub::ShowAd("one", [&] { Fernhub::ShowAd("two", [&] { ++second; }); });
    h.frame();
    EXPECT_EQ(second, 1);
}

TEST(FernhubPlatformAndroid, AVolumeChangeReportedDuringRegistrationIsAppliedInTheNextFrame) {
    testing_support::Harness h;
    FernhubSettings::RegisterGameSettings();
    android();
    // The native side has already reported its volume here, but the report waits in the queue, so
    // the mixer and the listener are untouched until the frame.
    EXPECT_FALSE(h.logged("Setting master volume to"));
    h.frame();
    EXPECT_TRUE(h.logged("Setting master volume to 1"));
    // By the time the queued report runs, the volume listener is in place.
    EXPECT_FALSE(h.logged("No volume listener"));
}

TEST(FernhubPlatformAndroid, ANativeVolumeChangeFromAnotherThreadSetsTheMasterVolumeAndTheMixer) {
    testing_support::Harness h;
    FernhubSettings::RegisterGameSettings();
    android();
    // Uses up the volume report made during registration, so that the values checked below come
    // from ChangeVolumes.
    h.frame();
    std::thread([] { NativeFernhubStandIn::Current()->ChangeVolumes(0.5f, 0.25f); }).join();
    h.frame();
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.5f); // the music volume is the master volume
    // The expected decibels follow (volume - 1) * 80: a music volume of 0.5 gives -40, an effects
    // volume of 0.25 gives -60.
    float music = 0.0f, effects = 0.0f;
    ASSERT_TRUE(eng::audio::getParameter("GameMusicAttn", music));
    ASSERT_TRUE(eng::audio::getParameter("GameSoundFxAttn", effects));
    EXPECT_NEAR(music, -40.0f, 0.01f);
    EXPECT_NEAR(effects, -60.0f, 0.01f);
}

TEST(FernhubPlatformAndroid, AVolumeChangeWithoutAListenerOnlyWarns) {
    testing_support::Harness h;
    android();
    // The report from registration must run while the listener is still set; otherwise it would
    // cause the warning looked for below.
    h.frame();
    Fernhub::SetVolumeCallback(nullptr);
    NativeFernhubStandIn::Current()->ChangeVolumes(0.3f, 0.3f);
    h.frame();
    EXPECT_TRUE(h.logged("No volume listener (_target=FernhubSDK"));
    EXPECT_TRUE(h.logged(", OnSetVolume is null)"));
    // The reported 0.3 is dropped, and the master volume keeps its earlier value.
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 1.0f);
}

TEST(FernhubPlatformAndroid, EveryFacadeCallReachesItsNativeMethod) {
    testing_support::Harness h;
    android();
    NativeFernhubStandIn& sdk = *NativeFernhubStandIn::Current();
    // Set on the native side, to be read back through the facade below; the cheat flag is left
    // alone and reads false.
    sdk.screenshotMode = true;
    // The native method takes the size as a number: Large arrives as 2 in the list below.
    Fernhub::SetIconSize(Fernhub::IconSize::Large);
    Fernhub::LogEvent("onboarding.complete", 0, 0, 0, "", "", "");
    // A null exception reaches the native side as empty text, recorded as "logError(failed,)".
    Fernhub::LogError("failed", nullptr);
    Fernhub::OpenMoreGames();
    Fernhub::SetGameMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(Fernhub::GameMusicVolume(), 0.5f);
    EXPECT_TRUE(Fernhub::ScreenshotMode());
    EXPECT_FALSE(Fernhub::CheatMode());
    EXPECT_EQ(Fernhub::GetExperiment("exp", "ctl"), "ctl");
    // setVolumeCallback() was not called by this test: the layer registers it by itself when it is
    // made.
    for (const char* call :
         {"setVolumeCallback()", "setIconSize(2)", "logEvent(onboarding.complete,0,0,0,,,)",
          "logError(failed,)", "openMoreGames()", "setMusicVolume(0.5)", "getExperiment(exp,ctl)"})
        EXPECT_TRUE(called(call)) << call;
    EXPECT_TRUE(h.logged("Calling Android SDK to get experiment with id exp control is ctl"));
    EXPECT_TRUE(h.logged("Android SDK returned value=ctl for experiment with id exp control is ctl"));
}

// The native handler outlives the layer that it reports to, so a late completion must end without
// running the game's callback.
TEST(FernhubPlatformAndroid, CompletionsQueuedWhenTheLayerIsDestroyedAreDroppedAndANewLayerIsMade) {
    testing_support::Harness h;
    Fernhub::PlatformAndroid* p = android();
    NativeFernhubStandIn::Current()->adAnswer = AdAnswer::Held;
    int calls = 0;
    Fernhub::ShowAd("tag", [&] { ++calls; });
    auto held = NativeFernhubStandIn::Current()->TakeHeldAdverts();
    // The frame after Destroy carries the destruction out, so the completion below arrives when
    // the layer is already gone.
    eng::Destroy(&p->gameObject());
    h.frame();
    held[0]->onCompleted();
    h.frames(2);
    EXPECT_EQ(calls, 0);
    // Clears the first layer's start-up line, so the one found below can only come from a new
    // layer.
    eng::log::clearCaptured();
    // Any facade call goes through the current layer, and this one has to make it again first.
    Fernhub::OpenMoreGames();
    EXPECT_TRUE(h.logged("FernhubSDK initializing for platform "));
}
