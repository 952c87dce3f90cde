// The operations dump: one log line per named operation of each component, the chain of classes the
// operations fall back to, and the helper that dumps its own object once.
#include "diagnostics/InfoDump.hpp"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"

namespace dumped {
// The base case: two operations, one without an argument and one with an int. The order of the
// table's entries is the order in which the dump prints them.
struct Box : eng::Behaviour {
    void Reset() {}
    void Tune(int) {}
    const eng::MessageTable& messageTable() const override {
        // The table is built on the first call and shared by all objects of the class, so it must
        // not depend on the object. The first argument is the base's table, the next link when the
        // dump walks up the classes.
        static const eng::MessageTable table(Behaviour::messageTable(), {
                                                                            {"Reset", &Box::Reset},
                                                                            {"Tune", &Box::Tune},
                                                                        });
        return table;
    }
};
struct Radio : Box {
    void Mute() {}
    // Has the name of Box's operation but another argument type. In C++ it hides Box::Tune, so
    // &Radio::Tune means this one without a cast, and the dump of a Radio lists only the float
    // form.
    void Tune(float) {}
    void Say(const std::any&) {}
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(Box::messageTable(), {
                                                                      {"Mute", &Radio::Mute},
                                                                      {"Tune", &Radio::Tune},
                                                                      {"Say", &Radio::Say},
                                                                  });
        return table;
    }
};
// A class without operations of its own: it answers with Component's (empty) table.
struct Plain : eng::Behaviour {};
// A table naming operations of two classes and no owner: it is unnamed.
struct Odd : Box {
    void Twist() {}
    const eng::MessageTable& messageTable() const override {
        // The type of a member pointer names the class that declares the member, so the two
        // entries here belong to Odd and Box. With no single owner among them, the table has no
        // class name to give.
        static const eng::MessageTable table(Box::messageTable(), {
                                                                      {"Twist", &Odd::Twist},
                                                                      {"Again", &Box::Reset},
                                                                  });
        return table;
    }
};
// A class that answers with its base's unnamed table.
struct OddChild : Odd {};
} // namespace dumped

namespace {

// The lines logged since `from`.
std::vector<std::string> linesSince(std::size_t from) {
    // Copies the tail of the captured log. `from` must be a size read from the same log earlier; a
    // larger value would put the start past the end. The cast is there because iterator offsets
    // are signed.
    const auto& all = eng::log::captured();
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
}

TEST(InfoDump, EachOperationIsOneLineWithItsArgumentTypeNearestClassFirst) {
    testing_support::Harness h;
    auto* radio = eng::GameObject::Create("Radio")->AddComponent<dumped::Radio>();
    // Read after the component is created, so that lines logged during the set-up do not count.
    const std::size_t from = eng::log::captured().size();
    InfoDump::Dump(*radio);
    // Radio's own three operations come first in table order, then what Box adds. Reset is
    // inherited but still printed under dumped.Radio, since the label is the type of the object
    // and not the class that declares the operation.
    EXPECT_EQ(linesSince(from), (std::vector<std::string>{
                                    "dumped.Radio@ Mute ( )",
                                    "dumped.Radio@ Tune ((float)arg,  )",
                                    "dumped.Radio@ Say ((std.any)arg,  )",
                                    "dumped.Radio@ Reset ( )",
                                }));
}

TEST(InfoDump, AnOperationWithoutArgumentsOpensAndClosesAnEmptyList) {
    testing_support::Harness h;
    auto* box = eng::GameObject::Create("Box")->AddComponent<dumped::Box>();
    const std::size_t from = eng::log::captured().size();
    InfoDump::Dump(*box);
    const auto lines = linesSince(from);
    ASSERT_EQ(lines.size(), 2u);
    // The list is built as "(", then "(type)arg, " for an argument, then " )". Without an argument
    // that leaves "( )", and with one it explains the two spaces before the closing bracket.
    EXPECT_EQ(lines[0], "dumped.Box@ Reset ( )");
    EXPECT_EQ(lines[1], "dumped.Box@ Tune ((int)arg,  )");
}

TEST(InfoDump, AComponentWithoutOperationsLogsNothing) {
    testing_support::Harness h;
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<dumped::Plain>();
    const std::size_t from = eng::log::captured().size();
    InfoDump::Dump(*plain);
    // Not even a head line is logged: the table Plain answers with has no entries, and each line
    // stands for one entry.
    EXPECT_TRUE(linesSince(from).empty());
}

TEST(InfoDump, TheSceneObjectDumpCoversEveryComponentButThePlainTransform) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Both");
    go->AddComponent<dumped::Box>();
    go->AddComponent<dumped::Plain>();
    go->AddComponent<dumped::Radio>();
    const std::size_t from = eng::log::captured().size();
    InfoDump::DumpSceneObject(*go);
    // Components are dumped in the order they were added. Repeats between them are kept, so Reset
    // appears for the Box and again for the Radio; Plain and the transform add nothing.
    EXPECT_EQ(linesSince(from), (std::vector<std::string>{
                                    "dumped.Box@ Reset ( )",
                                    "dumped.Box@ Tune ((int)arg,  )",
                                    "dumped.Radio@ Mute ( )",
                                    "dumped.Radio@ Tune ((float)arg,  )",
                                    "dumped.Radio@ Say ((std.any)arg,  )",
                                    "dumped.Radio@ Reset ( )",
                                }));
}

// Stands for a component type in the table of cases, because AddComponent needs its type at
// compile time while the cases are plain values; add() turns one into the other.
enum class Target { Radio, Plain, Odd, OddChild };
// `what` becomes part of the test's name, so it must be unique and made of letters and digits
// only. `n` is the largest number of lines to log, and `lines` is the exact output expected.
struct ClassDumpCase {
    const char* what;
    int n;
    Target target;
    std::vector<std::string> lines;
};
eng::Component* add(eng::GameObject& go, Target t) {
    switch (t) {
    case Target::Radio:
        return go.AddComponent<dumped::Radio>();
    case Target::Plain:
        return go.AddComponent<dumped::Plain>();
    case Target::Odd:
        return go.AddComponent<dumped::Odd>();
    case Target::OddChild:
        return go.AddComponent<dumped::OddChild>();
    }
    // Reached only by a value outside the enum. The test asserts that the result is not null
    // before it follows the pointer.
    return nullptr;
}
class InfoDumpClassDump : public testing::TestWithParam<ClassDumpCase> {};

TEST_P(InfoDumpClassDump, TheTypeThenItsBasesAtMostNLinesAndNullWhereTheChainEnds) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Target");
    const eng::Component* target = add(*go, GetParam().target);
    ASSERT_NE(target, nullptr);
    const std::size_t from = eng::log::captured().size();
    InfoDump::ClassDump(*target, GetParam().n);
    EXPECT_EQ(linesSince(from), GetParam().lines);
}

// The chain follows the operation tables, not the C++ bases, so eng.Behaviour, which has no table
// of its own, is left out. "null" counts as a line: Plain with n = 3 just has room for it, and n =
// 9 does not repeat it. Odd's unnamed table is printed under Odd's own name, but for OddChild the
// same table is a step further up and becomes "(unnamed)".
INSTANTIATE_TEST_SUITE_P(
    Chains, InfoDumpClassDump,
    testing::Values(
        ClassDumpCase{"ShortChainEndsInNull", 3, Target::Plain, {"dumped.Plain", "eng.Component", "null"}},
        ClassDumpCase{
            "NullIsLoggedOnceAndStops", 9, Target::Plain, {"dumped.Plain", "eng.Component", "null"}},
        ClassDumpCase{
            "WholeChain", 9, Target::Radio, {"dumped.Radio", "dumped.Box", "eng.Component", "null"}},
        ClassDumpCase{"NCutsTheChain", 2, Target::Radio, {"dumped.Radio", "dumped.Box"}},
        ClassDumpCase{"OneLineIsTheTypeAlone", 1, Target::Radio, {"dumped.Radio"}},
        ClassDumpCase{"NothingForNoLines", 0, Target::Radio, {}},
        ClassDumpCase{"AnUnnamedOwnTableStandsForTheType",
                      9,
                      Target::Odd,
                      {"dumped.Odd", "dumped.Box", "eng.Component", "null"}},
        ClassDumpCase{"AnInheritedUnnamedTableIsABase",
                      9,
                      Target::OddChild,
                      {"dumped.OddChild", "(unnamed)", "dumped.Box", "eng.Component", "null"}}),
    [](const testing::TestParamInfo<ClassDumpCase>& i) { return std::string(i.param.what); });

TEST(InfoDumpHelper, DumpsItsOwnObjectOnceOnItsFirstFrame) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Helped");
    go->AddComponent<dumped::Box>();
    // logData starts out true, so adding the helper is enough to ask for a dump. The dump waits
    // for the next frame, which also clears the flag.
    auto* helper = go->AddComponent<InfoDumpHelper>();
    EXPECT_TRUE(helper->logData);
    EXPECT_EQ(testing_support::countLogged("dumped.Box@ Reset ( )"), 0) << "nothing before the first frame";
    h.frame();
    EXPECT_EQ(testing_support::countLogged("dumped.Box@ Reset ( )"), 1);
    EXPECT_EQ(testing_support::countLogged("dumped.Box@ Tune ((int)arg,  )"), 1);
    EXPECT_FALSE(helper->logData);
    // The flag is now false, so further frames add nothing and the count stays at 1 until the flag
    // is set again.
    h.frames(3);
    EXPECT_EQ(testing_support::countLogged("dumped.Box@ Reset ( )"), 1) << "once only";
    helper->logData = true; // set again by a developer: the next frame dumps again
    h.frame();
    EXPECT_EQ(testing_support::countLogged("dumped.Box@ Reset ( )"), 2);
    EXPECT_FALSE(helper->logData);
}

} // namespace
