// The eruption mask: spread + x - p (spread - 0.5) < 0, p the game time ping-ponged over |frame time + y|.
#include "game/world/ZMEruptionColorMeshMask.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "eng/time.hpp"
#include "support/harness.hpp"

namespace {
// Runs up to length and back down again: with length 0.2, a time of 0.3 gives 0.2 - |0.3 - 0.2| =
// 0.1. The length must not be zero, because fmod by zero is not a number.
float pingPong(float t, float length) {
    const float m = std::fmod(t, 2.0f * length);
    return length - std::fabs(m - length);
}
} // namespace

TEST(ZMEruptionColorMeshMask, APointIsMaskedLeftOfTheFlickeringEdge) {
    testing_support::Harness h;
    auto* mask = eng::GameObject::Create("Plume")->AddComponent<ZMEruptionColorMeshMask>();
    h.seconds(1.3f);
    const float dt = eng::time::deltaTime();
    // One case has y = 0, so its ping-pong length is the frame time alone and must be positive.
    ASSERT_GT(dt, 0.0f);
    struct Case {
        float x, y;
    };
    for (const Case c :
         {Case{-1.0f, 0.0f}, Case{-0.3f, 0.2f}, Case{-0.35f, 0.5f}, Case{0.0f, 0.1f}, Case{0.5f, 1.0f}}) {
        const float p = pingPong(eng::time::time(), std::fabs(dt + c.y));
        // With a spread of 0.3 the factor is 0.3 - 0.5 = -0.2, hence the plus sign. At x = -0.35
        // the point is masked only while p is below 0.25, which is the flicker.
        const bool expected = 0.3f + c.x + 0.2f * p < 0.0f;
        EXPECT_EQ(mask->IsMasked(c.x, c.y), expected) << c.x << ", " << c.y;
    }
    EXPECT_TRUE(mask->IsMasked(-1.0f, 0.0f)) << "far left is always masked";
    EXPECT_FALSE(mask->IsMasked(0.0f, 0.0f)) << "right of -0.3 never is";
}

TEST(ZMEruptionColorMeshMask, ItRedrawsItsRandomValueEveryFrame) {
    testing_support::Harness h;
    auto* mask = eng::GameObject::Create("Plume")->AddComponent<ZMEruptionColorMeshMask>();
    // The value is never negative, so the first frame always counts as a change.
    float last = -1.0f;
    int changes = 0;
    for (int i = 0; i < 10; ++i) {
        h.frame();
        EXPECT_GE(mask->r, 0.0f);
        EXPECT_LE(mask->r, 1.5f);
        changes += mask->r != last;
        last = mask->r;
    }
    // One repeat in ten is allowed, since two random draws may happen to agree.
    EXPECT_GE(changes, 9);
}
