// 3D physics: raycasts (layers, triggers, meshes with triangle and texture coordinate), bodies, contacts and
// triggers handed out after the step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/time.hpp"
#include "support/harness.hpp"

using namespace eng;
using testing_support::Harness;

namespace {
// A fresh engine and fresh physics worlds (their settings outlive an engine restart in one process).
struct Fresh : Harness {
    // The Harness base is constructed first, so the resets act on a running engine. Two tests
    // below change world settings and never put them back (triggers hidden from queries, layer
    // pair 9 and 10 ignored), so without these calls the result of a test would depend on which
    // ones ran before it.
    Fresh() {
        physics::reset();
        physics2d::reset();
    }
};
} // namespace

namespace {

// The position is the centre of the box, so a default box at z = 5 has its front face at 4.5. The
// size goes into the collider and the transform's scale stays free for a test to change. No
// Rigidbody is added: the box is static unless the test adds one.
GameObject* box(const char* name, glm::vec3 pos, glm::vec3 size = glm::vec3(1.0f)) {
    auto* go = GameObject::Create(name);
    go->transform().localPosition = pos;
    go->AddComponent<BoxCollider>(BoxColliderDef{.size = size});
    return go;
}

// A unit quad in the x-z plane facing up, uvs 0..1 across it: two triangles.
std::shared_ptr<CollisionMesh> quad() {
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Both triangles are wound so that their normal is up: for the first, edge 0-2 cross edge 0-1
    // is (1,0,1) x (1,0,0) = (0,1,0). They share the diagonal 0-2, where u = v, so a point with u
    // > v lies on triangle 0 and one with v > u on triangle 1.
    m->triangles = {0, 2, 1, 0, 3, 2};
    return m;
}

// Writes each callback down as a string in the order of arrival. Enter and exit carry the name of
// the other object, stay does not. The two flags make a callback change the scene while events are
// being handed out, which is what the pooling and self-destruction tests need.
struct Recorder : Behaviour, CollisionListener {
    std::vector<std::string> events;
    bool deactivateOtherOnEnter = false;
    bool destroySelfOnEnter = false;
    void OnCollisionEnter(const Collision& c) override {
        // The event is recorded before the destruction, while this component and its list
        // certainly still exist.
        events.push_back("enter:" + c.gameObject->name);
        if (destroySelfOnEnter) Destroy(&gameObject());
    }
    void OnCollisionStay(const Collision&) override { events.push_back("stay"); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit:" + c.gameObject->name); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("tenter:" + other.gameObject().name);
        if (deactivateOtherOnEnter) other.gameObject().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { events.push_back("tstay"); }
    void OnTriggerExit(Collider& other) override { events.push_back("texit:" + other.gameObject().name); }
    // Compares whole strings, so "stay" does not count "tstay", and "enter:ground" counts contacts
    // with that one object only.
    int count(const std::string& e) const {
        int n = 0;
        for (auto& s : events)
            n += s == e;
        return n;
    }
};

} // namespace

TEST(Physics3DRaycast, HitsNearestBoxWithPointNormalAndDistance) {
    Fresh h;
    // The far box is created first, so a query that returned the first collider it knew, not the
    // nearest, would fail here.
    box("far", {0, 0, 10});
    auto* nearBox = box("near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), nearBox);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // A box has no triangles to name, and -1 tells that apart from triangle 0 of a mesh.
    EXPECT_EQ(hit.triangleIndex, -1);
    // The face is 4.5 away, so a ray limited to 4 ends just short of it.
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 1, 0}, hit));
}

TEST(Physics3DRaycast, AllHitsComeNearestFirst) {
    Fresh h;
    box("b", {0, 0, 10});
    box("a", {0, 0, 5});
    auto hits = physics::RaycastAll({{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name, "a");
    EXPECT_EQ(hits[1].gameObject()->name, "b");
}

TEST(Physics3DRaycast, LayerMaskAndIgnoreRaycastLayer) {
    Fresh h;
    auto* b = box("b", {0, 0, 5});
    // The default mask leaves this layer out, so the first query misses. Only a caller that passes
    // kAllLayers gets to see the box.
    b->layer = kIgnoreRaycastLayer;
    RaycastHit hit;
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, kAllLayers));
    // The layer changes with no frame in between, and the next query must already go by it. The
    // mask holds one bit for each layer number: 1 << 8 takes in layer 8, 1 << 9 does not.
    b->layer = 8;
    EXPECT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, 1 << 8));
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, 1 << 9));
}

TEST(Physics3DRaycast, TriggersFollowTheQuerySetting) {
    Fresh h;
    auto* b = box("t", {0, 0, 5});
    b->GetComponent<BoxCollider>()->isTrigger = true;
    RaycastHit hit;
    EXPECT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The argument of the call outranks the world's setting in both directions: Ignore hides the
    // trigger while the setting is on, and Collide further down finds it while the setting is off.
    EXPECT_FALSE(
        physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, kAllLayers, QueryTriggerInteraction::Ignore));
    physics::setQueriesHitTriggers(false);
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(
        physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, kInfinity, kAllLayers, QueryTriggerInteraction::Collide));
}

TEST(Physics3DRaycast, FollowsATransformMovedThisFrameAndDisabledColliders) {
    Fresh h;
    auto* b = box("b", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No frame runs in this test, so the queries themselves have to pick up the change. The box
    // now covers x 2.5 to 3.5: the ray at x = 0 misses it and the one at x = 3 hits.
    b->transform().localPosition = {3, 0, 5};
    EXPECT_FALSE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    b->GetComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    b->GetComponent<BoxCollider>()->setEnabled(true);
    EXPECT_TRUE(physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    b->SetActive(false);
    EXPECT_FALSE(physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
}

TEST(Physics3DRaycast, ScaledAndRotatedBox) {
    Fresh h;
    auto* b = box("b", {0, 0, 10});
    // Four units deep around z = 10, the box starts at 10 - 2 = 8. After the turn by 90 degrees
    // its extent along z is 1 again, and the face lies at 10 - 0.5 = 9.5.
    b->transform().localScale = {1, 1, 4};
    RaycastHit hit;
    ASSERT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    b->transform().setLocalEulerAngles({0, 90, 0}); // the long side now lies along x
    ASSERT_TRUE(physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST(Physics3DRaycast, MeshReportsTriangleAndTextureCoordinate) {
    Fresh h;
    auto* go = GameObject::Create("quad");
    go->AddComponent<MeshCollider>(MeshColliderDef{.mesh = quad()});
    // The transform is moved and scaled after the collider was added, so the shape must follow the
    // transform and not keep the pose it was created with.
    go->transform().localPosition = {10, -2, 0};
    go->transform().localScale = {4, 1, 4}; // spans x 8..12, z -2..2
    RaycastHit hit;
    // The ray drops from y = 5 to the quad at y = -2, a distance of 7. In mesh space the point is
    // x = (11 - 10) / 4 = 0.25 and z = 1.5 / 4 = 0.375, and adding 0.5 to each gives the texture
    // coordinate.
    ASSERT_TRUE(physics::Raycast({11, 5, 1.5f}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), go);
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, -2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // (11, 1.5) is u = 0.75, v = 0.875 on the quad, on its second triangle (0, 3, 2).
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.875f, 1e-4f);
    // Now z = -1 gives v = -0.25 + 0.5 = 0.25 while u stays 0.75. With u > v the point is across
    // the diagonal, on triangle 0.
    ASSERT_TRUE(physics::Raycast({11, 5, -1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.triangleIndex, 0);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    // The same through the collider alone.
    RaycastHit own;
    ASSERT_TRUE(go->GetComponent<MeshCollider>()->Raycast({{11, 5, -1}, {0, -1, 0}}, own));
    EXPECT_EQ(own.triangleIndex, 0);
    EXPECT_NEAR(own.textureCoord.y, 0.25f, 1e-4f);
}

TEST(Physics3DRaycast, MalformedMeshIsLoggedAndHasNoShape) {
    Fresh h;
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices. Such a mesh must give a log entry and a collider that
    // nothing hits, not a read outside the array.
    m->triangles = {0, 1, 7};
    auto* go = GameObject::Create("bad");
    go->AddComponent<MeshCollider>(MeshColliderDef{.mesh = m});
    RaycastHit hit;
    // The log is checked after this query, so the test holds whether the shape is built when the
    // component is added or on first use.
    EXPECT_FALSE(physics::Raycast({0.2f, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(h.logged("triangle indices are malformed"));
}

TEST(Physics3DBody, FallsOntoGroundAndReportsContactsAfterTheStep) {
    Fresh h;
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, so a ball of radius 0.5 comes
    // to rest at y = 0.5.
    box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* ball = GameObject::Create("ball");
    ball->transform().localPosition = {0, 2, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    auto* rec = ball->AddComponent<Recorder>();
    // Long enough for the fall to begin, too short to cover the 1.5 units down to the contact, so
    // no event may have arrived yet.
    h.seconds(0.2f);
    EXPECT_LT(ball->transform().position().y, 2.0f);
    EXPECT_TRUE(rec->events.empty());
    h.seconds(2.0f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // One enter for the whole rest on the ground; the steps that follow report stay.
    EXPECT_EQ(rec->count("enter:ground"), 1);
    EXPECT_GT(rec->count("stay"), 0);
    // Lifting it away ends the contact.
    ball->GetComponent<Rigidbody>()->isKinematic = true;
    ball->transform().setPosition({0, 5, 0});
    h.frames(3);
    EXPECT_EQ(rec->count("exit:ground"), 1);
}

TEST(Physics3DBody, ImpulseAndTeleport) {
    Fresh h;
    auto* go = GameObject::Create("rock");
    go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>(RigidbodyDef{.mass = 2.0f, .useGravity = false});
    // An impulse of 4 on a mass of 2 changes the velocity by 4 / 2 = 2, readable at once without a
    // step. With gravity off, one second at that speed then covers about 2 units.
    rb->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    h.seconds(1.0f);
    EXPECT_NEAR(go->transform().position().x, 2.0f, 0.1f);
    // Setting the transform of a moving body is a teleport: the next step must start from -10, not
    // write the old simulated position back, and the velocity must survive. At 2 units a second a
    // single frame cannot carry it as far as -9.
    go->transform().setPosition({-10, 0, 0});
    h.frames(1);
    EXPECT_LT(go->transform().position().x, -9.0f);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-3f);
}

TEST(Physics3DBody, IgnoredLayersPassThrough) {
    Fresh h;
    auto* ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
    ground->layer = 9;
    auto* ball = GameObject::Create("ball");
    ball->layer = 10;
    ball->transform().localPosition = {0, 1, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    physics::IgnoreLayerCollision(9, 10);
    // Asked with the layers swapped, because the ignored pair has no order.
    EXPECT_TRUE(physics::GetIgnoreLayerCollision(10, 9));
    h.seconds(1.0f);
    // The underside of the ground is at y = -1, so the ball's centre below that has passed through
    // the whole slab.
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

TEST(Physics3DBody, CompoundChildIsTheHitCollider) {
    Fresh h;
    auto* body = GameObject::Create("body");
    body->AddComponent<Rigidbody>(RigidbodyDef{.useGravity = false});
    body->AddComponent<BoxCollider>();
    // The arm has no Rigidbody of its own, so its collider belongs to the parent's body. A hit
    // therefore names the arm as game object but the parent's Rigidbody as body. At x = 3 it is
    // clear of the parent's box, which ends at 0.5.
    auto* arm = GameObject::Create("arm", &body->transform());
    arm->transform().localPosition = {3, 0, 0};
    arm->AddComponent<SphereCollider>();
    RaycastHit hit;
    ASSERT_TRUE(physics::Raycast({3, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), arm);
    EXPECT_EQ(hit.rigidbody(), body->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.gameObject(), body);
}

TEST(Physics3DTrigger, EnterStayExitAndACallbackMayPoolWhatItTouches) {
    Fresh h;
    auto* zone = box("zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneRec = zone->AddComponent<Recorder>();
    auto* mover = GameObject::Create("mover");
    mover->transform().localPosition = {-5, 0, 0};
    mover->AddComponent<SphereCollider>();
    // The body is needed for any event at all: a trigger and a collider that are both static
    // report nothing, as the next test shows. Kinematic lets the test place the mover by its
    // transform.
    mover->AddComponent<Rigidbody>(RigidbodyDef{.isKinematic = true});
    // Lets the world step once with the two apart, so the overlap after the move is a new one.
    h.frames(2);
    mover->transform().localPosition = {0, 0, 0};
    h.frames(2);
    EXPECT_EQ(zoneRec->count("tenter:mover"), 1);
    EXPECT_GT(zoneRec->count("tstay"), 0);
    mover->transform().localPosition = {5, 0, 0};
    h.frames(2);
    EXPECT_EQ(zoneRec->count("texit:mover"), 1);
    // Pooling the object from inside the callback: no exit, no crash; back in, a new enter.
    zoneRec->deactivateOtherOnEnter = true;
    mover->transform().localPosition = {0, 0, 0};
    h.frames(2);
    EXPECT_EQ(zoneRec->count("tenter:mover"), 2);
    EXPECT_FALSE(mover->activeSelf());
    h.frames(2);
    // Still the one exit from the earlier pass: an object deactivated while inside leaves without
    // an event.
    EXPECT_EQ(zoneRec->count("texit:mover"), 1);
    // Cleared before the mover comes back, or the next enter would deactivate it again. The mover
    // still stands at the origin, so activating it inside the zone has to count as a fresh enter,
    // the third.
    zoneRec->deactivateOtherOnEnter = false;
    mover->SetActive(true);
    h.frames(2);
    EXPECT_EQ(zoneRec->count("tenter:mover"), 3);
}

TEST(Physics3DTrigger, StaticTriggerAndStaticColliderDoNotMeet) {
    Fresh h;
    auto* zone = box("zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* rec = zone->AddComponent<Recorder>();
    box("wall", {0, 0, 0});
    h.frames(5);
    EXPECT_TRUE(rec->events.empty());
}

TEST(Physics3DBody, DestroyingItselfInsideTheCallbackIsSafe) {
    Fresh h;
    box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto* ball = GameObject::Create("ball");
    // The ball's lowest point starts 0.1 above the ground, so the contact comes early in the
    // second that is run.
    ball->transform().localPosition = {0, 0.6f, 0};
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    auto* rec = ball->AddComponent<Recorder>();
    rec->destroySelfOnEnter = true;
    // Taken while the ball is alive. After the run the raw pointers ball and rec point to a
    // destroyed object and must not be used; the reference can still be asked and is then false.
    ObjectRef ref = ball->ref();
    h.seconds(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(physics::bodyCount(), 0);
    // The collider that is left is the ground's; the ball's went with it, as did its body.
    EXPECT_EQ(physics::colliderCount(), 1);
}
