// The iOS back-end's fixed answers and its two native messages, and choosing a back-end by name.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "services/publisher/Fernhub.hpp"
#include "services/publisher/FernhubPlatformAndroid.hpp"
#include "services/publisher/FernhubPlatformEditor.hpp"
#include "services/publisher/FernhubPlatformIOS.hpp"
#include "support/harness.hpp"

namespace {
// Selects first, since instance() returns the layer of the selected platform; null if it is of
// another kind.
Fernhub::PlatformIOS* ios() {
    Fernhub::SelectPlatform("ios");
    return dynamic_cast<Fernhub::PlatformIOS*>(Fernhub::instance());
}
} // namespace

TEST(FernhubPlatformIOS, AnswersWithItsFixedValues) {
    testing_support::Harness h;
    ASSERT_NE(ios(), nullptr);
    EXPECT_FALSE(Fernhub::CheatMode());
    EXPECT_FALSE(Fernhub::ScreenshotMode());
    EXPECT_FLOAT_EQ(Fernhub::GameMusicVolume(), 1.0f);
    // The setter has no effect on this back-end: the volume still reads 1 afterwards.
    Fernhub::SetGameMusicVolume(0.3f);
    EXPECT_FLOAT_EQ(Fernhub::GameMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Fernhub::GameSoundFxVolume(), 1.0f);
    EXPECT_TRUE(Fernhub::RequestReviewIfRelevant());
    EXPECT_EQ(Fernhub::GetExperiment("id", "ctl"), "ctl");
    // Only the event's name is logged; the numbers and texts passed with it don't appear.
    Fernhub::LogEvent("onboarding.complete", 1, 2, 3, "a", "b", "c");
    EXPECT_TRUE(h.logged("onboarding.complete"));
    EXPECT_FALSE(h.logged("onboarding.complete,1"));
}

TEST(FernhubPlatformIOS, TheNativeAdvertCompletionRunsThePendingCallbackOnce) {
    testing_support::Harness h;
    Fernhub::PlatformIOS* p = ios();
    int calls = 0;
    // Set directly on the layer, so the completion is tested without showing an advert.
    p->adCallback = [&] { ++calls; };
    // Reaches the method by its name on the game object, the way the native side does; the next
    // line calls it directly.
    p->gameObject().SendMessage("AdComplete");
    p->AdComplete();
    EXPECT_EQ(calls, 1);
    // The second completion finds no callback but still writes its log line, hence two lines for
    // one call.
    EXPECT_EQ(testing_support::countLogged(" and resetting!"), 2);
}

TEST(FernhubPlatformIOS, AnAdvertWaitsForTheNativeCompletionAndGoesOnOnce) {
    testing_support::Harness h;
    Fernhub::PlatformIOS* p = ios();
    int calls = 0;
    Fernhub::ShowAd("{fernhub:ad.startgame}", [&] { ++calls; });
    // No number of frames completes the advert; only the native message does.
    h.frames(5);
    EXPECT_EQ(calls, 0);
    p->gameObject().SendMessage("AdComplete");
    p->gameObject().SendMessage("AdComplete");
    EXPECT_EQ(calls, 1);
}

TEST(FernhubPlatformIOS, TheNativeVolumeMessage) {
    testing_support::Harness h;
    Fernhub::PlatformIOS* p = ios();
    std::vector<float> heard;
    p->OnSetVolume = [&](float v) { heard.push_back(v); };
    // The volume arrives as text and is parsed before the handler gets it.
    p->SetVolume(std::string("0.5"));
    EXPECT_EQ(heard, std::vector<float>{0.5f});
    p->gameObject().SendMessage("SetVolume", std::string("0.75")); // as the native side addresses it
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.75f}));
    // Back to one known entry, so the size check below shows whether the bad text reached the
    // handler.
    heard = {0.5f};
    eng::log::clearCaptured();
    // Text that is not a number is dropped silently: no handler call and no log line.
    p->SetVolume(std::string("loud"));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(eng::log::captured().empty());
    // An absent text, unlike an unreadable one, is logged.
    p->SetVolume(std::nullopt);
    // The literal is split because two question marks followed by a closing bracket can be read as
    // a trigraph.
    EXPECT_TRUE(h.logged("Provided volume is null (?"
                         "?)"));
    p->OnSetVolume = nullptr;
    // The number is valid this time, so the missing handler is what gets logged.
    p->SetVolume(std::string("0.25"));
    EXPECT_TRUE(h.logged("No volume handler (?"
                         "?)"));
}

TEST(Fernhub, SelectPlatformTakesEachBackEndByNameAndKeepsTheChoiceOnAnUnknownOne) {
    testing_support::Harness h;
    // The editor layer is made here first, so the selections below replace a living layer.
    EXPECT_NE(dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance()), nullptr);
    EXPECT_TRUE(Fernhub::SelectPlatform("android"));
    EXPECT_NE(dynamic_cast<Fernhub::PlatformAndroid*>(Fernhub::instance()), nullptr);
    EXPECT_TRUE(Fernhub::SelectPlatform("ios"));
    EXPECT_NE(dynamic_cast<Fernhub::PlatformIOS*>(Fernhub::instance()), nullptr);
    // An unknown name returns false and changes nothing: "ios", chosen just before, stays
    // selected.
    EXPECT_FALSE(Fernhub::SelectPlatform("windows phone"));
    EXPECT_TRUE(h.logged("Fernhub: unknown platform \"windows phone\""));
    EXPECT_EQ(Fernhub::SelectedPlatform(), "ios");
    EXPECT_TRUE(Fernhub::SelectPlatform("editor"));
    EXPECT_NE(dynamic_cast<Fernhub::PlatformEditor*>(Fernhub::instance()), nullptr);
    // Replaced layers are only removed in the course of a frame, so counting before this one could
    // still find them.
    h.frame();
    // The layers replaced are gone; one "FernhubSDK" stays.
    EXPECT_EQ(eng::FindObjectsOfType<Fernhub::Platform>().size(), 1u);
}
