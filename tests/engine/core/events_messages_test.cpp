// Static events raised on a snapshot, and operations called by name.
#include <gtest/gtest.h>

#include <memory>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "support/harness.hpp"

using namespace eng;

// Checks two ways of calling code indirectly: events that raise to a list of listeners, and
// messages that find an operation by its name. The event tests change the list from inside a
// raise, directly or through Subscription guards, and read the recorded calls to see who was still
// reached. The message tests go through SendMessage, BroadcastMessage or Invoke to a component's
// messageTable, which looks in the class's own entries and then in its base's table. Outcomes are
// read from recorded calls and from counts of logged errors.
TEST(Events, ListenersChangingTheListDuringARaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the listeners and captured by reference, because add returns an id only
    // after the lambda that needs it has been built.
    ListenerId selfRemoving = 0, victim = 0;
    ev.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    selfRemoving = ev.add([&](int v) {
        calls.push_back("self" + std::to_string(v));
        ev.remove(selfRemoving);
        // Added during raise 1, so it is first called in raise 2, and last, as it joined the end
        // of the list.
        ev.add([&](int w) { calls.push_back("late" + std::to_string(w)); });
        // The victim comes later in the same raise and must be skipped, although it was in the
        // list when the raise began.
        ev.remove(victim);
    });
    victim = ev.add([&](int v) { calls.push_back("victim" + std::to_string(v)); });
    ev.add([&](int v) { calls.push_back("z" + std::to_string(v)); });
    ev.raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "self1", "z1"}));
    calls.clear();
    ev.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "z2", "late2"}));
}

TEST(Events, SubscriptionGuardRemovesOnScopeExitAndEmptyRaiseIsHarmless) {
    Event<> ev;
    ev.raise();
    int n = 0;
    {
        // The guard lives to the end of this block. One raise falls inside it and one after it, so
        // n ends at 1.
        auto sub = subscribe(ev, [&] { ++n; });
        ev.raise();
    }
    ev.raise();
    EXPECT_EQ(n, 1);
    // Removing an id that no listener has must change nothing.
    ev.remove(0);
    ev.remove(12345);
}

TEST(Events, SubscriptionMovesResetsAndReportsWhetherItHoldsOne) {
    Event<> ev;
    int a = 0, b = 0;
    Subscription first = subscribe(ev, [&] { ++a; });
    EXPECT_TRUE(first);
    Subscription moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    first.reset(); // the moved-from guard owns nothing: the listener stays
    ev.raise();
    EXPECT_EQ(a, 1);
    // The right side runs first, so both listeners are in the list for a moment; the assignment
    // then drops the old one, which leaves a at 1 and the size at 1.
    moved = subscribe(ev, [&] { ++b; }); // assigning drops the listener it held
    ev.raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ev.size(), 1u);
    moved.reset();
    EXPECT_FALSE(moved);
    EXPECT_TRUE(ev.empty());
    // A second reset on an empty guard has no effect.
    moved.reset();
}

TEST(Events, SubscriptionsResetOrDestroyedDuringARaise) {
    // Declared before the guards and so destroyed after them: the guard still holding a listener
    // at the end of the test can remove it from a living event.
    Event<> ev;
    std::vector<std::string> calls;
    Subscription self, victim;
    // Kept on the heap so that a listener can run the guard's destructor in the middle of a raise,
    // not just its reset.
    auto doomed = std::make_unique<Subscription>();
    self = subscribe(ev, [&] {
        calls.push_back("self");
        // The listener drops itself while it is running; the raise must still go on to the later
        // ones.
        self.reset();
        victim.reset();
        doomed.reset();
    });
    victim = subscribe(ev, [&] { calls.push_back("victim"); });
    *doomed = subscribe(ev, [&] { calls.push_back("doomed"); });
    Subscription last = subscribe(ev, [&] { calls.push_back("last"); });
    ev.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"}));
    calls.clear();
    ev.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"last"}));
    EXPECT_EQ(ev.size(), 1u);
}

namespace {
struct Receiver : Behaviour {
    // Null until makeReceiver sets it. record writes through it without a check, so no message may
    // arrive before that.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void record(std::string_view op, const std::any& arg) {
        // An empty argument is logged as "-". Any other must hold an int, as any_cast throws on a
        // different type.
        std::string v = arg.has_value() ? std::to_string(std::any_cast<int>(arg)) : "-";
        log->push_back(tag + ":" + std::string(op) + ":" + v);
    }
    void OnSpawn(const std::any& arg) { record("OnSpawn", arg); }
    void Tick(const std::any& arg) { record("Tick", arg); }
    const MessageTable& messageTable() const override {
        // Built once, on the first call, and shared by all instances. The base's table is passed
        // in so that names not listed here can still be answered by it.
        static const MessageTable table(Behaviour::messageTable(), {
                                                                       {"OnSpawn", &Receiver::OnSpawn},
                                                                       {"Tick", &Receiver::Tick},
                                                                   });
        return table;
    }
};
Receiver* makeReceiver(std::vector<std::string>& log, const std::string& tag, Transform* parent = nullptr) {
    auto* r = GameObject::Create(tag, parent)->AddComponent<Receiver>();
    r->log = &log;
    r->tag = tag;
    return r;
}
} // namespace

TEST(Messages, SendReachesTheObjectAndBroadcastItsActiveChildren) {
    testing_support::Harness h;
    std::vector<std::string> log;
    auto* root = makeReceiver(log, "root");
    makeReceiver(log, "kid", &root->transform());
    auto* off = makeReceiver(log, "off", &root->transform());
    // An inactive child must be left out of the broadcast below, while the active one is reached
    // after its parent.
    off->gameObject().SetActive(false);
    root->gameObject().SendMessage("OnSpawn", 7);
    EXPECT_EQ(log, (std::vector<std::string>{"root:OnSpawn:7"}));
    log.clear();
    root->gameObject().BroadcastMessage("OnSpawn");
    EXPECT_EQ(log, (std::vector<std::string>{"root:OnSpawn:-", "kid:OnSpawn:-"}));
}

TEST(Messages, MissingReceiverIsAnErrorOnlyWhenRequired) {
    testing_support::Harness h;
    auto* go = GameObject::Create("plain");
    // The tests compare this count before and after a call, so lines logged earlier do not disturb
    // the result.
    auto noReceiver = [] {
        return testing_support::countLogged("SendMessage SetProgress has no receiver! (plain)");
    };
    const int before = noReceiver();
    go->SendMessage("SetProgress", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(noReceiver(), before);
    go->SendMessage("SetProgress");
    EXPECT_EQ(noReceiver(), before + 1);
}

TEST(Messages, InvokeCallsByNameAfterScaledDelayAndCanBeCancelled) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    std::vector<std::string> log;
    auto* r = makeReceiver(log, "r");
    r->Invoke("Tick", 0.25f);
    r->InvokeRepeating("Tick", 0.0f, 1.0f);
    // Cancels by name, which must clear both the single call and the repeating one. A surviving
    // repeat with its zero delay would put entries in the log that is checked for being empty
    // below.
    r->CancelInvoke("Tick");
    EXPECT_FALSE(r->IsInvoking("Tick"));
    r->Invoke("Tick", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    // Frames last 0.1 s: after two, 0.2 s have passed and the 0.25 s delay is not over; the third
    // brings it to 0.3 s and the call is made.
    h.frames(2);
    EXPECT_TRUE(log.empty());
    h.frame();
    EXPECT_EQ(log.size(), 1u);
    // Invoke accepts a name no table knows; the error is looked for after the next frame, when the
    // call is due.
    r->Invoke("Missing", 0.0f);
    h.frame();
    EXPECT_TRUE(h.logged("Trying to Invoke method"));
}

namespace {
// A base class and a derived class with named operations, recording what they were called with.
struct Shape : Behaviour {
    std::vector<std::string> calls;
    void Grow() { calls.push_back("Shape.Grow"); }
    void Paint() { calls.push_back("Shape.Paint"); }
    // Ten times the value as a whole number keeps the text short and exact: 1.5 is recorded as 15.
    void Resize(float s) { calls.push_back("Shape.Resize " + std::to_string(static_cast<int>(s * 10.0f))); }
    const MessageTable& messageTable() const override {
        static const MessageTable table(Behaviour::messageTable(), {
                                                                       {"Grow", &Shape::Grow},
                                                                       {"Paint", &Shape::Paint},
                                                                       {"Resize", &Shape::Resize},
                                                                   });
        return table;
    }
};
enum class Hue { Red, Green, Blue };
struct Star : Shape {
    bool awake = false;
    // Hides Shape's Paint and does not override it, as that one is not virtual. A message reaches
    // this version because Star's table is searched before Shape's.
    void Paint() { calls.push_back("Star.Paint"); }
    void Tint(Hue h) { calls.push_back("Star.Tint " + std::to_string(static_cast<int>(h))); }
    void Name(const std::string& n) { calls.push_back("Star.Name " + n); }
    void Highlight(bool on) { calls.push_back(on ? "Star.Highlight on" : "Star.Highlight off"); }
    // The returned bool tells the sender whether the message was taken. The call is recorded
    // first, so a declined one shows up too.
    bool Wake() {
        calls.push_back("Star.Wake");
        return awake;
    }
    const MessageTable& messageTable() const override {
        // Chained to Shape's table, which is chained to Behaviour's. The extra false on Highlight
        // is the value it is called with when the argument is missing or is not a bool.
        static const MessageTable table(Shape::messageTable(), {
                                                                   {"Paint", &Star::Paint},
                                                                   {"Tint", &Star::Tint},
                                                                   {"Name", &Star::Name},
                                                                   {"Highlight", &Star::Highlight, false},
                                                                   {"Wake", &Star::Wake},
                                                               });
        return table;
    }
};
} // namespace

TEST(MessageTable, DerivedOperationsComeFirstAndTheBaseAnswersTheRest) {
    testing_support::Harness h;
    auto* go = GameObject::Create("star");
    auto* star = go->AddComponent<Star>();
    auto* plain = GameObject::Create("shape")->AddComponent<Shape>();
    go->SendMessage("Paint");
    go->SendMessage("Grow");
    plain->SendMessage("Paint");
    EXPECT_EQ(star->calls, (std::vector<std::string>{"Star.Paint", "Shape.Grow"}));
    EXPECT_EQ(plain->calls, (std::vector<std::string>{"Shape.Paint"}));
    // The count is tied to this operation and this object's name, so it rises by one just for the
    // message sent below.
    const int before = testing_support::countLogged("SendMessage Tint has no receiver! (shape)");
    plain->SendMessage("Tint", 1); // the derived class's operation is not the base's
    EXPECT_EQ(testing_support::countLogged("SendMessage Tint has no receiver! (shape)"), before + 1);
    EXPECT_EQ(plain->calls.size(), 1u);
    EXPECT_TRUE(star->messageTable().has("Grow"));
    EXPECT_TRUE(star->messageTable().has("Tint"));
    EXPECT_FALSE(plain->messageTable().has("Tint"));
}

TEST(MessageTable, UnknownNamesAreAnErrorOnlyWithARequiredReceiver) {
    testing_support::Harness h;
    auto* star = GameObject::Create("star")->AddComponent<Star>();
    auto noReceiver = [] {
        return testing_support::countLogged("SendMessage Shine has no receiver! (star)");
    };
    // Invoke reports an unknown name with its own text, made of the class and operation names, so
    // it needs a separate count.
    auto notCalled = [] { return testing_support::countLogged("Star.Shine couldn't be called."); };
    const int before = noReceiver(), beforeInvoke = notCalled();
    star->SendMessage("Shine", {}, SendMessageOptions::DontRequireReceiver);
    star->BroadcastMessage("Shine", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(noReceiver(), before);
    star->BroadcastMessage("Shine");
    EXPECT_EQ(noReceiver(), before + 1);
    star->Invoke("Shine", 0.0f);
    h.frame();
    EXPECT_EQ(notCalled(), beforeInvoke + 1);
    EXPECT_TRUE(star->calls.empty());
}

TEST(MessageTable, AnOperationReturningFalseDeclinesTheMessage) {
    testing_support::Harness h;
    auto* star = GameObject::Create("star")->AddComponent<Star>();
    auto noReceiver = [] { return testing_support::countLogged("SendMessage Wake has no receiver! (star)"); };
    const int before = noReceiver();
    star->SendMessage("Wake");
    EXPECT_EQ(noReceiver(), before + 1);
    star->awake = true;
    star->SendMessage("Wake");
    EXPECT_EQ(noReceiver(), before + 1);
    // Both sends ran the operation; what it returned decided whether the first one was logged as
    // having no receiver.
    EXPECT_EQ(star->calls, (std::vector<std::string>{"Star.Wake", "Star.Wake"}));
}

struct ArgCase {
    const char* op;
    std::any arg;
    std::vector<std::string> calls; // what the star records; empty: the call is skipped
};
class MessageTableArgs : public testing::TestWithParam<ArgCase> {};

TEST_P(MessageTableArgs, TheArgumentIsPassedThroughAsTheOperationTakesIt) {
    testing_support::Harness h;
    auto* star = GameObject::Create("star")->AddComponent<Star>();
    const int before = testing_support::countLogged("has no receiver");
    star->SendMessage(GetParam().op, GetParam().arg);
    EXPECT_EQ(star->calls, GetParam().calls);
    EXPECT_EQ(testing_support::countLogged("has no receiver"),
              before); // a skipped call still counts as received
}

// Numbers convert where the operation takes a float (3 gives 30) and an int converts to an enum,
// but a float does not, nor does text to a number. Such a call is skipped, and so is Resize
// without an argument; Highlight falls back on its stored value instead.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageTableArgs,
    testing::Values(ArgCase{"Resize", 1.5f, {"Shape.Resize 15"}}, ArgCase{"Resize", 2.5, {"Shape.Resize 25"}},
                    ArgCase{"Resize", 3, {"Shape.Resize 30"}}, ArgCase{"Resize", std::string("big"), {}},
                    ArgCase{"Resize", {}, {}}, ArgCase{"Tint", Hue::Blue, {"Star.Tint 2"}},
                    ArgCase{"Tint", 1, {"Star.Tint 1"}}, ArgCase{"Tint", 1.0f, {}},
                    ArgCase{"Name", std::string("Vega"), {"Star.Name Vega"}}, ArgCase{"Name", 7, {}},
                    ArgCase{"Highlight", true, {"Star.Highlight on"}},
                    ArgCase{"Highlight", {}, {"Star.Highlight off"}},
                    ArgCase{"Highlight", 1, {"Star.Highlight off"}}),
    [](const testing::TestParamInfo<ArgCase>& i) {
        // Operation names repeat among the cases, so the index is added to keep the test names
        // unique, as in Resize0 and Resize1.
        return std::string(i.param.op) + std::to_string(i.index);
    });
