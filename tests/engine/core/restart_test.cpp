// A restart of the engine (shutdown, init) starts the next run clean: handles kept from the last run find
// nothing, and the log capture, trace, preference store, scene table and tweens are back at their start.
#include <gtest/gtest.h>

#include <chrono>

#include "eng/app.hpp"
#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/prefs.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "eng/tween.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
struct Probe : Behaviour {};
} // namespace

// Both handles are declared outside the inner block, so they outlive the first harness. The
// closing brace ends that run before the second harness starts.
TEST(Restart, HandlesFromTheLastRunFindNothingInTheSameSlots) {
    Ref<Probe> kept;
    ObjectRef keptObject;
    {
        testing_support::Harness h;
        auto* go = GameObject::Create("before");
        kept = Ref<Probe>(go->AddComponent<Probe>());
        keptObject = ObjectRef(go);
    }
    testing_support::Harness h;
    // The new run hands out the same slots again, from the first one up.
    auto* go = GameObject::Create("after");
    auto* probe = go->AddComponent<Probe>();
    // The new probe must sit in the very slot the old handle names. Otherwise the null results
    // below could come from a slot that is merely empty, and would not show that an old handle is
    // told apart from the slot's new occupant.
    EXPECT_EQ(Ref<Probe>(probe).slotIndex(), kept.slotIndex());
    EXPECT_EQ(ObjectRef(go).get(), go);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(keptObject.get(), nullptr);
}

TEST(Restart, TheLogTraceStoreAndSceneTableStartEmpty) {
    int heardByOldListener = 0;
    {
        testing_support::Harness h;
        eng::log::info("from the last run");
        // The lambda captures the counter by reference, so the counter has to live outside this
        // block. A listener that outlasted the restart would still have a valid int to raise.
        eng::log::addListener([&](eng::log::Level, std::string_view) { ++heardByOldListener; });
        trace::keepInMemory(true);
        trace::record("test", "from the last run");
        prefs::setInt("left", 1);
        scene::registerScene("Old", [](Scene&) {});
    }
    testing_support::Harness h;
    // Zeroed here so that lines heard before this point, while the old listener could still be
    // attached, do not count.
    heardByOldListener = 0;
    eng::log::info("a line of this run");
    EXPECT_EQ(heardByOldListener, 0);
    EXPECT_FALSE(h.logged("from the last run"));
    EXPECT_TRUE(h.logged("a line of this run"));
    // Recorded without calling keepInMemory in this run. The empty list therefore shows two
    // things: the old line is gone and keeping is switched off again.
    trace::record("test", "not kept");
    EXPECT_TRUE(trace::lines().empty());
    EXPECT_FALSE(prefs::hasKey("left"));
    EXPECT_FALSE(scene::isRegistered("Old"));
}

TEST(Restart, TweensOfTheLastRunAreGoneWithTheirCallbacks) {
    auto held = std::make_shared<int>(0);
    {
        testing_support::Harness h;
        auto* go = GameObject::Create("mover");
        tween::moveTo(*go, {1, 0, 0}, {.time = 10.0f, .onCompleteFn = [held] { ++*held; }});
        // Two owners: the local variable and the callback stored with the tween. The drop to 1
        // after the restart shows that the stored callback was destroyed, not just left unused.
        ASSERT_EQ(held.use_count(), 2);
    }
    testing_support::Harness h;
    EXPECT_EQ(held.use_count(), 1);
    auto* go = GameObject::Create("other");
    EXPECT_EQ(tween::count(*go), 0);
    h.frames(5);
    // Still 0, so the callback was not run as a way of finishing the tween at shutdown, nor in the
    // five frames since.
    EXPECT_EQ(*held, 0);
}

TEST(Restart, SettingsOfTheLastRunAreBackAtTheirDefaults) {
    {
        testing_support::Harness h;
        audio::setListenerVolume(0.2f);
        audio::setListenerPause(true);
        setLayerName(9, "Segue");
        app::setDeviceClock([] { return std::chrono::system_clock::time_point{}; });
        // Confirms that the fixed clock was in place. Without this, the check after the restart
        // could pass because the override never worked.
        EXPECT_EQ(app::deviceNow(), std::chrono::system_clock::time_point{});
    }
    testing_support::Harness h;
    // The device clock is the system clock again.
    const auto before = std::chrono::system_clock::now();
    const auto now = app::deviceNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());
    EXPECT_FLOAT_EQ(audio::listenerVolume(), 1.0f);
    EXPECT_FALSE(audio::listenerPaused());
    EXPECT_EQ(layerFromName("Segue"), -1);
    // A built-in name still resolves, so the layer table went back to its defaults and was not
    // simply emptied.
    EXPECT_EQ(layerFromName("UI"), 5);
}
