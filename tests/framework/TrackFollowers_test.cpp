// The followers in a camera's plane, the look-at, the kill zone and the 2D dragger: a touch (or the held
// mouse) moves the touch follower under it at its depth and keeps its start z; the scene-object follower
// sits under its target as another camera sees it; a 3D body falling into the kill zone is destroyed.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "framework/PhysicsDestroyer.hpp"
#include "framework/PointTowardsObject.hpp"
#include "framework/RigidbodyDragger2D.hpp"
#include "framework/TrackTouch.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {
// Each test starts with an emptied physics world and one known camera, so expected positions can
// be worked out by hand.
class FollowerTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
    render::Camera* cam = nullptr;
    glm::vec2 centre{0.0f};
    void SetUp() override {
        physics::reset();
        // A camera at z = -10 looking along +z; the screen centre looks at the origin.
        auto* camGo = GameObject::Create("Main Camera");
        // The touch test assigns no camera to its follower, so the camera has to be found by this
        // tag.
        camGo->tag = "MainCamera";
        camGo->transform().localPosition = {0, 0, -10};
        cam = camGo->AddComponent<render::Camera>();
        centre = {input::screenWidth() * 0.5f, input::screenHeight() * 0.5f};
    }
};
} // namespace

TEST_F(FollowerTest, TouchFollowerGoesUnderTheTouchOrTheHeldMouseAndKeepsItsZ) {
    auto* go = GameObject::Create("Finger");
    go->transform().setPosition({3.0f, 3.0f, 4.0f});
    auto* t = go->AddComponent<TrackTouch>();
    // Ten units ahead of a camera at z = -10 is the plane z = 0, so a touch at the screen centre
    // maps to x = 0 and y = 0. The follower takes only those two and keeps its own z of 4.
    t->depth = 10.0f;
    h.frame();
    EXPECT_EQ(go->transform().position(), glm::vec3(3.0f, 3.0f, 4.0f)) << "no touch: stays";
    input::touchDown(0, centre);
    h.frame();
    EXPECT_NEAR(go->transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(go->transform().position().y, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform().position().z, 4.0f);
    input::touchUp(0, centre);
    // The released touch gets time to clear, so that the next steps depend on the mouse alone.
    h.frames(2);
    input::mouseMove(centre + glm::vec2(0.0f, 100.0f));
    h.frame();
    EXPECT_NEAR(go->transform().position().y, 0.0f, 1e-3f) << "a mouse without its button moves nothing";
    input::mouseButton(0, true);
    h.frame();
    // Only the direction is checked, because how far 100 pixels move the follower depends on the
    // camera's view and the screen height.
    EXPECT_GT(go->transform().position().y, 0.1f);
    input::mouseButton(0, false);
}

TEST_F(FollowerTest, SceneObjectFollowerSitsUnderItsTargetAsTheOtherCameraSeesIt) {
    auto* target = GameObject::Create("Target");
    target->transform().setPosition({1.0f, 2.0f, 0.0f});
    auto* go = GameObject::Create("Marker");
    go->transform().setPosition({0.0f, 0.0f, -3.0f});
    auto* t = go->AddComponent<TrackSceneObject>();
    t->trackObject = ObjectRef(target);
    h.frame();
    EXPECT_EQ(go->transform().position(), glm::vec3(0.0f, 0.0f, -3.0f)) << "without its camera it waits";
    t->trackObjectCamera = Ref<render::Camera>(cam);
    // The target lies in the plane z = 0, which is 10 units from the camera. At that depth the
    // follower lands on the target's own x and y, 1 and 2, while its z stays -3.
    t->depth = 10.0f;
    h.frame();
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(go->transform().position().y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform().position().z, -3.0f);
}

TEST_F(FollowerTest, PointTowardsObjectLooksAtItsTarget) {
    auto* target = GameObject::Create("Target");
    target->transform().setPosition({5.0f, 0.0f, 0.0f});
    auto* go = GameObject::Create("Looker");
    go->AddComponent<PointTowardsObject>()->target = Ref<Transform>(&target->transform());
    h.frame();
    // The target lies straight along +x, so the forward vector must be the unit x axis.
    EXPECT_NEAR(go->transform().forward().x, 1.0f, 1e-4f);
}

TEST_F(FollowerTest, KillZoneHidesItselfAndDestroysWhatFallsIntoIt) {
    auto* zone = GameObject::Create("KillZone");
    // The renderer is there before the destroyer is added, which then switches it off at once,
    // without a frame passing.
    auto* r = zone->AddComponent<render::MeshRenderer>();
    zone->AddComponent<BoxCollider>(BoxColliderDef{.size = glm::vec3(10.0f, 1.0f, 10.0f)});
    zone->AddComponent<PhysicsDestroyer>();
    EXPECT_FALSE(r->enabled());
    auto* rock = GameObject::Create("Rock");
    rock->transform().setPosition({0.0f, 3.0f, 0.0f});
    rock->AddComponent<SphereCollider>(SphereColliderDef{});
    rock->AddComponent<Rigidbody>();
    // The rock is expected to be destroyed, so it is watched through a reference that turns null
    // instead of a raw pointer.
    ObjectRef rockRef(rock);
    // The box is 1 high around y = 0, so its top is at 0.5 and a rock starting at 3 reaches it
    // well within two seconds.
    h.seconds(2.0f);
    EXPECT_EQ(rockRef.get(), nullptr);
    EXPECT_NE(ObjectRef(zone).get(), nullptr);
}

TEST_F(FollowerTest, DraggerTiesTheBodyThroughItsDistanceJoint) {
    auto* go = GameObject::Create("Dragger");
    go->AddComponent<Rigidbody2D>();
    // The joint is in place before the dragger is added, so the dragger can find it on its own
    // object. Connect then sets only the joint's connected body.
    auto* joint = go->AddComponent<DistanceJoint2D>();
    auto* d = go->AddComponent<RigidbodyDragger2D>();
    auto* other = GameObject::Create("Body");
    other->transform().setPosition({2.0f, 0.0f, 0.0f});
    auto* body = other->AddComponent<Rigidbody2D>();
    d->Connect(body);
    EXPECT_EQ(joint->connectedBody.get(), body);
    EXPECT_EQ(d->_distanceJoint.get(), joint);
    auto* bare = GameObject::Create("NoJoint")->AddComponent<RigidbodyDragger2D>();
    bare->Connect(body); // nothing to tie with: no crash, nothing changes
    EXPECT_EQ(bare->_distanceJoint.get(), nullptr);
    EXPECT_EQ(testing_support::countLogged("RigidbodyDragger2D: no DistanceJoint2D on NoJoint"), 1);
}
