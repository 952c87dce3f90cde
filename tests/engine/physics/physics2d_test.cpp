// 2D physics: bodies and contacts, triggers handed out after the step, layers, distance joints, queries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "support/harness.hpp"

using namespace eng;
using testing_support::Harness;

namespace {
// A fresh engine and fresh physics worlds (their settings outlive an engine restart in one process).
struct Fresh : Harness {
    // The base harness is constructed before this body runs, so both worlds are reset after the
    // harness has been set up.
    Fresh() {
        physics::reset();
        physics2d::reset();
    }
};
} // namespace

namespace {

// One unit thick and centred at y = -0.5, so its top surface lies at y = 0 and runs from x = -10
// to 10. It has no rigid body and stays put.
GameObject* ground() {
    auto* g = GameObject::Create("ground");
    g->transform().localPosition = {0, -0.5f, 0};
    g->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {20, 1}});
    return g;
}

// Uses the default circle, whose radius of 0.5 the resting heights and contact times in the tests
// depend on.
GameObject* ball(const char* name, glm::vec2 p, BodyType2D type = BodyType2D::Dynamic) {
    auto* b = GameObject::Create(name);
    b->transform().localPosition = {p.x, p.y, 0};
    b->AddComponent<CircleCollider2D>();
    b->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = type});
    return b;
}

// Logs what it is told as "enter:", "exit:", "tenter:" or "texit:" plus the other object's name,
// with the t forms for triggers. It can sit on either side of a pair.
struct Recorder2D : Behaviour, CollisionListener2D {
    std::vector<std::string> events;
    bool poolOtherOnEnter = false;
    glm::vec2 lastNormal{0.0f};
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("enter:" + c.gameObject->name);
        // An enter without contact points leaves the last normal as it was.
        if (!c.contacts.empty()) lastNormal = c.contacts[0].normal;
    }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("exit:" + c.gameObject->name); }
    void OnTriggerEnter2D(Collider2D& other) override {
        events.push_back("tenter:" + other.gameObject().name);
        // Deactivates the other object while its trigger event is still being handed out, as a
        // game does when it returns a coin to a pool.
        if (poolOtherOnEnter) other.gameObject().SetActive(false);
    }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("texit:" + other.gameObject().name); }
    int count(const std::string& e) const {
        int n = 0;
        for (auto& s : events)
            n += s == e;
        return n;
    }
};

} // namespace

// The ball must come to rest one radius above the ground, and settling must not report a second
// enter.
TEST(Physics2DBody, FallsAndLandsWithOneEnter) {
    Fresh h;
    ground();
    auto* b = ball("ball", {0, 3});
    auto* rec = b->AddComponent<Recorder2D>();
    h.seconds(3.0f);
    EXPECT_NEAR(b->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(rec->count("enter:ground"), 1);
    EXPECT_NEAR(rec->lastNormal.y, -1.0f, 1e-3f); // from the ball towards the ground
    EXPECT_EQ(b->transform().position().z, 0.0f);
}

TEST(Physics2DBody, VelocityImpulseAndMass) {
    Fresh h;
    physics2d::setGravity({0, 0});
    auto* b = ball("ball", {0, 0});
    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->mass = 4.0f;
    h.frame();
    // An impulse changes velocity by impulse / mass at once: 8 / 4 = 2, readable before any step
    // has run. Without gravity, one second then moves the ball about 2 units.
    rb->AddForce({8, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    h.seconds(1.0f);
    EXPECT_NEAR(b->transform().position().x, 2.0f, 0.1f);
}

// The zone covers x from -1 to 1 and the coin has a radius of 0.5, so they overlap while the
// coin's centre is between -1.5 and 1.5.
TEST(Physics2DTrigger, EnterExitAndPoolingInsideTheCallback) {
    Fresh h;
    physics2d::setGravity({0, 0});
    auto* zone = GameObject::Create("zone");
    zone->AddComponent<BoxCollider2D>(BoxCollider2DDef{.size = {2, 2}, .isTrigger = true});
    auto* zoneRec = zone->AddComponent<Recorder2D>();
    auto* coin = ball("coin", {-5, 0});
    auto* coinRec = coin->AddComponent<Recorder2D>();
    coin->GetComponent<Rigidbody2D>()->setVelocity({10, 0});
    // At 10 units a second the coin touches after 0.35 s and stands at x = 1 after 0.6 s, still
    // inside: the enter has come, the exit has not.
    h.seconds(0.6f);
    EXPECT_EQ(zoneRec->count("tenter:coin"), 1);
    EXPECT_EQ(coinRec->count("tenter:zone"), 1);
    h.seconds(1.0f);
    EXPECT_EQ(zoneRec->count("texit:coin"), 1);
    // Pooled inside the callback: the coin goes inactive and no exit follows.
    zoneRec->poolOtherOnEnter = true;
    // Writing the position puts the coin back in front of the zone, from where it touches again
    // after 0.15 s.
    coin->transform().localPosition = {-3, 0, 0};
    coin->GetComponent<Rigidbody2D>()->setVelocity({10, 0});
    h.seconds(0.6f);
    EXPECT_EQ(zoneRec->count("tenter:coin"), 2);
    EXPECT_FALSE(coin->activeSelf());
    h.seconds(0.5f);
    // Still the one exit from the first pass.
    EXPECT_EQ(zoneRec->count("texit:coin"), 1);
}

TEST(Physics2DBody, IgnoredLayersPassThrough) {
    Fresh h;
    auto* g = ground();
    g->layer = 12;
    auto* b = ball("ball", {0, 1});
    b->layer = 13;
    physics2d::IgnoreLayerCollision(12, 13);
    // The pair is ignored in either order, and the 3D world keeps its own separate table.
    EXPECT_TRUE(physics2d::GetIgnoreLayerCollision(13, 12));
    EXPECT_FALSE(physics::GetIgnoreLayerCollision(13, 12));
    // A free fall of one second from y = 1 ends near -3.9, well below the ground that would have
    // stopped the ball at 0.5.
    h.seconds(1.0f);
    EXPECT_LT(b->transform().position().y, -1.0f);
}

// The second run uses the plain harness on purpose: the resets in Fresh would restore the defaults
// themselves and the test would prove nothing. The inner block ends the first run before the next
// one starts.
TEST(Physics2DBody, IgnoredLayersAndGravityDoNotOutliveTheRun) {
    {
        Fresh h;
        ground();
        physics2d::IgnoreLayerCollision(12, 13);
        physics::IgnoreLayerCollision(12, 13);
        physics2d::setGravity({0.0f, -1.0f});
    }
    testing_support::Harness next; // a new run in the same process
    ground();
    EXPECT_FALSE(physics2d::GetIgnoreLayerCollision(12, 13));
    EXPECT_FALSE(physics::GetIgnoreLayerCollision(12, 13));
    EXPECT_FLOAT_EQ(physics2d::gravity().y, -9.81f);
}

TEST(Physics2DJoint, MaxDistanceOnlyLetsBodiesComeCloserButNotPart) {
    Fresh h;
    auto* anchor = ball("anchor", {0, 0}, BodyType2D::Kinematic);
    auto* bob = ball("bob", {2, 0});
    bob->GetComponent<CircleCollider2D>()->radius = 0.1f;
    auto* j = bob->AddComponent<DistanceJoint2D>();
    j->connectedBody = anchor->GetComponent<Rigidbody2D>();
    j->distance = 2.0f;
    j->maxDistanceOnly = true;
    h.seconds(2.0f);
    EXPECT_TRUE(j->isActive());
    EXPECT_EQ(physics2d::jointCount(), 1);
    EXPECT_LE(glm::length(glm::vec2(bob->transform().position())), 2.05f);
    // Closer is allowed: put it next to the anchor with no gravity.
    physics2d::setGravity({0, 0});
    // At a distance of 1 the circles, 0.5 and 0.1 in radius, do not touch, so nothing but the
    // joint could move the bob. A joint of fixed length would push it back out to 2.
    bob->transform().localPosition = {1, 0, 0};
    bob->GetComponent<Rigidbody2D>()->setVelocity({0, 0});
    h.seconds(0.5f);
    EXPECT_NEAR(glm::length(glm::vec2(bob->transform().position())), 1.0f, 0.05f);
    // Destroying the anchor takes the joint with it.
    Destroy(anchor);
    h.frames(2);
    EXPECT_EQ(physics2d::jointCount(), 0);
    // The component on the bob outlives the joint it stood for and must report that it is no
    // longer active.
    EXPECT_FALSE(j->isActive());
}

TEST(Physics2DQuery, RaycastAndOverlapPoint) {
    Fresh h;
    auto* g = ground();
    // No frame has run yet: queries must find a collider straight after it was created. The ray
    // drops from y = 5 to the surface at 0, so a limit of 4 further down misses it.
    auto r = physics2d::Raycast({0, 5}, {0, -1});
    ASSERT_TRUE(r);
    EXPECT_EQ(&r.collider->gameObject(), g);
    EXPECT_NEAR(r.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(r.normal.y, 1.0f, 1e-4f);
    EXPECT_FALSE(physics2d::Raycast({0, 5}, {0, 1}));
    EXPECT_FALSE(physics2d::Raycast({0, 5}, {0, -1}, 4.0f));
    EXPECT_EQ(physics2d::OverlapPoint({3, -0.5f}), g->GetComponent<Collider2D>());
    EXPECT_EQ(physics2d::OverlapPoint({3, 1}), nullptr);
    EXPECT_TRUE(g->GetComponent<Collider2D>()->OverlapPoint({-9.9f, -0.9f}));
    // The point was inside the ground before the move. The answer must follow the new position at
    // once, again without a frame.
    g->transform().localPosition = {100, 0, 0};
    EXPECT_FALSE(g->GetComponent<Collider2D>()->OverlapPoint({0, -0.5f}));
}

// The foot has a collider but no body of its own, so it joins the nearest one above it. Its unit
// box hangs 1 below the body and reaches 0.5 further down, so the body rests at 1.5.
TEST(Physics2DBody, ChildColliderBelongsToTheParentBody) {
    Fresh h;
    ground();
    auto* body = GameObject::Create("body");
    body->transform().localPosition = {0, 3, 0};
    // Rotation is frozen so that the body cannot tip over on its foot, which would change the
    // resting height.
    body->AddComponent<Rigidbody2D>(Rigidbody2DDef{.freezeRotation = true});
    auto* foot = GameObject::Create("foot", &body->transform());
    foot->transform().localPosition = {0, -1, 0};
    foot->AddComponent<BoxCollider2D>();
    EXPECT_EQ(foot->GetComponent<Collider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
    h.seconds(3.0f);
    EXPECT_NEAR(body->transform().position().y, 1.5f, 0.05f);
    // Neither the ground nor the foot counts as a body, since neither has a Rigidbody2D.
    EXPECT_EQ(physics2d::bodyCount(), 1);
}
