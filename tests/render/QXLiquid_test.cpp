/*
 * Tests a liquid surface simulated on a grid of cells, and the particle components that share the
 * game's state and events with it. Splashes write into the primary buffer; Process shows that
 * state on a mesh, computes the next one into the other buffer and swaps the two. Pausing stops
 * the steps, and a state controller switches the whole component. The particle tests follow the
 * same pattern: a static event, state change or call goes in, and the particle system is read
 * afterwards.
 */
#include "render/QXLiquid.hpp"

#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "eng/resources.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/ZMComponentControllers.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/ParticleEmissionController.hpp"
#include "render/ZMParticleController.hpp"
#include "support/harness.hpp"

namespace {

// Sets up a liquid with no mesh filter, so these tests see the simulation alone. buffer1 is zeroed
// to give the splashes known values to start from.
class QXLiquidTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = eng::GameObject::Create("Lava");
        liquid = go->AddComponent<QXLiquid>();
        std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    }
    // Reads whichever buffer is primary at the moment, so after Process it returns the new state
    // and not the one written before.
    float cell(int x, int y) {
        return liquid->PrimaryBuffer()[static_cast<std::size_t>(liquid->IndexWithXY(x, y))];
    }
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    QXLiquid* liquid = nullptr;
};

TEST_F(QXLiquidTest, GridSize) {
    EXPECT_EQ(liquid->resSq, 132);
    EXPECT_EQ(liquid->buffer1.size(), 132u);
}

TEST_F(QXLiquidTest, CornerSplashIsOverwrittenByClampedNeighboursUnlessKeepMax) {
    liquid->SplashAtXY(0, 0, 1.0f, false);
    // A splash also writes 0.8 of its strength to the neighbours. At the corner some of them clamp
    // back onto (0, 0), so the 1.0 just written ends as 0.8.
    EXPECT_FLOAT_EQ(cell(0, 0), 0.8f);
    liquid->SplashAtXY(0, 0, 1.0f, true);
    // With keep-max a write can raise a cell but not lower it: 1.0 beats the old 0.8, and neither
    // the 0.8 written for the clamped neighbours nor the later 0.5 brings it down.
    EXPECT_FLOAT_EQ(cell(0, 0), 1.0f);
    liquid->SplashAtXY(0, 0, 0.5f, true);
    EXPECT_FLOAT_EQ(cell(0, 0), 1.0f);
    liquid->SplashAtXY(0, 0, 0.5f, false);
    EXPECT_FLOAT_EQ(cell(0, 0), 0.4f);
}

TEST_F(QXLiquidTest, OneStepSpreadsToTheFourNeighbours) {
    liquid->SetBuffer(5, 5, 1.0f, false);
    liquid->Process();
    // The step divides a damped sum, so a lone 1.0 gives its neighbours 0.9 / 1.9, about 0.474.
    // The source cell reads 0 because its own four neighbours were empty.
    EXPECT_NEAR(cell(5, 4), 0.9f / 1.9f, 1e-5f);
    EXPECT_NEAR(cell(6, 5), 0.9f / 1.9f, 1e-5f);
    EXPECT_FLOAT_EQ(cell(5, 5), 0.0f);
    // The buffers have swapped, so the old value is now found in the secondary one.
    EXPECT_FLOAT_EQ(liquid->SecondaryBuffer()[static_cast<std::size_t>(liquid->IndexWithXY(5, 5))], 1.0f);
}

TEST_F(QXLiquidTest, CollisionSplashFindsTheCellFromAWorldPoint) {
    // The object is moved so that a world point used without conversion would miss: x 10 must
    // become local 0, the middle column 5.
    go->transform().localPosition = {10, 0, 0};
    liquid->CollisionSplash({10, 0, 0}, 1.0f, true);
    EXPECT_FLOAT_EQ(cell(5, 5), 1.0f);
    liquid->CollisionSplash({10.7f, 0, 0}, 2.0f, true); // beyond the edge: clamped to column 10
    EXPECT_FLOAT_EQ(cell(10, 5), 2.0f);
    // Half a unit either way in x and z covers the grid from corner to corner. The 9 in y plays no
    // part in choosing cells.
    liquid->CollisionSplashSpread({10, 0, 0}, {0.5f, 9, 0.5f}, 3.0f, true);
    EXPECT_FLOAT_EQ(cell(10, 10), 3.0f);
    EXPECT_FLOAT_EQ(cell(0, 0), 3.0f);
}

TEST_F(QXLiquidTest, BadIndexIsLoggedAndIgnored) {
    // The valid indices are 0 to 131. A bad one is logged and dropped rather than clamped, unlike
    // a world point beyond the edge.
    liquid->SetBuffer(500, 1.0f, false);
    EXPECT_TRUE(h.logged("Index out of range: 0 < 500 > 132 "));
}

TEST_F(QXLiquidTest, StandsStillWhilePaused) {
    liquid->SetBuffer(5, 5, 1.0f, false);
    BRVGameEventManager::TriggerGamePaused();
    // bufferSwap flips with every step, so it tells whether the simulation ran. Three frames are
    // an odd number, so steps that went on during the pause could not cancel out.
    const bool swap = liquid->bufferSwap;
    h.frames(3);
    EXPECT_EQ(liquid->bufferSwap, swap);
    BRVGameEventManager::TriggerGameRestart();
    h.frame();
    EXPECT_NE(liquid->bufferSwap, swap);
}

TEST(ZMLiquidController, SwitchesTheLiquidByState) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Lava");
    auto* liquid = go->AddComponent<QXLiquid>();
    go->AddComponent<ZMLiquidController>();
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(liquid->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_TRUE(liquid->enabled());
}

TEST(Particles, RingAndStoneBursts) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Ring");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    auto* ring = go->AddComponent<RingParticleEmitter>();
    ring->Emit();
    EXPECT_EQ(ps->particleCount(), 40);
    // A count of zero adds nothing and also leaves the 40 earlier particles in place.
    ring->particleCount = 0;
    ring->Emit();
    EXPECT_EQ(ps->particleCount(), 40);
    auto* go2 = eng::GameObject::Create("Stone");
    auto* ps2 = go2->AddComponent<eng::ParticleSystem>();
    auto* stone = go2->AddComponent<StoneParticleEmissionController>();
    stone->particleCount = 4;
    stone->particleColor = {1, 0, 0, 1};
    // This system keeps its default playOnAwake, so anything it has emitted by itself is dropped
    // before counting.
    ps2->Clear();
    stone->Emit();
    ASSERT_EQ(ps2->particleCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 v = ps2->particles()[static_cast<std::size_t>(i)].velocity;
        float deg = std::atan2(v.y, v.x) * 57.29578f;
        // The directions lie 90 degrees apart with up to 10 of scatter. Near 0 an angle may be -10
        // and must stay so, while 270 arrives as about -90 and needs the 360, hence a limit of -45
        // between them.
        if (deg < -45.0f) deg += 360.0f;
        EXPECT_NEAR(deg, 90.0f * i, 10.01f);
        EXPECT_EQ(ps2->particles()[static_cast<std::size_t>(i)].startColor, eng::Color32(255, 0, 0, 255));
    }
}

TEST(ZMParticleController, EmitsOnlyInItsState) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("PS");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    go->AddComponent<ZMParticleController>();
    // The controller applies the current state as soon as it is added, without waiting for a
    // change.
    EXPECT_FALSE(ps->emissionEnabled); // Loading is not Game
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_TRUE(ps->emissionEnabled);
    EXPECT_TRUE(ps->isPlaying());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_FALSE(ps->emissionEnabled);
}

TEST(OmniEmitterManager, BurstsByIdentifierOrLogs) {
    testing_support::Harness h;
    eng::resources::registerTemplate("FX/Coin", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("CoinFX", parent);
        go->AddComponent<eng::ParticleSystem>();
        go->AddComponent<OmniEmitter>()->identifier = "CoinCollectEffect";
        return go;
    });
    auto* go = eng::GameObject::Create("Emitters");
    // Kept inactive until the list is filled, because the manager creates its emitters from it on
    // activation.
    go->SetActive(false);
    go->AddComponent<OmniEmitterManager>()->Emitters = {"FX/Coin"};
    go->SetActive(true);
    OmniEmitterManager::EmitWithData("CoinCollectEffect", {1, 2, 3});
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier("CoinCollectEffect");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->transform().position(), glm::vec3(1, 2, 3));
    // The burst size varies from 10 to 19. Continuous emission is off, so nothing else adds to the
    // count.
    EXPECT_GE(e->particleSystem()->particleCount(), 10);
    EXPECT_LE(e->particleSystem()->particleCount(), 19);
    EXPECT_FALSE(e->particleSystem()->emissionEnabled);
    OmniEmitterManager::EmitWithData("Nope", {0, 0, 0});
    EXPECT_TRUE(h.logged("OmniEmitter[Nope] cannot be found"));
}

} // namespace

#include "game/core/QXGameManager.hpp"
#include "render/ZMParticleAccelerator.hpp"

namespace {
TEST(ZMParticleAccelerator, FastDuringGodMode) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("PS");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    go->AddComponent<ZMParticleAccelerator>();
    h.frame();
    QXGameManager::OnGodModeEnabled.raise();
    EXPECT_FLOAT_EQ(ps->startSpeed.max, 5.0f);
    QXGameManager::OnGodModeDisabled.raise();
    EXPECT_FLOAT_EQ(ps->startSpeed.min, 0.5f);
    eng::Destroy(go);
    // Lets the destruction finish before the static event is raised again; the event outlives the
    // object, so a subscription left behind would call into a dead component.
    h.frame();
    QXGameManager::OnGodModeEnabled.raise(); // unsubscribed: nothing dangles
}
} // namespace

namespace {

// Gives the liquid an 11 by 11 cell grid mesh. The filter must have it before QXLiquid is added,
// since the liquid maps its cells to vertices at that moment.
class QXLiquidMeshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = eng::GameObject::Create("LavaMesh");
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = 11, .cellsDown = 11}));
        go->AddComponent<eng::render::MeshRenderer>();
        liquid = go->AddComponent<QXLiquid>();
    }
    testing_support::Harness h;
    eng::GameObject* go = nullptr;
    QXLiquid* liquid = nullptr;
};

TEST_F(QXLiquidMeshTest, TheMeshShowsTheStateBeforeTheStep) {
    ASSERT_TRUE(liquid->vertMap);
    std::fill(liquid->buffer1.begin(), liquid->buffer1.end(), 0.0f);
    std::fill(liquid->buffer2.begin(), liquid->buffer2.end(), 0.0f);
    // The two numberings differ: the liquid has 11 cells to a row, so (5, 5) is 5 + 5 x 11 = 60,
    // while the mesh has 12 points to a row, where 60 is 5 x 12 + 0.
    liquid->SetBuffer(5, 5, 1.0f, false); // cell 60 drives anchor 60: grid point (0, 5)
    liquid->Process();
    auto shown = go->GetComponent<eng::render::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(shown);
    int raised = 0;
    // An exact height of 1 shows that the mesh was filled before the step, as the step itself
    // would have left 0 in that cell.
    for (const glm::vec3& v : shown->vertices())
        if (v.y == 1.0f) {
            ++raised;
            EXPECT_FLOAT_EQ(v.x, -0.5f);
            EXPECT_NEAR(v.z, 5.0f / 11.0f - 0.5f, 1e-5f);
        }
    // Just a lower bound, so several vertices at the same grid point are fine.
    EXPECT_GT(raised, 0);
}

TEST_F(QXLiquidMeshTest, TheTwoMeshesTakeTurns) {
    auto* mf = go->GetComponent<eng::render::MeshFilter>();
    liquid->Process();
    auto first = mf->sharedMesh();
    liquid->Process();
    auto second = mf->sharedMesh();
    // Steps one and three show the same mesh and step two the other, so two objects are reused and
    // none is created per step.
    liquid->Process();
    EXPECT_NE(first, second);
    EXPECT_EQ(mf->sharedMesh(), first);
    EXPECT_TRUE(first == liquid->mesh || first == liquid->mesh2);
}

TEST(QXLiquidNoMesh, WithoutAMeshItStillSimulates) {
    testing_support::Harness h;
    auto* l = eng::GameObject::Create("Bare")->AddComponent<QXLiquid>();
    // Logged while the component is being added. The missing mesh is not fatal: Process must still
    // run with vertMap empty.
    EXPECT_TRUE(h.logged("QXLiquid - no grid mesh to move"));
    l->SetBuffer(5, 5, 1.0f, false);
    l->Process();
    EXPECT_FALSE(l->vertMap);
}

} // namespace
