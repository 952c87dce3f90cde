// The per-frame phases: which components get Start, FixedUpdate, Update and LateUpdate, in which order and
// in which frame, when components are enabled, disabled, activated, created or destroyed in a phase.
#include <gtest/gtest.h>

#include <functional>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Records every callback of small test components in one shared list and compares that list, whole
// or filtered by ending, with the expected order. Hooks on the components enable, disable, create
// or destroy others in the middle of a phase. The expected lists show one frame as a pass of Start
// calls, FixedUpdate, a second pass of Start calls, Update and LateUpdate, with components visited
// in creation order. The compile-time checks cover the mask that says which per-frame callbacks a
// class declares.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

// Records every callback as "tag.Callback"; each hook runs after the record.
struct Phased : Behaviour {
    std::string tag;
    // Set by a test after make has returned, so Awake and OnEnable have already run by then and
    // have no hook.
    std::function<void(Phased&)> onStart, onFixed, onUpdate;
    explicit Phased(std::string t) : tag(std::move(t)) {}
    void rec(const char* what) { calls().push_back(tag + "." + what); }
    void Awake() override { rec("Awake"); }
    void OnEnable() override { rec("OnEnable"); }
    void Start() override {
        rec("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override {
        rec("FixedUpdate");
        if (onFixed) onFixed(*this);
    }
    void Update() override {
        rec("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { rec("LateUpdate"); }
    void OnDisable() override { rec("OnDisable"); }
    void OnDestroy() override { rec("OnDestroy"); }
};

// Declares no per-frame callback of its own: its base's still run.
struct PhasedChild : Phased {
    using Phased::Phased;
};
// Overrides Update and calls its base's.
struct PhasedExtended : Phased {
    using Phased::Phased;
    // Leaves two records, "ExtendedUpdate" and the base's "Update", so a test can see that both
    // bodies ran and in which order.
    void Update() override {
        rec("ExtendedUpdate");
        Phased::Update();
    }
};
// Only a late per-frame callback.
struct LateOnly : Behaviour {
    std::string tag;
    explicit LateOnly(std::string t) : tag(std::move(t)) {}
    void Start() override { calls().push_back(tag + ".Start"); }
    void LateUpdate() override { calls().push_back(tag + ".LateUpdate"); }
};
// Declares none of the per-frame callbacks.
struct Quiet : Behaviour {
    explicit Quiet(const std::string&) {}
    void Start() override { calls().push_back("quiet.Start"); }
};
// A private override, and a hiding overload.
class PrivateUpdate : public Behaviour {
    // Private access must not hide the override from frameCallsDeclared, which is checked below.
    void Update() override {}
};
struct HidingUpdate : Behaviour {
    // Overrides nothing, but its name hides Behaviour's Update. The mask still reports kUpdate for
    // it, so a set bit does not prove that there is a real override.
    void Update(int) {}
};

using detail::frameCallsDeclared;
// A Start alone sets no bit: the mask covers just the per-frame callbacks.
static_assert(frameCallsDeclared<Quiet>() == 0);
static_assert(frameCallsDeclared<Transform>() == 0);
static_assert(frameCallsDeclared<LateOnly>() == detail::kLateUpdate);
static_assert(frameCallsDeclared<Phased>() == (detail::kFixedUpdate | detail::kUpdate | detail::kLateUpdate));
// Inherited callbacks count as much as the class's own, or a class like PhasedChild would get no
// per-frame calls.
static_assert(frameCallsDeclared<PhasedChild>() == frameCallsDeclared<Phased>());
static_assert(frameCallsDeclared<PhasedExtended>() == frameCallsDeclared<Phased>());
static_assert(frameCallsDeclared<PrivateUpdate>() == detail::kUpdate);
static_assert(frameCallsDeclared<HidingUpdate>() == detail::kUpdate);

// The tag serves both as the object's name and as the prefix of the component's records.
template <class T = Phased> T* make(const std::string& tag, Transform* parent = nullptr) {
    return GameObject::Create(tag, parent)->AddComponent<T>(tag);
}

// Picks the records with the given ending, in order. The dot matters: ".Update" matches "x.Update"
// alone, while "Update" also takes "x.FixedUpdate" and "x.LateUpdate". A record equal to the
// ending is left out.
std::vector<std::string> ending(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& c : calls())
        if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    return out;
}

using Calls = std::vector<std::string>;

// One fixed step per frame, the recorder emptied.
struct Fresh : testing_support::Harness {
    // The list is static and outlives each test, so it is emptied after the base harness has been
    // set up.
    Fresh() : Harness({.frameSeconds = 0.02f}) { calls().clear(); }
};

} // namespace

TEST(FramePhases, AComponentEnabledByAStartStartsInThatPassWhenYoungerAndInTheNextWhenOlder) {
    Fresh h;
    auto* x = make("x");
    auto* y = make("y");
    auto* z = make("z");
    // Switched off before the first frame, so both have had Awake and OnEnable but still wait for
    // their Start.
    y->setEnabled(false);
    z->setEnabled(false);
    x->onStart = [&](Phased&) { z->setEnabled(true); };
    z->onStart = [&](Phased&) { y->setEnabled(true); };
    calls().clear();
    h.frame();
    // x enables z, which the pass has yet to reach, so z starts in it. z enables y, which is older
    // and already passed, so y misses FixedUpdate and starts in the pass before Update.
    EXPECT_EQ(calls(), (Calls{"x.Start", "z.OnEnable", "z.Start", "y.OnEnable", "x.FixedUpdate",
                              "z.FixedUpdate", "y.Start", "x.Update", "y.Update", "z.Update", "x.LateUpdate",
                              "y.LateUpdate", "z.LateUpdate"}));
}

TEST(FramePhases, AComponentCreatedInAStartStartsInTheNextPass) {
    Fresh h;
    auto* x = make("x");
    make("y");
    Phased* n = nullptr;
    x->onStart = [&](Phased&) { n = make("n"); };
    calls().clear();
    h.frame();
    ASSERT_NE(n, nullptr);
    // Awake and OnEnable run inside the creating call, but n is not taken into the running pass
    // even though it is the youngest. It starts in the pass before Update and so has no
    // FixedUpdate in this frame.
    EXPECT_EQ(calls(), (Calls{"x.Start", "n.Awake", "n.OnEnable", "y.Start", "x.FixedUpdate", "y.FixedUpdate",
                              "n.Start", "x.Update", "y.Update", "n.Update", "x.LateUpdate", "y.LateUpdate",
                              "n.LateUpdate"}));
}

TEST(FramePhases, AComponentDisabledOrDeactivatedByAnEarlierStartWaitsUntilItIsBack) {
    Fresh h;
    auto* x = make("x");
    auto* y = make("y");
    auto* z = make("z");
    x->onStart = [&](Phased&) {
        // Both are still waiting for their Start when x runs; neither may lose it, nor get it
        // while it is off.
        y->setEnabled(false);
        z->gameObject().SetActive(false);
    };
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"x.Start"}));
    calls().clear();
    h.frames(3);
    EXPECT_TRUE(ending(".Start").empty());
    EXPECT_EQ(ending("Update").size(), 9u); // x's three per-frame callbacks in three frames
    y->setEnabled(true);
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"y.Start"}));
    z->gameObject().SetActive(true);
    calls().clear();
    h.frame();
    EXPECT_EQ(calls(), (Calls{"z.Start", "x.FixedUpdate", "y.FixedUpdate", "z.FixedUpdate", "x.Update",
                              "y.Update", "z.Update", "x.LateUpdate", "y.LateUpdate", "z.LateUpdate"}));
    // Off and on again: no second Start.
    z->gameObject().SetActive(false);
    y->setEnabled(false);
    h.frame();
    z->gameObject().SetActive(true);
    y->setEnabled(true);
    calls().clear();
    h.frames(2);
    EXPECT_TRUE(ending(".Start").empty());
    // Three components with one Update each in two frames.
    EXPECT_EQ(ending(".Update").size(), 6u);
}

TEST(FramePhases, AnObjectActivatedInALaterFrameStartsInThatFrameOnce) {
    Fresh h;
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // Created below an inactive parent, so not even Awake runs yet, as the empty list after two
    // frames shows.
    make("k", &parent->transform()); // older than u: it comes first once started
    h.frames(2);
    EXPECT_TRUE(calls().empty());
    auto* u = make("u");
    u->onUpdate = [&](Phased& self) {
        parent->SetActive(true); // in the middle of the frame: k starts at the next pass
        // The hook clears itself as its last step: this destroys the lambda and its captures, so
        // nothing after it may use them.
        self.onUpdate = nullptr;
    };
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"u.Start"}));
    // k is awakened by the activation itself, in the middle of u's Update, although its Start has
    // to wait for the next frame.
    EXPECT_EQ(ending(".Awake"), (Calls{"u.Awake", "k.Awake"}));
    EXPECT_EQ(ending(".LateUpdate"), (Calls{"u.LateUpdate"})); // k is not started yet
    calls().clear();
    h.frame();
    EXPECT_EQ(calls(), (Calls{"k.Start", "k.FixedUpdate", "u.FixedUpdate", "k.Update", "u.Update",
                              "k.LateUpdate", "u.LateUpdate"}));
}

TEST(FramePhases, AStartingComponentDestroyedAtOnceByAnEarlierStartIsNeverCalled) {
    Fresh h;
    auto* x = make("x");
    auto* y = make("y");
    make("z");
    // y is removed while the pass that was about to reach it is running; the pass must skip it and
    // still get to z.
    x->onStart = [&](Phased&) { DestroyImmediate(&y->gameObject()); };
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"x.Start", "z.Start"}));
    EXPECT_EQ(ending(".OnDestroy"), (Calls{"y.OnDestroy"}));
    EXPECT_TRUE(std::find(calls().begin(), calls().end(), "y.Update") == calls().end());
}

TEST(FramePhases, AComponentMarkedForDestructionBeforeItsStartStillStartsInItsLastFrame) {
    Fresh h;
    auto* x = make("x");
    auto* y = make("y");
    // Destroy takes effect at the frame's end, unlike DestroyImmediate, so y is still there when
    // its turn to start comes.
    x->onStart = [&](Phased&) { Destroy(&y->gameObject()); };
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"x.Start", "y.Start"}));
    EXPECT_EQ(ending(".OnDestroy"), (Calls{"y.OnDestroy"}));
}

TEST(FramePhases, UpdateSeesChangesMadeEarlierInThePhaseOnlyForYoungerComponents) {
    Fresh h;
    auto* a = make("a");
    auto* b = make("b");
    auto* c = make("c");
    auto* d = make("d");
    h.frame();
    // Both are switched off after their Start, so they can rejoin a phase at once when they are
    // enabled; e, which has not started, cannot.
    b->setEnabled(false);
    d->setEnabled(false);
    // a creates e (it starts next frame); c enables the older b (too late for this Update, in time for the
    // late one) and the younger d (in time for both).
    Phased* e = nullptr;
    a->onUpdate = [&](Phased& self) {
        e = make("e");
        self.onUpdate = nullptr;
    };
    c->onUpdate = [&](Phased& self) {
        b->setEnabled(true);
        d->setEnabled(true);
        self.onUpdate = nullptr;
    };
    calls().clear();
    h.frame();
    // The Update phase was already past b when c enabled it, but d still lay ahead. The LateUpdate
    // phase begins afterwards and so includes both.
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "c.Update", "d.Update"}));
    EXPECT_EQ(ending(".LateUpdate"), (Calls{"a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
    calls().clear();
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"e.Start"}));
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update"}));
}

TEST(FramePhases, ComponentsDestroyedInAPhaseAreSkippedAtOnceOrAtTheFrameEnd) {
    Fresh h;
    auto* a = make("a");
    auto* b = make("b");
    auto* c = make("c");
    make("d");
    h.frame();
    // Both are younger than a, so this phase has not called them yet: b is never reached, and c is
    // called as usual.
    a->onUpdate = [&](Phased& self) {
        DestroyImmediate(&b->gameObject()); // gone at once
        Destroy(&c->gameObject());          // still called until the frame ends
        self.onUpdate = nullptr;
    };
    calls().clear();
    h.frame();
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "c.Update", "d.Update"}));
    EXPECT_EQ(ending(".LateUpdate"), (Calls{"a.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
    calls().clear();
    h.frame();
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "d.Update"}));
    // The lists close their gaps and keep creation order with newcomers after them.
    make("e");
    // Has a Start but no per-frame callback, so it shows up among the starts and must leave no gap
    // or entry in the lists between e and f.
    make<Quiet>("q");
    make("f");
    calls().clear();
    h.frame();
    EXPECT_EQ(ending(".Start"), (Calls{"e.Start", "quiet.Start", "f.Start"}));
    EXPECT_EQ(ending(".FixedUpdate"),
              (Calls{"a.FixedUpdate", "d.FixedUpdate", "e.FixedUpdate", "f.FixedUpdate"}));
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "d.Update", "e.Update", "f.Update"}));
}

TEST(FramePhases, DerivedClassesGetTheCallbacksTheyInheritOrExtendInCreationOrder) {
    Fresh h;
    make<PhasedChild>("child");
    make<LateOnly>("late");
    make<PhasedExtended>("ext");
    make<Quiet>("q");
    make("plain");
    calls().clear();
    h.frame();
    // late takes part in Start and LateUpdate alone, and quiet in Start alone; the others keep
    // their creation order around them in each phase.
    EXPECT_EQ(calls(), (Calls{"child.Start", "late.Start", "ext.Start", "quiet.Start", "plain.Start",
                              "child.FixedUpdate", "ext.FixedUpdate", "plain.FixedUpdate", "child.Update",
                              "ext.ExtendedUpdate", "ext.Update", "plain.Update", "child.LateUpdate",
                              "late.LateUpdate", "ext.LateUpdate", "plain.LateUpdate"}));
}

TEST(FramePhases, ADisabledOrInactiveComponentGetsNoPerFrameCallUntilItIsBack) {
    Fresh h;
    auto* p = GameObject::Create("p");
    auto* a = make("a", &p->transform());
    auto* b = make("b");
    h.frame();
    // a is switched off through its parent and b by its own flag. Both ways must stop all three
    // per-frame callbacks.
    p->SetActive(false);
    b->setEnabled(false);
    calls().clear();
    h.frames(2);
    EXPECT_TRUE(ending("Update").empty());
    // Re-parented out of the inactive parent: active again at once.
    a->transform().SetParent(nullptr);
    b->setEnabled(true);
    calls().clear();
    h.frame();
    EXPECT_EQ(ending(".Update"), (Calls{"a.Update", "b.Update"}));
    // Coming back is not a new start: both had their Start in the first frame.
    EXPECT_TRUE(ending(".Start").empty());
}
