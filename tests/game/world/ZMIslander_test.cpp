// An islander hops three times about its start point, each hop a second long and a unit high, squashed
// at the top, never leaving the disc about its start, then rests.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/world/ZMIslander.hpp"
#include "support/harness.hpp"

namespace {

TEST(ZMIslander, HopsStayWithinTheDiscAboutTheStartAndSquashAtTheTop) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Islander");
    go->transform().setPosition({2.0f, 1.0f, -3.0f});
    auto* k = go->AddComponent<ZMIslander>();
    float highest = 0.0f, thinnest = 1.0f;
    for (int i = 0; i < 60 * 20; ++i) {
        h.frame();
        const glm::vec3 p = go->transform().position();
        ASSERT_LE(glm::length(glm::vec2(p.x - 2.0f, p.z + 3.0f)), 1.0f + 1e-4f) << "frame " << i;
        highest = std::max(highest, p.y - 1.0f);
        thinnest = std::min(thinnest, go->transform().localScale.x);
        EXPECT_LE(k->jumpCounter, k->jumpCount);
    }
    EXPECT_NEAR(highest, 1.0f, 0.01f);
    EXPECT_NEAR(thinnest, 0.9f, 0.01f);
}

// From JumpSequence: three one-second hops, then four seconds of rest.
TEST(ZMIslander, ThreeHopsThenARest) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Islander");
    auto* k = go->AddComponent<ZMIslander>();
    k->jumpInterval = 1000.0f; // no hop of its own
    h.frame();
    k->jumpInterval = 4.0f;
    k->JumpSequence();
    h.seconds(2.5f);
    EXPECT_EQ(k->jumpCounter, 3);
    h.seconds(0.6f);
    EXPECT_NEAR(go->transform().position().y, 0.0f, 1e-4f) << "landed, resting";
    EXPECT_EQ(go->transform().localScale, glm::vec3(1.0f));
    h.seconds(3.0f);
    EXPECT_NEAR(go->transform().position().y, 0.0f, 1e-4f) << "still resting";
    h.seconds(1.5f);
    EXPECT_EQ(k->jumpCounter, 1) << "the next sequence began";
}

} // namespace
