// The Play button's hearts: one container on per life, the restore burst only where a life came back
// (and only with the template manager there), the count followed through its change event, and the
// running effects let go when Play is confirmed.
#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "eng/resources.hpp"
#include "framework/TemplateManager.hpp"
#include "game/screens/ZMPlayButton.hpp"
#include "render/OmniEmitterManager.hpp"
#include "services/Lives/ZMLifeManager.hpp"
#include "support/harness.hpp"

namespace {

// Drives a real button with three heart containers through SetLifeCount, the change event and
// direct calls, then reads back which containers are active and how many particles the shared
// restore emitter holds. Button assembles the scene in its constructor and keeps the Harness, and
// the button's own start comes with the first h.frame(). SetLifeCount takes its number from the
// test, whereas the event and UpdateHeartContainers read ZMLifeManager::Count(), which is 3
// throughout.
const char* const kEmitter = "Test/HeartRestoreEffect";

struct Button {
    testing_support::Harness h;
    ZMPlayButton* button = nullptr;
    std::vector<eng::GameObject*> containers;
    explicit Button(bool withTemplates = true) {
        // Registered only if absent, so it makes no difference whether an earlier Button has
        // already added the template.
        if (!eng::resources::hasTemplate(kEmitter))
            eng::resources::registerTemplate(kEmitter, [](eng::Transform* parent) {
                auto* go = eng::GameObject::Create("HeartRestoreEffect", parent);
                go->AddComponent<eng::ParticleSystem>();
                go->AddComponent<OmniEmitter>()->identifier = "HeartRestoreEffect";
                return go;
            });
        auto* emitters = eng::GameObject::Create("OmniEmitterManager");
        // Kept inactive until Emitters is filled, so the manager never becomes active with an
        // empty list.
        emitters->SetActive(false);
        emitters->AddComponent<OmniEmitterManager>()->Emitters = {kEmitter};
        emitters->SetActive(true);
        // Left out on request: without this object a rise still shows the hearts but emits
        // nothing.
        if (withTemplates) eng::GameObject::Create("TemplateManager")->AddComponent<TemplateManager>();
        auto* go = eng::GameObject::Create("Play");
        // Inactive until all three containers are in the list, for the same reason as the emitter
        // manager.
        go->SetActive(false);
        button = go->AddComponent<ZMPlayButton>();
        for (int i = 0; i < 3; ++i) {
            auto* c = eng::GameObject::Create("HeartContainer", &go->transform());
            // Spread along x at 0, 1 and 2, so that a burst's position tells which container it
            // belongs to.
            c->transform().localPosition = {static_cast<float>(i), 0.0f, 0.0f};
            button->heartContainers.push_back(c->ref());
            containers.push_back(c);
        }
        go->SetActive(true);
    }
    std::vector<bool> shown() const {
        std::vector<bool> s;
        for (auto* c : containers)
            s.push_back(c->activeSelf());
        return s;
    }
    // Gives -1 when the emitter can't be found, so a check for 0 bursts fails on a missing emitter
    // instead of passing by accident.
    int bursts() const {
        OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier("HeartRestoreEffect");
        return e ? e->particleSystem()->particleCount() : -1;
    }
};

} // namespace

TEST(ZMPlayButton, AtStartEveryLifeShowsItsHeartWithoutABurst) {
    Button b;
    // -1 means that nothing has been counted yet. The step from -1 to the first count is no rise,
    // which is why the start shows three hearts without a burst.
    EXPECT_EQ(b.button->previousHeartContainerCount, -1);
    b.h.frame();
    EXPECT_EQ(b.button->previousHeartContainerCount, ZMLifeManager::Count());
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(b.bursts(), 0);
}

TEST(ZMPlayButton, TheHeartsFollowTheCountAndOnlyARiseBursts) {
    Button b;
    b.h.frame();
    b.button->SetLifeCount(1);
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(b.bursts(), 0);
    b.button->SetLifeCount(0);
    EXPECT_EQ(b.shown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(b.bursts(), 0);
    b.button->SetLifeCount(2); // two lives back: a burst at containers 0 and 1
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, true, false}));
    // No frame runs between these calls, so particles have no time to die and the number can
    // change only through a new burst.
    const int afterTwo = b.bursts();
    EXPECT_GT(afterTwo, 0);
    b.button->SetLifeCount(2); // no change: no burst
    EXPECT_EQ(b.bursts(), afterTwo);
    b.button->SetLifeCount(3);
    EXPECT_GT(b.bursts(), afterTwo);
    EXPECT_EQ(b.button->previousHeartContainerCount, 3);
}

TEST(ZMPlayButton, TheBurstIsTurnedAndPlacedAtTheContainerThatCameBack) {
    Button b;
    b.h.frame();
    b.button->SetLifeCount(2);
    // From 2 to 3 only index 2 comes back, so that container is the last place the shared emitter
    // was moved to.
    b.button->SetLifeCount(3);
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier("HeartRestoreEffect");
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(glm::length(e->transform().position() - b.containers[2]->transform().position()), 0.0f,
                1e-4f);
    const glm::quat want = eng::eulerToQuat({9.0f, 180.0f, -180.0f});
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means
    // equal, whichever sign came out.
    EXPECT_NEAR(std::abs(glm::dot(e->transform().rotation(), want)), 1.0f, 1e-4f);
}

TEST(ZMPlayButton, WithoutTheTemplateManagerARiseShowsTheHeartsButBurstsNothing) {
    Button b(false);
    b.h.frame();
    b.button->SetLifeCount(0);
    b.button->SetLifeCount(3);
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(b.bursts(), 0);
}

TEST(ZMPlayButton, TheLifeCountChangeEventAndUpdateHeartContainersReadTheCount) {
    Button b;
    b.h.frame();
    b.button->SetLifeCount(1);
    // The event carries no number. The button reads the real count of 3 and so overrides the 1 set
    // just before.
    ZMLifeManager::OnLifeCountChanged.raise();
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, true, true}));
    b.button->SetLifeCount(0);
    b.button->UpdateHeartContainers();
    EXPECT_EQ(b.button->previousHeartContainerCount, 3);
    EXPECT_EQ(b.shown(), (std::vector<bool>{true, true, true}));
}

TEST(ZMPlayButton, OrphanRestoreParticleSystemsLetsGoOfTheContainersChildren) {
    Button b;
    b.h.frame();
    auto* effect = eng::GameObject::Create("RunningRestore", &b.containers[1]->transform());
    // The offset makes the check on the world position meaningful: a detach that kept the local
    // position instead would lose the container's x of 1.
    effect->transform().localPosition = {0.0f, 2.0f, 0.0f};
    const glm::vec3 at = effect->transform().position();
    b.button->OrphanRestoreParticleSystems();
    EXPECT_EQ(effect->transform().parent(), nullptr);
    EXPECT_EQ(b.containers[1]->transform().childCount(), 0);
    EXPECT_NEAR(glm::length(effect->transform().position() - at), 0.0f, 1e-5f);
    eng::Destroy(&b.button->gameObject());
    // Gives the destruction a frame to take effect; an effect that was still a child would go with
    // the button.
    b.h.frame();
    EXPECT_TRUE(effect->activeInHierarchy()); // it outlives the button
}
