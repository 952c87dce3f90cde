/*
 * Checks how a component recognises presses on itself. A screen position is cast through the main
 * camera into the physics scene, and a hit counts when the collider belongs to the component's
 * object or one of its children. The touch and input queries build on that test, while InputDown
 * reports what the last update found. The fixture puts the owner off centre and its child's
 * collider in the middle of the screen, so a hit there can come from the child alone.
 */
#include "framework/QXBehaviour.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "support/harness.hpp"

namespace {

class Pressable : public QXBehaviour {};

class QXBehaviourTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears colliders left over from earlier tests, which could catch the ray.
        eng::physics::reset();
        // A camera at z = -10 looking along +z; the screen centre looks at the origin.
        auto* cam = eng::GameObject::Create("Main Camera");
        // The camera is found by this tag; without it, all the queries would answer false.
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0, 0, -10};
        cam->AddComponent<eng::render::Camera>();
        owner = eng::GameObject::Create("Owner");
        owner->transform().localPosition = {0, 5, 0};
        behaviour = owner->AddComponent<Pressable>();
        child = eng::GameObject::Create("Child", &owner->transform());
        // A world position: the owner sits at y = 5, so the child's local y becomes -5.
        child->transform().setPosition({0, 0, 0});
        // A cube of size 2 around the origin reaches from -1 to 1 on each axis, leaving the screen
        // corner clear of it.
        child->AddComponent<eng::BoxCollider>(eng::BoxColliderDef{.size = glm::vec3(2.0f)});
        // Half of a 1080 by 1920 screen.
        centre = {540.0f, 960.0f};
    }
    testing_support::Harness h;
    eng::GameObject* owner = nullptr;
    eng::GameObject* child = nullptr;
    Pressable* behaviour = nullptr;
    glm::vec2 centre{0.0f};
};

TEST_F(QXBehaviourTest, PressOnAChildColliderCountsAsThePress) {
    EXPECT_TRUE(behaviour->ScreenPositionInBounds(centre));
    EXPECT_FALSE(behaviour->ScreenPositionInBounds({10.0f, 10.0f}));
}

TEST_F(QXBehaviourTest, ParentOrSiblingHitsDoNotCount) {
    auto* other = eng::GameObject::Create("Other");
    auto* b = other->AddComponent<Pressable>();
    // The ray does hit a collider here, but it belongs to the owner's child, which is no relation
    // of b.
    EXPECT_FALSE(b->ScreenPositionInBounds(centre));
}

TEST_F(QXBehaviourTest, TouchPhasesAndFlags) {
    eng::input::touchDown(0, centre);
    h.frame();
    EXPECT_TRUE(behaviour->DidTouchDown());
    EXPECT_TRUE(behaviour->IsTouchDownWithinBounds());
    EXPECT_TRUE(behaviour->IsInputDown());
    EXPECT_TRUE(behaviour->TouchDown());
    eng::input::touchUp(0, centre);
    h.frame();
    EXPECT_FALSE(behaviour->IsTouchDownWithinBounds()); // an ended touch is not down
    EXPECT_TRUE(behaviour->InputDown());                // only the last update counts
    // Refreshing by hand with no touch left clears the stored state.
    behaviour->UpdateInputs();
    EXPECT_FALSE(behaviour->InputDown());
}

TEST_F(QXBehaviourTest, WithoutMainCameraEverythingIsFalse) {
    eng::input::touchDown(0, centre);
    h.frame();
    // The touch is still down and the collider still in place, so the missing camera alone turns
    // the answers to false. None of the calls may fail on it.
    eng::FindGameObject("Main Camera")->SetActive(false);
    EXPECT_FALSE(behaviour->ScreenPositionInBounds(centre));
    EXPECT_FALSE(behaviour->IsInputDown());
    EXPECT_FALSE(behaviour->DidTouchDown());
}

TEST_F(QXBehaviourTest, InputCheckEdges) {
    bool f = false;
    // The flag is passed by reference and ends up equal to the second argument; repeating the same
    // value changes nothing.
    QXBehaviour::InputCheck(f, false);
    EXPECT_FALSE(f);
    QXBehaviour::InputCheck(f, true);
    EXPECT_TRUE(f);
    QXBehaviour::InputCheck(f, true);
    EXPECT_TRUE(f);
    QXBehaviour::InputCheck(f, false);
    EXPECT_FALSE(f);
}

TEST_F(QXBehaviourTest, SetVisibleSwitchesTheObject) {
    behaviour->SetVisible(false);
    EXPECT_FALSE(owner->activeSelf());
    behaviour->SetVisible(true);
    EXPECT_TRUE(owner->activeSelf());
    EXPECT_TRUE(behaviour->ContainsChild(child));
    // The container comes first, so this asks whether the child contains its own parent.
    EXPECT_FALSE(QXBehaviour::ContainsChild(child, owner));
}

} // namespace
