/*
 * Checks the extension helpers, from dictionary readers, time texts and string replacement to
 * scene object searches and transform setters, and then the table behind InheritsInterface. Scene
 * cases build small parent-child trees under a Harness. The type cases declare a family of
 * interfaces by hand: DeclareInterfaces keeps an ordered list per type, and the lookup follows
 * just the first entry of each list. That table is static, so the fixture resets it before and
 * after each test.
 */
#include "framework/BRVExtensions.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

#include "support/harness.hpp"

namespace {

using namespace BRV::Extensions;
using Dict = std::map<std::string, std::string>;

// Has no content; the searches below look for its type alone.
class Marker : public eng::Behaviour {};

// A default applies when the key is missing or a number cannot be read, but not to an odd bool
// text: "True " with its trailing space is present and reads as false despite the default true.
// Letter case is ignored.
TEST(BRVExtensionsDictionary, Readers) {
    const Dict d{{"t", "TRUE"}, {"s", "True "}, {"one", "1"},
                 {"n", "42"},   {"bad", "4x"},  {"big", "99999999999"}};
    using D = Dictionary_::BRVExtensionsDictionary;
    EXPECT_TRUE(D::GetBool(d, "t", false));
    EXPECT_FALSE(D::GetBool(d, "s", true));
    EXPECT_TRUE(D::GetBool(d, "one", false));
    EXPECT_TRUE(D::GetBool(d, "missing", true));
    EXPECT_EQ(D::GetInt(d, "n", 0), 42);
    EXPECT_EQ(D::GetInt(d, "bad", 7), 7);
    // 99999999999 exceeds the int range (2147483647), so the default is returned instead of a
    // cut-off number.
    EXPECT_EQ(D::GetInt(d, "big", 7), 7);
    EXPECT_EQ(D::GetString(d, "missing", "def"), "def");
    const auto before = std::chrono::system_clock::now();
    // A date that cannot be read gives the current time. The second of slack lets a value cut to
    // whole seconds pass.
    EXPECT_GE(D::GetDateTime(d, "bad"), before - std::chrono::seconds(1));
    std::map<std::string, int> m{{"a", 1}};
    // An existing key is overwritten, from 1 to 5, so this does not behave like
    // std::map::try_emplace.
    D::TryAdd(m, std::string("a"), 5);
    EXPECT_EQ(m.size(), 1u);
    EXPECT_EQ(m["a"], 5);
    EXPECT_EQ(D::ToDataString({{"a", "1"}, {"b", "2"}}), "a=1&b=2");
}

// The notated form leaves out zero hours and minutes but keeps the seconds, and it shows hours
// within the day: 25 hours gives 1h. ToHHMMString counts total hours instead, so 26 hours stays
// 26:00.
TEST(BRVExtensionsTimespan, Texts) {
    using T = TimeSpan_::BRVExtensionsTimespan;
    using S = T::Span;
    EXPECT_EQ(T::ToNotatedHHMMSSString(S(0)), "0s");
    EXPECT_EQ(T::ToNotatedHHMMSSString(S(3600)), "1h 0s");
    EXPECT_EQ(T::ToNotatedHHMMSSString(S(25 * 3600)), "1h 0s");
    EXPECT_EQ(T::ToNotatedHHMMSSString(S(3723)), "1h 2m 3s");
    EXPECT_EQ(T::ToNotatedHHMMSSString(S(120)), "2m 0s");
    EXPECT_EQ(T::ToHHMMString(S(90 * 60)), "01:30");
    EXPECT_EQ(T::ToHHMMString(S(26 * 3600)), "26:00");
    EXPECT_EQ(T::ToHHMMSSString(S(5 * 3600 + 7 * 60 + 9)), "05:07:09");
}

// The search goes left to right without overlap: in "aaa" the first two letters become "b" and the
// third is left alone, giving "ba".
TEST(BRVExtensionsString, Replace) {
    using S = String_::BRVExtensionsString;
    EXPECT_EQ(S::ReplaceString("aaa", "aa", "b"), "ba");
    EXPECT_EQ(S::ReplaceString("Hello hello", "HELLO", "x", S::Comparison::OrdinalIgnoreCase), "x x");
    EXPECT_EQ(S::ReplaceString("text", "", "x"), "text");
}

// std::regex keeps one capture per group, so Capture0 repeats the text of its group. Groups count
// from 1, captures from 0.
TEST(BRVExtensionsRegexMatch, Readable) {
    const std::string s =
        Regex::Match_::BRVExtensionsRegexMatch::ToReadableString("a1 b2", std::regex("([a-z])([0-9])"));
    EXPECT_NE(s.find("Match1\n Group1='a'\n Capture0='a', Position=0\n Group2='1'"), std::string::npos);
    EXPECT_NE(s.find("Match2"), std::string::npos);
}

TEST(BRVSceneObjectExtensions, ParentsAndChildren) {
    testing_support::Harness h;
    using X = SceneObject_::BRVSceneObjectExtensions;
    auto* root = eng::GameObject::Create("Root");
    auto* mid = eng::GameObject::Create("Mid", &root->transform());
    auto* leaf = eng::GameObject::Create("Leaf", &mid->transform());
    root->AddComponent<Marker>();
    // The Marker sits on the root and the walk up from the leaf stops short of it. Once Mid has a
    // Marker as well, the same call succeeds.
    EXPECT_FALSE(X::HasParentOfType<Marker>(*leaf)); // the root is never examined
    Marker* found = nullptr;
    EXPECT_TRUE(X::TryGetParent<Marker>(*mid, found)); // the direct parent is examined even as the root
    mid->AddComponent<Marker>();
    EXPECT_TRUE(X::HasParentOfType<Marker>(*leaf));
    EXPECT_TRUE(X::TryGetParent<Marker>(*leaf, found));
    EXPECT_EQ(found, mid->GetComponent<Marker>());
    EXPECT_TRUE(h.logged("TryGetParent... Mid"));
    EXPECT_TRUE(X::ContainsChild(*root, leaf));
    // An inactive object hides what lies below it, so the leaf is not found until Mid is active
    // again.
    mid->SetActive(false);
    EXPECT_FALSE(X::ContainsChild(*root, leaf));
    mid->SetActive(true);
    X::SetLayer(*root, 5);
    EXPECT_EQ(leaf->layer, 5);
    EXPECT_EQ(X::GetAddedComponents(*root).size(), 1u);
    // The leaf has no Marker yet, so one is added; the next line counts it.
    EXPECT_NE(X::GetAddComponent<Marker>(*leaf), nullptr);
    EXPECT_EQ(X::GetInterfaces<eng::Behaviour>(*leaf).size(), 1u);
    X::RemoveAllChildren(*root);
    // An ObjectRef turns false once its object is destroyed, which makes it the thing to test
    // here: after the frame the raw pointer `mid` must not be used.
    eng::ObjectRef rm(mid);
    h.frame();
    EXPECT_FALSE(rm);
}

TEST(BRVSceneObjectExtensions, TryGetParentExaminesTheDirectParentEvenAtTheRoot) {
    testing_support::Harness h;
    using X = SceneObject_::BRVSceneObjectExtensions;
    auto* root = eng::GameObject::Create("Root");
    auto* child = eng::GameObject::Create("Child", &root->transform());
    Marker* found = nullptr;
    EXPECT_FALSE(X::TryGetParent<Marker>(*child, found));
    EXPECT_EQ(found, nullptr);
    root->AddComponent<Marker>();
    EXPECT_TRUE(X::TryGetParent<Marker>(*child, found));
    // The search begins above the given object, so the root's own Marker does not count and, with
    // no parent, the answer is false.
    EXPECT_FALSE(X::TryGetParent<Marker>(*root, found));
}

TEST(BRVExtensionsTransform, AxisSetters) {
    testing_support::Harness h;
    auto* p = eng::GameObject::Create("P");
    p->transform().localPosition = {10, 0, 0};
    auto* c = eng::GameObject::Create("C", &p->transform());
    using T = Transform_::BRVExtensionsTransform;
    // The last argument chooses the space: true sets the local position directly.
    T::SetY(c->transform(), 3.0f, true);
    EXPECT_EQ(c->transform().localPosition, glm::vec3(0, 3, 0));
    // In world space the parent's offset is taken off: 12 - 10 = 2. The result is computed, hence
    // the tolerance.
    T::SetX(c->transform(), 12.0f, false);
    EXPECT_NEAR(c->transform().localPosition.x, 2.0f, 1e-5f);
    T::SetScale(c->transform(), 2.0f);
    EXPECT_EQ(c->transform().localScale, glm::vec3(2));
}

TEST(BRVExtensionsTouch, ActiveUnlessEndedOrCanceled) {
    eng::input::Touch t;
    using T = Touch_::BRVExtensionsTouch;
    for (auto [phase, active] : {std::pair{eng::input::TouchPhase::Began, true},
                                 {eng::input::TouchPhase::Moved, true},
                                 {eng::input::TouchPhase::Stationary, true},
                                 {eng::input::TouchPhase::Ended, false},
                                 {eng::input::TouchPhase::Canceled, false}}) {
        t.phase = phase;
        EXPECT_EQ(T::IsActive(t), active);
    }
}

TEST(BRVVector2Extensions, ScreenFractions) {
    testing_support::Harness h;
    // 540 / 0.5 = 1080 and 480 / 0.25 = 1920, so the harness presents a screen of 1080 by 1920.
    EXPECT_EQ(Vector2Extension::BRVVector2Extensions::ConvertToScreenSpace({540, 480}),
              glm::vec2(0.5f, 0.25f));
}

// A small family: Widget lists ILeaf first and IOther second; ILeaf lists IMiddle, then ISide.
struct IRoot {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast from IRoot further
    // down requires.
    virtual ~IRoot() = default;
};
struct IMiddle : IRoot {};
struct ISide {
    virtual ~ISide() = default;
};
struct ILeaf : IMiddle, ISide {};
struct IOther {
    virtual ~IOther() = default;
};
struct Widget : ILeaf, IOther {};
struct Undeclared {};

// Holds pointers because std::type_info cannot be copied; the objects typeid refers to live as
// long as the program. `why` is printed when a case fails.
struct InheritsCase {
    const std::type_info* type;
    const std::type_info* wanted;
    bool recurse;
    bool expected;
    const char* why;
};

class BRVExtensionsTypeTest : public ::testing::Test {
  protected:
    using T = Type_::BRVExtensionsType;
    void SetUp() override {
        T::ResetStatics();
        // Argument order matters: the first interface is the one the lookup follows.
        T::DeclareInterfaces<Widget, ILeaf, IOther>();
        T::DeclareInterfaces<ILeaf, IMiddle, ISide>();
        T::DeclareInterfaces<IMiddle, IRoot>();
    }
    void TearDown() override { T::ResetStatics(); }
};

// The walk is Widget, ILeaf, IMiddle, IRoot. IOther and ISide are second entries and so lie off
// it. The starting type is not compared with the wanted one, which is why a type never counts as
// its own interface here.
TEST_F(BRVExtensionsTypeTest, InheritsInterfaceFollowsFirstInterfacesOnly) {
    const InheritsCase cases[] = {
        {&typeid(Widget), &typeid(ILeaf), false, true, "the first interface itself"},
        {&typeid(Widget), &typeid(ILeaf), true, true, "the first interface, recursing"},
        {&typeid(Widget), &typeid(IMiddle), false, false, "without recurse only the first is compared"},
        {&typeid(Widget), &typeid(IMiddle), true, true, "the first interface of the first interface"},
        {&typeid(Widget), &typeid(IRoot), true, true, "three steps down the first interfaces"},
        {&typeid(Widget), &typeid(IOther), true, false, "a second interface is never looked at"},
        {&typeid(Widget), &typeid(ISide), true, false, "nor the second interface of the first"},
        {&typeid(ILeaf), &typeid(IRoot), true, true, "an interface asked about its own chain"},
        {&typeid(IRoot), &typeid(IRoot), true, false, "a type is not its own interface"},
        {&typeid(Widget), &typeid(Widget), true, false, "nor is a class"},
        {&typeid(Undeclared), &typeid(IRoot), true, false, "a type that declares nothing"},
    };
    for (const InheritsCase& c : cases)
        EXPECT_EQ(T::InheritsInterface(*c.type, *c.wanted, c.recurse), c.expected) << c.why;
}

// The declared table decides, not C++ inheritance: the cast reaches IOther and ISide through the
// full Widget object, while the lookup misses both.
TEST_F(BRVExtensionsTypeTest, AnInterfaceADynamicCastFindsIsNotFoundOffTheFirstChain) {
    Widget w;
    EXPECT_NE(dynamic_cast<IOther*>(static_cast<IRoot*>(&w)), nullptr) << "the object implements IOther";
    EXPECT_NE(dynamic_cast<ISide*>(static_cast<IRoot*>(&w)), nullptr) << "and ISide";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_FALSE((T::InheritsInterface<Widget, IOther>(true)));
    EXPECT_FALSE((T::InheritsInterface<Widget, ISide>(true)));
    EXPECT_TRUE((T::InheritsInterface<Widget, IRoot>(true)));
}

// A second declaration replaces the list, so its size is 2 and not 4. IOther now comes first and
// has declared nothing, so the walk ends there and IRoot is no longer reachable.
TEST_F(BRVExtensionsTypeTest, DeclaringAgainReplacesTheListAndAResetEmptiesTheTable) {
    T::DeclareInterfaces<Widget, IOther, ILeaf>();
    EXPECT_TRUE((T::InheritsInterface<Widget, IOther>(false)));
    EXPECT_FALSE((T::InheritsInterface<Widget, IRoot>(true)));
    EXPECT_EQ(T::DeclaredInterfaces(typeid(Widget)).size(), 2u);
    T::ResetStatics();
    EXPECT_TRUE(T::DeclaredInterfaces(typeid(Widget)).empty());
    EXPECT_FALSE((T::InheritsInterface<ILeaf, IMiddle>(false)));
}

// IOther is not on the loop, so a walk without a stop would circle forever on the first check. The
// second finds its target inside the loop after two steps: IRoot to ILeaf, then IMiddle.
TEST_F(BRVExtensionsTypeTest, ALoopInTheTableEndsTheWalk) {
    T::DeclareInterfaces<IRoot, ILeaf>(); // ILeaf -> IMiddle -> IRoot -> ILeaf
    EXPECT_FALSE((T::InheritsInterface<Widget, IOther>(true)));
    EXPECT_TRUE((T::InheritsInterface<IRoot, IMiddle>(true)));
}

} // namespace
