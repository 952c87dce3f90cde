// The windmill's sails turn about their z axis by exactly their target's change of yaw, the short way.
#include <gtest/gtest.h>

#include "game/world/ZMWindmill.hpp"
#include "support/harness.hpp"

namespace {

// From 359 to 1 the plain difference is -358, the short way +2; from 1 to 351 it is +350, the
// short way -10. rotation.z holds the latest frame's step, while the transform adds them up: 2 -
// 10 = -8, read back as 352.
TEST(ZMWindmill, SailsTurnByTheTargetsChangeOfYawTheShortWay) {
    testing_support::Harness h;
    auto* target = eng::GameObject::Create("Spin");
    target->transform().setEulerAngles({0.0f, 359.0f, 0.0f});
    auto* sails = eng::GameObject::Create("Sails")->AddComponent<ZMWindmill>();
    sails->target = eng::Ref<eng::Transform>(&target->transform());
    // Frames with a still target let the sails take 359 as their starting yaw.
    h.frames(3);
    EXPECT_NEAR(sails->transform().eulerAngles().z, 0.0f, 1e-3f) << "a still target, still sails";
    target->transform().setEulerAngles({0.0f, 1.0f, 0.0f});
    h.frame();
    EXPECT_NEAR(sails->rotation.z, 2.0f, 1e-3f);
    EXPECT_NEAR(sails->transform().eulerAngles().z, 2.0f, 1e-3f);
    target->transform().setEulerAngles({0.0f, 351.0f, 0.0f});
    h.frame();
    EXPECT_NEAR(sails->rotation.z, -10.0f, 1e-3f);
    EXPECT_NEAR(sails->transform().eulerAngles().z, 352.0f, 1e-3f);
}

TEST(ZMWindmill, ANewTargetTurnsNothingOnItsFirstFrame) {
    testing_support::Harness h;
    auto* a = eng::GameObject::Create("A");
    auto* b = eng::GameObject::Create("B");
    b->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    auto* sails = eng::GameObject::Create("Sails")->AddComponent<ZMWindmill>();
    sails->SetTarget(&a->transform());
    h.frame();
    // B's yaw is 90 and A's is 0. If the yaw remembered from A were kept, this switch would turn
    // the sails by 90.
    sails->SetTarget(&b->transform());
    h.frame();
    EXPECT_NEAR(sails->rotation.z, 0.0f, 1e-4f);
}

} // namespace
