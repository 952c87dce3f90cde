// The hat holder: it wears the best unlocked hat of its colour, put on hidden, again at every game start
// and every unlock; it shows and hides what it wears.
#include "game/world/ZMHat.hpp"

#include <gtest/gtest.h>

#include <string>

#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/world/ZMEventManager.hpp"
#include "game/world/ZMHatUnlockManager.hpp"
#include "scenes/HatScenery.hpp"
#include "support/harness.hpp"

namespace {

// Builds one hat holder in a scene of its own. The harness is the first member, so it exists
// before the constructor creates the objects and outlives the other members.
struct Holder {
    testing_support::Harness h;
    ZMHat* hat = nullptr;
    explicit Holder(QXMatchType type) {
        hat_scenery::RegisterHatTemplates();
        auto* go = eng::GameObject::Create("Hat");
        // The colour is set while the object is inactive, so the holder does not start up with a
        // default type.
        go->SetActive(false);
        hat = go->AddComponent<ZMHat>();
        hat->type = type;
        go->SetActive(true);
    }
    // The hat it wears now ("" for none), once the frame has removed the one taken off.
    std::string worn() {
        h.frame();
        const auto& children = hat->transform().children();
        if (children.empty()) return "";
        EXPECT_EQ(children.size(), 1u);
        return children.front()->gameObject().name;
    }
    // Looks at the renderers found beneath the holder and not at the hat's own list, so a renderer
    // missing from that list would be noticed if it stayed enabled.
    bool anyShown() const {
        for (auto* r : hat->gameObject().GetComponentsInChildren<eng::render::Renderer>(true))
            if (r->enabled()) return true;
        return false;
    }
};

void unlock(const char* name) {
    for (const ZMHatUnlockData& row : ZMHatUnlockManager::hatUnlockData())
        if (row.name == name) row.IsUnlocked(true);
}

TEST(ZMHat, WearsNothingWhileItsColourHasNoUnlockedHat) {
    Holder g(QXMatchType::Green);
    EXPECT_EQ(g.worn(), "");
    EXPECT_TRUE(g.hat->renderers.empty());
    g.hat->SetVisible(true); // nothing to show
    EXPECT_TRUE(g.h.logged("Hat data for type [Green] = null"));
}

TEST(ZMHat, AnUnlockPutsTheNewBestHatOnEveryHolderAtOnceHiddenUntilShown) {
    Holder g(QXMatchType::Green);
    auto* redGo = eng::GameObject::Create("RedHat");
    auto* red = redGo->AddComponent<ZMHat>();
    // Red joins after the harness is running and gets its colour late; that is early enough,
    // because the unlock event below makes each holder look up its hat by its type.
    red->type = QXMatchType::Red;
    // Shown while nothing is worn: this earlier call must not carry over to the hat that the event
    // puts on.
    g.hat->SetVisible(true); // the shape is on show
    unlock("viking");
    // Storing the flag does not change what is worn; this event is what makes the holders load
    // again.
    ZMEventManager::TriggerOnHatUnlocked();
    EXPECT_EQ(g.worn(), "viking");
    EXPECT_FALSE(g.hat->renderers.empty());
    EXPECT_FALSE(g.anyShown()) << "a fresh hat stays hidden until its shape shows it";
    g.hat->SetVisible(true);
    EXPECT_TRUE(g.anyShown());
    EXPECT_TRUE(red->transform().children().empty()) << "red has no hat unlocked";

    unlock("tofflin");
    ZMEventManager::TriggerOnHatUnlocked();
    EXPECT_EQ(g.worn(), "tofflin") << "the later row of the colour";
    // The place and turn come from the tofflin row of the hat table, so a change to that row must
    // be made here as well.
    eng::Transform& t = *g.hat->transform().children().front();
    EXPECT_EQ(t.localPosition, glm::vec3(0.16f, 0.237f, 0.0f));
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation, eng::eulerToQuat({358.75f, 1.2f, 355.5f}))), 1.0f, 1e-5f);
    EXPECT_EQ(t.localScale, glm::vec3(1.0f));
}

TEST(ZMHat, EveryGameStartPutsTheHatOnAgain) {
    Holder y(QXMatchType::Yellow);
    EXPECT_EQ(y.worn(), "");
    unlock("fez");
    EXPECT_EQ(y.worn(), "") << "a stored unlock alone changes nothing worn";
    BRVGameEventManager::GameStart.raise();
    EXPECT_EQ(y.worn(), "fez");
}

TEST(ZMHat, ShowingSkipsRenderersThatNoLongerExist) {
    Holder b(QXMatchType::Blue);
    unlock("crown");
    b.hat->LoadHat();
    ASSERT_EQ(b.worn(), "crown");
    // At least two renderers are needed: one is destroyed below, and another has to remain for the
    // last check to see it shown.
    ASSERT_GT(b.hat->renderers.size(), 1u);
    // Leaves a dead reference at the front of the list, which SetVisible has to step over to reach
    // the renderers behind it. The frame after it completes the removal.
    eng::Destroy(&b.hat->renderers.front().get()->gameObject());
    b.h.frame();
    b.hat->SetVisible(true);
    EXPECT_TRUE(b.anyShown());
}

TEST(ZMHat, ADestroyedHolderNoLongerListens) {
    Holder g(QXMatchType::Green);
    eng::Destroy(&g.hat->gameObject());
    g.h.frame();
    // Both events are raised after the holder is gone; a handler still registered would be called
    // on a destroyed object.
    ZMEventManager::TriggerOnHatUnlocked();
    BRVGameEventManager::GameStart.raise();
    EXPECT_TRUE(ZMEventManager::OnHatUnlocked.empty());
}

TEST(ZMHat, TheShapeShowsAndHidesItsHat) {
    Holder g(QXMatchType::Green);
    auto* shape = eng::GameObject::Create("Shape")->AddComponent<QXShape>();
    g.hat->transform().SetParent(&shape->transform(), false);
    // The shape reaches its hat through this reference, so it is set as well as the parent. The
    // hat is loaded afterwards and starts hidden, which makes the later change the shape's doing.
    shape->hatObject = eng::Ref<eng::Component>(g.hat);
    unlock("viking");
    g.hat->LoadHat();
    EXPECT_FALSE(g.anyShown());
    shape->SetVisible(true);
    EXPECT_TRUE(g.anyShown());
    shape->SetVisible(false);
    EXPECT_FALSE(g.anyShown());
}

} // namespace
