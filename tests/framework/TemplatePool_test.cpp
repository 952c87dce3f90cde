/*
 * Checks the life of pooled copies from creation through handing out to return, along with the
 * registry and the components built on top of it. Most tests use one template, X, whose Pooled
 * component counts the spawn and despawn messages. Count tells how many copies are idle,
 * InUseCount how many are out, and CreatedCount how many exist, so the assertions follow a copy as
 * it moves between those states. A copy can come back through RemoveInstance, Repool, the quit
 * event or the static Destroy, which may wait in game time first.
 */
#include "framework/TemplatePool.hpp"

#include <gtest/gtest.h>

#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/DynamicObjects.hpp"
#include "framework/TemplatePoolComponent.hpp"
#include "support/harness.hpp"

namespace {

// A pooled thing that records its pool messages.
class Pooled : public eng::Behaviour {
  public:
    int spawns = 0, despawns = 0;
    // Starts false, so a true value can only come from OnDespawn running while the object was
    // still active.
    bool activeAtDespawn = false;
    void OnSpawn() { ++spawns; }
    void OnDespawn() {
        ++despawns;
        activeAtDespawn = gameObject().activeInHierarchy();
    }
    // Messages find the two handlers by name through this table, which extends the base class's
    // table. It is static, so it is built on the first call and shared by all Pooled instances.
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {
                                                 {"OnSpawn", &Pooled::OnSpawn},
                                                 {"OnDespawn", &Pooled::OnDespawn},
                                             });
        return table;
    }
};

void registerX() {
    eng::resources::registerTemplate("Templates/X", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("X", parent);
        go->AddComponent<Pooled>();
        return go;
    });
}

class TemplatePoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerX();
        eng::GameObject::Create("Dynamic")->AddComponent<DynamicObjects>();
    }
    testing_support::Harness h;
};

TEST_F(TemplatePoolTest, EagerPoolMakesNamedCopiesAndWarnsWhenSpent) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 3);
    EXPECT_EQ(pool->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The lookup does not find inactive objects, so null here means the copy is switched off,
        // not that it is missing.
        eng::GameObject* go = eng::FindGameObject("X [" + std::to_string(i) + "]");
        EXPECT_EQ(go, nullptr); // copies are off while idle
    }
    std::vector<Pooled*> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(pool->GetInstance());
    EXPECT_EQ(out[0]->gameObject().name, "X [0]");
    EXPECT_EQ(out[2]->gameObject().name, "X [2]");
    EXPECT_TRUE(out[1]->gameObject().activeInHierarchy());
    EXPECT_EQ(out[1]->spawns, 1);
    // An eager pool does not grow: with three copies out, the fourth request returns null and logs
    // once.
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_EQ(testing_support::countLogged("Pool capacity exceeded: X"), 1);
}

TEST_F(TemplatePoolTest, LazyPoolPreloadsThenMakesOnDemandUpToCapacity) {
    // The arguments after the path are capacity, lazy creation and preload count. Later tests go
    // on with the parent, the behaviour-based switch and the static flag.
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 8, true, 2);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(pool->CreatedCount(), 2);
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(pool->GetInstance(), nullptr) << i;
    // Two preloaded copies plus six made on demand reach the capacity of 8, so the ninth request
    // fails.
    EXPECT_EQ(pool->CreatedCount(), 8);
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_TRUE(h.logged("Pool capacity exceeded: X"));
}

struct PreloadCase {
    int capacity, preload, expected;
    // gtest prints the parameter through this operator, so a failing case reads like cap4_pre10
    // instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& o, const PreloadCase& c) {
        return o << "cap" << c.capacity << "_pre" << c.preload;
    }
};
// Deriving from the fixture as well gives each case its own harness and SetUp.
class PreloadTable : public TemplatePoolTest, public ::testing::WithParamInterface<PreloadCase> {};
// The preload count is held between 0 and the capacity: 10 with capacity 4 makes 4, and -3 makes
// none.
TEST_P(PreloadTable, ClampedToCapacity) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", GetParam().capacity, true, GetParam().preload);
    EXPECT_EQ(pool->Count(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, PreloadTable,
                         ::testing::Values(PreloadCase{4, 10, 4}, PreloadCase{4, 0, 0}, PreloadCase{4, -3, 0},
                                           PreloadCase{4, 1, 1}));

TEST_F(TemplatePoolTest, ReturnedCopiesComeBackFirstInFirstOut) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 3);
    Pooled* a = pool->GetInstance();
    Pooled* b = pool->GetInstance();
    Pooled* c = pool->GetInstance();
    // b goes back before a, so b must come out first. c stays out, which leaves these two as the
    // only idle copies.
    pool->RemoveInstance(b);
    pool->RemoveInstance(a);
    EXPECT_EQ(pool->GetInstance(), b);
    EXPECT_EQ(pool->GetInstance(), a);
    (void)c;
}

TEST_F(TemplatePoolTest, DespawnIsToldWhileStillOnThenTheCopyGoesOff) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 1);
    Pooled* a = pool->GetInstance(glm::vec3(1, 2, 3));
    EXPECT_NEAR(a->transform().position().y, 2.0f, 1e-5f);
    pool->RemoveInstance(a);
    EXPECT_EQ(a->despawns, 1);
    // The order inside RemoveInstance matters: the message goes out first and the object is
    // switched off after it, so OnDespawn can still work on an active object.
    EXPECT_TRUE(a->activeAtDespawn);
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(pool->Count(), 1);
    pool->RemoveInstance(a); // already idle: stands once, no second despawn
    EXPECT_EQ(pool->Count(), 1);
    EXPECT_EQ(a->despawns, 1);
    pool->RemoveInstance(nullptr);
    EXPECT_TRUE(h.logged("REMOVE INSTANCE NULL"));
}

TEST_F(TemplatePoolTest, RepoolGivesBackCopiesMadeOnDemand) {
    // With a preload of 0 both copies are made by GetInstance, which shows that Repool also tracks
    // copies that were not there at the start.
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 4, true, 0);
    Pooled* a = pool->GetInstance();
    Pooled* b = pool->GetInstance();
    pool->Repool();
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(pool->InUseCount(), 0);
    EXPECT_TRUE(h.logged("repool - " + a->gameObject().name));
    EXPECT_TRUE(h.logged("repool - " + b->gameObject().name));
}

TEST_F(TemplatePoolTest, MissingTemplateLogsAndMakesNothing) {
    // Create still returns a pool that can be called when its template is unknown. It stays empty
    // and hands out null.
    auto pool = TemplatePool<Pooled>::Create("Templates/Missing", 2);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(h.logged("TEMPLATE IS NULL!!!!!"));
    EXPECT_EQ(pool->GetInstance(), nullptr);
}

TEST_F(TemplatePoolTest, DestroyedIdleCopyIsReported) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 1);
    // Clear destroys the idle copy but the pool keeps its entry. After a frame the object is gone,
    // and the next request meets the dead entry, logs it and returns null.
    pool->Clear();
    h.frame();
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_TRUE(h.logged("stored null instance.."));
    EXPECT_TRUE(h.logged("TemplatePool[X] has null instance"));
}

TEST_F(TemplatePoolTest, StaticPoolCopiesSurviveScenesAndReturnOnPreGameQuit) {
    // The last argument makes the pool static, which marks its copies to outlive a scene load.
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 3, false, 0, nullptr, false, true);
    Pooled* a = pool->GetInstance();
    Pooled* b = pool->GetInstance();
    // These references turn empty when their object is destroyed, so they can be tested after the
    // load, where raw pointers might dangle.
    eng::Ref<Pooled> ra(a), rb(b);
    EXPECT_TRUE(a->gameObject().dontDestroyOnLoad());
    eng::scene::registerScene("Other", [](eng::Scene&) {});
    ASSERT_TRUE(eng::scene::load("Other"));
    h.frame();
    ASSERT_TRUE(ra);
    ASSERT_TRUE(rb);
    TemplatePool<>::PreGameQuitEvent().raise();
    // Two copies were out and one was idle, so all three are idle after the event.
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(pool->InUseCount(), 0);
    EXPECT_EQ(ra->despawns, 1);
    TemplatePool<>::PreGameQuitEvent().raise(); // idle copies stay idle, once each
    EXPECT_EQ(pool->Count(), 3);
}

TEST_F(TemplatePoolTest, SceneFromWhichAPoolCopiedIsUnloadedTakesTheCopies) {
    eng::scene::registerScene("Level", [](eng::Scene&) {});
    eng::scene::registerScene("Next", [](eng::Scene&) {});
    ASSERT_TRUE(eng::scene::load("Level"));
    // This pool is not static and is made while Level is the loaded scene, so its copies belong to
    // that scene and go with it.
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 2);
    eng::Ref<Pooled> a(pool->GetInstance());
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->gameObject().dontDestroyOnLoad());
    ASSERT_TRUE(eng::scene::load("Next"));
    h.frame();
    EXPECT_FALSE(a);
}

TEST_F(TemplatePoolTest, DestroyReturnsPooledAfterGameTimeAndDestroysOthers) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 1);
    Pooled* a = pool->GetInstance();
    // The copy finds its way back to its own pool here; the caller names only the instance and a
    // delay.
    TemplatePool<>::Destroy(a, 0.5f);
    eng::time::setTimeScale(0.0f);
    h.seconds(1.0f);
    EXPECT_EQ(pool->Count(), 0); // the wait stands still at time scale 0
    eng::time::setTimeScale(1.0f);
    // A little more than the 0.5 delay, since time advances in whole frames.
    h.seconds(0.55f);
    EXPECT_EQ(pool->Count(), 1);

    auto* plain = eng::GameObject::Create("Plain");
    eng::ObjectRef rp(plain);
    // An object that came from no pool has nowhere to return to, so the same call destroys it for
    // good.
    TemplatePool<>::Destroy(plain, 0.0f);
    h.frame();
    EXPECT_FALSE(rp);
}

TEST_F(TemplatePoolTest, DestroyWaitsTheDelayForAnInactiveCopyToo) {
    // Both passes must behave alike, so the wait cannot depend on the copy itself being active.
    for (const bool active : {true, false}) {
        auto pool = TemplatePool<Pooled>::Create("Templates/X", 1);
        Pooled* a = pool->GetInstance();
        a->gameObject().SetActive(active);
        TemplatePool<>::Destroy(a, 0.5f);
        EXPECT_EQ(pool->Count(), 0) << "active " << active;
        h.seconds(0.4f);
        EXPECT_EQ(pool->Count(), 0) << "active " << active;
        eng::time::setTimeScale(0.0f);
        h.seconds(1.0f);
        EXPECT_EQ(pool->Count(), 0) << "active " << active; // the wait stands still at time scale 0
        eng::time::setTimeScale(1.0f);
        // 0.4 plus 0.15 gives 0.55 seconds of game time, just past the delay of 0.5. The second
        // spent at time scale 0 adds nothing.
        h.seconds(0.15f);
        EXPECT_EQ(pool->Count(), 1) << "active " << active;
        EXPECT_FALSE(a->gameObject().activeSelf()) << "active " << active;
    }
}

TEST_F(TemplatePoolTest, AWaitingDestroyDoesNotTakeBackTheCopysNextUse) {
    for (const bool active : {true, false}) {
        // Capacity 1 forces the next request to return the same copy, so the pending wait cannot
        // tell the two uses apart by pointer alone.
        auto pool =
            TemplatePool<Pooled>::Create("Templates/X", 1, false, 0, nullptr, true); // copies stay active
        Pooled* a = pool->GetInstance();
        a->gameObject().SetActive(active);
        TemplatePool<>::Destroy(a, 0.5f);
        pool->RemoveInstance(a); // given back by other means meanwhile
        // A behaviour-based return switches only the component, so in the inactive case the object
        // must be turned on again by hand.
        a->gameObject().SetActive(true);
        ASSERT_EQ(pool->GetInstance(), a);
        // This runs past the 0.5 delay of the first use. The old wait must end without effect,
        // leaving the copy out and enabled for its second use.
        h.seconds(1.0f);
        EXPECT_EQ(pool->InUseCount(), 1) << "active " << active;
        EXPECT_TRUE(a->enabled()) << "active " << active;
        pool->RemoveInstance(a);
    }
}

TEST_F(TemplatePoolTest, MemberWithoutPoolLogs) {
    auto* go = eng::GameObject::Create("Loose");
    // The member component marks an object as pooled, but here no pool has set its reference.
    // Destroy reports this at once, without a frame passing.
    go->AddComponent<TemplatePoolMember>();
    TemplatePool<>::Destroy(go, 0.0f);
    EXPECT_TRUE(h.logged("TemplatePoolMember: 'Loose' has no poolReference -- cannot delete."));
}

TEST_F(TemplatePoolTest, EnumeratorWalksIdleCopiesOnce) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 3);
    auto e = pool->GetEnumerator();
    std::vector<std::string> names;
    // MoveNext comes before the first Current, as the enumerator starts in front of the first idle
    // copy. Reset puts it back there.
    while (e.MoveNext())
        names.push_back(e.Current()->gameObject().name);
    EXPECT_EQ(names, (std::vector<std::string>{"X [0]", "X [1]", "X [2]"}));
    e.Reset();
    EXPECT_TRUE(e.MoveNext());
    auto empty = TemplatePool<Pooled>::Create("Templates/X", 0)->GetEnumerator();
    EXPECT_FALSE(empty.MoveNext());
}

// Derives from Component directly, so the pool has no behaviour to enable or disable.
class NotBehaviour : public eng::Component {};

TEST_F(TemplatePoolTest, BehaviourBasedSwitchesTheComponentOnly) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 1, false, 0, nullptr, true);
    EXPECT_TRUE(pool->BehaviourBased());
    Pooled* a = pool->GetInstance();
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_TRUE(a->enabled());
    pool->RemoveInstance(a);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(a->enabled());

    eng::resources::registerTemplate("Templates/N", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("N", parent);
        go->AddComponent<NotBehaviour>();
        return go;
    });
    auto np = TemplatePool<NotBehaviour>::Create("Templates/N", 1, false, 0, nullptr, true);
    // The behaviour-based request is dropped for such a type, and returning the copy switches off
    // the whole object instead.
    EXPECT_FALSE(np->BehaviourBased());
    NotBehaviour* n = np->GetInstance();
    np->RemoveInstance(n);
    EXPECT_FALSE(n->gameObject().activeSelf());
}

TEST_F(TemplatePoolTest, CustomParentHoldsIdleCopies) {
    auto* holder = eng::GameObject::Create("Holder");
    // A given parent replaces the persistent root, and the copy stays under it after being handed
    // out.
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 1, false, 0, &holder->transform());
    Pooled* a = pool->GetInstance();
    EXPECT_EQ(a->transform().parent(), &holder->transform());
}

TEST_F(TemplatePoolTest, ToStringFormat) {
    auto pool = TemplatePool<Pooled>::Create("Templates/X", 2);
    EXPECT_NE(pool->ToString().find("( Template: Templates/X, Count: 2 )"), std::string::npos);
}

TEST_F(TemplatePoolTest, RegistryKeepsTheFirstAndForgetsDroppedPools) {
    auto a = TemplatePool<Pooled>::Create("Templates/X", 1);
    auto b = TemplatePool<Pooled>::Create("Templates/X", 1);
    EXPECT_TRUE(TemplatePool<>::RegisterPool(a, "coins"));
    // The first registration of a name wins. The second is refused and leaves a in place, as the
    // lookup below shows.
    EXPECT_FALSE(TemplatePool<>::RegisterPool(b, "coins"));
    EXPECT_EQ(TemplatePool<>::GetPool("coins"), a.get());
    TemplatePool<>::UnregisterPool("coins");
    EXPECT_EQ(TemplatePool<>::GetPool("coins"), nullptr);
    EXPECT_EQ(TemplatePool<>::GetPool("nothing"), nullptr);
}

TEST_F(TemplatePoolTest, PoolComponentRegistersClearsAndTheAccessorForwards) {
    auto* holder = eng::GameObject::Create("PoolHolder");
    // setupOnLoad takes effect when the object wakes, so the fields must be filled while it is
    // off.
    holder->SetActive(false);
    auto* pc = holder->AddComponent<TemplatePoolComponent>();
    pc->sceneObjectTemplate = "Templates/X";
    pc->capacity = 2;
    pc->identifier = "xs";
    pc->setupOnLoad = true;
    holder->SetActive(true);
    EXPECT_TRUE(pc->HasPool());
    // The registry entry is the component itself rather than the pool inside it, so the name
    // survives that pool being cleared.
    EXPECT_EQ(TemplatePool<>::GetPool("xs"), pc);

    auto* accGo = eng::GameObject::Create("Accessor");
    accGo->SetActive(false);
    auto* acc = accGo->AddComponent<TemplatePoolRegistryAccessor>();
    acc->identifier = "xs";
    accGo->SetActive(true);
    eng::GameObject* got = acc->GetObject();
    ASSERT_NE(got, nullptr);
    acc->RemoveObject(got);
    EXPECT_EQ(pc->Pool().Count(), 2);
    pc->Clear();
    EXPECT_FALSE(pc->HasPool());
    // Destroying the holder removes the registration once the frame has run. The accessor looks
    // the name up again on each call, so it then logs and returns null.
    eng::Destroy(holder);
    h.frame();
    EXPECT_EQ(acc->GetObject(), nullptr);
    EXPECT_TRUE(h.logged("TemplatePool Doesn't exist with idenfitier: xs"));
}

TEST_F(TemplatePoolTest, ACopyHandedOutBeforeAClearGoesBackToTheOldPoolSwitchedOff) {
    auto* holder = eng::GameObject::Create("PoolHolder");
    holder->SetActive(false);
    auto* pc = holder->AddComponent<TemplatePoolComponent>();
    pc->sceneObjectTemplate = "Templates/X";
    pc->capacity = 2;
    holder->SetActive(true);
    eng::GameObject* out = pc->GetObject();
    ASSERT_NE(out, nullptr);
    auto* pooled = out->GetComponent<Pooled>();
    // Clearing drops the component's pool while one copy is still out. The copy keeps its link to
    // the old pool, so Destroy can still switch it off and send one despawn.
    pc->Clear();
    EXPECT_FALSE(pc->HasPool());
    TemplatePool<>::Destroy(out, 0.0f);
    EXPECT_FALSE(h.logged("has no poolReference"));
    EXPECT_FALSE(out->activeSelf());
    EXPECT_EQ(pooled->despawns, 1);
    // Never handed out again: the new pool makes copies of its own.
    eng::GameObject* a = pc->GetObject();
    // Both slots of the new pool are drawn, so the old copy would show up here if it had slipped
    // in.
    eng::GameObject* b = pc->GetObject();
    EXPECT_NE(a, out);
    EXPECT_NE(b, out);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_FALSE(out->activeSelf());
    // Given back again, it stays idle in the old pool without an error.
    TemplatePool<>::Destroy(out, 0.0f);
    EXPECT_FALSE(h.logged("has no poolReference"));
    EXPECT_EQ(pooled->despawns, 1);
    h.frame();
}

TEST_F(TemplatePoolTest, AccessorWithoutIdentifierLogs) {
    // The missing identifier is reported as soon as the component is created, before anyone asks
    // for an object.
    eng::GameObject::Create("NoId")->AddComponent<TemplatePoolRegistryAccessor>();
    EXPECT_TRUE(h.logged("Template pool registry accessor: 'NoId' has no identifier"));
}

} // namespace
