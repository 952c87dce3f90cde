// Scenes: single and additive loads, async progress with held activation, objects kept across loads.
#include <gtest/gtest.h>

#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
struct Marker : Behaviour {
    // Static, so it is shared by all markers and outlives each test's harness. That is why
    // registerTwo clears it before a test relies on its contents.
    static inline std::vector<std::string> destroyed;
    void OnDestroy() override { destroyed.push_back(name()); }
};
// Registers the test scenes, with the record of destroyed markers emptied of earlier tests'.
void registerTwo() {
    Marker::destroyed.clear();
    // The function is stored here and builds its objects when the scene is loaded, so finding an
    // object by name tells whether its scene was really built.
    scene::registerScene("Menu", [](Scene&) { GameObject::Create("menuThing")->AddComponent<Marker>(); });
    scene::registerScene("Game", [](Scene&) { GameObject::Create("gameThing")->AddComponent<Marker>(); });
    scene::registerScene("Hud", [](Scene&) { GameObject::Create("hudThing")->AddComponent<Marker>(); });
}
} // namespace

TEST(Scenes, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    testing_support::Harness h;
    registerTwo();
    // Called between frames, a load takes effect before it returns, so the lines after it can look
    // at the result without running a frame.
    ASSERT_TRUE(scene::load("Menu"));
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    ObjectRef keep(keeper);
    ASSERT_TRUE(scene::load("Game"));
    // Comparing the whole list shows that one marker was destroyed, and once. The keeper carries
    // no marker, so its survival is checked through the handle instead.
    EXPECT_EQ(Marker::destroyed, (std::vector<std::string>{"menuThing"}));
    EXPECT_TRUE(keep);
    EXPECT_EQ(scene::active()->name, "Game");
    EXPECT_EQ(scene::count(), 1);
    EXPECT_NE(FindGameObject("gameThing"), nullptr);
    EXPECT_FALSE(scene::load("Nowhere"));
    EXPECT_TRUE(h.logged("Nowhere"));
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    testing_support::Harness h;
    registerTwo();
    scene::load("Game");
    auto op = scene::loadAsync("Hud", scene::LoadMode::Additive);
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load has no chance to activate first.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.add([&] { ++completed; });
    EXPECT_FLOAT_EQ(op->progress, 0.0f);
    h.frames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    // While held, the scene's function has not been run at all: its object does not exist yet,
    // rather than being hidden.
    EXPECT_EQ(FindGameObject("hudThing"), nullptr);
    op->allowSceneActivation = true;
    h.frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(scene::count(), 2);
    EXPECT_EQ(scene::active()->name, "Game"); // additive loads leave the active scene alone
    EXPECT_NE(FindGameObject("gameThing"), nullptr);
    // The unload is finished by the next frame, and its operation reports the end just as a load
    // does.
    auto un = scene::unloadAsync("Hud");
    h.frame();
    EXPECT_TRUE(un->isDone);
    EXPECT_EQ(FindGameObject("hudThing"), nullptr);
}

TEST(Scenes, LoadCalledDuringAFrameTakesEffectAtTheNextFrameStart) {
    testing_support::Harness h;
    registerTwo();
    scene::load("Menu");
    struct Loader : Behaviour {
        void Update() override {
            scene::load("Game");
            // Disables itself so that the load is asked for once; otherwise each later Update
            // would ask for Game again.
            setEnabled(false);
        }
    };
    auto* l = GameObject::Create("loader");
    l->AddComponent<Loader>();
    // Keeps the loader out of the replacement it causes itself.
    DontDestroyOnLoad(l);
    h.frame();
    // The old scene outlasts the frame that asked for the load. The swap is seen after the second
    // frame.
    EXPECT_NE(FindGameObject("menuThing"), nullptr);
    h.frame();
    EXPECT_EQ(FindGameObject("menuThing"), nullptr);
    EXPECT_NE(FindGameObject("gameThing"), nullptr);
}

TEST(Scenes, LoadsAndUnloadsAreTraced) {
    testing_support::Harness h;
    registerTwo();
    trace::keepInMemory(true);
    scene::load("Menu");
    scene::load("Game");
    // Menu's load, Menu's unload and Game's load. The unload is traced ahead of the load that
    // replaces it; the third line is counted but its text is not checked.
    ASSERT_EQ(trace::lines().size(), 3u);
    EXPECT_NE(trace::lines()[0].find("scene load Menu single"), std::string::npos);
    EXPECT_NE(trace::lines()[1].find("scene unload Menu"), std::string::npos);
}
