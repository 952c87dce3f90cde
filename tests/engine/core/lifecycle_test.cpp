// The object model: callback order, creation and destruction inside callbacks, deactivation, handles.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Drives the object model through its life and checks what it did from a shared list of callbacks,
// from handles and from the find functions. Recorder components add to the list and can run a hook
// that creates, destroys or deactivates objects in the middle of a frame. Destroy marks an object
// at once but removes it at the frame's end, and many tests rest on that gap: handles still reach
// a marked object while the find functions already skip it. Later tests cover transforms, the
// stack trace and layer names.
std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

struct Recorder : Behaviour {
    std::string tag;
    std::function<void(Recorder&)> onUpdate, onAwake, onStart;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    // A record is the tag, a dot and the callback's name, the form that the filter below and the
    // expected lists rely on.
    void rec(const char* what) { calls().push_back(tag + "." + what); }
    void Awake() override {
        rec("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { rec("OnEnable"); }
    void Start() override {
        rec("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { rec("FixedUpdate"); }
    void Update() override {
        rec("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { rec("LateUpdate"); }
    void OnDisable() override { rec("OnDisable"); }
    void OnDestroy() override { rec("OnDestroy"); }
};

Recorder* make(const std::string& tag, Transform* parent = nullptr) {
    return GameObject::Create(tag, parent)->AddComponent<Recorder>(tag);
}

// Keeps the records with this ending, in order. Passing ".Update" with its dot leaves out
// "a.FixedUpdate" and "a.LateUpdate".
std::vector<std::string> only(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& c : calls())
        if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(c);
    return out;
}

// The harness, with the recorder emptied of what earlier tests left in it.
struct Fresh : testing_support::Harness {
    explicit Fresh(eng::EngineConfig cfg = {}) : Harness(cfg) { calls().clear(); }
};

} // namespace

TEST(Lifecycle, FirstFrameRunsCallbacksInEngineOrderAndCreationOrder) {
    Fresh h({.frameSeconds = 0.02f});
    make("a");
    make("b");
    // These two run inside AddComponent, before any frame; a is finished before b is made.
    EXPECT_EQ(calls(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls().clear();
    h.frame();
    EXPECT_EQ(calls(), (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                                 "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedInUpdateStartsNextFrameAndDestroyedOneGoesAtFrameEnd) {
    Fresh h;
    auto* a = make("a");
    Ref<Recorder> child;
    a->onUpdate = [&](Recorder& self) {
        // An empty handle tests as false, so the child is made once. The handle can be checked
        // even after the object is gone, which a plain pointer could not.
        if (!child) child = make("c");
        // Clearing the hook destroys the running lambda and its captures, so it has to be the last
        // step.
        self.onUpdate = nullptr;
    };
    h.frame();
    EXPECT_EQ(only(".Update"), (std::vector<std::string>{"a.Update"}));
    ASSERT_TRUE(child);
    calls().clear();
    h.frame();
    // The new component's Start comes before any other callback of the frame.
    EXPECT_EQ(calls().front(), "c.Start");
    // Destroyed in its own Update: still present for the rest of the frame, absent after.
    child->onUpdate = [](Recorder& self) { Destroy(&self.gameObject()); };
    calls().clear();
    bool presentInLate = false;
    a->onUpdate = [&](Recorder&) { presentInLate = static_cast<bool>(child); };
    h.frame();
    EXPECT_TRUE(presentInLate);
    EXPECT_FALSE(child);
    // The teardown comes after all LateUpdate calls, so its two records are the last ones in the
    // list.
    auto tail = std::vector<std::string>(calls().end() - 2, calls().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST(Lifecycle, DestroyTearsDownChildrenFirst) {
    Fresh h;
    auto* p = make("p");
    make("k", &p->transform());
    calls().clear();
    Destroy(&p->gameObject());
    h.frame();
    // Children go first here, so a parent is still there while its children are being torn down.
    EXPECT_EQ(only(".OnDestroy"), (std::vector<std::string>{"k.OnDestroy", "p.OnDestroy"}));
}

TEST(Lifecycle, ParentDeactivatedMidFrameStopsChildrenAtOnce) {
    Fresh h;
    auto* first = make("first");
    auto* p = make("p");
    make("k", &p->transform());
    h.frame();
    first->onUpdate = [&](Recorder& self) {
        // first is the oldest, so p and k have not had their Update in this frame and must not get
        // it any more.
        p->gameObject().SetActive(false);
        self.onUpdate = nullptr;
    };
    calls().clear();
    h.frame();
    EXPECT_EQ(only(".Update"), (std::vector<std::string>{"first.Update"}));
    // Deactivation runs from the parent down, the reverse of the order in which objects are
    // destroyed.
    EXPECT_EQ(only(".OnDisable"), (std::vector<std::string>{"p.OnDisable", "k.OnDisable"}));
    calls().clear();
    p->gameObject().SetActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"p.OnEnable", "k.OnEnable"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectAwakesAtFirstActivation) {
    Fresh h;
    auto* go = GameObject::Create("x");
    go->SetActive(false);
    go->AddComponent<Recorder>("x");
    EXPECT_TRUE(calls().empty());
    // A frame alone does not wake the component: Awake waits for the activation and is then
    // followed at once by OnEnable.
    h.frame();
    EXPECT_TRUE(calls().empty());
    go->SetActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
}

TEST(Lifecycle, DisabledBehaviourGetsNoUpdateAndEnableCallsOnEnable) {
    Fresh h;
    auto* r = make("r");
    h.frame();
    r->setEnabled(false);
    calls().clear();
    h.frame();
    EXPECT_TRUE(only(".Update").empty());
    r->setEnabled(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"r.OnEnable"}));
}

TEST(Lifecycle, InstanceMayDestroyItsOwnObjectInAwake) {
    Fresh h;
    struct SelfDestroying : Behaviour {
        // Runs while AddComponent is still at work, so the component has to outlive this call for
        // the pointer AddComponent returns to be usable.
        void Awake() override { Destroy(&gameObject()); }
    };
    auto* go = GameObject::Create("dup");
    Ref<SelfDestroying> self(go->AddComponent<SelfDestroying>());
    // Adding to an object already marked for destruction still works, and the newcomer is torn
    // down along with it.
    auto* rec = go->AddComponent<Recorder>("late");
    EXPECT_TRUE(self); // still present until the frame ends
    // The object still exists, but searches by type and by name already treat it as gone. Code
    // that replaces a duplicate can rely on that within the same frame.
    EXPECT_EQ(FindObjectOfType<SelfDestroying>(), nullptr);
    EXPECT_EQ(FindGameObject("dup"), nullptr);
    (void)rec;
    h.frame();
    EXPECT_FALSE(self);
    EXPECT_EQ(only(".OnDestroy"), (std::vector<std::string>{"late.OnDestroy"}));
}

TEST(Handles, StaleHandleStaysAbsentAfterItsSlotIsReused) {
    Fresh h;
    auto* a = make("a");
    Ref<Recorder> ra(a);
    ObjectRef oa(&a->gameObject());
    Destroy(&a->gameObject());
    h.frame();
    auto* b = make("b"); // takes the freed slots
    EXPECT_FALSE(ra);
    EXPECT_FALSE(oa);
    EXPECT_EQ(ra.get(), nullptr);
    // The freed slot may go to either component of the new object, so both are compared. A reused
    // index shows that the slot number alone does not tell a stale handle from a live one.
    const auto reused = {Ref<Recorder>(b).slotIndex(), Ref<Transform>(&b->transform()).slotIndex()};
    EXPECT_NE(std::find(reused.begin(), reused.end(), ra.slotIndex()), reused.end());
    EXPECT_TRUE(Ref<Recorder>(b));
}

TEST(Handles, UsingAnAbsentHandleLogsInsteadOfCrashingOnRead) {
    Fresh h;
    Ref<Recorder> none;
    // The operator is called by name so that its null result can be checked without being
    // dereferenced.
    EXPECT_EQ(none.operator->(), nullptr);
    EXPECT_TRUE(h.logged("destroyed object"));
}

TEST(Handles, ACallThroughAnAbsentHandleIsSkippedAndLogsTheType) {
    testing_support::Harness h;
    // The exact counts at the end need a log without lines from earlier tests.
    eng::log::clearCaptured();
    auto* a = make("a");
    Ref<Recorder> ra(a);
    ObjectRef oa(&a->gameObject());
    // Hides the calls() function for the rest of the test; here it counts the lambdas that ran.
    int calls = 0;
    // with reports whether the handle was live and the function ran.
    EXPECT_TRUE(ra.with([&](Recorder& r) { calls += r.tag == "a"; }));
    EXPECT_TRUE(oa.with([&](GameObject& g) { calls += g.name == "a"; }));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(h.logged("destroyed object"));
    Destroy(&a->gameObject());
    h.frame();
    EXPECT_FALSE(ra.with([&](Recorder&) { ++calls; }));
    EXPECT_FALSE(oa.with([&](GameObject&) { ++calls; }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ra.operator->(), nullptr);
    // Two uses went through the absent Recorder handle, with and operator->, and one through the
    // object handle. The text matched is just the end of the type's name.
    EXPECT_EQ(testing_support::countLogged("Recorder)"), 2);
    EXPECT_EQ(testing_support::countLogged("was used (GameObject)"), 1);
}

TEST(Find, FindObjectOfTypeSkipsInactiveAndDestroyedObjects) {
    Fresh h;
    auto* a = make("a");
    auto* b = make("b");
    // With two matches the older one is returned, as it is again when inactive objects are
    // included below.
    EXPECT_EQ(FindObjectOfType<Recorder>(), a);
    a->gameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), b);
    EXPECT_EQ(FindObjectOfType<Recorder>(true), a);
    Destroy(&b->gameObject());
    // b is marked but no frame has passed, and a is inactive. Asking for inactive objects brings
    // back a, but not the marked b, hence the count of 1.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST(TransformTest, LocalYawReadsBackBetween0And360) {
    Fresh h;
    auto* go = GameObject::Create("p");
    struct Case {
        float set, read;
    };
    // Whole turns are added or taken away until the angle is in range: -450 + 720 = 270 and 405 -
    // 360 = 45. For 360 the result must be close to 0; a value just under 360 would fail.
    for (Case c : {Case{-90, 270}, Case{45, 45}, Case{360, 0}, Case{405, 45}, Case{-450, 270}}) {
        go->transform().setLocalEulerAngles({0, c.set, 0});
        EXPECT_NEAR(go->transform().localEulerAngles().y, c.read, 1e-3) << c.set;
    }
    go->transform().setLocalEulerAngles({10, 20, 30});
    glm::vec3 e = go->transform().localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(TransformTest, ParentingKeepsWorldPlacement) {
    Fresh h;
    auto* p = GameObject::Create("p");
    p->transform().localPosition = {1, 2, 3};
    p->transform().setLocalEulerAngles({0, 90, 0});
    auto* c = GameObject::Create("c");
    c->transform().localPosition = {0, 0, 1};
    // With true the child stays where it was in the world, so its local position is recalculated
    // against the moved and turned parent.
    c->transform().SetParent(&p->transform(), true);
    EXPECT_NEAR(glm::distance(c->transform().position(), glm::vec3(0, 0, 1)), 0.0f, 1e-5);
    c->transform().localPosition = {0, 0, 1}; // +Z of a parent turned 90 degrees is world +X
    // The parent stands at (1, 2, 3), and one step along world +X gives (2, 2, 3).
    EXPECT_NEAR(glm::distance(c->transform().position(), glm::vec3(2, 2, 3)), 0.0f, 1e-5);
    EXPECT_EQ(p->transform().Find("c"), &c->transform());
}

TEST(StackTrace, NamesTheCallingFunctionsInnermostFirst) {
    const std::string s = currentStackTrace();
    EXPECT_NE(s.find('\n'), std::string::npos);
    EXPECT_EQ(s.find("currentStackTrace"), std::string::npos); // the capture itself is left out
    EXPECT_NE(s.find("engine_tests"), std::string::npos);
}

TEST(Layers, NamesMapBothWaysAndUnknownsAreSafe) {
    Fresh h;
    EXPECT_EQ(layerFromName("UI"), 5);
    // An unknown name gives -1, checked before the name is given to a layer.
    EXPECT_EQ(layerFromName("Segue"), -1);
    setLayerName(9, "Segue");
    EXPECT_EQ(layerFromName("Segue"), 9);
    EXPECT_EQ(layerName(9), "Segue");
    // A number without a layer reads as an empty name, and naming it logs an error.
    EXPECT_EQ(layerName(40), "");
    setLayerName(40, "Nope");
    EXPECT_TRUE(h.logged("no layer 40"));
}
