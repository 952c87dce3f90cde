// The loading screen's start-up: the services, the bundle-version check, the logo's colours, the load of
// the game scene once the screens are in, and the hand-over to the menu one second later; the entry
// screen; the game scene's announcement.
#include "game/screens/ZMLoadingScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eng/app.hpp"
#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "eng/ui.hpp"
#include "framework/BRVTime.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "game/core/ZMColor.hpp"
#include "game/screens/CurrentBundleVersion.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMLoadingEntryScreen.hpp"
#include "services/Advertisement/Manager.hpp"
#include "services/Notify/Manager.hpp"
#include "support/harness.hpp"

namespace {

struct Loading {
    ZMLoadingScreen* screen = nullptr;
    eng::ui::Image* logo = nullptr;
};

// A loading screen aimed at the scene "World" (registered, counting its builds); inactive until `start`.
Loading makeLoading(int& worldBuilds, bool withLoader = true) {
    // The builder keeps a reference to the caller's counter, so the counter has to outlive the
    // loads. A second call that finds World registered keeps the first builder and its counter.
    if (!eng::scene::isRegistered("World"))
        eng::scene::registerScene("World", [&worldBuilds](eng::Scene&) {
            ++worldBuilds;
            eng::GameObject::Create("WorldThing");
        });
    if (withLoader) eng::GameObject::Create("ScreenLoader")->AddComponent<BRVScreenLoader>();
    auto* go = eng::GameObject::Create("LoadingScreen");
    go->SetActive(false);
    auto* logoGo = eng::GameObject::Create("Logo", &go->transform());
    auto* logo = logoGo->AddComponent<eng::ui::Image>();
    auto* s = go->AddComponent<ZMLoadingScreen>();
    // The build index is looked up by name, so World has to be registered before this line.
    s->scene = eng::scene::buildIndexOf("World");
    s->logo = eng::Ref<eng::ui::Image>(logo);
    go->SetActive(true);
    return {s, logo};
}

// Maps a colour to 0 blue, 1 red, 2 yellow or 3 green. The match is exact, so a blend of two
// palette colours gives -1.
int paletteIndex(const glm::vec4& c) {
    const glm::vec4* colors[] = {&ZMColor::Blue(), &ZMColor::Red(), &ZMColor::Yellow(), &ZMColor::Green()};
    for (int i = 0; i < 4; ++i)
        if (c == *colors[i]) return i;
    return -1;
}

TEST(ZMLoadingScreen, StartSetsUpTheServicesAndClearsThePause) {
    testing_support::Harness h;
    // The trace lines are counted below, so they must be kept from before the screen starts.
    eng::trace::keepInMemory(true);
    // Set to true first, so that the false at the end can only come from the start-up.
    BRVTime::IsPaused = true;
    int builds = 0;
    makeLoading(builds);
    h.frame();
    EXPECT_TRUE(h.logged("ZUMI - Device performance = HighPerf"));
    EXPECT_EQ(eng::app::targetFrameRate(), 60);
    EXPECT_TRUE(BRV::Notify::Manager::IsInitialised());
    EXPECT_TRUE(BRV::Advertisement::Manager::Service().isInitialized());
    EXPECT_TRUE(BRV::Advertisement::Manager::IsReady()) << "the desktop service is ready after its set-up";
    const std::string setUp = std::string("advert service initialize ") + ZMLoadingScreen::kAdvertAppId;
    const auto& lines = eng::trace::lines();
    // Matches the end of each line, so a prefix is allowed but nothing may follow the app id. The
    // size test comes first because l.size() - setUp.size() would wrap around for a shorter line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                                return l.size() >= setUp.size() &&
                                       l.compare(l.size() - setUp.size(), setUp.size(), setUp) == 0;
                            }),
              1)
        << "set up once with the configured app id, not in test mode";
    EXPECT_FALSE(BRVTime::IsPaused);
}

TEST(ZMLoadingScreen, TheFirstRunLogsTheVersionMismatchAndStoresTheBuiltVersionTheNextRunLogsNothing) {
    const std::string line =
        "CurrentBundleVersion didn't match stored bundle version - do we have to port any data? '' => '2.0'";
    {
        // This harness ends with the block, so the first run is over before the second one is set
        // up.
        testing_support::Harness h;
        int builds = 0;
        makeLoading(builds);
        h.frame();
        EXPECT_EQ(testing_support::countLogged(line), 1);
        // The mismatch is logged and the built version stored in its place, so the same version
        // would match on a next start.
        EXPECT_EQ(ZMStats::CurrentBundleVersion(), CurrentBundleVersion::version);
    }
    testing_support::Harness h;
    // Stored and built version are now equal, the case in which the check stays silent.
    ZMStats::CurrentBundleVersion("2.0");
    int builds = 0;
    makeLoading(builds);
    h.frame();
    EXPECT_FALSE(h.logged("CurrentBundleVersion didn't match"));
    // An older stored version brings the line back, this time with '1.9' on the left where the
    // first run had nothing.
    ZMStats::CurrentBundleVersion("1.9");
    makeLoading(builds);
    h.frame();
    EXPECT_TRUE(h.logged("do we have to port any data? '1.9' => '2.0'"));
}

TEST(ZMLoadingScreen, TheLogoNeverRepeatsAColourNeverStartsBlueAndChangesAtMostEveryFifthOfASecond) {
    testing_support::Harness h;
    int builds = 0;
    // Made without a loader, so the game scene does not load and the screen stays up for the whole
    // loop.
    Loading l = makeLoading(builds, false);
    h.frame();
    std::vector<int> seen{paletteIndex(l.logo->color)};
    std::vector<float> at{eng::time::time()};
    for (int i = 0; i < 600; ++i) {
        // The progress stays at 0.5 throughout, so the colour changes come from the time that
        // passes and not from a growing value.
        l.screen->SetLoadingProgress(0.5f);
        const int now = paletteIndex(l.logo->color);
        ASSERT_NE(now, -1);
        // Only changes are recorded, each with its time, so the gap between two entries is how
        // long a colour was held.
        if (now != seen.back()) {
            seen.push_back(now);
            at.push_back(eng::time::time());
        }
        h.frame();
    }
    EXPECT_NE(seen.front(), 0) << "the first colour is never the blue one";
    // 600 frames at sixty a second are ten seconds, room for about fifty changes at one per 0.2 s;
    // more than twenty entries show that the logo keeps changing.
    ASSERT_GT(seen.size(), 20u);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_NE(seen[i], seen[i - 1]);
        // The small allowance covers rounding in the difference of two float times.
        EXPECT_GT(at[i] - at[i - 1], 0.2f - 1e-4f);
    }
    EXPECT_EQ(l.screen->LoadLevelBarAmount(), 0.5f);
}

TEST(ZMLoadingScreen, WithTheScreensLoadedTheGameSceneLoadsThenTheMenuFollowsOneSecondLater) {
    testing_support::Harness h;
    int builds = 0;
    std::vector<ZMGameState> states;
    auto listener =
        eng::subscribe(ZMGameStateManager::OnGameStateChange, [&](ZMGameState s) { states.push_back(s); });
    Loading l = makeLoading(builds);
    const eng::ObjectRef loadingObject = l.screen->gameObject().ref();
    // Stops at the first build of World, or after 60 frames if it never comes, in which case the
    // assert below fails instead of the test hanging.
    for (int i = 0; i < 60 && builds == 0; ++i)
        h.frame();
    EXPECT_TRUE(h.logged("Loading complete"));
    ASSERT_EQ(builds, 1);
    const float loadedAt = eng::time::time();
    EXPECT_NE(loadingObject.get(), nullptr) << "the loading screen survives the game scene's load";
    // Building the game scene does not change the state by itself; the menu comes with the delayed
    // hand-over.
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Loading);
    // The three-second limit ends the loop should the menu never arrive.
    while (!ZMGameStateManager::IsMenu() && eng::time::time() < loadedAt + 3.0f)
        h.frame();
    // The state is sampled once a frame, so the one second may be missed by a frame or two.
    EXPECT_NEAR(eng::time::time() - loadedAt, 1.0f, 2.5f / 60.0f);
    EXPECT_EQ(states, std::vector<ZMGameState>{ZMGameState::Menu}) << "no Loading event on the way";
    // The loading screen outlives the hand-over itself and is gone one frame later.
    h.frame();
    EXPECT_EQ(loadingObject.get(), nullptr);
}

TEST(ZMLoadingScreen, WithoutAScreenLoaderTheGameSceneNeverLoads) {
    testing_support::Harness h;
    int builds = 0;
    makeLoading(builds, false);
    h.seconds(3.0f);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(h.logged("Loading complete"));
    // Three seconds of frames must still give a single line, so the missing loader is not reported
    // on every frame.
    EXPECT_EQ(testing_support::countLogged("BRVScreenLoader missing"), 1)
        << "one clear line says what is missing";
}

TEST(ZMLoadingScreen, SwapToGameHandsOverAfterItsDelay) {
    testing_support::Harness h;
    int builds = 0;
    Loading l = makeLoading(builds, false);
    h.frame();
    l.screen->SwapToGame(0.5f);
    // 0.4 s is before the 0.5 s delay and 0.6 s is after it; the state must change in between.
    h.seconds(0.4f);
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Loading);
    h.seconds(0.2f);
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::Menu);
}

TEST(ZMLoadingEntryScreen, LoadsTheLoadingSceneATenthOfASecondAfterItStarts) {
    testing_support::Harness h;
    int loads = 0;
    eng::scene::registerScene("Entry", [](eng::Scene&) {
        eng::GameObject::Create("EntryScreen")->AddComponent<ZMLoadingEntryScreen>();
    });
    // Registered before Entry is loaded, since the entry screen asks for this scene by itself soon
    // after its start.
    eng::scene::registerScene("LoadingScreen", [&loads](eng::Scene&) { ++loads; });
    eng::scene::load("Entry");
    // 0.05 s falls short of the tenth of a second; the next 0.1 s brings the total to 0.15 s and
    // past it.
    h.seconds(0.05f);
    EXPECT_EQ(loads, 0);
    h.seconds(0.1f);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(eng::FindGameObject("EntryScreen"), nullptr) << "the loading scene replaces the entry scene";
}

TEST(ZMLoadingComplete, StartingLogsAndTellsItsListeners) {
    testing_support::Harness h;
    int told = 0;
    auto listener = eng::subscribe(ZMLoadingComplete::OnLoadComplete, [&] { ++told; });
    eng::GameObject::Create("LoadingComplete")->AddComponent<ZMLoadingComplete>();
    // Creating the component tells nobody yet; the event comes with the first frame, which leaves
    // time to subscribe or set fields.
    EXPECT_EQ(told, 0);
    h.frame();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(h.logged("LOADING COMPLETE"));
}

} // namespace
