/*
 * Checks the lookup behind Singleton and a few small components. Instance searches the scene for
 * an active object of the type, caches it and logs a warning when there is none; Exists answers
 * the same question silently. A destroyed instance is dropped from the cache and searched for
 * again. CachedComponent differs on purpose in these tests: it looks once and keeps that answer,
 * even if it was that nothing is there.
 */
#include "framework/Singleton.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

#include "eng/app.hpp"
#include "eng/engine.hpp"
#include "eng/log.hpp"
#include "framework/CachedComponent.hpp"
#include "framework/DontDestroy.hpp"
#include "framework/FPSSetter.hpp"

// The warning text contains this type's name, so the strings expected below depend on it.
class SceneManagerThing : public Singleton<SceneManagerThing> {
  public:
    int value = 0;
};

namespace {

class Other : public eng::Behaviour {};

class SingletonTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
};

TEST_F(SingletonTest, MissingInstanceWarnsOnEveryReadButExistsNever) {
    EXPECT_FALSE(SceneManagerThing::Exists());
    EXPECT_EQ(SceneManagerThing::Instance(), nullptr);
    EXPECT_EQ(SceneManagerThing::Instance(), nullptr);
    EXPECT_FALSE(SceneManagerThing::Exists());
    // Two reads of Instance give two warnings; the two calls to Exists add none.
    EXPECT_EQ(testing_support::countLogged(
                  "An instance of SceneManagerThing is needed in the scene, but there is none."),
              2);
}

TEST_F(SingletonTest, FindsAndCachesTheFirstInstance) {
    auto* a = eng::GameObject::Create("A")->AddComponent<SceneManagerThing>();
    eng::GameObject::Create("B")->AddComponent<SceneManagerThing>();
    EXPECT_TRUE(SceneManagerThing::Exists());
    // With two candidates present, the one created first is returned.
    EXPECT_EQ(SceneManagerThing::Instance(), a);
    EXPECT_EQ(testing_support::countLogged("is needed in the scene"), 0);
}

TEST_F(SingletonTest, LooksUpAfreshAfterTheCachedObjectIsDestroyed) {
    auto* goA = eng::GameObject::Create("A");
    auto* a = goA->AddComponent<SceneManagerThing>();
    EXPECT_EQ(SceneManagerThing::Instance(), a);
    eng::Destroy(goA);
    eng::stepFrame();
    // The cached pointer refers to a destroyed object by now, so it must be checked for life
    // before it is trusted.
    EXPECT_FALSE(SceneManagerThing::Exists());
    auto* b = eng::GameObject::Create("B")->AddComponent<SceneManagerThing>();
    EXPECT_EQ(SceneManagerThing::Instance(), b);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
    auto* go = eng::GameObject::Create("A");
    go->AddComponent<SceneManagerThing>();
    go->SetActive(false);
    EXPECT_FALSE(SceneManagerThing::Exists());
}

TEST_F(SingletonTest, CachedComponentLooksUpOnce) {
    auto* go = eng::GameObject::Create("A");
    CachedComponent<Other> cached(go);
    // An empty optional means that no lookup has been made yet, which is different from a lookup
    // that found nothing. Asking this does not trigger the lookup; component() does.
    EXPECT_FALSE(cached.HasComponent().has_value());
    EXPECT_EQ(cached.component(), nullptr);
    ASSERT_TRUE(cached.HasComponent().has_value());
    EXPECT_FALSE(*cached.HasComponent());
    go->AddComponent<Other>();
    EXPECT_EQ(cached.component(), nullptr); // never looks again
}

TEST_F(SingletonTest, CachedComponentKeepsAbsentAfterDestroy) {
    auto* go = eng::GameObject::Create("A");
    auto* o = go->AddComponent<Other>();
    CachedComponent<Other> cached(go);
    // The conversion to a pointer performs the lookup too, so HasComponent has a value afterwards.
    EXPECT_EQ(static_cast<Other*>(cached), o);
    EXPECT_TRUE(*cached.HasComponent());
    eng::Destroy(o);
    eng::stepFrame();
    // A replacement of the same type on the same object is not picked up, because the one lookup
    // is already spent.
    go->AddComponent<Other>();
    EXPECT_EQ(cached.component(), nullptr);
    EXPECT_FALSE(*cached.HasComponent());
}

TEST_F(SingletonTest, FPSSetterSetsTargetFrameRateOnStart) {
    auto* s = eng::GameObject::Create("F")->AddComponent<FPSSetter>();
    // Set before the first frame, since the value is read when the component starts.
    s->targetFPS = 30;
    eng::stepFrame();
    EXPECT_EQ(eng::app::targetFrameRate(), 30);
}

TEST_F(SingletonTest, DontDestroyMarksItsObject) {
    auto* go = eng::GameObject::Create("D");
    go->AddComponent<DontDestroy>();
    EXPECT_TRUE(go->dontDestroyOnLoad());
}

TEST_F(SingletonTest, AnInstanceThatAppearsAfterAMissIsFoundAndTheMissStillWarns) {
    // Remembering a miss must not hide an instance that arrives later, nor silence the warning on
    // the next read. The steps below go through both, with an object that is first inactive, then
    // active, then destroyed.
    EXPECT_EQ(SceneManagerThing::Instance(), nullptr); // the miss is remembered
    EXPECT_EQ(SceneManagerThing::Instance(), nullptr);
    EXPECT_FALSE(SceneManagerThing::Exists());
    EXPECT_EQ(testing_support::countLogged(
                  "An instance of SceneManagerThing is needed in the scene, but there is none."),
              2);
    auto* go = eng::GameObject::Create("Later");
    go->SetActive(false);
    auto* later = go->AddComponent<SceneManagerThing>();
    EXPECT_FALSE(SceneManagerThing::Exists()); // inactive: still none
    // Activation alone has to make the object findable, although no component is added at this
    // point.
    go->SetActive(true);
    EXPECT_TRUE(SceneManagerThing::Exists());
    EXPECT_EQ(SceneManagerThing::Instance(), later);
    eng::Destroy(go);
    eng::stepFrame();
    EXPECT_EQ(SceneManagerThing::Instance(), nullptr);
    auto* again = eng::GameObject::Create("Again")->AddComponent<SceneManagerThing>();
    EXPECT_EQ(SceneManagerThing::Instance(), again);
    // Two warnings from the reads at the start and one from the read after the destruction; the
    // successful reads add none.
    EXPECT_EQ(testing_support::countLogged("is needed in the scene"), 3);
}

} // namespace
