// The small scenery pieces that answer the game: sea, ring of flying shapes, intro platform, god rocks
// and eyes.
#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/world/QXCloudSystem.hpp"
#include "game/world/ZMFlyingShapes.hpp"
#include "game/world/ZMGodEyes.hpp"
#include "game/world/ZMGodRocks.hpp"
#include "game/world/ZMIntroPlatform.hpp"
#include "game/world/ZMSea.hpp"
#include "render/ParticleAutoDestroy.hpp"
#include "support/harness.hpp"

namespace {

// Hands back the renderer, the part most callers keep; they reach the object itself through
// gameObject(). No material is set here.
eng::render::MeshRenderer* quad(const char* name) {
    auto* go = eng::GameObject::Create(name);
    go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
    return go->AddComponent<eng::render::MeshRenderer>();
}

// ----- sea -------------------------------------------------------------------------------------

TEST(ZMSea, WavesAreCalmAtFirstAndFollowTurbo) {
    testing_support::Harness h;
    // The flag is already on before the sea exists, so the calm value below shows that creation
    // ignores it. The waves change when the activated and deactivated events are raised.
    ZMTurboManager::TurboMode = true;
    auto* r = quad("Sea");
    auto* sea = r->gameObject().AddComponent<ZMSea>();
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveSpeed"), 30.0f); // calm, whatever the flag
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveSpeed"), 70.0f);
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveHeight"), 4.5f);
    ZMTurboManager::TriggerTurboModeDeactivated();
    EXPECT_FLOAT_EQ(sea->seaMaterial->GetFloat("_WaveHeight"), 2.5f);
}

TEST(ZMSea, SeaTimeRunsOnlyInTheMenu) {
    testing_support::Harness h;
    // seaTime is static and outlives any one sea, so it is zeroed here for the exact comparison
    // with 0 below to hold.
    ZMSea::seaTime = 0.0f;
    auto* r = quad("Sea");
    auto* sea = r->gameObject().AddComponent<ZMSea>();
    auto* layer = quad("Layer")->gameObject().AddComponent<ZMSeaUVOffset>();
    // An offset of 2 over an interval of 4 scrolls the layer by 0.5 a second; one second in the
    // menu therefore leaves the texture offset at 1 * 2 / 4 = 0.5.
    layer->offset = {2.0f, 0.0f};
    layer->interval = 4.0f;
    ZMGameStateManager::currentGameState = ZMGameState::Game;
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(ZMSea::seaTime, 0.0f);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    h.seconds(1.0f);
    EXPECT_NEAR(ZMSea::seaTime, 1.0f, 0.02f);
    // After one second of menu time the shader value is 0.05, a twentieth of seaTime.
    EXPECT_NEAR(sea->seaMaterial->GetFloat("_WaveTime"), 0.05f, 0.002f);
    EXPECT_NEAR(layer->material->mainTextureOffset().x, 0.5f, 0.01f);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    // Leaving the menu must freeze the clock at its value, not reset it, so the time is kept here
    // and compared exactly after another second.
    const float t = ZMSea::seaTime;
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(ZMSea::seaTime, t);
}

// ----- flying shapes ---------------------------------------------------------------------------

TEST(ZMFlyingShapes, FlyUpThenBackAtRestInTheMenu) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Ring");
    go->transform().localPosition = {3.0f, 0.0f, 4.0f};
    auto* ring = go->AddComponent<QXCloudSystem>();
    auto* shapes = go->AddComponent<ZMFlyingShapes>();
    // Adding the shapes lifts the ring to its rest height of 48 at once, before a frame has run; x
    // and z stay as placed.
    EXPECT_EQ(go->transform().localPosition, glm::vec3(3.0f, 48.0f, 4.0f));
    EXPECT_FLOAT_EQ(ring->rotationPerSecond.y, -1.0f);
    ZMGameStateManager::currentGameState = ZMGameState::Menu;
    shapes->FlyUp();
    h.seconds(1.5f);
    // The flight from 48 to 100 is over by 3.1 s. At an even pace the ring would be near y 73 by
    // now, so the limit of 60 catches a lost ease-in.
    const float y = go->transform().localPosition.y;
    EXPECT_GT(y, 48.0f);
    EXPECT_LT(y, 60.0f); // cubic: slow at first
    h.seconds(1.6f);
    EXPECT_FLOAT_EQ(go->transform().localPosition.y, 100.0f);
    EXPECT_NEAR(go->transform().localScale.x, 0.5f, 0.01f);
    EXPECT_NEAR(ring->rotationPerSecond.y, -6.0f, 0.05f);
    // The menu is left and entered again: that puts back the height, scale and turning speed which
    // the flight changed, and without a frame in between.
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_EQ(go->transform().localPosition, glm::vec3(3.0f, 48.0f, 4.0f));
    EXPECT_FLOAT_EQ(go->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(ring->rotationPerSecond.y, -1.0f);
}

TEST(QXCloudSystem, TurnsOncePerFrameAndNotWhilePaused) {
    testing_support::Harness h;
    auto* ring = eng::GameObject::Create("Ring")->AddComponent<QXCloudSystem>();
    // The value is applied whole in a frame and not scaled by frame time: ten frames at 2 give 20
    // degrees, the starting frame included.
    ring->rotationPerSecond = {0.0f, 2.0f, 0.0f};
    h.frames(10); // the first frame starts it
    EXPECT_NEAR(ring->transform().localEulerAngles().y, 20.0f, 0.01f);
    eng::time::setTimeScale(0.0f);
    // Had these five frames still turned the ring, it would stand at 30 degrees.
    h.frames(5);
    EXPECT_NEAR(ring->transform().localEulerAngles().y, 20.0f, 0.01f);
}

// ----- intro platform --------------------------------------------------------------------------

TEST(ZMIntroPlatform, DescendsFromTwelveWithAHalfTurnAndFinishesOnce) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("IntroPlatform");
    // The object stays inactive while its parts are tied together, so that the platform and its
    // handler find their references to each other when it is switched on.
    go->SetActive(false);
    auto* intro = go->AddComponent<ZMIntroPlatform>();
    auto* moving = eng::GameObject::Create("Moving", &go->transform());
    auto* handler = moving->AddComponent<ZMIntroPlatformAnimationHandler>();
    handler->introPlatform = eng::Ref<ZMIntroPlatform>(intro);
    intro->animationHandler = eng::Ref<ZMIntroPlatformAnimationHandler>(handler);
    auto* piece = quad("Piece");
    piece->transform().SetParent(&moving->transform());
    intro->platformPieces.emplace_back(piece);
    auto* debris = eng::GameObject::Create("Debris", &go->transform());
    // Without this the debris could play as soon as the object is switched on, long before the
    // landing.
    debris->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
    auto* d = debris->AddComponent<ParticleAutoDestroy>();
    intro->fallParticleSystem = eng::Ref<ParticleAutoDestroy>(d);
    go->SetActive(true);
    int finished = 0;
    auto sub = eng::subscribe(QXGameManager::OnIntroFinished, [&] { ++finished; });
    // The platform is destroyed during the test, so its life is followed through references, which
    // turn false; the raw pointer must not be used after that.
    auto introRef = go->ref(), debrisRef = debris->ref();

    intro->RunAnimation();
    h.frame();
    // One frame in, the moving part is still close to its start, 12 up and half a turn round; the
    // tolerances cover the little it has already moved.
    EXPECT_NEAR(moving->transform().localPosition.y, 12.0f, 0.3f);
    EXPECT_NEAR(moving->transform().localEulerAngles().y, 180.0f, 5.0f);
    h.seconds(2.05f);
    EXPECT_EQ(finished, 1);
    // The landing is compared exactly, since the last step has to put the part at zero and not
    // merely near it.
    EXPECT_EQ(moving->transform().localPosition, glm::vec3(0.0f));
    EXPECT_FALSE(piece->enabled());
    // The debris is moved out to the scene root on landing. As a child it would be destroyed along
    // with the platform, and the last check on debrisRef would fail.
    EXPECT_EQ(debris->transform().parent(), nullptr);
    h.seconds(0.5f);
    // The platform outlives its landing for a while: it is still there about 2.55 s after the
    // start and gone by about 2.95 s.
    EXPECT_TRUE(introRef);
    h.seconds(0.4f);
    EXPECT_FALSE(introRef);
    EXPECT_TRUE(debrisRef);
    EXPECT_EQ(finished, 1);
}

TEST(ZMIntroPlatform, WithoutItsHandlerTheIntroStillFinishes) {
    testing_support::Harness h;
    auto* intro = eng::GameObject::Create("IntroPlatform")->AddComponent<ZMIntroPlatform>();
    int finished = 0;
    auto sub = eng::subscribe(QXGameManager::OnIntroFinished, [&] { ++finished; });
    intro->RunAnimation();
    // Finishing is announced inside the call itself, with no frame run, so that whatever waits for
    // the intro is not held up by a missing handler.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(h.logged("no animation handler"));
}

// ----- god rocks and eyes ----------------------------------------------------------------------

class ZMGodRocksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("GodRocks");
        go->SetActive(false);
        rocks = go->AddComponent<ZMGodRocks>();
        // Set while the object is inactive, so the rocks already know their raised height when
        // they wake. Their lowered height, as the tests see it, is -12.
        rocks->enabledY = 0.0f;
        go->SetActive(true);
    }
    float y() const { return rocks->transform().localPosition.y; }
    testing_support::Harness h;
    ZMGodRocks* rocks = nullptr;
};

TEST_F(ZMGodRocksTest, RiseAtOneUnitASecondAndFallFromWhereTheyAre) {
    EXPECT_FLOAT_EQ(y(), -12.0f);
    QXGameManager::OnGodModeEnabled.raise();
    h.seconds(2.0f);
    // Two seconds at one unit a second: -12 + 2 = -10.
    EXPECT_NEAR(y(), -10.0f, 0.05f);
    QXGameManager::OnGodModeDisabled.raise();
    h.seconds(0.1f);
    // Falling is about ten times as fast as rising: 0.1 s takes them from -10 to -11.
    EXPECT_NEAR(y(), -11.0f, 0.05f);
    h.seconds(1.0f);
    // A further second at that pace would carry them far below, so this also checks that they stop
    // at -12.
    EXPECT_FLOAT_EQ(y(), -12.0f);
}

TEST_F(ZMGodRocksTest, ResetSnapsThemDown) {
    QXGameManager::OnGodModeEnabled.raise();
    h.seconds(3.0f);
    // The rocks are about three units up and still rising here. The reset has to end the rise as
    // well as move them, or they would climb again in the second that follows.
    ZMGodRocks::Reset();
    EXPECT_FLOAT_EQ(y(), -12.0f);
    EXPECT_FALSE(rocks->isEnabled);
    h.seconds(1.0f);
    EXPECT_FLOAT_EQ(y(), -12.0f);
}

TEST(ZMGodRocks, ResetWithoutRocksDoesNothing) {
    testing_support::Harness h;
    // The static call has to cope with a scene that holds no rocks, and without the complaint
    // about a missing object.
    ZMGodRocks::Reset();
    EXPECT_FALSE(h.logged("is needed in the scene"));
}

TEST(ZMGodEyes, HiddenWhenCreatedAndTrailsDropWhenHidden) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Eyes");
    go->SetActive(false);
    auto* eyes = go->AddComponent<ZMGodEyes>();
    auto* e1 = eng::GameObject::Create("E1")->AddComponent<eng::render::SpriteRenderer>();
    auto* t1 = eng::GameObject::Create("T1")->AddComponent<eng::render::TrailRenderer>();
    eyes->eye1 = eng::Ref<eng::render::SpriteRenderer>(e1);
    eyes->trail1 = eng::Ref<eng::render::TrailRenderer>(t1);
    go->SetActive(true);
    EXPECT_FALSE(e1->enabled());
    // Hiding works on the trail through its time: -1 while hidden, 0.24 once shown. The first
    // change happens as the object is switched on.
    EXPECT_FLOAT_EQ(t1->time, -1.0f);
    eyes->SetVisible(true);
    EXPECT_TRUE(e1->enabled());
    EXPECT_FLOAT_EQ(t1->time, 0.24f);
}

} // namespace
