/*
 * Steps the storm light frame by frame and judges it by the light's intensity, where zero counts
 * as dark. The fixture adds a dark light first and then the flasher on the same object, so a test
 * can time the wait, take the peak and watch it fall. The last test leaves the light out and looks
 * for the log line instead.
 */
#include "game/world/ZMLightningLight.hpp"

#include <gtest/gtest.h>

#include "eng/random.hpp"
#include "support/harness.hpp"

namespace {

class ZMLightningLightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fixed seed comes before the flasher is made, so that its random waits and peaks
        // repeat from run to run.
        eng::random::seed(3);
        auto* go = eng::GameObject::Create("StormLight");
        light = go->AddComponent<eng::render::Light>();
        light->intensity = 0.0f;
        flasher = go->AddComponent<ZMLightningLight>();
        h.frame();
    }
    // Frames until the light is lit, at most `seconds`; the seconds it took, or -1.
    float secondsUntilLit(float seconds) {
        // Sixty frames make a second, so 9 s gives 540 looks; a light already lit at the first
        // look gives 0.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (light->intensity > 0.0f) return static_cast<float>(i) / 60.0f;
            h.frame();
        }
        return -1.0f;
    }
    testing_support::Harness h;
    eng::render::Light* light = nullptr;
    ZMLightningLight* flasher = nullptr;
};

TEST_F(ZMLightningLightTest, FlashesAfterThreeToEightSecondsAndFallsToNothing) {
    const float wait = secondsUntilLit(9.0f);
    ASSERT_GE(wait, 2.9f);
    EXPECT_LE(wait, 8.05f);
    const float peak = light->intensity;
    EXPECT_GE(peak, 1.4f);
    EXPECT_LE(peak, 3.0f);
    h.seconds(0.4f);
    EXPECT_LT(light->intensity, peak);
    EXPECT_GT(light->intensity, 0.0f);
    h.seconds(1.0f); // every flash is over within 1.3 s
    EXPECT_FLOAT_EQ(light->intensity, 0.0f);
}

TEST_F(ZMLightningLightTest, TheFlashesComeAgainAndAgain) {
    int flashes = 0;
    bool lit = false;
    for (int i = 0; i < 60 * 40; ++i) {
        // The previous frame's state is kept so that a flash lit for many frames counts once.
        if (light->intensity > 0.0f && !lit) ++flashes;
        lit = light->intensity > 0.0f;
        h.frame();
    }
    EXPECT_GE(flashes, 4); // at most 8 + 1.3 s apart
    EXPECT_LE(flashes, 10);
}

TEST_F(ZMLightningLightTest, WithoutALightItOnlyLogs) {
    auto* go = eng::GameObject::Create("NoLight");
    auto* lonely = go->AddComponent<ZMLightningLight>();
    h.frame();
    lonely->FlashLight();
    h.seconds(1.5f);
    EXPECT_TRUE(h.logged("ZMLightningLight - no light on NoLight"));
}

} // namespace
