/*
 * Checks the path, the timing and the return of a pooled lightning bolt. The fixture takes one
 * bolt out of a pool of two and lets a frame pass. Bolt then lays out the points from start to
 * end, switches the trail on and moves the object from point to point in real time, and after the
 * last one the bolt goes back to its pool. Remove cuts this short, and the H key starts a bolt
 * with fixed ends.
 */
#include "game/world/ZMLightningBolt.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/resources.hpp"
#include "framework/TemplatePool.hpp"
#include "support/harness.hpp"

namespace {

constexpr const char* kBolt = "Tests/LightningBolt";

eng::GameObject* buildBolt(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Bolt", parent);
    auto* trailGo = eng::GameObject::Create("Trail", &go->transform());
    auto* trail = trailGo->AddComponent<eng::render::TrailRenderer>();
    auto* bolt = go->AddComponent<ZMLightningBolt>();
    bolt->boltTrail = eng::Ref<eng::render::TrailRenderer>(trail);
    return go;
}

class ZMLightningBoltTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The template is registered only if it is not known yet, since this runs again before
        // each test.
        if (!eng::resources::hasTemplate(kBolt)) eng::resources::registerTemplate(kBolt, buildBolt);
        pool = TemplatePool<ZMLightningBolt>::Create(kBolt, 2);
        // This place matters later: a bolt fired without points starts from here.
        bolt = pool->GetInstance({4.0f, 8.0f, 0.0f});
        h.frame();
    }
    bool trailOn() const { return bolt->boltTrail->gameObject().activeSelf(); }
    testing_support::Harness h;
    TemplatePool<ZMLightningBolt>::Ptr pool;
    ZMLightningBolt* bolt = nullptr;
};

TEST_F(ZMLightningBoltTest, ASpawnedBoltWaitsWithItsTrailOff) {
    EXPECT_FALSE(trailOn());
    // Count gives the idle instances: 1 while the bolt is out, 2 once it is back.
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(ZMLightningBoltTest, WithoutPointsItRunsFromItsPlaceToTheOriginAndGoesBack) {
    bolt->Bolt();
    EXPECT_TRUE(trailOn());
    ASSERT_EQ(bolt->arcPoints.size(), 7u); // start, five arc points, end
    EXPECT_EQ(bolt->arcPoints.front(), glm::vec3(4.0f, 8.0f, 0.0f));
    EXPECT_EQ(bolt->arcPoints.back(), glm::vec3(0.0f));
    // The five inner points divide the line into six equal parts, so point 3 lies at 8 - 8 * 3 / 6
    // = 4.
    for (int i = 1; i <= 5; ++i) // no spread: evenly along the line
        EXPECT_NEAR(bolt->arcPoints[static_cast<std::size_t>(i)].y,
                    8.0f - 8.0f * static_cast<float>(i) / 6.0f, 1e-4f);
    h.frames(2);
    EXPECT_EQ(bolt->transform().position(), bolt->arcPoints[0]);
    h.frames(3);
    EXPECT_EQ(bolt->transform().position(), bolt->arcPoints[1]) << "about three real frames a point";
    // Seven points at about three frames each need some 21 frames; with the five already run, 35
    // leave room to spare.
    h.frames(30);
    EXPECT_EQ(pool->Count(), 2) << "back in its pool after the last point";
    EXPECT_FALSE(bolt->gameObject().activeSelf());
}

TEST_F(ZMLightningBoltTest, TheArcPointsJitterWithinTheSpread) {
    // The y spread is zero, so the heights stay exact while x and z vary: 12 units in six steps
    // put point 1 at 4 and point 5 at -4. The loop leaves out both ends.
    bolt->arcPointSpread = {0.5f, 0.0f, 0.25f};
    bolt->Bolt(glm::vec3(0.0f, 6.0f, 0.0f), glm::vec3(0.0f, -6.0f, 0.0f));
    for (std::size_t i = 1; i + 1 < bolt->arcPoints.size(); ++i) {
        EXPECT_LE(std::abs(bolt->arcPoints[i].x), 0.5f);
        EXPECT_LE(std::abs(bolt->arcPoints[i].z), 0.25f);
        EXPECT_NEAR(bolt->arcPoints[i].y, 6.0f - 2.0f * static_cast<float>(i), 1e-4f);
    }
}

TEST_F(ZMLightningBoltTest, TheBoltMovesOnRealTimeThroughAPause) {
    // With a time scale of zero, a wait in game time would never end, so the bolt gets back only
    // if it counts real time. The scale is put back at the end for the tests that follow.
    eng::time::setTimeScale(0.0f);
    bolt->Bolt(glm::vec3(1.0f), glm::vec3(2.0f));
    h.frames(40);
    EXPECT_EQ(pool->Count(), 2);
    eng::time::setTimeScale(1.0f);
}

TEST_F(ZMLightningBoltTest, HFiresABoltAcrossTheSky) {
    eng::input::pressKey(eng::input::Key::H);
    h.frame();
    ASSERT_EQ(bolt->arcPoints.size(), 7u);
    // The key's own ends are used, not the place (4, 8, 0) where the bolt was handed out.
    EXPECT_EQ(bolt->startPoint, glm::vec3(2.0f, 10.0f, 13.0f));
    EXPECT_EQ(bolt->endPoint, glm::vec3(1.0f, -9.0f, 10.0f));
    EXPECT_TRUE(trailOn());
}

TEST_F(ZMLightningBoltTest, RemoveGivesItBackAtOnce) {
    bolt->Bolt();
    bolt->Remove();
    // No frame is run after Remove, so the return must happen within the call.
    EXPECT_EQ(pool->Count(), 2);
}

} // namespace
