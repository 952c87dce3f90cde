// The asynchronous scene loader: the new scene stays hidden until it has loaded and the minimum real
// time has passed, then shows, then the completion runs at the end of that frame; and the segue helper
// and scene reference.
#include "framework/AsyncSceneLoader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/BRVSegue.hpp"
#include "framework/BRVTime.hpp"
#include "support/harness.hpp"

namespace {

// Registers two small scenes whose builders leave traces: an object to look up, and for "Next"
// also a count and a time. The tests tell from these whether, when and how often a scene was
// really activated.
struct LoaderTest : ::testing::Test {
    testing_support::Harness h;
    int built = 0;
    float builtAt = -1.0f;
    void SetUp() override {
        eng::scene::registerScene("Start", [](eng::Scene&) { eng::GameObject::Create("StartThing"); });
        eng::scene::registerScene("Next", [this](eng::Scene&) {
            ++built;
            // Real time, not scaled game time, so the delay can be measured even with the time
            // scale at 0.
            builtAt = eng::time::realtimeSinceStartup();
            eng::GameObject::Create("NextThing");
        });
        eng::scene::load("Start");
        eng::app::setDevelopment(true); // the progress lines are logged
    }
    // The index in the captured log of the first line containing `text` (-1 when none).
    static int lineOf(std::string_view text) {
        // Positions in the log stand for order in time, so comparing two results shows which line
        // came first. A missing line gives -1, which sorts before all others, so presence has to
        // be checked separately.
        const auto& lines = eng::log::captured();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LoaderTest, LoadMakesItsOwnObjectAndBeginsOnItsFirstFrame) {
    AsyncSceneLoader* l = AsyncSceneLoader::Load("Next", 0.0f, {}, true);
    EXPECT_EQ(l->gameObject().name, "AsyncSceneLoader - Next");
    EXPECT_EQ(l->delay, 0.0f);
    EXPECT_TRUE(l->additiveLoad);
    EXPECT_TRUE(l->debugLog);
    // Load itself writes no progress line; the first one, with progress 0.00, comes with the next
    // frame.
    EXPECT_EQ(lineOf("Loading scene..."), -1);
    h.frame();
    EXPECT_NE(lineOf("Loading scene...0.00"), -1);
}

TEST_F(LoaderTest, WithoutDelayTheSceneShowsAsSoonAsItIsLoadedAndNoWaitIsLogged) {
    AsyncSceneLoader::Load("Next", 0.0f, {}, false);
    h.frames(30);
    EXPECT_EQ(built, 1);
    EXPECT_NE(lineOf("Scene loaded"), -1);
    EXPECT_EQ(lineOf("time to spare"), -1);
    // "Scene loaded" is known to be present from the check above, and a missing "Display scene"
    // would give -1 and fail here too.
    EXPECT_LT(lineOf("Scene loaded"), lineOf("Display scene"));
    EXPECT_EQ(eng::FindGameObject("StartThing"), nullptr) << "a single load replaces the loaded scenes";
    // The loader's own object must be gone once its work is done.
    EXPECT_EQ(eng::FindGameObject("AsyncSceneLoader - Next"), nullptr);
}

TEST_F(LoaderTest, AnAdditiveLoadKeepsTheLoadedScenes) {
    AsyncSceneLoader::Load("Next", 0.0f, {}, true);
    h.frames(30);
    EXPECT_EQ(built, 1);
    EXPECT_NE(eng::FindGameObject("StartThing"), nullptr);
    EXPECT_NE(eng::FindGameObject("NextThing"), nullptr);
}

// With a delay of 1.2 s the scene must still be hidden after 1.1 s and built by 1.4 s.
TEST_F(LoaderTest, TheDelayHoldsTheSceneBackAndTheWaitLineSaysHowLongIsLeft) {
    const float start = eng::time::realtimeSinceStartup();
    AsyncSceneLoader::Load("Next", 1.2f, {}, true);
    h.seconds(1.1f);
    EXPECT_EQ(built, 0);
    h.seconds(0.3f);
    ASSERT_EQ(built, 1);
    EXPECT_GE(builtAt - start, 1.2f);
    // Allows up to three frames past the delay, since the loader can only act on frame boundaries.
    EXPECT_LT(builtAt - start, 1.2f + 3.0f * eng::time::virtualFrameSeconds());
    const int wait = lineOf("Scene loaded with time to spare - Start:");
    ASSERT_NE(wait, -1);
    EXPECT_NE(eng::log::captured()[static_cast<std::size_t>(wait)].find("Duration:1.2,"), std::string::npos);
}

// Stops the game's time in both ways, by time scale and by the pause flag. A delay counted in game
// time would never end, and `built` would stay 0.
TEST_F(LoaderTest, APausedGameDoesNotStretchTheDelay) {
    eng::time::setTimeScale(0.0f);
    BRVTime::IsPaused = true;
    const float start = eng::time::realtimeSinceStartup();
    AsyncSceneLoader::Load("Next", 1.0f, {}, true);
    h.seconds(1.2f);
    ASSERT_EQ(built, 1);
    EXPECT_LT(builtAt - start, 1.0f + 3.0f * eng::time::virtualFrameSeconds());
}

// The callback records what it sees at the moment it runs. Its two entries show the order against
// the display line and the scene's builder, and a size of exactly 2 shows it ran once.
TEST_F(LoaderTest, TheCompletionRunsOnceAfterTheSceneIsShownAndBeforeItActivates) {
    std::vector<std::string> seen;
    AsyncSceneLoader::Load(
        "Next", 0.0f,
        [&] {
            seen.push_back(lineOf("Display scene") != -1 ? "after display" : "before display");
            seen.push_back(built ? "activated" : "not yet activated");
        },
        false);
    h.frames(30);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "after display");
    EXPECT_EQ(seen[1], "not yet activated"); // the end of the frame in which activation was allowed
    EXPECT_EQ(built, 1);
    EXPECT_EQ(eng::FindGameObject("AsyncSceneLoader - Next"), nullptr);
}

// Development mode is switched off again after SetUp. The load must work as before, with only its
// log lines missing.
TEST_F(LoaderTest, OnADeviceTheProgressLinesAreNotLogged) {
    eng::app::setDevelopment(false);
    AsyncSceneLoader::Load("Next", 0.5f, {}, true);
    h.frames(60);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(lineOf("Loading scene..."), -1);
    EXPECT_EQ(lineOf("Display scene"), -1);
}

// A name that was never registered ends in an error line. The completion is not called, and the
// loader's object does not stay behind.
TEST_F(LoaderTest, AnUnknownSceneIsReportedAndCallsNothingBack) {
    bool called = false;
    AsyncSceneLoader::Load(
        "Nowhere", 0.0f, [&] { called = true; }, true);
    h.frames(10);
    EXPECT_FALSE(called);
    EXPECT_TRUE(h.logged("AsyncSceneLoader: no scene named 'Nowhere' to load"));
    EXPECT_EQ(eng::FindGameObject("AsyncSceneLoader - Nowhere"), nullptr);
}

TEST_F(LoaderTest, ASegueHelperLoadsItsSceneOnlyOnce) {
    auto* helper = eng::GameObject::Create("Helper")->AddComponent<BRV::SegueHelper>();
    // The helper is used again after "Next" has loaded. A load that replaces the scenes would
    // otherwise destroy its object and leave the pointer dangling.
    eng::DontDestroyOnLoad(&helper->gameObject());
    helper->sceneToLoad = eng::scene::buildIndexOf("Next");
    // Triggered twice before the load has had a frame to run and once more after it, so
    // `triggered` has to hold in both situations for `built` to stay 1.
    helper->Trigger();
    helper->Trigger();
    h.frames(10);
    EXPECT_TRUE(helper->triggered);
    helper->Trigger();
    h.frames(10);
    EXPECT_EQ(built, 1);
}

// Enter, load and exit all happen inside Create: the scene is built and both lines are logged
// before a frame has run. The camera and the instance are looked for one frame later, when they
// must be gone.
TEST_F(LoaderTest, ASegueLoadsItsSceneUnderItsCoverAndThenClearsAway) {
    BRV::Segue::Create(eng::scene::buildIndexOf("Next"), BRV::SegueStyle::Fade);
    EXPECT_TRUE(h.logged("SegueEnter"));
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(h.logged("SegueExit"));
    h.frame();
    EXPECT_EQ(eng::FindGameObject("_SegueCamera"), nullptr);
    EXPECT_EQ(eng::FindGameObject("_SegueInstance"), nullptr);
}

// The conversion is implicit, so a Scene can be passed where a build index is expected.
TEST(Scene, ConvertsToItsBuildIndex) {
    const Scene s{3};
    const int index = s;
    EXPECT_EQ(index, 3);
}

} // namespace
