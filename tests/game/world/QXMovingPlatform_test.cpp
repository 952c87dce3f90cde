// A moving platform sways on a sine about its start on each axis with a range, at the game's pace.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/time.hpp"
#include "game/world/QXMovingPlatform.hpp"
#include "support/harness.hpp"

namespace {

TEST(QXMovingPlatform, SwaysOnTheAxesWithARangeAndKeepsTheOthers) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Rock");
    go->transform().setPosition({1.0f, 2.0f, 3.0f});
    auto* p = go->AddComponent<QXMovingPlatform>();
    p->movementRange = {0.0f, 0.5f, 0.0f};
    p->movementSpeed = 2.0f;
    p->timeOffset = 0.25f;
    h.seconds(1.0f);
    const glm::vec3 at = go->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
    EXPECT_NEAR(at.y, 2.0f + std::sin((p->timer + 0.25f) * 2.0f) * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p->AnimationTime(), p->timer + 0.25f);
    EXPECT_GT(p->timer, 0.9f);
}

} // namespace
