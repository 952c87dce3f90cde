/*
 * Runs the diagnostics components inside a test harness and checks what they leave in the
 * preferences, the loaded scene and the engine clock. The screenshot tests follow one stored
 * counter: it gives the next file name, and a shot moves it on only while a Screenshot component
 * exists. The scene tests register builder functions first and load them by name afterwards, then
 * step frames so that the components can act. Each test makes its own harness before it touches
 * the engine.
 */
#include "diagnostics/Screenshot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/DebugSceneChanger.hpp"
#include "diagnostics/DebugTimeScale.hpp"
#include "diagnostics/DebugVersionNumber.hpp"
#include "diagnostics/DisplayModalDebug.hpp"
#include "eng/input.hpp"
#include "eng/prefs.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "support/harness.hpp"

namespace {

TEST(Screenshot, TheFirstOfAFreshInstallIsNumberedZeroAndTheNextOne) {
    testing_support::Harness h;
    EXPECT_EQ(Screenshot::ScreenshotName(), "Screenshot_0.png");
    EXPECT_TRUE(eng::prefs::hasKey("__ss_total")); // reading the counter stores its default
    eng::GameObject::Create("Screenshot")->AddComponent<Screenshot>();
    Screenshot::TakeScreenshot();
    EXPECT_EQ(eng::prefs::getInt("__ss_total"), 1);
    EXPECT_EQ(Screenshot::ScreenshotName(), "Screenshot_1.png");
    Screenshot::TakeScreenshot();
    EXPECT_EQ(Screenshot::ScreenshotName(), "Screenshot_2.png");
}

TEST(Screenshot, TheCounterGoesOnInALaterRun) {
    // The folder is made outside both harnesses, so it outlives the inner scope that plays the
    // first run. No save is called here, so the count has to reach the folder through taking the
    // shot or tearing down the harness.
    const std::string data = testing_support::tempFolder("screenshot_runs");
    {
        testing_support::Harness h;
        eng::app::setDataFolder(data);
        ASSERT_TRUE(eng::prefs::load(data));
        eng::GameObject::Create("Screenshot")->AddComponent<Screenshot>();
        Screenshot::TakeScreenshot();
    }
    testing_support::Harness h;
    eng::app::setDataFolder(data);
    ASSERT_TRUE(eng::prefs::load(data));
    EXPECT_EQ(Screenshot::ScreenshotCount(), 1);
    EXPECT_EQ(Screenshot::ScreenshotName(), "Screenshot_1.png");
}

TEST(Screenshot, WithoutAnInstanceNothingIsTakenOrCounted) {
    testing_support::Harness h;
    Screenshot::TakeScreenshot();
    EXPECT_EQ(Screenshot::ScreenshotCount(), 0);
}

TEST(Screenshot, ASecondCopyRemovesItself) {
    testing_support::Harness h;
    // The size of 2 marks the first copy, so the last check can tell which of the two survived.
    eng::GameObject::Create("A")->AddComponent<Screenshot>()->size = 2;
    eng::GameObject::Create("B")->AddComponent<Screenshot>();
    h.frame();
    EXPECT_EQ(eng::FindObjectsOfType<Screenshot>().size(), 1u);
    EXPECT_EQ(Screenshot::Instance()->size, 2);
}

TEST(DebugVersionNumber, KeepsTheVersionAndTheLabelRectangles) {
    testing_support::Harness h;
    auto* v = eng::GameObject::Create("Version")->AddComponent<DebugVersionNumber>();
    // The label is 20 high and sits on the bottom edge, so its top is the screen height less 20.
    // The shadow has the same size, moved by 1 in x and y, which gives a top of height less 19.
    const float sh = static_cast<float>(eng::input::screenHeight());
    EXPECT_TRUE(v->valid);
    EXPECT_EQ(v->versionString, "2.0");
    EXPECT_EQ(v->labelRect, (eng::ui::Rect{0.0f, sh - 20.0f, 100.0f, 20.0f}));
    EXPECT_EQ(v->labelDropShadowRect, (eng::ui::Rect{1.0f, sh - 19.0f, 100.0f, 20.0f}));
}

TEST(DebugVersionNumber, LoadingASceneWithAnotherLeavesExactlyOne) {
    testing_support::Harness h;
    eng::scene::registerScene("WithVersion", [](eng::Scene&) {
        eng::GameObject::Create("Version")->AddComponent<DebugVersionNumber>();
    });
    ASSERT_TRUE(eng::scene::load("WithVersion"));
    h.frame();
    DebugVersionNumber* first = eng::FindObjectOfType<DebugVersionNumber>();
    ASSERT_TRUE(eng::scene::load("WithVersion"));
    h.frames(2);
    const auto left = eng::FindObjectsOfType<DebugVersionNumber>();
    ASSERT_EQ(left.size(), 1u);
    // Comparing addresses shows that the first component itself lived through the second load and
    // was not replaced by an equal one.
    EXPECT_EQ(left[0], first);
    EXPECT_TRUE(left[0]->valid);
}

TEST(DebugSceneChanger, OnlyMoreThanOneTouchLoadsItsScene) {
    testing_support::Harness h;
    eng::scene::registerScene("Here", [](eng::Scene&) {
        // The index is looked up when the builder runs, at load time. By then "There" is
        // registered, although that happens further down.
        eng::GameObject::Create("Changer")->AddComponent<DebugSceneChanger>()->levelId =
            eng::scene::buildIndexOf("There");
    });
    eng::scene::registerScene("There", [](eng::Scene&) { eng::GameObject::Create("ThereMarker"); });
    ASSERT_TRUE(eng::scene::load("Here"));
    h.frame();
    eng::input::touchDown(0, {100.0f, 100.0f});
    h.frames(3);
    EXPECT_EQ(eng::scene::active()->name, "Here");
    // The first finger is still down, so this makes two touches at once.
    eng::input::touchDown(1, {300.0f, 100.0f});
    h.frames(2);
    EXPECT_EQ(eng::scene::active()->name, "There");
}

TEST(DebugTimeScale, SetsTheTimeScaleWhenItsSceneLoads) {
    testing_support::Harness h;
    eng::scene::registerScene("Slow", [](eng::Scene&) {
        auto* go = eng::GameObject::Create("TimeScale");
        // The object stays inactive while it is put together, so 0.25 is already in place when the
        // components wake.
        go->SetActive(false);
        go->AddComponent<DebugTimeScale>()->timeScale = 0.25f;
        go->AddComponent<DisplayModalDebug>();
        go->SetActive(true);
    });
    ASSERT_TRUE(eng::scene::load("Slow"));
    h.frame();
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.25f);
}

} // namespace
