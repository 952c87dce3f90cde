// World placement is remembered between reads: every read must still see the latest local fields of the
// object and of each parent, and a new parent.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Takes the value read first and the expected one second; a failure prints just the first, with
// the label. Angles are compared as plain numbers too, so 360 would not pass for 0.
void expectNear(glm::vec3 a, glm::vec3 b, const char* what) {
    EXPECT_NEAR(glm::distance(a, b), 0.0f, 1e-4f)
        << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

// Three levels: root > mid > leaf, each read once so that everything is remembered.
struct Chain {
    // Root and mid keep their default placement and leaf sits one unit along Z, so an untouched
    // chain puts the leaf at (0, 0, 1).
    Transform *root, *mid, *leaf;
    Chain() {
        root = &GameObject::Create("root")->transform();
        mid = &GameObject::Create("mid", root)->transform();
        leaf = &GameObject::Create("leaf", mid)->transform();
        leaf->localPosition = {0, 0, 1};
        readAll();
    }
    // Asks for all five world values of all three levels, so that each has been read before a test
    // changes anything. Without this a stale value could not show up, as the first read would come
    // after the change.
    void readAll() const {
        for (const Transform* t : {root, mid, leaf}) {
            (void)t->position(), (void)t->rotation(), (void)t->lossyScale();
            (void)t->localToWorldMatrix(), (void)t->worldToLocalMatrix();
        }
    }
};

} // namespace

// Each case makes one change to a chain that has already been read, then checks the leaf through
// position, matrix, scale and both point conversions.
TEST(WorldCache, ReadsFollowEveryChangeUpTheChain) {
    struct Case {
        const char* what;
        void (*change)(Chain&);
        glm::vec3 leafPosition, leafScale;
    };
    const Case cases[] = {
        {"root moved",
         [](Chain& c) {
             // Assigned straight to the field, with no setter call that could announce the change.
             c.root->localPosition = {5, 0, 0};
         },
         {5, 0, 1},
         {1, 1, 1}},
        {"root axis written", [](Chain& c) { c.root->localPosition.y = 2; }, {0, 2, 1}, {1, 1, 1}},
        {"mid turned",
         [](Chain& c) {
             // A quarter turn about Y carries the leaf's offset from +Z to +X, hence (1, 0, 0).
             c.mid->setLocalEulerAngles({0, 90, 0});
         },
         {1, 0, 0},
         {1, 1, 1}},
        {"root scaled",
         [](Chain& c) {
             // Scales the leaf's offset as well as its size: one unit along Z becomes two.
             c.root->localScale = {2, 2, 2};
         },
         {0, 0, 2},
         {2, 2, 2}},
        {"leaf moved",
         [](Chain& c) {
             c.leaf->localPosition = {0, 3, 0};
         },
         {0, 3, 0},
         {1, 1, 1}},
        {"root moved by a setter",
         [](Chain& c) {
             c.root->setPosition({0, 0, -4});
         },
         {0, 0, -3},
         {1, 1, 1}},
    };
    // Each case gets a new harness and a new chain, so no change carries over to the next.
    for (const Case& k : cases) {
        testing_support::Harness h;
        Chain c;
        k.change(c);
        expectNear(c.leaf->position(), k.leafPosition, k.what);
        // Column 3 of a glm matrix holds the translation, so the matrix has to agree with
        // position().
        expectNear(glm::vec3(glm::column(c.leaf->localToWorldMatrix(), 3)), k.leafPosition, k.what);
        expectNear(c.leaf->lossyScale(), k.leafScale, k.what);
        expectNear(c.leaf->InverseTransformPoint(k.leafPosition), glm::vec3(0.0f), k.what);
        // The second read (from what was remembered) agrees with the first.
        expectNear(c.leaf->TransformPoint(glm::vec3(0.0f)), k.leafPosition, k.what);
    }
}

// Turns the root there and back with a read after each turn, so the second read has to drop what
// the first one remembered. The leaf's own rotation is never touched.
TEST(WorldCache, RotationFollowsAParentTurnedAfterARead) {
    testing_support::Harness h;
    Chain c;
    c.root->setLocalEulerAngles({0, 90, 0});
    expectNear(c.leaf->forward(), {1, 0, 0}, "leaf forward");
    expectNear(c.leaf->eulerAngles(), {0, 90, 0}, "leaf angles");
    c.root->setLocalEulerAngles({0, 0, 0});
    expectNear(c.leaf->forward(), {0, 0, 1}, "leaf forward after turning back");
}

TEST(WorldCache, ReparentingUsesTheNewParentsPlacement) {
    testing_support::Harness h;
    Chain c;
    auto* other = &GameObject::Create("other")->transform();
    other->localPosition = {10, 0, 0};
    (void)other->position();
    // With false the local fields stay as they are, so the leaf's (0, 0, 1) is added to the new
    // parent's (10, 0, 0).
    c.leaf->SetParent(other, false);
    expectNear(c.leaf->position(), {10, 0, 1}, "under the new parent");
    other->localPosition = {20, 0, 0};
    expectNear(c.leaf->position(), {20, 0, 1}, "new parent moved");
    c.leaf->SetParent(nullptr, false);
    expectNear(c.leaf->position(), {0, 0, 1}, "at the root");
    // Mid changes while the leaf is not its child, so the leaf must pick up the new place on its
    // return, not the one it knew before.
    c.mid->localPosition = {0, 7, 0};
    c.leaf->SetParent(c.mid, false);
    expectNear(c.leaf->position(), {0, 7, 1}, "back under a parent moved meanwhile");
}

TEST(WorldCache, AParentDestroyedAndReplacedIsNotConfusedWithTheOld) {
    testing_support::Harness h;
    auto* a = GameObject::Create("a");
    a->transform().localPosition = {1, 0, 0};
    auto* child = GameObject::Create("child", &a->transform());
    expectNear(child->transform().position(), {1, 0, 0}, "under a");
    auto* b = GameObject::Create("b");
    b->transform().localPosition = {0, 4, 0};
    // The child leaves a before a is destroyed, otherwise it would go down with it. No read comes
    // in between, so the last placement read was still the one under a.
    child->transform().SetParent(&b->transform(), false);
    DestroyImmediate(a);
    expectNear(child->transform().position(), {0, 4, 0}, "under b");
}
