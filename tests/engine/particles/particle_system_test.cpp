// Particle systems: emission counts, bursts, lifetimes, stop and clear, manual stepping, the particle
// array and simulation space, on the virtual clock.
#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Sets the values on a component that already exists, before the test runs its first frame. With a
// start speed of 0 the particles stay where they appear unless a test gives them speed or gravity.
ParticleSystem* makeSystem(float rate, float lifetime) {
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->rateOverTime = rate;
    ps->startLifetime = lifetime;
    ps->startSpeed = 0.0f;
    return ps;
}

} // namespace

// At 10 a second and 0.1 s a frame, one particle is made per frame. The lifetime of 0.55 s lies
// between two frame steps, so rounding cannot decide whether a particle has expired.
TEST(ParticleSystem, RateOverTimeEmitsSteadilyAndLifetimeEndsParticles) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(10.0f, 0.55f);
    EXPECT_TRUE(ps->isPlaying()); // played on awake
    h.frames(3);                  // 0.3 s at 10 a second
    EXPECT_EQ(ps->particleCount(), 3);
    h.frames(7); // 1.0 s: ten made, the four older than 0.55 s gone
    EXPECT_EQ(ps->particleCount(), 6);
    for (const auto& p : ps->particles()) {
        EXPECT_GT(p.remainingLifetime, 0.0f);
        EXPECT_LE(p.age(), 0.55f);
    }
}

TEST(ParticleSystem, BurstsFireAtTheirTimesAndCycles) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(0.0f, 10.0f);
    // The second burst gives time, count, cycles and interval: 5 particles at 0.25 s and again at
    // 0.45 s. With no steady rate and a lifetime of 10 s, the counts simply add up: 30, 35, 40.
    ps->bursts = {{0.0f, 30}, {0.25f, 5, 2, 0.2f}};
    h.frame();
    EXPECT_EQ(ps->particleCount(), 30);
    h.frames(2); // 0.3 s: the second burst's first cycle
    EXPECT_EQ(ps->particleCount(), 35);
    h.frames(2); // 0.5 s: its second cycle (0.45)
    EXPECT_EQ(ps->particleCount(), 40);
    // Runs on to 1.0 s to show that no third cycle follows the two asked for.
    h.frames(5);
    EXPECT_EQ(ps->particleCount(), 40);
}

// Emission ends with the duration, but the system counts as playing until its last particle has
// died.
TEST(ParticleSystem, NonLoopingSystemStopsEmittingAfterItsDurationAndEndsWhenEmpty) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(10.0f, 0.3f);
    ps->looping = false;
    ps->duration = 0.5f;
    h.frames(5);
    const int made = ps->particleCount();
    EXPECT_GT(made, 0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()); // its particles still live
    // 0.4 s more is longer than the 0.3 s lifetime, so even the newest particle is gone.
    h.frames(4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST(ParticleSystem, StopLetsParticlesFinishAndClearRemovesThem) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    // Two particles a frame, ten in five frames. Three frames after the stop the clock stands at
    // 0.8 s, and just the pair from the first frame has outlived its 0.65 s.
    auto* ps = makeSystem(20.0f, 0.65f);
    h.frames(5);
    ps->Stop();
    const int left = ps->particleCount();
    EXPECT_EQ(left, 10);
    h.frames(3);
    EXPECT_EQ(ps->particleCount(), 8); // no new ones; the first two died
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    // One frame after the restart gives two particles, the normal amount: the time spent stopped
    // is not made up for.
    h.frame();
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST(ParticleSystem, EmitAndMaxParticles) {
    testing_support::Harness h;
    auto* ps = makeSystem(0.0f, 5.0f);
    ps->playOnAwake = false;
    // The system is already playing once it has been added, so it is stopped and emptied here,
    // whatever playOnAwake says afterwards.
    ps->Stop(true, true);
    ps->maxParticles = 50;
    ps->Emit(30);
    EXPECT_EQ(ps->particleCount(), 30);
    // 30 + 30 would pass the limit of 50, so just 20 of these are added. Emit works on a stopped
    // system and takes effect at once, without a frame.
    ps->Emit(30);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST(ParticleSystem, SimulateRunsOnGivenSecondsEvenAtTimeScaleZero) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(10.0f, 2.0f);
    time::setTimeScale(0.0f);
    h.frames(5);
    EXPECT_EQ(ps->particleCount(), 0); // game time stands still
    // Steps the system by the seconds given, not by game time: 0.5 s at 10 a second makes 5. It
    // leaves the system paused, so Play is needed before frames move it again.
    ps->Simulate(0.5f, true, false);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPaused());
    // On unscaled time the two frames count as 0.2 s in spite of the zero time scale, which adds 2
    // to the 5.
    ps->useUnscaledTime = true;
    ps->Play();
    h.frames(2);
    EXPECT_EQ(ps->particleCount(), 7);
}

// Velocity is updated before position in each step. After step n the fall speed is 0.981 * n, and
// the sum of 0.1 * 0.981 * n for n = 1 to 10 is 5.3955, not the 4.905 of a continuous fall.
TEST(ParticleSystem, GravityAndStartSpeedMoveParticles) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(0.0f, 10.0f);
    ps->shape = ParticleShape::Cone;
    // With no angle and no radius, the cone sends the particle straight along +Z from the origin,
    // which makes its path predictable.
    ps->angle = 0.0f;
    ps->radius = 0.0f;
    ps->startSpeed = 2.0f;
    ps->gravityModifier = 1.0f;
    ps->Emit(1);
    h.frames(10);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.z, 2.0f, 1e-3f); // 2 units a second along +Z for a second
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(p.position.y, -9.81f * 0.55f, 1e-2f); // stepped: sum of 0.1 * v after each step
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhenTheEmitterMoves) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* local = makeSystem(0.0f, 10.0f);
    auto* world = makeSystem(0.0f, 10.0f);
    world->simulationSpace = SimulationSpace::World;
    for (auto* ps : {local, world}) {
        ps->shape = ParticleShape::None;
        // The particle must exist before the emitter moves: in local space it is carried along to
        // x = 5, in world space it stays at 0.
        ps->Emit(1);
        ps->transform().setPosition({5, 0, 0});
    }
    EXPECT_NEAR(local->bounds().min().x, 5.0f, 1e-4f);
    EXPECT_NEAR(world->particles()[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world->bounds().min().x, 0.0f, 1e-4f);
}

TEST(ParticleSystem, GetAndSetTheParticleArray) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* ps = makeSystem(0.0f, 3.0f);
    ps->Emit(4);
    std::vector<Particle> copy;
    ASSERT_EQ(ps->GetParticles(copy), 4);
    copy[0].position = {1, 2, 3};
    copy[1].remainingLifetime = 0.0f; // dead: dropped
    // Takes the first 3 of the 4 entries. The second is dead and is dropped, so 2 are left, in
    // their old order. Edits to the copy do not reach the system before this call.
    ps->SetParticles(copy, 3);
    ASSERT_EQ(ps->particleCount(), 2);
    EXPECT_EQ(ps->particles()[0].position, glm::vec3(1, 2, 3));
    // One more at the end leaves the others as they are; a dead one is not kept.
    Particle added = copy[2];
    added.position = {7, 8, 9};
    ps->AddParticle(added);
    added.remainingLifetime = 0.0f;
    // The same particle with no lifetime left is refused, so the count stays at 3.
    ps->AddParticle(added);
    ASSERT_EQ(ps->particleCount(), 3);
    EXPECT_EQ(ps->particles()[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(ps->particles()[2].position, glm::vec3(7, 8, 9));
}

// No frame runs and the start speed is 0, so the positions checked are the ones at which the
// particles were made, around an emitter at the origin.
TEST(ParticleSystem, ShapesPlaceParticlesInsideTheirVolumes) {
    testing_support::Harness h;
    struct Case {
        ParticleShape shape;
        float limit;
    };
    // The limit is the radius for the sphere and circle, and half the side for the box: 3 / 2 =
    // 1.5.
    for (const Case c : {Case{ParticleShape::Sphere, 2.0f}, Case{ParticleShape::Box, 1.5f},
                         Case{ParticleShape::Circle, 2.0f}}) {
        auto* ps = makeSystem(0.0f, 5.0f);
        ps->shape = c.shape;
        ps->radius = 2.0f;
        ps->boxSize = glm::vec3(3.0f);
        ps->Emit(200);
        for (const auto& p : ps->particles()) {
            const glm::vec3 a = glm::abs(p.position);
            // The box is measured along its longest axis, because a corner lies about 2.6 from the
            // centre and would fail a check on plain distance.
            const float reach =
                c.shape == ParticleShape::Box ? glm::max(glm::max(a.x, a.y), a.z) : glm::length(p.position);
            EXPECT_LE(reach, c.limit + 1e-4f);
            if (c.shape == ParticleShape::Circle) {
                EXPECT_NEAR(p.position.z, 0.0f, 1e-6f);
            }
        }
    }
}
