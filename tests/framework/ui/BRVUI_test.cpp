// The screen registry: lookup by exact class, queued requests, clearing, and screen scenes loaded
// additively by name or index through a temporary loader.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ui/BRVUI.hpp"
#include "loader_helpers.hpp"
#include "support/harness.hpp"

using namespace screentest;

// Looks up, queues, clears and loads screens through the static BRVUI registry, which files a
// screen under its exact class, so asking for BRVScreen or BRVModal finds none of the derived
// screens here. AddScreen makes a screen findable, while OnScreenLoaded is the separate step that
// answers requests queued by FetchScreen. LoadScreen brings in a scene through a temporary loader
// object and needs a few frames to finish. Such a load also clears the registry unless clearing is
// switched off first.
TEST(BRVUI, LookupIsByTheExactClass) {
    testing_support::Harness h;
    auto* sub = makeScreen<ScreenASub>("sub");
    auto* modal = makeScreen<QuitModal>("modal");
    BRVUI::AddScreen(sub);
    BRVUI::AddScreen(modal);
    EXPECT_EQ(BRVUI::GetScreen<ScreenASub>(), sub);
    EXPECT_EQ(BRVUI::GetScreen<ScreenA>(), nullptr);
    EXPECT_EQ(BRVUI::GetScreen<BRVModal>(), nullptr);
    EXPECT_EQ(BRVUI::GetScreen<BRVScreen>(), nullptr);
    EXPECT_TRUE(BRVUI::IsScreenLoaded<QuitModal>());
    EXPECT_FALSE(BRVUI::IsScreenVisible<QuitModal>());
    BRVUI::LazySetVisible<QuitModal>(true, true);
    EXPECT_TRUE(BRVUI::IsScreenVisible<QuitModal>());
    int got = 0;
    BRVUI::LazyGet<ScreenASub>([&](BRVScreen* s) { got += s == sub; });
    // The 10 makes a wrong call visible: a total of 1 means that the ScreenASub callback ran once
    // and the one for ScreenB, which is not loaded, never ran.
    BRVUI::LazyGet<ScreenB>([&](BRVScreen*) { got += 10; });
    EXPECT_EQ(got, 1);
}

TEST(BRVUI, FetchWaitsForTheExactClassAndServesTheQueueInOrder) {
    testing_support::Harness h;
    std::vector<std::string> served;
    BRVUI::FetchScreen<ScreenA>([&](BRVScreen*) { served.push_back("a1"); });
    BRVUI::FetchScreen<ScreenB>([&](BRVScreen*) { served.push_back("b"); });
    BRVUI::FetchScreen<ScreenA>([&](BRVScreen*) { served.push_back("a2"); });
    auto* sub = makeScreen<ScreenASub>("sub");
    BRVUI::AddScreen(sub);
    BRVUI::OnScreenLoaded(sub);
    // The ScreenA requests stay queued although a ScreenASub was announced, since the queue
    // matches by exact class as well.
    EXPECT_TRUE(served.empty());
    auto* a = makeScreen<ScreenA>("a");
    BRVUI::AddScreen(a);
    EXPECT_TRUE(served.empty()); // registration alone serves nothing
    BRVUI::OnScreenLoaded(a);
    EXPECT_EQ(served, (std::vector<std::string>{"a1", "a2"}));
    // What remains is the request for ScreenB; the two for ScreenA were removed as they were
    // served, in the order they were made.
    ASSERT_EQ(BRVUI::screenFuncs.size(), 1u);
    // ScreenA is registered by now, so this request is answered inside the call and never enters
    // the queue.
    BRVUI::FetchScreen<ScreenA>([&](BRVScreen*) { served.push_back("now"); });
    EXPECT_EQ(served.back(), "now");
    BRVUI::ClearScreens();
    EXPECT_EQ(BRVUI::screenFuncs.size(), 1u); // clearing keeps the queue
}

TEST(BRVUI, ClearingEmptiesTheRegistryOnlyWhenItIsOn) {
    testing_support::Harness h;
    BRVUI::AddScreen(makeScreen<ScreenA>("a"));
    // Being registered is asked for separately from being loaded, and clearing has to drop both
    // marks.
    BRVUI::RegisterScreen<ScreenA>();
    BRVUI::SetClearScreensOnSceneChange(false);
    BRVUI::ClearScreens();
    EXPECT_TRUE(h.logged("Screens not cleared, set to persist"));
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenA>());
    BRVUI::SetClearScreensOnSceneChange(true);
    BRVUI::ClearScreens();
    EXPECT_TRUE(h.logged("**************CLEAR SCREENS***************"));
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ScreenA>());
    EXPECT_FALSE(BRVUI::IsScreenRegistered<ScreenA>());
}

TEST(BRVUI, LoadScreenAddsTheScreensSceneAndCallsBackOnce) {
    testing_support::Harness h;
    registerScreenScene<ScreenA>("SceneA");
    BRVUI::SetClearScreensOnSceneChange(false);
    std::vector<BRVScreen*> got;
    BRVUI::LoadScreen<ScreenA>("SceneA", [&](BRVScreen* s) { got.push_back(s); });
    // The temporary loader carries the scene's name and exists as soon as LoadScreen returns; the
    // frames below let it do its work.
    EXPECT_NE(eng::FindGameObject("BRVUIScreenLoader - SceneA"), nullptr);
    h.frames(5);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(BRVUI::GetScreen<ScreenA>(), got[0]);
    EXPECT_NE(eng::scene::byName("SceneA"), nullptr);
    // The loader object removes itself when it is done, while the scene it brought in stays
    // loaded.
    EXPECT_EQ(eng::FindGameObject("BRVUIScreenLoader - SceneA"), nullptr);
    // The class is registered now: a second load does nothing and never calls back.
    BRVUI::LoadScreen<ScreenA>("SceneA", [&](BRVScreen* s) { got.push_back(s); });
    h.frames(5);
    EXPECT_EQ(got.size(), 1u);
}

TEST(BRVUI, EveryAdditiveScreenLoadClearsTheRegistryWhenClearingIsOn) {
    testing_support::Harness h;
    registerScreenScene<ScreenA>("SceneA");
    registerScreenScene<ScreenB>("SceneB");
    BRVUI::LoadScreen<ScreenA>("SceneA", nullptr);
    h.frames(5);
    BRVUI::LoadScreen<ScreenB>("SceneB", nullptr);
    h.frames(5);
    // Clearing was left on, so loading SceneB dropped ScreenA from the registry. ScreenB is
    // entered after that clearing and therefore remains.
    EXPECT_FALSE(BRVUI::IsScreenLoaded<ScreenA>());
    EXPECT_TRUE(BRVUI::IsScreenLoaded<ScreenB>());
}

TEST(BRVUI, ScenesWithoutAScreenLogAndNeverCallBack) {
    testing_support::Harness h;
    BRVUI::SetClearScreensOnSceneChange(false);
    // Two different failures follow: this scene has no object with the tag at all, the next has a
    // tagged object that carries no screen component.
    eng::scene::registerScene("Empty", [](eng::Scene&) { eng::GameObject::Create("nothing"); });
    eng::scene::registerScene("NoScreen",
                              [](eng::Scene&) { eng::GameObject::Create("tagged")->tag = "UIOverlay"; });
    int calls = 0;
    BRVUI::LoadScreen("Empty", [&](BRVScreen*) { ++calls; });
    h.frames(5);
    EXPECT_TRUE(h.logged("No Screens found with Tag 'UIOverlay', please ensure this is set on the object "
                         "that is the BRVScreen"));
    BRVUI::LoadScreen("NoScreen", [&](BRVScreen*) { ++calls; });
    h.frames(5);
    // The scene was asked for by name, so the index in the message shows -1.
    EXPECT_TRUE(h.logged("Screen component is null! Scene(str:NoScreen/int:-1)"));
    // Neither failure reaches the callback, so code that waits for it learns nothing and the log
    // is the only trace.
    EXPECT_EQ(calls, 0);
}

TEST(BRVUI, ANegativeSceneIndexLoadsTheFirstScene) {
    testing_support::Harness h;
    BRVUI::SetClearScreensOnSceneChange(false);
    registerScreenScene<ScreenC>("First");
    BRVScreen* got = nullptr;
    // A negative index is logged as missing, but the load goes on with build index 0, here the
    // scene "First" registered above.
    BRVUI::LoadScreen(-1, [&](BRVScreen* s) { got = s; });
    h.frames(5);
    EXPECT_TRUE(h.logged("Missing scene identifier"));
    EXPECT_EQ(got, BRVUI::GetScreen<ScreenC>());
    // If nothing had loaded, both sides of the comparison above would be null and it would still
    // pass.
    EXPECT_NE(got, nullptr);
}
