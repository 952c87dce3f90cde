/*
 * Checks two kinds of background star: a field of particles that is filled once and then left
 * frozen, and a single star that swells and shrinks. The field's brightness rule is tested on its
 * own first, then reused to check each particle built. The random generator is seeded before the
 * objects start, so sizes and positions repeat from run to run, while the checks hold only to the
 * allowed ranges.
 */
#include "game/world/QXBackgroundStar.hpp"

#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "eng/random.hpp"
#include "support/harness.hpp"

namespace {

TEST(ZMBackgroundStarParticleController, StarsInTheLowerHalfAreDimAndBrightenTowardsTheTop) {
    struct Case {
        float y, sy;
        int alpha;
    };
    // Alpha runs from 50 at the middle to 255 at the top: 2 of 4 gives 50 + 205 * 0.5 = 152.5, cut
    // to 152. Heights below the middle stay at 50, those past the top at 255, and a zero range
    // gives 50.
    for (const Case& c : {Case{0.0f, 4.0f, 50}, Case{-3.0f, 4.0f, 50}, Case{2.0f, 4.0f, 152},
                          Case{4.0f, 4.0f, 255}, Case{9.0f, 4.0f, 255}, Case{1.0f, 0.0f, 50}})
        EXPECT_EQ(ZMBackgroundStarParticleController::StarAlpha(c.y, c.sy), c.alpha) << c.y << " of " << c.sy;
}

TEST(ZMBackgroundStarParticleController, BuildsThirtyFiveStillStarsOnceOnItsFirstFrame) {
    testing_support::Harness h;
    eng::random::seed(2);
    auto* go = eng::GameObject::Create("Stars");
    go->SetActive(false);
    go->transform().localScale = {20.0f, 10.0f, 1.0f};
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionEnabled = false;
    // With no emission and no simulated time, the only particles are those the controller places,
    // and they do not age.
    ps->simulationSpeed = 0.0f;
    auto* stars = go->AddComponent<ZMBackgroundStarParticleController>();
    go->SetActive(true);
    EXPECT_TRUE(stars->gen);
    h.frame();
    EXPECT_FALSE(stars->gen);
    ASSERT_EQ(ps->particleCount(), 35);
    // The 20 by 10 scale reaches 10 by 5 from the centre, and the stars keep to nine tenths of
    // that.
    EXPECT_EQ(stars->starRange, glm::vec2(9.0f, 4.5f));
    for (const eng::Particle& p : ps->particles()) {
        EXPECT_LE(std::abs(p.position.x), 9.0f);
        EXPECT_LE(std::abs(p.position.y), 4.5f);
        EXPECT_EQ(p.position.z, 0.0f);
        EXPECT_GE(p.startSize, 0.6f);
        EXPECT_LE(p.startSize, 1.0f);
        EXPECT_EQ(p.startColor.a, ZMBackgroundStarParticleController::StarAlpha(p.position.y, 4.5f));
        EXPECT_EQ(p.rotation, 45.0f);
        EXPECT_EQ(p.startLifetime, 10.0f);
    }
    // Longer than the 10 s lifetime, so particles that aged would have gone by now.
    h.seconds(12.0f);
    EXPECT_EQ(ps->particleCount(), 35) << "never simulated, so never expired nor made again";
}

TEST(QXBackgroundStar, PulsesBetweenItsSmallAndItsGlowingSize) {
    testing_support::Harness h;
    eng::random::seed(4);
    auto* star = eng::GameObject::Create("Star")->AddComponent<QXBackgroundStar>();
    h.frame();
    // Both sizes come from one random factor, recovered here from the small one. A factor of 0.6
    // gives a small size of 0.3 and a glowing size of 0.852.
    const float r = star->startScale.x / 0.5f;
    EXPECT_GE(r, 0.5f);
    EXPECT_LE(r, 0.7f);
    EXPECT_NEAR(star->glowScale.x, 1.42f * r, 1e-5f);
    EXPECT_GE(star->timeSpeed, 0.2f);
    EXPECT_LE(star->timeSpeed, 0.45f);
    float lo = 10.0f, hi = 0.0f;
    for (int i = 0; i < 60 * 12; ++i) { // a whole swing takes at most 2 / 0.2 s
        h.frame();
        lo = std::min(lo, star->transform().localScale.x);
        hi = std::max(hi, star->transform().localScale.x);
    }
    EXPECT_NEAR(lo, star->startScale.x, 0.01f);
    EXPECT_NEAR(hi, star->glowScale.x, 0.01f);
}

} // namespace
