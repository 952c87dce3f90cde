// A table of named operations describes itself: its entries in lookup order with their argument types,
// its owning class and its chain of base tables.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "support/harness.hpp"

namespace described {
enum class Mood { Calm, Cross };
// A type's table is a function-local static, so it is built on the first messageTable() call and
// the same object comes back on later calls. That gives a derived table a lasting base to refer
// to.
struct Lamp : eng::Behaviour {
    void Flick() {}
    void Dim(float) {}
    bool Ask(const std::any&) { return true; }
    const eng::MessageTable& messageTable() const override {
        // The qualified call bypasses virtual dispatch. An unqualified messageTable() here would
        // re-enter this override while its static is still being initialised.
        static const eng::MessageTable table(Behaviour::messageTable(), {
                                                                            {"Flick", &Lamp::Flick},
                                                                            {"Dim", &Lamp::Dim},
                                                                            {"Ask", &Lamp::Ask},
                                                                        });
        return table;
    }
};
// Dim repeats Lamp's name and signature, so that the tests can see one entry shadow another.
// Label, Feel and Glow add a string, an enum and a bool argument.
struct Spot : Lamp {
    void Dim(float) {}
    void Label(const std::string&) {}
    void Feel(Mood) {}
    void Glow(bool) {}
    const eng::MessageTable& messageTable() const override {
        // The base is Lamp's table, not Behaviour's, which makes a lookup go from Spot to Lamp and
        // then further down. Glow's entry passes one more argument than the others, yet its
        // argument type is still expected to be "bool".
        static const eng::MessageTable table(Lamp::messageTable(), {
                                                                       {"Dim", &Spot::Dim},
                                                                       {"Label", &Spot::Label},
                                                                       {"Feel", &Spot::Feel},
                                                                       {"Glow", &Spot::Glow, true},
                                                                   });
        return table;
    }
};
// A table whose entries name operations of two classes, named by its constructor.
struct Mixed : Lamp {
    void Own() {}
    const eng::MessageTable& messageTable() const override {
        // Own belongs to Mixed and Flick2 to Lamp, so the entries don't agree on one owner. The
        // last argument settles it.
        static const eng::MessageTable table(Lamp::messageTable(),
                                             {
                                                 {"Own", &Mixed::Own},
                                                 {"Flick2", &Lamp::Flick},
                                             },
                                             "described.Mixed");
        return table;
    }
};
} // namespace described

namespace {
using described::Lamp;
using described::Spot;

// Plain strings with a defaulted comparison let a whole table be checked with one EXPECT_EQ on
// vectors.
struct Described {
    std::string name, argType, memberOf;
    bool operator==(const Described&) const = default;
};
// Keeps the order of allEntries(), so comparing the result checks lookup order as well as content.
std::vector<Described> describe(const eng::MessageTable& t) {
    std::vector<Described> out;
    for (const eng::MessageTable::Entry* e : t.allEntries())
        out.push_back({e->name, e->argType, e->memberOf});
    return out;
}
// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints entries such
// as Dim(float)@described.Spot instead of raw bytes.
void PrintTo(const Described& d, std::ostream* os) {
    *os << d.name << "(" << d.argType << ")@" << d.memberOf;
}

TEST(MessageTableDescription, EntriesComeNearestTableFirstEachNameOnceWithTheirArgumentTypes) {
    testing_support::Harness h;
    Spot& spot = *eng::GameObject::Create("spot")->AddComponent<Spot>();
    // The spelling of std::string's type differs between standard libraries, so the expected text
    // is taken from typeName rather than written out.
    const std::string str = eng::typeName(typeid(std::string));
    // Spot's four entries come first, then Lamp's without Dim, which Spot already supplies: six in
    // place of seven.
    EXPECT_EQ(describe(spot.messageTable()), (std::vector<Described>{
                                                 {"Dim", "float", "described.Spot"},
                                                 {"Label", str, "described.Spot"},
                                                 {"Feel", "described.Mood", "described.Spot"},
                                                 {"Glow", "bool", "described.Spot"},
                                                 {"Flick", "", "described.Lamp"},
                                                 {"Ask", "std.any", "described.Lamp"},
                                             }));
    // The shadowed base entry stays in the base table's own list.
    ASSERT_NE(spot.messageTable().base(), nullptr);
    // entries() lists one table's own operations without merging, so Lamp still counts Flick, Dim
    // and Ask.
    EXPECT_EQ(spot.messageTable().base()->entries().size(), 3u);
    EXPECT_EQ(spot.messageTable().entries().size(), 4u);
}

TEST(MessageTableDescription, TheOwnerIsReadFromTheEntriesOrGivenAndTheChainEndsAtComponent) {
    testing_support::Harness h;
    Spot& spot = *eng::GameObject::Create("spot")->AddComponent<Spot>();
    const eng::MessageTable& t = spot.messageTable();
    std::vector<std::string> chain;
    // Follows base() until it is null. Lamp derives from Behaviour, yet the table after Lamp's is
    // owned by eng.Component.
    for (const eng::MessageTable* p = &t; p; p = p->base())
        chain.push_back(p->owner());
    EXPECT_EQ(chain, (std::vector<std::string>{"described.Spot", "described.Lamp", "eng.Component"}));

    auto* mixed = eng::GameObject::Create("mixed")->AddComponent<described::Mixed>();
    EXPECT_EQ(mixed->messageTable().owner(), "described.Mixed");
}

TEST(MessageTableDescription, EveryConstructorStillBuildsAWorkingTable) {
    const eng::MessageTable none;
    EXPECT_EQ(none.owner(), "");
    EXPECT_EQ(none.base(), nullptr);
    EXPECT_TRUE(none.allEntries().empty());
    const eng::MessageTable named("Root");
    EXPECT_EQ(named.owner(), "Root");
    // Entries of two classes and no name given: the table is unnamed.
    const eng::MessageTable unnamed(named, {{"Flick", &Lamp::Flick}, {"Label", &Spot::Label}});
    EXPECT_EQ(unnamed.owner(), "");
    // The base is compared by address, so the derived table refers to `named` itself and not to a
    // copy. A base must therefore outlive the tables built on it, as the declaration order does
    // here.
    EXPECT_EQ(unnamed.base(), &named);
    EXPECT_TRUE(unnamed.has("Label"));
    // An empty list over a base keeps the base's operations and names no owner.
    const eng::MessageTable empty(named, {});
    EXPECT_EQ(empty.owner(), "");
    // `named` has no entries of its own, so there is nothing to inherit and the merged list is
    // empty too.
    EXPECT_TRUE(empty.allEntries().empty());
}
} // namespace
