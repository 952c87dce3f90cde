#include "game/world/ZMMaskManager.hpp"

#include <gtest/gtest.h>

#include "game/world/ZMCoinRushManager.hpp"
#include "game/world/ZMLavaHole.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "framework/ZMTurboManager.hpp"
#include "support/harness.hpp"

namespace {

class ZMMaskManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ZMMaskManager::Reset();
        ZMMaskManager::aliveShapeCount = [this] { return alive; };
        ZMMaskManager::summonMask = [this] { ++summons; };
    }
    testing_support::Harness h;
    int alive = 3;
    int summons = 0;
};

TEST_F(ZMMaskManagerTest, CountdownStartsBetween8And15AndSummonsAtZero) {
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
    EXPECT_GE(ZMMaskManager::Countdown, 8);
    EXPECT_LE(ZMMaskManager::Countdown, 15);
    const int n = ZMMaskManager::Countdown;
    for (int i = 0; i < n; ++i) ZMMaskManager::OnShapeBounce();
    EXPECT_EQ(summons, 1);
    EXPECT_TRUE(ZMMaskManager::IsActive);
    EXPECT_FALSE(ZMMaskManager::CountdownActive);
    ZMMaskManager::OnShapeBounce();   // the carrier is out: not counted
    EXPECT_EQ(summons, 1);
}

TEST_F(ZMMaskManagerTest, ASecondLossKeepsTheShorterCountdown) {
    ZMMaskManager::StartSpawnCountdown();
    ZMMaskManager::Countdown = 3;
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_EQ(ZMMaskManager::Countdown, 3);
    EXPECT_TRUE(h.logged("countdown is already active - Current:3"));
}

TEST_F(ZMMaskManagerTest, EachUsedMaskLengthensTheNextCountdownBy10) {
    ZMMaskManager::SummonCount = 2;
    ZMMaskManager::StartSpawnCountdown();
    EXPECT_GE(ZMMaskManager::Countdown, 28);
    EXPECT_LE(ZMMaskManager::Countdown, 35);
}

TEST_F(ZMMaskManagerTest, CompletedMaskAdvancesTheDesignAndWaitsForALoss) {
    alive = 4;
    ZMMovingCollectable::MaterialIndex = 0;
    ZMMaskManager::IsActive = true;
    ZMMaskManager::OnMaskComplete();
    EXPECT_EQ(ZMMaskManager::SummonCount, 1);
    EXPECT_EQ(ZMMaskManager::Countdown, 9999);
    EXPECT_FALSE(ZMMaskManager::CountdownActive);
    EXPECT_EQ(ZMMovingCollectable::MaterialIndex, 1);
    EXPECT_TRUE(h.logged("OnMaskComplete"));
    EXPECT_EQ(ZMMaskManager::DebugString(),
              "IsActive: False, Equipped: False, CountdownActive: False, Countdown: 9999, SummonCount:1");
}

TEST_F(ZMMaskManagerTest, WarningProgressAndBadIndex) {
    ZMMaskManager::Countdown = 5;
    EXPECT_FLOAT_EQ(ZMMaskManager::CountdownWarningProgress(), 0.0f);
    ZMMaskManager::Countdown = 1;
    EXPECT_FLOAT_EQ(ZMMaskManager::CountdownWarningProgress(), 0.75f);
    EXPECT_EQ(ZMMaskManager::GetMaskInstanceWithIndex(7), nullptr);
}

TEST(ZMCoinRushManager, TriggerScores) {
    EXPECT_EQ(ZMCoinRushManager::GetCoinRushTriggerScore(0), 100);
    EXPECT_EQ(ZMCoinRushManager::GetCoinRushTriggerScore(1), 500);
    EXPECT_EQ(ZMCoinRushManager::GetCoinRushTriggerScore(3), 1500);
}

TEST(ZMTurboManager, TriggersSetTheFlagBeforeTheEvent) {
    bool seen = false;
    auto id = ZMTurboManager::OnTurboModeActivated.add([&] { seen = ZMTurboManager::TurboMode; });
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_TRUE(seen);
    ZMTurboManager::TriggerTurboModeDeactivated();
    EXPECT_FALSE(ZMTurboManager::TurboMode);
    ZMTurboManager::OnTurboModeActivated.remove(id);
}

TEST(ZMMovingCollectable, ResetMask) {
    ZMMovingCollectable::MaskExists = true;
    ZMMovingCollectable::MaskCount = 3;
    ZMMovingCollectable::MaterialIndex = 2;
    ZMMovingCollectable::ResetMask();
    EXPECT_FALSE(ZMMovingCollectable::MaskExists);
    EXPECT_EQ(ZMMovingCollectable::MaskCount, 0);
    EXPECT_EQ(ZMMovingCollectable::MaterialIndex, 0);
    ZMMovingCollectable::ReturnToPool();   // none out: nothing
}

} // namespace

#include "game/world/ZMHat.hpp"

namespace {
class Face : public eng::render::Renderer {
  public:
    void collect(eng::render::DrawSink&) override {}
};

TEST(ZMLavaHole, FacesShowSeparately) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Hole");
    go->SetActive(false);
    auto* hole = go->AddComponent<ZMLavaHole>();
    auto* l = eng::GameObject::Create("L", &go->transform())->AddComponent<Face>();
    auto* r = eng::GameObject::Create("R", &go->transform())->AddComponent<Face>();
    hole->leftRenderer = eng::Ref<eng::render::Renderer>(l);
    hole->rightRenderer = eng::Ref<eng::render::Renderer>(r);
    go->SetActive(true);
    EXPECT_FALSE(l->enabled());
    EXPECT_FALSE(r->enabled());
    hole->SetSidesVisible(true, std::nullopt);
    EXPECT_TRUE(l->enabled());
    EXPECT_FALSE(r->enabled());
    go->SendMessage("OnSpawn");
    EXPECT_TRUE(r->enabled());
    hole->SetVisible(false);
    EXPECT_FALSE(l->enabled());

    auto* hat = go->AddComponent<ZMHat>();
    hat->SetVisible(true);
    EXPECT_TRUE(l->enabled());
}
} // namespace
