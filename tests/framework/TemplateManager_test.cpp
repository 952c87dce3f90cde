/*
 * Exercises the shared pools of TemplateManager together with the pooled effects and masks they
 * hand out. The fixture first registers a builder for each template path, then creates the
 * persistent root and a TemplateManager whose path fields point at those builders. The tests then
 * go through the static pool accessors, which all work on the same registry of pools. That order
 * matters: paths must be registered and assigned before a pool is first used. The last test leaves
 * the manager out and checks what callers get instead.
 */
#include "framework/TemplateManager.hpp"

#include <gtest/gtest.h>

#include "eng/resources.hpp"
#include "framework/DynamicObjects.hpp"
#include "game/world/ZMLavaHoleHighlightEffect.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "support/harness.hpp"

namespace {

// Each registered builder creates one fresh object under the given parent and attaches the
// component its pool hands out. The paths here have to match the strings assigned in SetUp
// exactly.
void registerTemplates() {
    // The inner lambda keeps only the name pointer, which is fine for the string literals passed
    // below but would dangle for a temporary string.
    auto particles = [](const char* name) {
        eng::resources::registerTemplate(std::string("FX/") + name, [name](eng::Transform* parent) {
            auto* go = eng::GameObject::Create(name, parent);
            go->AddComponent<eng::ParticleSystem>();
            return go;
        });
    };
    particles("FireSubmerge");
    particles("PerfectJump");
    for (int i = 1; i <= 4; ++i)
        eng::resources::registerTemplate("Masks/Mask" + std::to_string(i), [i](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("Mask" + std::to_string(i), parent);
            go->AddComponent<ZMMask>();
            return go;
        });
    eng::resources::registerTemplate("Masks/Carrier", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Carrier", parent);
        go->AddComponent<ZMMovingCollectable>();
        return go;
    });
    eng::resources::registerTemplate("FX/Highlight", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Highlight", parent);
        go->AddComponent<ZMLavaHoleHighlightEffect>();
        return go;
    });
}

class TemplateManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registerTemplates();
        // The root comes before any pool is used, because pool copies are expected to hang under
        // its transform.
        eng::GameObject::Create("Dynamic")->AddComponent<DynamicObjects>();
        auto* go = eng::GameObject::Create("Templates");
        // The object stays off while its component is added and the paths are filled in, so it
        // wakes with all fields set.
        go->SetActive(false);
        auto* tm = go->AddComponent<TemplateManager>();
        tm->fireSubmergeEffect = "FX/FireSubmerge";
        tm->perfectJumpEffect = "FX/PerfectJump";
        tm->Mask1 = "Masks/Mask1";
        tm->Mask2 = "Masks/Mask2";
        tm->Mask3 = "Masks/Mask3";
        tm->Mask4 = "Masks/Mask4";
        tm->mask = "Masks/Carrier";
        tm->lavaHoleHighlightEffect = "FX/Highlight";
        go->SetActive(true);
    }
    testing_support::Harness h;
};

TEST_F(TemplateManagerTest, PreloadMakesTheSixStartUpPools) {
    TemplateManager::Preload({TemplateManager::fireSubmergeEffectPool().get(),
                              TemplateManager::perfectJumpEffectPool().get(),
                              TemplateManager::Mask1Pool().get(), TemplateManager::Mask2Pool().get(),
                              TemplateManager::Mask3Pool().get(), TemplateManager::Mask4Pool().get()});
    // The carrier and highlight pools are not touched in this test, so they do not add to the six.
    EXPECT_EQ(TemplateManager::pools().size(), 6u);
    EXPECT_EQ(TemplateManager::fireSubmergeEffectPool()->Count(), 1);
    EXPECT_EQ(TemplateManager::perfectJumpEffectPool()->Count(), 2);
    EXPECT_EQ(TemplateManager::Mask3Pool()->Count(), 1);
    EXPECT_TRUE(TemplateManager::Mask3Pool()->IsStatic());
    EXPECT_EQ(TemplateManager::pools().size(), 6u); // read again: the same pools
}

TEST_F(TemplateManagerTest, FireSubmergeGrowsToFourThenWarns) {
    // The pool starts with one idle copy, yet four requests succeed: it makes the other three on
    // demand. The fifth gets null and a log line.
    auto& pool = TemplateManager::fireSubmergeEffectPool();
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(pool->GetInstance(), nullptr);
    EXPECT_EQ(pool->GetInstance(), nullptr);
    EXPECT_TRUE(h.logged("Pool capacity exceeded: FireSubmerge"));
    TemplateManager::Repool();
    EXPECT_EQ(pool->Count(), 4);
}

TEST_F(TemplateManagerTest, PoolCopiesLiveUnderThePersistentRoot) {
    auto* mask = TemplateManager::Mask1Pool()->GetInstance();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->gameObject().name, "Mask1 [0]");
    EXPECT_EQ(mask->transform().parent(), &DynamicObjects::Instance()->transform());
    EXPECT_FLOAT_EQ(mask->transform().localScale.x, 1.5f); // its own spawn reset
}

TEST_F(TemplateManagerTest, PreGameQuitReturnsTheCarrierAndClearsItsInstance) {
    auto* carrier = TemplateManager::maskPool()->GetInstance();
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(ZMMovingCollectable::MaskExists);
    // Raising the event stands in for leaving the game: the carrier goes back without an explicit
    // RemoveInstance, and its static instance state is cleared with it.
    TemplatePool<>::PreGameQuitEvent().raise();
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    EXPECT_FALSE(ZMMovingCollectable::maskInstance);
    EXPECT_EQ(TemplateManager::maskPool()->Count(), 1);
}

TEST_F(TemplateManagerTest, HighlightGrowsWithOvershootAndGoesBackAfterHide) {
    auto* hl = TemplateManager::lavaHoleHighlightEffectPool()->GetInstance();
    ASSERT_NE(hl, nullptr);
    EXPECT_FLOAT_EQ(hl->HeightScale(), 0.0f);
    hl->Show(3.0f);
    float peak = 0.0f;
    // The height passes its final value of 1 on the way, so the peak has to be sampled frame by
    // frame. The true top may fall between two frames, hence the tolerance.
    for (int i = 0; i < 200; ++i) {
        h.frame();
        peak = std::max(peak, hl->HeightScale());
    }
    EXPECT_NEAR(peak, 1.51f, 0.02f);
    EXPECT_FLOAT_EQ(hl->HeightScale(), 1.0f);
    hl->Hide(0.8f);
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(hl->HeightScale(), 0.0f);
    EXPECT_EQ(TemplateManager::lavaHoleHighlightEffectPool()->Count(), 1);
}

// A plain TEST runs no fixture SetUp, so the scene holds no TemplateManager. The accessor still
// yields a pool object that can be called, but an empty one, so callers must check the instance
// rather than the pool.
TEST(TemplateManagerMissing, PoolWithoutManagerWarnsAndMakesNothing) {
    testing_support::Harness h;
    auto& pool = TemplateManager::smokeTrailEffectPool();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(h.logged("An instance of TemplateManager is needed in the scene, but there is none."));
    EXPECT_TRUE(h.logged("TEMPLATE IS NULL!!!!!"));
    EXPECT_EQ(pool->GetInstance(), nullptr);
}

} // namespace
