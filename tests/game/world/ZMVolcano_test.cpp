// The menu volcano's eruption: particles, thrown stones, the light's flare, the sound and the camera's
// shake; and with nothing but the sound and the camera, those two still.
#include "game/world/ZMVolcano.hpp"

#include <gtest/gtest.h>

#include "eng/audio.hpp"
#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "eng/trace.hpp"
#include "framework/ZMSoundManager.hpp"
#include "render/BRVPhysicsSpawner.hpp"
#include "support/harness.hpp"

namespace {

// Gives the volcano only a sound and a camera node resting at (1, 2, 3). Light, spawner and
// particles stay unset, for each test to add what it needs.
struct MenuVolcano {
    testing_support::Harness h;
    ZMVolcano* volcano = nullptr;
    eng::GameObject* camSpin = nullptr;
    MenuVolcano() {
        eng::audio::init(eng::audio::DeviceKind::Null);
        // Traces are kept in memory so that eruptionSounds can count the sounds played.
        eng::trace::keepInMemory(true);
        auto* soundGo = eng::GameObject::Create("Sound");
        soundGo->SetActive(false);
        ZMSound eruption;
        eruption.name = ZMSoundEvent::Menu_Eruption;
        eng::synth::ToneDef d;
        d.seconds = 0.05f;
        eruption.sound = eng::synth::tone("eruption", d, 8000);
        soundGo->AddComponent<ZMSoundManager>()->sounds = {eruption};
        // Activated only once its sound list is filled, so the manager never goes live without the
        // eruption sound.
        soundGo->SetActive(true);
        camSpin = eng::GameObject::Create("CamSpin");
        camSpin->transform().localPosition = glm::vec3(1.0f, 2.0f, 3.0f);
        volcano = eng::GameObject::Create("Volcano")->AddComponent<ZMVolcano>();
        volcano->camSpin = camSpin->ref();
        h.frame();
        // Drops what the setup traced, so later counts cover the test's own eruptions only.
        eng::trace::clear();
    }
    // The destructor body runs before the members are destroyed, so audio shuts down while the
    // harness still exists.
    ~MenuVolcano() { eng::audio::shutdown(); }
    int eruptionSounds() const { return testing_support::traced("sound Menu_Eruption 24"); }
};

// Stopped explicitly, so a later isPlaying can only come from the eruption.
eng::ParticleSystem* stoppedParticles(const char* name) {
    auto* ps = eng::GameObject::Create(name)->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->Stop();
    return ps;
}

} // namespace

TEST(ZMVolcano, AnEruptionPlaysItsParticlesThrowsStonesFlaresTheLightAndShakesTheCamera) {
    MenuVolcano v;
    eng::ParticleSystem* smoke = stoppedParticles("Smoke");
    eng::ParticleSystem* sparks = stoppedParticles("Sparks");
    // The empty reference in the middle must be skipped without ending the loop: sparks, which
    // comes after it, has to play too.
    v.volcano->eruptParticleSystems = {
        eng::Ref<eng::ParticleSystem>(smoke), {}, eng::Ref<eng::ParticleSystem>(sparks)};
    eng::resources::registerTemplate("Test/VolcanoStone", [](eng::Transform* p) {
        auto* go = eng::GameObject::Create("Stone", p);
        // The rigidbody is what makes a stone countable through FindObjectsOfType.
        go->AddComponent<eng::Rigidbody>();
        return go;
    });
    auto* spawner = eng::GameObject::Create("Stones")->AddComponent<BRVPhysicsSpawner>();
    spawner->objectTemplate = "Test/VolcanoStone";
    spawner->spawnInterval = 0.0f;
    spawner->spawnPower = 1.0f;
    spawner->spawnBurst = BRVPhysicsSpawnerBurst{.count = 4, .repeat = -1};
    v.volcano->eruptPhysSpawner = eng::Ref<BRVPhysicsSpawner>(spawner);
    auto* light = eng::GameObject::Create("Glow")->AddComponent<eng::render::Light>();
    v.volcano->eruptLight = eng::Ref<eng::render::Light>(light);
    v.h.frame();
    // Comparing with a count taken beforehand keeps the check independent of other bodies in the
    // scene; the burst of 4 must appear within the OnErupt call itself.
    const auto stonesBefore = eng::FindObjectsOfType<eng::Rigidbody>().size();

    v.volcano->OnErupt();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    EXPECT_EQ(eng::FindObjectsOfType<eng::Rigidbody>().size(), stonesBefore + 4);
    EXPECT_EQ(v.eruptionSounds(), 1);
    v.h.frames(2);
    EXPECT_GT(light->intensity, 4.5f) << "the flare starts near 5";
    EXPECT_NE(v.camSpin->transform().localPosition, glm::vec3(1.0f, 2.0f, 3.0f)) << "shaking";
    v.h.seconds(0.45f);
    // Two frames and 0.45 s come to about half of the one-second flare. The fall from 5 to 1 is 4,
    // three quarters of it is 3, and 5 - 3 = 2. A linear fall would still be near 3.
    EXPECT_NEAR(light->intensity, 2.0f, 0.15f) << "eased out: three quarters of the fall at half time";
    v.h.seconds(0.6f);
    EXPECT_FLOAT_EQ(light->intensity, 1.0f);
    // An exact comparison: the shake has to put the stored position back, not merely come close to
    // it.
    EXPECT_EQ(v.camSpin->transform().localPosition, glm::vec3(1.0f, 2.0f, 3.0f))
        << "the shake ends where it began";
}

TEST(ZMVolcano, ANewEruptionRestartsTheFlareFromFive) {
    MenuVolcano v;
    auto* light = eng::GameObject::Create("Glow")->AddComponent<eng::render::Light>();
    v.volcano->eruptLight = eng::Ref<eng::render::Light>(light);
    v.volcano->OnErupt();
    v.h.seconds(0.8f);
    // At 0.8 s the eased flare is near 1 + 4 * 0.2 * 0.2 = 1.16, so it is almost spent but still
    // running when the second eruption comes.
    ASSERT_LT(light->intensity, 1.2f);
    v.volcano->OnErupt();
    v.h.frames(2);
    EXPECT_GT(light->intensity, 4.5f);
    v.h.seconds(0.5f);
    // About 1.3 s after the first eruption, its flare would have ended and set 1.0. The second is
    // only half way, near 2, so a first flare left running would show here.
    EXPECT_GT(light->intensity, 1.0f) << "the first flare's end does not cut the second short";
}

TEST(ZMVolcano, WithNoLightSpawnerOrParticlesItStillSoundsAndShakes) {
    MenuVolcano v;
    v.volcano->OnErupt();
    EXPECT_EQ(v.eruptionSounds(), 1);
    v.h.frames(3);
    EXPECT_NE(v.camSpin->transform().localPosition, glm::vec3(1.0f, 2.0f, 3.0f));
}
