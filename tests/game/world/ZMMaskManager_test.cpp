/*
 * Checks the countdown that brings out a mask carrier, and then the turbo flag, the carrier's
 * static state and the two faces of the lava hole. The countdown lives in static members: a ball
 * short of a colour starts it, bounces run it down, at zero the game manager is asked for a
 * carrier, and a completed mask closes the round. The fixture therefore resets that state first
 * and then builds the ball and the game manager through which living colours are counted. The lava
 * hole tests stand apart and read the renderers' enabled flags.
 */
#include "game/world/ZMMaskManager.hpp"

#include <gtest/gtest.h>

#include "eng/log.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/world/ZMLavaHole.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "support/harness.hpp"

namespace {

class ZMMaskManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Static state outlives a fixture, so a countdown left by an earlier test must go before
        // this one starts.
        ZMMaskManager::Reset();
        // The game manager's ball with its four colours, three of them alive.
        auto* ballObject = eng::GameObject::Create("Ball");
        ball = ballObject->AddComponent<QXBounceShape>();
        for (int i = 0; i < 4; ++i) {
            auto* shape = eng::GameObject::Create("Shape", &ballObject->transform())->AddComponent<QXShape>();
            shape->type = static_cast<QXMatchType>(i);
            ball->shapes.emplace_back(shape);
        }
        auto* gm = eng::GameObject::Create("GameManager")->AddComponent<QXGameManager>();
        gm->ball = eng::Ref<QXBounceShape>(ball);
        setAlive(3);
    }
    void setAlive(int n) {
        // The first n shapes live and the rest are dead: 3 leaves the shape at index 3 dead, while
        // 4 means that no colour is lost.
        for (int i = 0; i < 4; ++i)
            ball->shapes[static_cast<std::size_t>(i)]->alive = i < n;
    }
    testing_support::Harness h;
    QXBounceShape* ball = nullptr;
    // The game manager's summonings of a carrier ("SummonMask" in the log).
    int summons() const {
        int n = 0;
        // Matches the end of a log line, so a prefix does not matter. The length is tested first
        // because size() - 10 would wrap around on a shorter line and compare would throw.
        for (const auto& l : eng::log::captured())
            n += l.size() >= 10 && l.compare(l.size() - 10, 10, "SummonMask") == 0;
        return n;
    }
};

TEST_F(ZMMaskManagerTest, TheCountdownWaitsForTheBallToLoseAColour) {
    setAlive(4);
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_FALSE(ZMMaskManager::CountdownActive);
    setAlive(3);
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
}

TEST_F(ZMMaskManagerTest, TheGameManagersColourChangeReachesTheMaskManagerOfTheScene) {
    // The fixture has already lost a colour, so the missing listener is what keeps the countdown
    // off here.
    QXGameManager::OnShapeCountChanged();
    EXPECT_FALSE(ZMMaskManager::CountdownActive) << "no mask manager in the scene: nobody listens";
    auto* mm = eng::GameObject::Create("MaskManager")->AddComponent<ZMMaskManager>();
    QXGameManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
    // Clears the countdown that the previous call started; otherwise the last check would see the
    // old flag and not the effect of the destruction.
    ZMMaskManager::Reset();
    // Destroyed at once and not at the frame's end, because the next call comes without a frame
    // between.
    eng::DestroyImmediate(&mm->gameObject());
    QXGameManager::OnShapeCountChanged();
    EXPECT_FALSE(ZMMaskManager::CountdownActive) << "a destroyed manager stops listening";
}

TEST_F(ZMMaskManagerTest, TheBallReadsTheMaskFlagThroughTheCoresHub) {
    ZMMaskManager::OnMaskEquipped();
    // The flag is read from the hub and not from the mask manager, since the hub is where the core
    // looks.
    EXPECT_TRUE(ZMMaskManagerHub::IsEquipped);
    ZMMaskManager::OnMaskComplete();
    EXPECT_FALSE(ZMMaskManagerHub::IsEquipped);
}

TEST_F(ZMMaskManagerTest, CountdownStartsBetween8And15AndSummonsAtZero) {
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_TRUE(ZMMaskManager::CountdownActive);
    EXPECT_GE(ZMMaskManager::Countdown, 8);
    EXPECT_LE(ZMMaskManager::Countdown, 15);
    // Copied before the loop, as the bounces change Countdown itself and the loop must run for the
    // starting value.
    const int n = ZMMaskManager::Countdown;
    for (int i = 0; i < n; ++i)
        ZMMaskManager::OnShapeBounce();
    EXPECT_EQ(summons(), 1);
    EXPECT_TRUE(ZMMaskManager::IsActive);
    EXPECT_FALSE(ZMMaskManager::CountdownActive);
    ZMMaskManager::OnShapeBounce(); // the carrier is out: not counted
    EXPECT_EQ(summons(), 1);
}

TEST_F(ZMMaskManagerTest, ASecondLossKeepsTheShorterCountdown) {
    ZMMaskManager::StartSpawnCountdown();
    // 3 lies below the smallest fresh value of 8, so a newly drawn countdown could not pass for
    // the kept one.
    ZMMaskManager::Countdown = 3;
    ZMMaskManager::OnShapeCountChanged();
    EXPECT_EQ(ZMMaskManager::Countdown, 3);
    EXPECT_TRUE(h.logged("countdown is already active - Current:3"));
}

TEST_F(ZMMaskManagerTest, EachUsedMaskLengthensTheNextCountdownBy10) {
    ZMMaskManager::SummonCount = 2;
    ZMMaskManager::StartSpawnCountdown();
    // With two masks used the range of 8 to 15 moves up by 20, to 28 to 35.
    EXPECT_GE(ZMMaskManager::Countdown, 28);
    EXPECT_LE(ZMMaskManager::Countdown, 35);
}

TEST_F(ZMMaskManagerTest, CompletedMaskAdvancesTheDesignAndWaitsForALoss) {
    // With four living colours the completed mask has no loss to answer, so the countdown stays
    // off and holds 9999 as its idle value.
    setAlive(4);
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
    // Both values fit (4 - Countdown) / 4 held at zero from below: 5 left gives 0 and 1 left gives
    // 0.75.
    EXPECT_FLOAT_EQ(ZMMaskManager::CountdownWarningProgress(), 0.75f);
    // An index with no mask behind it gives null, so callers have to test the result.
    EXPECT_EQ(ZMMaskManager::GetMaskInstanceWithIndex(7), nullptr);
}

TEST(ZMTurboManager, TriggersSetTheFlagBeforeTheEvent) {
    bool seen = false;
    // The handler copies the flag while the event runs; if the flag were set after the event, seen
    // would stay false.
    auto id = ZMTurboManager::OnTurboModeActivated.add([&] { seen = ZMTurboManager::TurboMode; });
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_TRUE(seen);
    ZMTurboManager::TriggerTurboModeDeactivated();
    EXPECT_FALSE(ZMTurboManager::TurboMode);
    // The event outlives the test and the handler refers to the local seen, so it must be taken
    // off before the function returns.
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
    ZMMovingCollectable::ReturnToPool(); // none out: nothing
}

} // namespace

#include "game/core/QXPlatformPiece.hpp"

namespace {
// The least renderer that can be created: it draws nothing, because the tests look at its enabled
// flag alone.
class Face : public eng::render::Renderer {
  public:
    void collect(eng::render::DrawSink&) override {}
};

TEST(ZMLavaHole, FacesShowSeparately) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Hole");
    // The hole hides its faces when it becomes active, so both references have to be set before
    // that.
    go->SetActive(false);
    auto* hole = go->AddComponent<ZMLavaHole>();
    auto* l = eng::GameObject::Create("L", &go->transform())->AddComponent<Face>();
    auto* r = eng::GameObject::Create("R", &go->transform())->AddComponent<Face>();
    hole->leftRenderer = eng::Ref<eng::render::Renderer>(l);
    hole->rightRenderer = eng::Ref<eng::render::Renderer>(r);
    go->SetActive(true);
    EXPECT_FALSE(l->enabled());
    EXPECT_FALSE(r->enabled());
    // The arguments are left and right; nullopt leaves a side as it is, so the right face stays
    // hidden.
    hole->SetSidesVisible(true, std::nullopt);
    EXPECT_TRUE(l->enabled());
    EXPECT_FALSE(r->enabled());
    // Sent by name, as a message to the object; it shows the right face that the call before left
    // hidden.
    go->SendMessage("OnSpawn");
    EXPECT_TRUE(r->enabled());
    hole->SetVisible(false);
    EXPECT_FALSE(l->enabled());
}

// The platform piece reaches the lava hole through the core's LavaHoleSides.
TEST(ZMLavaHole, ThePieceSwitchesItsFaces) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Hole");
    go->SetActive(false);
    auto* hole = go->AddComponent<ZMLavaHole>();
    auto* l = eng::GameObject::Create("L", &go->transform())->AddComponent<Face>();
    auto* r = eng::GameObject::Create("R", &go->transform())->AddComponent<Face>();
    hole->leftRenderer = eng::Ref<eng::render::Renderer>(l);
    hole->rightRenderer = eng::Ref<eng::render::Renderer>(r);
    go->SetActive(true);
    auto* piece = eng::GameObject::Create("Piece")->AddComponent<QXPlatformPiece>();
    piece->lavaHole = eng::Ref<eng::Component>(hole);
    // The same rule from the piece's side: nullopt keeps the left face hidden while true shows the
    // right one.
    piece->SetLavaHole(std::nullopt, true);
    EXPECT_FALSE(l->enabled());
    EXPECT_TRUE(r->enabled());
}

} // namespace
