// A remembered "none found" is forgotten whenever a component of its type may have become findable.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Checks MissMemo, which lets a lookup skip its search after a failed one. Each case first makes a
// Wanted that cannot be found, or none at all, lets Lookup remember the miss, then makes the
// component findable and expects the next find to return it. A last test checks the opposite: an
// unrelated component leaves the miss in place, while shutting the engine down and starting it
// again clears it.
struct Wanted : Behaviour {};
struct Derived : Wanted {};
struct Unrelated : Behaviour {};

// Looks up a Wanted the way a cached singleton does: a remembered miss answers without searching.
struct Lookup {
    MissMemo<Wanted> miss;
    Wanted* find() {
        if (miss.remembered()) return nullptr;
        Wanted* w = FindObjectOfType<Wanted>();
        // Stored just after a search that failed, so a hit is never remembered here and the next
        // call searches again.
        if (!w) miss.remember();
        return w;
    }
};

} // namespace

TEST(FindMiss, EachWayAWantedComponentAppearsIsFoundAfterAMiss) {
    struct Case {
        const char* what;
        // Sets things up before the miss; returns what makes the component findable afterwards.
        std::function<std::function<Wanted*()>()> arrange;
    };
    const Case cases[] = {
        {"added",
         [] {
             return std::function<Wanted*()>([] { return GameObject::Create("w")->AddComponent<Wanted>(); });
         }},
        {"a subclass added",
         [] {
             return std::function<Wanted*()>([] { return GameObject::Create("d")->AddComponent<Derived>(); });
         }},
        {"its object activated",
         [] {
             auto* go = GameObject::Create("w");
             auto* w = go->AddComponent<Wanted>();
             go->SetActive(false);
             // The comma expression changes the state first and then returns the component that
             // find is expected to give.
             return std::function<Wanted*()>([go, w] { return go->SetActive(true), w; });
         }},
        {"its parent activated",
         [] {
             auto* parent = GameObject::Create("p");
             auto* w = GameObject::Create("w", &parent->transform())->AddComponent<Wanted>();
             parent->SetActive(false);
             return std::function<Wanted*()>([parent, w] { return parent->SetActive(true), w; });
         }},
        {"moved under an active parent",
         [] {
             auto* off = GameObject::Create("off");
             auto* on = GameObject::Create("on");
             auto* w = GameObject::Create("w", &off->transform())->AddComponent<Wanted>();
             off->SetActive(false);
             // It is the component's own object that moves; its old parent stays inactive, so the
             // new parent alone makes it findable.
             return std::function<Wanted*()>(
                 [on, w] { return w->transform().SetParent(&on->transform()), w; });
         }},
    };
    for (const Case& c : cases) {
        // A new harness for each case, set up before arrange because that already creates objects.
        testing_support::Harness h;
        Lookup look;
        auto appear = c.arrange();
        EXPECT_EQ(look.find(), nullptr) << c.what;
        // Without a stored miss the second find would search anyway, and the case would prove
        // nothing about forgetting.
        EXPECT_TRUE(look.miss.remembered()) << c.what;
        Wanted* w = appear();
        EXPECT_EQ(look.find(), w) << c.what;
    }
}

TEST(FindMiss, UnrelatedComponentsKeepTheMissAndResetForgetsIt) {
    testing_support::Harness h;
    Lookup look;
    EXPECT_EQ(look.find(), nullptr);
    // Neither a Wanted nor derived from it, so the stored answer is still right and must be kept.
    GameObject::Create("u")->AddComponent<Unrelated>();
    EXPECT_TRUE(look.miss.remembered());
    eng::shutdown();
    eng::init({});
    EXPECT_FALSE(look.miss.remembered());
}
