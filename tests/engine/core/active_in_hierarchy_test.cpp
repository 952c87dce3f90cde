// Whether an object is active in the hierarchy, as kept by activation and re-parenting, and what the
// component lookups find on an object.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Counts enable and disable calls. The flag starts as true, so finding it false proves that
// OnDisable ran and already saw the object as inactive.
struct Probe : Behaviour {
    int enables = 0, disables = 0;
    bool activeAtDisable = true;
    void OnEnable() override { ++enables; }
    void OnDisable() override {
        ++disables;
        activeAtDisable = gameObject().activeInHierarchy();
    }
};
// A second kind of Behaviour, placed between two Probes to show that lookups filter by type and
// keep the order.
struct Other : Behaviour {};

// The flags of a chain root > mid > leaf, as "r m l" with 1 for active in the hierarchy.
std::string flags(GameObject* r, GameObject* m, GameObject* l) {
    auto f = [](GameObject* g) { return g->activeInHierarchy() ? '1' : '0'; };
    return {f(r), ' ', f(m), ' ', f(l)};
}

} // namespace

TEST(ActiveInHierarchy, FollowsEveryAncestorsActivationAtOnce) {
    testing_support::Harness h;
    auto* r = GameObject::Create("r");
    auto* m = GameObject::Create("m", &r->transform());
    auto* l = GameObject::Create("l", &m->transform());
    EXPECT_EQ(flags(r, m, l), "1 1 1");
    m->SetActive(false);
    EXPECT_EQ(flags(r, m, l), "1 0 0");
    r->SetActive(false);
    EXPECT_EQ(flags(r, m, l), "0 0 0");
    m->SetActive(true); // still under an inactive root
    EXPECT_EQ(flags(r, m, l), "0 0 0");
    l->SetActive(false);
    // The middle object was switched on while the root was off, and that setting takes effect now.
    // The leaf's own switch is off, so it stays inactive.
    r->SetActive(true);
    EXPECT_EQ(flags(r, m, l), "1 1 0");
    l->SetActive(true);
    EXPECT_EQ(flags(r, m, l), "1 1 1");
}

TEST(ActiveInHierarchy, FollowsReparentingAndCallsOnDisableWithTheNewState) {
    testing_support::Harness h;
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* on = GameObject::Create("on");
    auto* x = GameObject::Create("x", &on->transform());
    auto* k = GameObject::Create("k", &x->transform());
    auto* probe = k->AddComponent<Probe>();
    // The move takes x from an active parent to an inactive one. The probe sits on x's child, so
    // the change has to travel down the subtree.
    x->transform().SetParent(&off->transform());
    EXPECT_FALSE(x->activeInHierarchy());
    EXPECT_FALSE(k->activeInHierarchy());
    EXPECT_EQ(probe->disables, 1);
    EXPECT_FALSE(probe->activeAtDisable);
    x->transform().SetParent(nullptr);
    EXPECT_TRUE(k->activeInHierarchy());
    // The first enable came when the probe was added to an active object, the second when x became
    // a root again.
    EXPECT_EQ(probe->enables, 2);
    // Created straight under an inactive parent: inactive, not awoken.
    auto* late = GameObject::Create("late", &off->transform());
    EXPECT_FALSE(late->activeInHierarchy());
    EXPECT_EQ(late->AddComponent<Probe>()->enables, 0);
    off->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
    // The component was added under an inactive parent and gets its first enable only when that
    // parent is switched on.
    EXPECT_EQ(late->GetComponent<Probe>()->enables, 1);
}

TEST(ActiveInHierarchy, ADestroyedChildOfAnInactiveParentIsTornDownWithoutEnabling) {
    testing_support::Harness h;
    auto* p = GameObject::Create("p");
    auto* k = GameObject::Create("k", &p->transform());
    auto* probe = k->AddComponent<Probe>();
    p->SetActive(false);
    EXPECT_EQ(probe->disables, 1);
    // Destroy takes effect by the end of the frame, so the frame has to run before the child count
    // is read. The child is already inactive at this point.
    Destroy(k);
    h.frame();
    EXPECT_EQ(p->transform().childCount(), 0);
    EXPECT_FALSE(p->activeInHierarchy());
    // The parent is switched on again after the child is gone, so its list must no longer lead to
    // the destroyed object.
    p->SetActive(true);
    EXPECT_TRUE(p->activeInHierarchy());
}

TEST(ComponentLookup, FindsTheTransformAsAComponentAndOthersInTheirOrder) {
    testing_support::Harness h;
    auto* g = GameObject::Create("g");
    auto* a = g->AddComponent<Probe>();
    auto* o = g->AddComponent<Other>();
    auto* b = g->AddComponent<Probe>();
    EXPECT_EQ(g->GetComponent<Transform>(), &g->transform());
    // The transform counts as a component and comes first, so asking for the base type returns it,
    // and the total is 4: the transform and three added.
    EXPECT_EQ(g->GetComponent<Component>(), static_cast<Component*>(&g->transform()));
    EXPECT_EQ(g->GetComponents<Component>().size(), 4u);
    EXPECT_EQ(g->GetComponent<Probe>(), a);
    // The transform is not a Behaviour, so this lookup passes over it and gives the first
    // component that was added.
    EXPECT_EQ(g->GetComponent<Behaviour>(), static_cast<Behaviour*>(a));
    EXPECT_EQ(g->GetComponents<Probe>(), (std::vector<Probe*>{a, b}));
    EXPECT_EQ(g->GetComponents<Behaviour>(), (std::vector<Behaviour*>{a, o, b}));
    Destroy(a);
    EXPECT_EQ(g->GetComponent<Probe>(), a); // still there until the frame ends
    h.frame();
    EXPECT_EQ(g->GetComponent<Probe>(), b);
}
