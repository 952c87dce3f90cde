/*
 * Checks when a lava blob splashes, sinks and goes back to its pool. Each flight takes a blob from
 * the pool, moves it from one height to another between two frames, and watches the particle count
 * of the splash emitter. A splash goes through ZMLavaSpitParticleManager to the emitter registered
 * under kSplashEffect, so the fixture sets up both before any blob flies. A blob that sinks stops
 * its particles, is parked far below and returns to the pool after a delay.
 */
#include "game/world/ZMLavaSpit.hpp"

#include <gtest/gtest.h>

#include "eng/resources.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "render/OmniEmitterManager.hpp"
#include "support/harness.hpp"

namespace {

eng::GameObject* buildBlob(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Blob", parent);
    // Inactive until the surface height and both particle systems are assigned, so the blob never
    // wakes up half built.
    go->SetActive(false);
    auto* spit = go->AddComponent<ZMLavaSpit>();
    // With the surface at height 0, the sign of a flight's height tells which side the blob is on.
    spit->splashY = 0.0f;
    spit->tailSystem = eng::Ref<eng::ParticleSystem>(
        eng::GameObject::Create("Tail", &go->transform())->AddComponent<eng::ParticleSystem>());
    spit->headSystem = eng::Ref<eng::ParticleSystem>(
        eng::GameObject::Create("Head", &go->transform())->AddComponent<eng::ParticleSystem>());
    go->SetActive(true);
    return go;
}

eng::GameObject* buildSplash(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Splash", parent);
    go->AddComponent<eng::ParticleSystem>();
    // The identifier is the key the look-up goes by; without it the emitter would not be found and
    // splashParticles would give -1.
    go->AddComponent<OmniEmitter>()->identifier = ZMLavaSpitParticleManager::kSplashEffect;
    return go;
}

class ZMLavaSpitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The templates are registered first, because the emitter manager and the pool below refer
        // to them by name when they are activated.
        eng::resources::registerTemplate("Test/Blob", buildBlob);
        eng::resources::registerTemplate("Test/Splash", buildSplash);
        auto* emitters = eng::GameObject::Create("Emitters");
        emitters->SetActive(false);
        emitters->AddComponent<OmniEmitterManager>()->Emitters = {"Test/Splash"};
        emitters->SetActive(true);
        eng::GameObject::Create("SplashMaker")->AddComponent<ZMLavaSpitParticleManager>();
        auto* holder = eng::GameObject::Create("Pool");
        holder->SetActive(false);
        pool = holder->AddComponent<ZMLavaSpitTemplatePool>();
        pool->sceneObjectTemplate = "Test/Blob";
        pool->capacity = 2;
        holder->SetActive(true);
        h.frame();
    }
    // Gives -1 when the emitter is missing, so a test that expects 0 particles cannot pass just
    // because the emitter was never set up.
    int splashParticles() const {
        OmniEmitter* e =
            OmniEmitterManager::GetEmitterWithIdentifier(ZMLavaSpitParticleManager::kSplashEffect);
        return e ? e->particleSystem()->particleCount() : -1;
    }
    testing_support::Harness h;
    ZMLavaSpitTemplatePool* pool = nullptr;
};

// One move of a blob between two heights and what should follow. Splashing and sinking are
// separate, because a fall in play sinks without a splash.
struct Flight {
    const char* name;
    ZMGameState state;
    float from, to;
    bool splashes; // a splash burst at the surface
    bool sinks;    // parked under the surface and back in the pool after 0.5 s
};

TEST_F(ZMLavaSpitTest, OnlyAFallThroughTheSurfaceSplashesAndOnlyInTheMenu) {
    const Flight flights[] = {
        {"falls through in the menu", ZMGameState::Menu, 1.0f, -0.5f, true, true},
        {"lands exactly on the surface", ZMGameState::Menu, 1.0f, 0.0f, true, true},
        {"rises through in the menu", ZMGameState::Menu, -1.0f, 0.5f, false, false},
        {"falls through in play", ZMGameState::Game, 1.0f, -0.5f, false, true},
    };
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.name);
        ZMGameStateManager::SetGameState(f.state);
        eng::GameObject* blob = pool->GetObject({0.0f, f.from, 0.0f});
        ASSERT_NE(blob, nullptr);
        auto* spit = blob->GetComponent<ZMLavaSpit>();
        spit->OnSpawn(); // the blob's height at the place it was handed out
        ASSERT_TRUE(spit->exists);
        h.frame();
        // Particles of an earlier flight may still be alive, so a splash is recognised by a rise
        // over this count and not by a count above zero.
        const int before = splashParticles();
        // The whole way is covered in one step, so the crossing has to be found by comparing
        // heights between frames: 1 to -0.5 is a fall through 0, and 1 to 0 counts as one too.
        blob->transform().setPosition({2.0f, f.to, 0.0f});
        h.frame();
        EXPECT_EQ(splashParticles() > before, f.splashes);
        EXPECT_EQ(spit->exists, !f.sinks) << "a splashed blob is no longer live";
        // Only the rising blob is held to this check; the sinking ones are examined below, once
        // they are parked.
        EXPECT_TRUE(spit->tailSystem->emissionEnabled || f.sinks) << "a flying blob trails";
        // The two waits enclose the delay of 0.5 s: with the frame above, about 0.47 s have passed
        // at the first count and 0.57 s at the second.
        h.seconds(0.45f);
        EXPECT_EQ(pool->Pool().InUseCount(), 1) << "still out just before 0.5 s";
        h.seconds(0.1f);
        EXPECT_EQ(pool->Pool().InUseCount(), f.sinks ? 0 : 1);
        if (f.sinks) {
            EXPECT_FLOAT_EQ(blob->transform().position().y, -50.0f) << "parked under the surface";
            EXPECT_FALSE(spit->tailSystem->isEmitting());
            EXPECT_FALSE(spit->headSystem->isEmitting());
            EXPECT_FALSE(spit->tailSystem->emissionEnabled);
        } else {
            // A rising blob does not go back by itself. Left out, it would still be in use during
            // the next flight, whose count would be 2 instead of 1.
            TemplatePool<>::Destroy(blob);
            h.frame();
        }
    }
}

TEST_F(ZMLavaSpitTest, ASplashWithoutItsMakerDoesNothing) {
    // Only the splash maker is removed. The emitter stays, so the count below is a true 0, and the
    // missing message shows that no failed emitter look-up took place.
    eng::Destroy(&eng::FindObjectOfType<ZMLavaSpitParticleManager>()->gameObject());
    h.frame();
    ZMLavaSpitParticleManager::CreateSplash({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(splashParticles(), 0);
    EXPECT_FALSE(h.logged("cannot be found"));
}

TEST_F(ZMLavaSpitTest, TheSplashBurstsTurnedToPointUp) {
    ZMLavaSpitParticleManager::CreateSplash({1.0f, 2.0f, 3.0f});
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier(ZMLavaSpitParticleManager::kSplashEffect);
    ASSERT_NE(e, nullptr);
    EXPECT_GT(e->particleSystem()->particleCount(), 0);
    // The shared emitter itself is moved to the splash, so its own transform can be checked.
    EXPECT_EQ(e->transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));
    // Euler (-90, -90, 0): the emitter's forward axis points up.
    const glm::vec3 forward = e->transform().forward();
    EXPECT_NEAR(forward.y, 1.0f, 1e-4f);
}

} // namespace
