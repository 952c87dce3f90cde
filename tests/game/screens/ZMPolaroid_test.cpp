// The end screen's polaroid as the game builds it: a tap captures the stage and shares the picture with
// "#zumigame" (a PNG in the data folder, the analytics event), its reveal develops the picture, its hide
// switches its animator off at the end, and a finger on the thumbnail lifts it with its shadow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "eng/app.hpp"
#include "eng/ui.hpp"
#include "framework/Analytics/Manager.hpp"
#include "framework/ZUMI.hpp"
#include "game/screens/ZMPolaroid.hpp"
#include "game/screens/ZMPolaroidAnimationController.hpp"
#include "game/screens/ZMShareImageSceneManager.hpp"
#include "scenes/PolaroidContent.hpp"
#include "services/Share/BRVShare.hpp"
#include "support/harness.hpp"

namespace {

using Controller = ZMPolaroidAnimationController;

// The stage and the polaroid on a canvas of their own, the polaroid shown and the stage set up.
struct Polaroid {
    // As the first member it is built before the constructor body creates any object, and it is
    // torn down last.
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    Controller* controller = nullptr;
    ZMPolaroid* polaroid = nullptr;
    eng::Transform* card = nullptr;

    Polaroid() {
        // A folder named after the running test keeps one test's picture from satisfying another
        // test's check that a file exists.
        eng::app::setDataFolder(testing_support::tempFolder(
            std::string("polaroid-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        auto* canvasGo = eng::GameObject::Create("Canvas");
        canvasGo->AddComponent<eng::ui::Canvas>();
        eng::ui::RectTransform::of(*canvasGo)->setSizeDelta({1080, 1920});
        go = polaroid_content::BuildPolaroid(canvasGo->transform());
        controller = go->GetComponent<Controller>();
        polaroid = go->GetComponent<ZMPolaroid>();
        card = go->transform().Find("Card");
        go->SetActive(true);
        // The polaroid is already active when the stage is set up, and the frame that follows lets
        // both settle before a test touches them.
        ZMShareImageSceneManager::Setup();
        h.frame();
    }
    // Reads the value straight from the material, which is where SetDevelopment leaves its result.
    float fade() const { return controller->polaroidUIMaterial->GetFloat("_Fade"); }
    eng::Transform& shadow() const { return controller->shadowImage->transform(); }
};

// A file that can't be opened gives an empty string, since the iterator of a failed stream is at
// its end at once; a missing caption therefore fails the comparison rather than the read.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ZMPolaroid, ATapSharesTheCapturedPictureWithTheHashtagAndLogsTheShare) {
    Polaroid p;
    const std::string png = BRVShare::ImagePath("Share");
    // Without this the later check could pass on a picture that was there before the tap.
    ASSERT_FALSE(std::filesystem::exists(png));
    // The counter is static, so the test compares against its value before the tap and not against
    // a fixed number.
    const int events = BRV::Analytics::Manager::eventsLogged;
    p.controller->OnThumbnailClicked();
    // The tap only asks for the picture. After 0.1 s nothing is on disk yet, and by 0.3 s in total
    // the share has gone through.
    p.h.seconds(0.1f);
    EXPECT_FALSE(std::filesystem::exists(png)) << "shared only once the picture is announced";
    p.h.seconds(0.2f);
    ASSERT_TRUE(std::filesystem::exists(png));
    // The caption lies beside the picture under the same name, with .txt in place of the picture's
    // extension.
    EXPECT_EQ(readText(std::filesystem::path(png).replace_extension(".txt").string()), "#zumigame");
    EXPECT_TRUE(p.h.logged(std::string("Image shared? True / ") + BRVShare::kEditorActivity));
    EXPECT_EQ(BRV::Analytics::Manager::eventsLogged, events + 1);
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, ZUMI::Analytics::ScoreShared);
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation[ZUMI::Analytics::ShareType],
              BRVShare::kEditorActivity);
}

TEST(ZMPolaroid, TwoTapsShareTwice) {
    Polaroid p;
    p.controller->OnThumbnailClicked();
    p.h.frame();
    // The second tap comes one frame after the first, while the first share is still waiting, so
    // this shows that waiting requests are neither merged nor dropped.
    p.controller->OnThumbnailClicked();
    p.h.seconds(0.5f);
    EXPECT_EQ(testing_support::countLogged("Image shared? True / "), 2);
    EXPECT_EQ(testing_support::countLogged("Writing image to disk..."), 2);
}

TEST(ZMPolaroid, AFailedShareLogsTheSameEvent) {
    Polaroid p;
    // Calls the completion handler directly, with no capture before it. The activity text is
    // logged as the share type for a failure too, so the event alone doesn't tell the two outcomes
    // apart.
    p.polaroid->OnShareComplete(false, "cancelled");
    EXPECT_TRUE(p.h.logged("Image shared? False / cancelled"));
    EXPECT_EQ(BRV::Analytics::Manager::lastEventName, ZUMI::Analytics::ScoreShared);
    EXPECT_EQ(BRV::Analytics::Manager::lastSegmentation[ZUMI::Analytics::ShareType], "cancelled");
}

TEST(ZMPolaroid, ResetClearsItsFlags) {
    Polaroid p;
    // Both flags are raised by hand first, as otherwise their default values could hide a Reset
    // that does nothing.
    p.polaroid->isReady = p.polaroid->triggerOnReady = true;
    p.polaroid->Reset();
    EXPECT_TRUE(p.h.logged("Polaroid reset"));
    EXPECT_FALSE(p.polaroid->isReady);
    EXPECT_FALSE(p.polaroid->triggerOnReady);
}

TEST(ZMPolaroid, AGonePolaroidNoLongerListens) {
    Polaroid p;
    // Exactly one listener, the polaroid's own. The exact count matters, because a leftover
    // listener would make the check for an empty event fail for another reason.
    ASSERT_EQ(ZMShareImageSceneManager::OnShareImageProcessingComplete.size(), 1u);
    eng::Destroy(p.go);
    p.h.frame();
    EXPECT_TRUE(ZMShareImageSceneManager::OnShareImageProcessingComplete.empty());
}

// A progress handed to SetDevelopment and the _Fade expected on the material.
struct Development {
    float progress, fade;
};
class PolaroidDevelopment : public ::testing::TestWithParam<Development> {};

// Progress is held to 0..1 in effect: 0.5 gives 0.5 * 1.6 = 0.8, while 2.0 counts as 1.0 and gives
// 1.6, and -0.5 gives 0.
TEST_P(PolaroidDevelopment, FadeIsOnePointSixTimesTheProgressClamped) {
    Polaroid p;
    p.controller->SetDevelopment(GetParam().progress);
    EXPECT_FLOAT_EQ(p.fade(), GetParam().fade);
}
// Both ends of the range, one value inside it and one beyond each end.
INSTANTIATE_TEST_SUITE_P(Clamp, PolaroidDevelopment,
                         ::testing::Values(Development{-0.5f, 0.0f}, Development{0.0f, 0.0f},
                                           Development{0.5f, 0.8f}, Development{1.0f, 1.6f},
                                           Development{2.0f, 1.6f}));

TEST(ZMPolaroidAnimationController, TheRevealPopsTheCardInAndDevelopsThePicture) {
    Polaroid p;
    // The card is at scale 0 until the reveal, so it can't be seen although the polaroid is
    // active.
    EXPECT_EQ(p.card->localScale, glm::vec3(0.0f));
    p.controller->TriggerRevealAnimation();
    EXPECT_TRUE(p.h.logged("TriggerRevealAnimation"));
    // The card and the picture run at different speeds. At 0.4 s the card has its full size but
    // the fade is under 0.2, at 1.0 s the fade is partway, and at 1.8 s it has reached its end
    // value of 1.6.
    p.h.seconds(0.4f);
    EXPECT_NEAR(p.card->localScale.x, 1.0f, 0.01f);
    EXPECT_LT(p.fade(), 0.2f) << "still developing";
    p.h.seconds(0.6f);
    EXPECT_GT(p.fade(), 0.5f);
    EXPECT_LT(p.fade(), 1.5f);
    p.h.seconds(0.8f);
    EXPECT_FLOAT_EQ(p.fade(), 1.6f) << "fully developed";
}

TEST(ZMPolaroidAnimationController, TheHidePlaysOnceAndSwitchesTheAnimatorOffAtItsEnd) {
    Polaroid p;
    p.controller->TriggerRevealAnimation();
    // Longer than the whole reveal, so the hide starts from a card that is fully shown.
    p.h.seconds(2.0f);
    p.controller->TriggerHideAnimation();
    // The log prints isHiding as it was on entry: False for the first call, True for the second,
    // which finds a hide already running.
    p.controller->TriggerHideAnimation();
    EXPECT_TRUE(p.h.logged("TriggerHideAnimation, isHiding = False"));
    EXPECT_TRUE(p.h.logged("TriggerHideAnimation, isHiding = True"));
    auto* animator = p.go->GetComponent<eng::Animator>();
    EXPECT_TRUE(animator->enabled());
    p.h.seconds(0.4f);
    EXPECT_FALSE(animator->enabled()) << "the hide's end switches the animator off";
    EXPECT_NEAR(p.card->localScale.x, 0.0f, 0.01f);
    // The next reveal switches it on again.
    p.controller->TriggerRevealAnimation();
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(p.controller->isHiding);
}

TEST(ZMPolaroidAnimationController, AFingerOnTheThumbnailLiftsItWithItsShadow) {
    Polaroid p;
    eng::ui::PointerEventData e;
    p.controller->OnPointerDown(e);
    p.h.seconds(0.15f);
    EXPECT_NEAR(p.go->transform().localScale.x, 1.12f, 1e-4f);
    // The shadow's own factor and the lift are multiplied: 1.067 * 1.12 is about 1.195.
    EXPECT_NEAR(p.shadow().localScale.y, 1.067f * 1.12f, 1e-3f);
    EXPECT_TRUE(p.controller->shadowImage->enabled());
    // Leaving brings the scale back over time and not in one step: after 0.05 s it lies between 1
    // and 1.12, and after 0.15 s it is 1 again.
    p.controller->OnPointerExit(e);
    p.h.seconds(0.05f);
    const float midway = p.go->transform().localScale.x;
    EXPECT_LT(midway, 1.12f);
    EXPECT_GT(midway, 1.0f);
    p.h.seconds(0.1f);
    EXPECT_FLOAT_EQ(p.go->transform().localScale.x, 1.0f);
}

TEST(ZMPolaroidAnimationController, PointerEnterAndDownChangeNothingWhenItIsNoThumbnail) {
    Polaroid p;
    p.controller->isThumbnail = false;
    // Remembered rather than assumed to be 1, since the shadow has a scale of its own at rest.
    const glm::vec3 shadowScale = p.shadow().localScale;
    eng::ui::PointerEventData e;
    p.controller->OnPointerEnter(e);
    p.controller->OnPointerDown(e);
    p.h.seconds(0.2f);
    EXPECT_EQ(p.go->transform().localScale, glm::vec3(1.0f));
    EXPECT_EQ(p.shadow().localScale, shadowScale);
}

} // namespace
