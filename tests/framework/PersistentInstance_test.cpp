/*
 * Checks a singleton that outlives scene loads. The first instance moves to the scene root, is
 * marked to be kept and has Setup called; a later one destroys its own object and leaves the first
 * untouched. LazyInstance creates the object when there is none. DynamicObjects, tested last,
 * gathers loose objects under one root.
 */
#include "framework/PersistentInstance.hpp"

#include <gtest/gtest.h>

#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "framework/DynamicObjects.hpp"

// LazyInstance names its object after this type, so renaming the class changes what that test must
// expect.
class KeptThing : public PersistentInstance<KeptThing> {
  public:
    // Counts over all instances, which is how a Setup call on a duplicate would show. Being
    // static, it outlives the engine, so SetUp zeroes it for each test.
    static inline int setups = 0;
    int state = 0;

  protected:
    void Setup() override { ++setups; }
};

namespace {

class PersistentInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::init(eng::EngineConfig{});
        eng::log::startCapture();
        KeptThing::setups = 0;
    }
    void TearDown() override {
        eng::log::stopCapture();
        eng::shutdown();
    }
};

TEST_F(PersistentInstanceTest, FirstInstanceIsKeptAtRootAndSetUp) {
    auto* parent = eng::GameObject::Create("Parent");
    // The parent matters: an object below another one would go down with it on a scene load, so
    // the instance has to detach itself.
    auto* go = eng::GameObject::Create("Kept", &parent->transform());
    auto* k = go->AddComponent<KeptThing>();
    EXPECT_EQ(KeptThing::setups, 1);
    EXPECT_EQ(go->transform().parent(), nullptr);
    EXPECT_TRUE(go->dontDestroyOnLoad());
    EXPECT_EQ(KeptThing::Instance(), k);
}

TEST_F(PersistentInstanceTest, DuplicateDestroysItsOwnObjectWithoutSetup) {
    auto* k = eng::GameObject::Create("First")->AddComponent<KeptThing>();
    k->state = 7;
    auto* dupGo = eng::GameObject::Create("Second");
    dupGo->AddComponent<KeptThing>();
    // Destruction waits for the end of the frame, so the reference is taken while the object still
    // exists and is checked after the step.
    eng::ObjectRef dup(dupGo);
    EXPECT_EQ(KeptThing::setups, 1);
    eng::stepFrame();
    EXPECT_FALSE(dup);
    EXPECT_EQ(KeptThing::Instance(), k);
    EXPECT_EQ(KeptThing::Instance()->state, 7);
}

TEST_F(PersistentInstanceTest, SurvivesASecondLoadOfItsScene) {
    eng::scene::registerScene(
        "Holder", [](eng::Scene&) { eng::GameObject::Create("Kept")->AddComponent<KeptThing>(); });
    ASSERT_TRUE(eng::scene::load("Holder"));
    KeptThing* first = KeptThing::Instance();
    ASSERT_NE(first, nullptr);
    first->state = 3;
    // The second load builds another KeptThing next to the survivor. It is the newcomer that must
    // go, and the state of 3 proves which one stayed.
    ASSERT_TRUE(eng::scene::load("Holder"));
    eng::stepFrame();
    EXPECT_EQ(KeptThing::Instance(), first);
    EXPECT_EQ(first->state, 3);
    EXPECT_EQ(KeptThing::setups, 1);
    EXPECT_EQ(eng::FindObjectsOfType<KeptThing>().size(), 1u);
}

TEST_F(PersistentInstanceTest, LazyInstanceCreatesOneObjectNamedAfterTheType) {
    KeptThing* k = KeptThing::LazyInstance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(KeptThing::setups, 1);
    EXPECT_EQ(k->gameObject().name, "KeptThing");
    EXPECT_EQ(KeptThing::LazyInstance(), k);
    EXPECT_EQ(eng::FindObjectsOfType<KeptThing>().size(), 1u);
    // Creating on demand is the normal path here, so it must not log the warning about a missing
    // instance.
    EXPECT_FALSE(eng::log::capturedContains("is needed in the scene"));
}

TEST_F(PersistentInstanceTest, DynamicObjectsAddParentsUnderTheRootKeepingWorldPlace) {
    auto* root = eng::GameObject::Create("Dyn");
    root->transform().localPosition = {5, 0, 0};
    root->AddComponent<DynamicObjects>();
    auto* thing = eng::GameObject::Create("Thing");
    thing->transform().localPosition = {1, 2, 3};
    DynamicObjects::Add(thing);
    EXPECT_EQ(thing->transform().parent(), &root->transform());
    // The world position is kept, so the local x becomes 1 - 5 = -4 under the root.
    EXPECT_NEAR(thing->transform().position().x, 1.0f, 1e-5f);
}

TEST_F(PersistentInstanceTest, DynamicObjectsAddWithoutRootGoesToSceneRoot) {
    auto* parent = eng::GameObject::Create("P");
    auto* thing = eng::GameObject::Create("Thing", &parent->transform());
    DynamicObjects::Add(thing);
    // With no root in the scene, the thing is still taken away from its old parent, and a warning
    // is logged.
    EXPECT_EQ(thing->transform().parent(), nullptr);
    EXPECT_TRUE(eng::log::capturedContains(
        "An instance of DynamicObjects is needed in the scene, but there is none."));
}

} // namespace
