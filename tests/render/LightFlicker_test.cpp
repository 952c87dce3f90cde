// The flickering light: a random intensity in its range every interval of game time, standing still at
// time scale 0, and stopped for good by disabling it.
#include "render/LightFlicker.hpp"

#include <gtest/gtest.h>

#include <set>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "support/harness.hpp"

namespace {

struct Flickering {
    testing_support::Harness h;
    eng::render::Light* light = nullptr;
    LightFlicker* flicker = nullptr;
    explicit Flickering(float interval = 0.1f, float lo = 1.0f, float hi = 4.0f) {
        eng::random::seed(14);
        eng::GameObject* go = eng::GameObject::Create("Torch");
        light = go->AddComponent<eng::render::Light>();
        light->intensity = -1.0f; // no value the flicker can give
        flicker = go->AddComponent<LightFlicker>();
        flicker->interval = interval;
        flicker->minIntensity = lo;
        flicker->maxIntensity = hi;
    }
    // How many times the intensity changes over `seconds` (frame by frame), all within [lo, hi].
    int changes(float seconds, float lo, float hi) {
        int n = 0;
        float last = light->intensity;
        const int frames = static_cast<int>(seconds / eng::time::virtualFrameSeconds() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            h.frame();
            EXPECT_GE(light->intensity, lo);
            EXPECT_LE(light->intensity, hi);
            if (light->intensity != last) ++n;
            last = light->intensity;
        }
        return n;
    }
};

TEST(LightFlicker, SetsARandomIntensityInItsRangeAtOnceAndEveryInterval) {
    Flickering f;
    EXPECT_GE(f.light->intensity, 1.0f) << "the first step runs when the component is created";
    EXPECT_LE(f.light->intensity, 4.0f);
    EXPECT_EQ(f.light, f.flicker->light());
    const int n = f.changes(2.0f, 1.0f, 4.0f);
    EXPECT_GE(n, 18); // one new value each 0.1 s
    EXPECT_LE(n, 21);
}

TEST(LightFlicker, BothEndsOfTheRangeAreIncluded) {
    Flickering f(0.1f, 2.5f, 2.5f); // its first step ran with the defaults, when it was added
    f.h.seconds(0.15f);
    EXPECT_FLOAT_EQ(f.light->intensity, 2.5f);
    f.h.seconds(0.5f);
    EXPECT_FLOAT_EQ(f.light->intensity, 2.5f);
}

TEST(LightFlicker, RunsOnGameTimeSoItStandsStillAtTimeScaleZero) {
    Flickering f;
    eng::time::setTimeScale(0.0f);
    f.h.frame();
    EXPECT_EQ(f.changes(1.0f, 1.0f, 4.0f), 0);
    eng::time::setTimeScale(1.0f);
    EXPECT_GT(f.changes(1.0f, 1.0f, 4.0f), 5);
}

TEST(LightFlicker, DisablingStopsItForGoodAndTheLightKeepsItsLastIntensity) {
    Flickering f;
    f.h.seconds(0.35f);
    f.flicker->setEnabled(false);
    f.h.seconds(0.25f); // the routine meets the disabled component at its next step and ends
    const float kept = f.light->intensity;
    EXPECT_EQ(f.changes(1.0f, kept, kept), 0);
    f.flicker->setEnabled(true);
    EXPECT_EQ(f.changes(1.0f, kept, kept), 0) << "enabling it again does not restart the flicker";
}

TEST(LightFlicker, WithoutALightItSaysSoAndStillRuns) {
    testing_support::Harness h;
    auto* flicker = eng::GameObject::Create("Dark")->AddComponent<LightFlicker>();
    EXPECT_TRUE(h.logged("LightFlicker - no light on Dark"));
    EXPECT_EQ(flicker->light(), nullptr);
    h.seconds(0.5f);
    EXPECT_EQ(testing_support::countLogged("LightFlicker - no light"), 1);
}

TEST(LightFlicker, AZeroIntervalGivesOneValueAFrame) {
    Flickering f(0.0f);
    f.h.seconds(0.15f); // the wait of the first step, begun with the default interval
    std::set<float> seen;
    for (int i = 0; i < 10; ++i) {
        f.h.frame();
        seen.insert(f.light->intensity);
    }
    EXPECT_GE(seen.size(), 9u);
}

} // namespace
