// The start-up screen loader: one screen after the other with 0.5 s of real time between two, its
// progress and completion, presenting modals on first use, and a start-up that cannot finish.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ui/BRVScreenLoader.hpp"
#include "loader_helpers.hpp"
#include "support/harness.hpp"

using namespace screentest;

namespace {
// Runs start-up loaders over lists of scene records and follows them until they complete or stop
// with a logged reason. The order of registration gives each scene the build index that record()
// refers to, so these three must be registered before any scene a test adds, which then gets index
// 3. A ProgressLog registered as responder collects the progress values, their times and the
// completions while the harness advances the frames. The later tests cover presenting modals on
// demand, concurrent loading and classes not known by name.
void registerThree() {
    registerScreenScene<ScreenA>("SceneA"); // build index 0
    registerScreenScene<ScreenB>("SceneB"); // 1
    registerScreenScene<ScreenC>("SceneC"); // 2
}

} // namespace

// A screen class that no scene table registers: its screens wake, but its name stays unknown.
namespace loadertest {
class Unlisted : public BRVScreen {};
} // namespace loadertest
using loadertest::Unlisted;

namespace {
void registerUnlistedScene(const std::string& name) {
    // The lambda keeps its own copy of name, since it runs when the scene is loaded, after this
    // function has returned.
    eng::scene::registerScene(
        name, [name](eng::Scene&) { makeScreen<Unlisted>(name + " screen", {.tagged = true}); });
}
} // namespace

TEST(BRVScreenLoader, LoadsTheListedScreensInTurnHalfASecondOfRealTimeApart) {
    testing_support::Harness h;
    registerThree();
    ProgressLog log;
    // The third record passes false for its last argument, which leaves ScreenC visible after
    // loading while ScreenA is hidden.
    auto* loader = makeLoader({record(0, "screentest.ScreenA"), record(1, "screentest.ScreenB"),
                               record(2, "screentest.ScreenC", false)});
    BRVScreenLoader::RegisterResponder(&log);
    EXPECT_FALSE(BRVScreenLoader::ScreensLoaded());
    eng::time::setTimeScale(0.0f); // real time: a paused game does not hold the loader
    h.seconds(3.0f);
    ASSERT_EQ(log.progress.size(), 3u);
    // Progress is the number of screens set up so far divided by the number listed: 1/3, 2/3, then
    // 3/3.
    EXPECT_FLOAT_EQ(log.progress[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(log.progress[1], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(log.progress[2], 1.0f);
    EXPECT_EQ(log.completions, 1);
    // The lower bound forgives 0.0001 s of float rounding; the upper one leaves 0.1 s, about six
    // frames, for loading the scene itself.
    EXPECT_GE(log.times[1] - log.times[0], 0.5f - 1e-4f);
    EXPECT_LT(log.times[1] - log.times[0], 0.6f);
    EXPECT_GE(log.times[2] - log.times[1], 0.5f - 1e-4f);
    EXPECT_TRUE(BRVScreenLoader::ScreensLoaded());
    auto* a = BRVUI::GetScreen<ScreenA>();
    auto* c = BRVUI::GetScreen<ScreenC>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(a->IsVisible());
    EXPECT_TRUE(c->IsVisible()); // not hidden on load
    // A loaded screen is moved under the loader's transform, so it shares the loader's place in
    // the hierarchy and no longer stands at the root of its scene.
    EXPECT_EQ(a->transform().parent(), &loader->transform());
    EXPECT_EQ(loader->screensSetup, 3);
    EXPECT_TRUE(loader->screens[1].IsLoaded());
    EXPECT_EQ(loader->screens[1].ToString(),
              "[BRVScreenInformation: IsLoaded=True, ScreenType=screentest.ScreenB]");
}

TEST(BRVScreenLoader, WithoutAnIntervalTheScreensFollowAtOnce) {
    testing_support::Harness h;
    registerThree();
    ProgressLog log;
    auto* loader = makeLoader({record(0, "screentest.ScreenA"), record(1, "screentest.ScreenB")});
    // Set before the first frame runs, so the wait after ScreenA already uses 0.
    loader->screenLoadInterval = 0.0f;
    BRVScreenLoader::RegisterResponder(&log);
    h.frames(10);
    EXPECT_EQ(log.completions, 1);
    // Well below the usual 0.5 s, yet wide enough for the few frames a scene load takes.
    EXPECT_LT(log.times[1] - log.times[0], 0.2f);
}

TEST(BRVScreenLoader, QueuedRequestsAreServedWhenTheirScreenIsSetUp) {
    testing_support::Harness h;
    registerThree();
    BRVScreen* got = nullptr;
    // No loader exists yet, so this request can only wait in the queue until ScreenB is set up.
    BRVUI::FetchScreen<ScreenB>([&](BRVScreen* s) { got = s; });
    makeLoader({record(0, "screentest.ScreenA"), record(1, "screentest.ScreenB")});
    // ScreenB is second in the list and cannot start until 0.5 s after ScreenA, so at 0.3 s the
    // request must still be open; at 1.3 s it has been served.
    h.seconds(0.3f);
    EXPECT_EQ(got, nullptr);
    h.seconds(1.0f);
    EXPECT_EQ(got, BRVUI::GetScreen<ScreenB>());
    // Needed beside the comparison above, which would also hold if both sides were null.
    EXPECT_NE(got, nullptr);
}

TEST(BRVScreenLoader, PresentLoadsAModalsSceneOnFirstUseAndReusesItAfter) {
    testing_support::Harness h;
    registerScreenScene<QuitModal>("QuitModal");
    // An empty list is enough: presenting needs a loader in the scene, not a record for the modal.
    auto* loader = makeLoader({});
    h.frame();
    QuitModal::Present();
    h.frames(5);
    auto* modal = BRVUI::GetScreen<QuitModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->IsVisible());
    EXPECT_TRUE(BRVModal::ModalDisplayed());
    EXPECT_EQ(loader->screensLoaded, 1);
    modal->Hide(true);
    int again = 0;
    // Adds 1 when the callback gets the very same modal, so a fresh instance would leave again at
    // 0 and a double call would make it 2.
    BRVScreen::Present<QuitModal>("QuitModal", [&](BRVScreen* s) { again += s == modal; });
    EXPECT_EQ(again, 1); // registered: called back at once
    // The counter rises for a reused modal too, from 1 to 2, although no second scene was loaded.
    // It counts served requests rather than scenes.
    EXPECT_EQ(loader->screensLoaded, 2);
    EXPECT_EQ(modal->transform().localPosition, glm::vec3(200, 0, 0));
    BRVScreen::Present<QuitModal>("QuitModal", nullptr); // no callback is no error
}

TEST(BRVScreenLoader, PresentWithoutALoaderDoesNothing) {
    testing_support::Harness h;
    registerScreenScene<QuitModal>("QuitModal");
    QuitModal::Present();
    h.frames(5);
    // The scene is registered and could be loaded, so the missing loader alone is what stops
    // Present; the one sign of it is the log line.
    EXPECT_FALSE(BRVUI::IsScreenLoaded<QuitModal>());
    EXPECT_TRUE(h.logged("An instance of BRVScreenLoader is needed in the scene, but there is none."));
}

TEST(BRVScreenLoader, ChildScreensCountAsAlreadyLoaded) {
    testing_support::Harness h;
    registerThree();
    auto* go = eng::GameObject::Create("ScreenLoader");
    // The object stays inactive while it is built, so the loader wakes at SetActive(true) with its
    // list filled and the child screen in place. Added to an active object, it would wake before
    // either was there.
    go->SetActive(false);
    auto* loader = go->AddComponent<BRVScreenLoader>();
    loader->keepAliveAcrossScenes = true;
    loader->screens = {record(0, "screentest.ScreenA")};
    makeScreen<ScreenB>("preloaded", {}, nullptr, &go->transform());
    go->SetActive(true);
    EXPECT_EQ(loader->screensAlreadyLoaded, 1);
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenB>());
    ProgressLog log;
    BRVScreenLoader::RegisterResponder(&log);
    h.frames(5);
    ASSERT_EQ(log.progress.size(), 1u);
    // The preloaded child is left out of the sum: one listed record, one loaded, so progress goes
    // straight to 1.
    EXPECT_FLOAT_EQ(log.progress[0], 1.0f);
    EXPECT_EQ(log.completions, 1);
}

TEST(BRVScreenLoader, AStartUpWithoutALoaderSaysWhatIsMissing) {
    testing_support::Harness h;
    ProgressLog log;
    BRVScreenLoader::RegisterResponder(&log);
    // No frame is run in this test, so both log lines must come from registering the responder or
    // from this query, not from a later update.
    EXPECT_FALSE(BRVScreenLoader::ScreensLoaded());
    EXPECT_TRUE(h.logged("BRVScreenLoader missing"));
    EXPECT_TRUE(h.logged("the start-up cannot finish"));
}

TEST(BRVScreenLoader, AScreenThatNeverLoadsStopsTheStartUpWithOneClearLine) {
    testing_support::Harness h;
    registerThree();
    eng::scene::registerScene("Broken",
                              [](eng::Scene&) { eng::GameObject::Create("no screen here"); }); // index 3
    ProgressLog log;
    // The broken scene comes first, so the empty progress log also shows that ScreenA, which could
    // load, is never tried after it.
    makeLoader({record(3, "screentest.ScreenB"), record(0, "screentest.ScreenA")});
    BRVScreenLoader::RegisterResponder(&log);
    h.seconds(3.0f);
    EXPECT_EQ(log.completions, 0);
    EXPECT_TRUE(log.progress.empty());
    EXPECT_FALSE(BRVScreenLoader::ScreensLoaded());
    // Counted by hand instead of asked with logged(), because the message must appear exactly once
    // over 3 s of frames and must name both the class and the scene.
    int lines = 0;
    for (const auto& l : eng::log::captured())
        if (l.find("the start-up cannot finish") != std::string::npos) {
            ++lines;
            EXPECT_NE(l.find("screentest.ScreenB of scene 3"), std::string::npos) << l;
        }
    EXPECT_EQ(lines, 1);
}

TEST(BRVScreenLoader, AClassListedTwiceStopsTheSequenceAtTheSecondAndSaysSo) {
    testing_support::Harness h;
    registerThree();
    ProgressLog log;
    makeLoader(
        {record(0, "screentest.ScreenA"), record(0, "screentest.ScreenA"), record(1, "screentest.ScreenB")});
    BRVScreenLoader::RegisterResponder(&log);
    h.seconds(3.0f);
    // The first ScreenA reports 1/3, the second record stops the sequence, and ScreenB behind it
    // is never reached.
    EXPECT_EQ(log.progress.size(), 1u);
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ScreenB>());
    EXPECT_TRUE(
        h.logged("the start-up cannot finish: the screen screentest.ScreenA of scene 0 was loaded before"));
}

TEST(BRVScreenLoader, ASkippedRecordKeepsTheStartUpFromCompletingAndSaysSo) {
    testing_support::Harness h;
    registerThree();
    auto skipped = record(1, "screentest.ScreenB");
    // A skipped record still counts among the listed ones, so the loader ends at 1 of 2 and
    // completion cannot be reached.
    skipped.skipLoad = true;
    ProgressLog log;
    makeLoader({record(0, "screentest.ScreenA"), skipped});
    BRVScreenLoader::RegisterResponder(&log);
    h.seconds(2.0f);
    EXPECT_EQ(log.completions, 0);
    EXPECT_TRUE(h.logged("the start-up cannot finish: 1 of 2 listed screens loaded; not loaded: "
                         "screentest.ScreenB (scene 1)"));
}

TEST(BRVScreenLoader, ConcurrentLoadingTellsNoResponder) {
    testing_support::Harness h;
    registerThree();
    ProgressLog log;
    auto* go = eng::GameObject::Create("ScreenLoader");
    go->SetActive(false);
    auto* loader = go->AddComponent<BRVScreenLoader>();
    loader->keepAliveAcrossScenes = true;
    loader->loadConcurrently = true;
    loader->screens = {record(0, "screentest.ScreenA"), record(1, "screentest.ScreenB")};
    go->SetActive(true);
    BRVScreenLoader::RegisterResponder(&log);
    // Ten frames are about 0.17 s, less than one 0.5 s interval, so finding both screens shows
    // that concurrent loading does not wait between them.
    h.frames(10);
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenA>());
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenB>());
    EXPECT_TRUE(log.progress.empty());
    // The loader counts as finished although the responder heard no progress, so code that uses
    // concurrent loading has to ask ScreensLoaded().
    EXPECT_TRUE(BRVScreenLoader::ScreensLoaded());
}

TEST(BRVScreenLoader, ARecordNamingAnUnknownClassStopsTheStartUpWithOneClearLine) {
    testing_support::Harness h;
    registerThree();
    registerUnlistedScene("Unlisted"); // index 3
    ProgressLog log;
    makeLoader(
        {record(0, "screentest.ScreenA"), record(3, "loadertest.Unlisted"), record(1, "screentest.ScreenB")});
    BRVScreenLoader::RegisterResponder(&log);
    h.seconds(3.0f);
    // The unknown class sits between two good records: the one before it loads, the one after it
    // does not.
    EXPECT_EQ(log.progress.size(), 1u); // ScreenA only
    EXPECT_EQ(log.completions, 0);
    EXPECT_FALSE(BRVScreenLoader::ScreensLoaded());
    EXPECT_FALSE(BRVUI::IsScreenLoaded<Unlisted>());
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ScreenB>());
    EXPECT_EQ(testing_support::countLogged("the start-up cannot finish"), 1);
    EXPECT_TRUE(h.logged("the start-up cannot finish: the screen class 'loadertest.Unlisted' of scene 3 is "
                         "not known by name"));
}

TEST(BRVScreenLoader, AScreenThatHasWokenDoesNotMakeItsClassKnownByName) {
    testing_support::Harness h;
    // Empties the table of class names, so names that other tests registered cannot affect the
    // lookups below. The two framework classes are found all the same.
    screen_types::clear();
    registerUnlistedScene("Unlisted"); // index 0
    eng::scene::load("Unlisted", eng::scene::LoadMode::Additive);
    h.frames(2);
    // Makes sure the screen really exists and has woken; without this, an unknown name could
    // simply mean that the scene never loaded.
    ASSERT_NE(eng::FindObjectOfType<Unlisted>(), nullptr);
    EXPECT_FALSE(screen_types::find("loadertest.Unlisted").has_value());
    EXPECT_TRUE(screen_types::find("BRVScreen").has_value()); // the framework's own classes
    EXPECT_TRUE(screen_types::find("BRVModal").has_value());
}

TEST(BRVScreenLoader, ConcurrentLoadingSkipsAnUnknownClassAndSaysSo) {
    testing_support::Harness h;
    registerThree();
    registerUnlistedScene("Unlisted"); // index 3
    auto* go = eng::GameObject::Create("ScreenLoader");
    go->SetActive(false);
    auto* loader = go->AddComponent<BRVScreenLoader>();
    loader->keepAliveAcrossScenes = true;
    loader->loadConcurrently = true;
    // The unknown class is listed first and ScreenA still loads, unlike in the sequence, where the
    // same record stops everything behind it. ScreensLoaded() stays false because one listed
    // screen is missing.
    loader->screens = {record(3, "loadertest.Unlisted"), record(0, "screentest.ScreenA")};
    go->SetActive(true);
    h.frames(10);
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenA>());
    EXPECT_FALSE(BRVUI::IsScreenLoaded<Unlisted>());
    EXPECT_FALSE(BRVScreenLoader::ScreensLoaded());
    EXPECT_TRUE(h.logged("the screen class 'loadertest.Unlisted' of scene 3 is not known by name"));
}
