// Tearing many objects down in one frame: creation order, children first, and the lists stay whole.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

// Appends its tag plus ".OnDisable" or ".OnDestroy" to a log owned by the test, so the order of
// entries across objects is the order in which they were torn down. The log is held by raw pointer
// and must outlive the component; the tests here declare it ahead of the harness, so it is
// destroyed after the harness.
struct Tagged : Behaviour {
    std::string tag;
    std::vector<std::string>* log = nullptr;
    Tagged(std::string t, std::vector<std::string>* l) : tag(std::move(t)), log(l) {}
    void OnDisable() override { log->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

// Reads through the pointers, so the objects must still be alive, and keeps the order of v, which
// is what lets a test compare it with creation order.
std::vector<std::string> tagsOf(const std::vector<Tagged*>& v) {
    std::vector<std::string> out;
    for (auto* t : v)
        out.push_back(t->tag);
    return out;
}

} // namespace

// Takes b and d out of a, b, c, d, e in one frame, then the head a, then the newest f, so that
// gaps open in the middle and at both ends of the list.
TEST(Teardown, InterleavedDestroysKeepTheListsInCreationOrder) {
    std::vector<std::string> log;
    testing_support::Harness h;
    std::vector<Tagged*> made;
    for (const char* t : {"a", "b", "c", "d", "e"})
        made.push_back(GameObject::Create(t)->AddComponent<Tagged>(t, &log));
    Destroy(&made[1]->gameObject());
    Destroy(&made[3]->gameObject());
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy", "d.OnDisable", "d.OnDestroy"}));
    // f is created once b and d have gone, so it has to line up behind e. With a leaving in the
    // next frame, the search must give c, e, f.
    auto* f = GameObject::Create("f")->AddComponent<Tagged>("f", &log);
    Destroy(&made[0]->gameObject());
    h.frame();
    EXPECT_EQ(tagsOf(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"c", "e", "f"}));
    // Destroyed after a compaction moved it: it still leaves its own place only.
    Destroy(&f->gameObject());
    h.frame();
    EXPECT_EQ(tagsOf(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"c", "e"}));
    // Lookup by name has to agree with lookup by type: e is still the same object after four
    // others have left.
    EXPECT_EQ(FindGameObject("e"), &made[4]->gameObject());
    EXPECT_EQ(FindGameObject("f"), nullptr);
}

// Children go from the last to the first, each with its two callbacks together, and the parent
// goes after them. Child i therefore logs at 2 * (49 - i): child 49 at 0 and 1, child 0 at 98 and
// 99, and the parent at 100 and 101.
TEST(Teardown, ManyChildrenGoLastFirstBeforeTheirParent) {
    std::vector<std::string> log;
    testing_support::Harness h;
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Tagged>("p", &log);
    for (int i = 0; i < 50; ++i)
        GameObject::Create("c", &parent->transform())->AddComponent<Tagged>(std::to_string(i), &log);
    // Starts as the last child and moves to the root before the parent is destroyed, so it must
    // survive. It has no Tagged and adds nothing to the log, hence the lookup by name at the end.
    auto* keep = GameObject::Create("keep", &parent->transform());
    keep->transform().SetParent(nullptr);
    Destroy(parent);
    h.frame();
    // 51 tagged objects with two entries each. This is an ASSERT because the fixed indices below
    // would read past the end of a shorter log.
    ASSERT_EQ(log.size(), 102u);
    EXPECT_EQ(log[0], "49.OnDisable");
    EXPECT_EQ(log[1], "49.OnDestroy");
    EXPECT_EQ(log[98], "0.OnDisable");
    EXPECT_EQ(log[100], "p.OnDisable");
    EXPECT_EQ(log[101], "p.OnDestroy");
    EXPECT_EQ(FindGameObject("keep"), keep);
    EXPECT_TRUE(FindObjectsOfType<Tagged>().empty());
}

TEST(Teardown, SiblingsDestroyedOneByOneLeaveTheOthersInOrder) {
    std::vector<std::string> log;
    testing_support::Harness h;
    auto* parent = GameObject::Create("p");
    std::vector<GameObject*> kids;
    for (int i = 0; i < 6; ++i)
        kids.push_back(GameObject::Create(std::to_string(i), &parent->transform()));
    // Takes the first, a middle and the last child in one frame, so 1, 3 and 4 must close up
    // without changing places.
    for (int i : {0, 2, 5})
        Destroy(kids[static_cast<std::size_t>(i)]);
    h.frame();
    std::vector<std::string> names;
    for (Transform* t : parent->transform().children())
        names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "3", "4"}));
}

// A Destroy without a delay, called from OnDestroy, joins the teardown already running, while one
// with a delay waits for its time even though it came from the same callback.
TEST(Teardown, ADelayedDestroyQueuedByAnOnDestroyWaitsItsTurn) {
    std::vector<std::string> log;
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* later = GameObject::Create("later")->AddComponent<Tagged>("later", &log);
    auto* now = GameObject::Create("now")->AddComponent<Tagged>("now", &log);
    auto* chained = GameObject::Create("chained")->AddComponent<Tagged>("chained", &log);
    // A local class cannot use the variables of the test function around it, so the two targets
    // are fields, filled in once the component exists. They must be set before the frame that
    // destroys its object.
    struct Chain : Behaviour {
        GameObject *soon = nullptr, *late = nullptr;
        void OnDestroy() override { Destroy(soon), Destroy(late, 0.25f); }
    };
    auto* ch = now->gameObject().AddComponent<Chain>();
    ch->soon = &chained->gameObject();
    ch->late = &later->gameObject();
    Destroy(&now->gameObject());
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"now.OnDisable", "now.OnDestroy", "chained.OnDisable",
                                             "chained.OnDestroy"}));
    log.clear();
    h.frame();
    EXPECT_TRUE(log.empty());
    // Queued at time t, the delayed destroy is due at t + 0.25 s. The frame checked above stands
    // at t + 0.1; these three reach t + 0.2, t + 0.3 and t + 0.4, so it falls due in the second of
    // them.
    h.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"later.OnDisable", "later.OnDestroy"}));
}

namespace {

// Writes down, from its disable and destroy callbacks, what it sees of its parent's children.
struct Watcher : Behaviour {
    std::vector<std::string>* log = nullptr;
    // Optional action that lets a test change the hierarchy in the middle of a teardown; when
    // empty, the watcher just logs.
    std::function<void(Watcher&)> onDestroy;
    explicit Watcher(std::vector<std::string>* l) : log(l) {}
    // Gives the siblings in order, each followed by a comma, then the watcher's own index: the
    // last of 1, 3, 4, 5 reads "1,3,4,5, #3". An object without a parent gives "(root)".
    std::string seen() {
        Transform* p = transform().parent();
        if (!p) return "(root)";
        std::string s;
        for (Transform* t : p->children())
            s += (t ? t->name() : std::string("null")) + ",";
        // Goes over the same children by index: a null from GetChild below childCount adds
        // "missing " to the text, so a count that disagrees with the list fails the comparison.
        for (int i = 0; i < p->childCount(); ++i)
            s += p->GetChild(i) ? "" : "missing ";
        return s + " #" + std::to_string(transform().GetSiblingIndex());
    }
    void OnDisable() override { log->push_back(name() + ".OnDisable " + seen()); }
    // Logs before running the action, so the entry shows the children as they were before the
    // action changed them.
    void OnDestroy() override {
        log->push_back(name() + ".OnDestroy " + seen());
        if (onDestroy) onDestroy(*this);
    }
};

// Kid i is named after its index and carries watchers[i], so one number picks the object, its name
// and its watcher. The pointers own nothing and must not be followed once their object is
// destroyed.
struct Family {
    GameObject* parent = nullptr;
    std::vector<GameObject*> kids;
    std::vector<Watcher*> watchers;
};

// Builds the parent "p" with n watched children. The parent has no Watcher itself, so its own
// teardown never shows up in the log.
Family family(int n, std::vector<std::string>* log) {
    Family f;
    f.parent = GameObject::Create("p");
    for (int i = 0; i < n; ++i) {
        f.kids.push_back(GameObject::Create(std::to_string(i), &f.parent->transform()));
        f.watchers.push_back(f.kids.back()->AddComponent<Watcher>(log));
    }
    return f;
}

std::vector<std::string> childNames(const GameObject* go) {
    std::vector<std::string> out;
    for (Transform* t : go->transform().children())
        out.push_back(t->name());
    return out;
}

} // namespace

// A child stays in its parent's list during its own callbacks and is gone by the time the next
// queued sibling gets its callbacks. So 0 sees all six, 2 sees 1 to 5 with itself at index 1, and
// 5 sees 1, 3, 4, 5 with itself at index 3.
TEST(Teardown, EachCallbackSeesTheSiblingsNotYetTornDown) {
    std::vector<std::string> log;
    testing_support::Harness h;
    Family f = family(6, &log);
    auto* grandchild = GameObject::Create("g", &f.kids[2]->transform());
    grandchild->AddComponent<Watcher>(&log);
    // Runs inside the OnDestroy of 2: its sibling 0 can no longer be found, 1 has moved up to
    // index 0, and its own child g has already gone.
    f.watchers[2]->onDestroy = [](Watcher& w) {
        EXPECT_EQ(w.transform().parent()->Find("0"), nullptr);
        EXPECT_EQ(w.transform().parent()->Find("1"), w.transform().parent()->GetChild(0));
        EXPECT_EQ(w.transform().childCount(), 0);
    };
    for (int i : {0, 2, 5})
        Destroy(f.kids[static_cast<std::size_t>(i)]);
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"0.OnDisable 0,1,2,3,4,5, #0", "0.OnDestroy 0,1,2,3,4,5, #0",
                                             "g.OnDisable g, #0", "g.OnDestroy g, #0",
                                             "2.OnDisable 1,2,3,4,5, #1", "2.OnDestroy 1,2,3,4,5, #1",
                                             "5.OnDisable 1,3,4,5, #3", "5.OnDestroy 1,3,4,5, #3"}));
    EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"1", "3", "4"}));
    // The stored sibling indices must match the closed-up list; the lines below then add and move
    // children on top of it, where a stale index would show.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.parent->transform().GetChild(i)->GetSiblingIndex(), i);
    auto* late = GameObject::Create("late", &f.parent->transform());
    EXPECT_EQ(late->transform().GetSiblingIndex(), 3);
    f.kids[3]->transform().SetAsFirstSibling();
    EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"3", "1", "4", "late"}));
    EXPECT_EQ(f.kids[4]->transform().GetSiblingIndex(), 2);
}

// The queue starts as 1, 3. The action of 1 adds 6 behind them, saves 5 by moving it to the root,
// and dooms 4 by moving it under 3, so 3 later sees 0, 2, 3, 6.
TEST(Teardown, ACallbackMayDestroyOrReparentASibling) {
    std::vector<std::string> log;
    testing_support::Harness h;
    Family f = family(7, &log);
    // 1 queues 6, moves 5 to the root and 4 under 3 (queued already): 4 then goes down with 3, first.
    f.watchers[1]->onDestroy = [&f](Watcher&) {
        Destroy(f.kids[6]);
        f.kids[5]->transform().SetParent(nullptr);
        f.kids[4]->transform().SetParent(&f.kids[3]->transform());
    };
    for (int i : {1, 3})
        Destroy(f.kids[static_cast<std::size_t>(i)]);
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1.OnDisable 0,1,2,3,4,5,6, #1", "1.OnDestroy 0,1,2,3,4,5,6, #1",
                                             "4.OnDisable 4, #0", "4.OnDestroy 4, #0",
                                             "3.OnDisable 0,2,3,6, #2", "3.OnDestroy 0,2,3,6, #2",
                                             "6.OnDisable 0,2,6, #2", "6.OnDestroy 0,2,6, #2"}));
    EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(FindGameObject("5"), f.kids[5]);
    EXPECT_EQ(f.kids[5]->transform().parent(), nullptr);
    EXPECT_EQ(FindGameObject("4"), nullptr);
}

// DestroyImmediate runs the callbacks of 3 inside the OnDestroy of 0, so they are logged before
// those of 2, and 0 is still listed at that point. 3 must not log again when its queued turn
// comes.
TEST(Teardown, ACallbackMayDestroyASiblingAtOnce) {
    std::vector<std::string> log;
    testing_support::Harness h;
    Family f = family(5, &log);
    // 0 takes 3 (queued after it) down at once; 3's own turn then finds nothing left to do.
    f.watchers[0]->onDestroy = [&f](Watcher& w) {
        DestroyImmediate(f.kids[3]);
        EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"0", "1", "2", "4"}));
        EXPECT_EQ(w.transform().GetSiblingIndex(), 0);
    };
    for (int i : {0, 2, 3})
        Destroy(f.kids[static_cast<std::size_t>(i)]);
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"0.OnDisable 0,1,2,3,4, #0", "0.OnDestroy 0,1,2,3,4, #0",
                                             "3.OnDisable 0,1,2,3,4, #3", "3.OnDestroy 0,1,2,3,4, #3",
                                             "2.OnDisable 1,2,4, #1", "2.OnDestroy 1,2,4, #1"}));
    EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"1", "4"}));
    // Outside the frame too, the list is whole straight after.
    DestroyImmediate(f.kids[1]);
    EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"4"}));
    EXPECT_EQ(f.kids[4]->transform().GetSiblingIndex(), 0);
}

// After 0 and 2, the parent's turn takes the children that are left from the end: 3 while 1 and 3
// remain, then 1 alone.
TEST(Teardown, DestroyInsideOnDestroy) {
    std::vector<std::string> log;
    testing_support::Harness h;
    Family f = family(4, &log);
    // 0 destroys itself again (nothing more happens), 2 (queued already) and the parent: the parent joins
    // this frame's teardown after the others queued before it, and takes its last child along first.
    f.watchers[0]->onDestroy = [&f](Watcher& w) {
        Destroy(&w.gameObject());
        Destroy(f.kids[2]);
        Destroy(f.parent);
        // Destroy queues and does not act at once, so all four children are still listed here,
        // including those just destroyed again.
        EXPECT_EQ(childNames(f.parent), (std::vector<std::string>{"0", "1", "2", "3"}));
    };
    for (int i : {0, 2})
        Destroy(f.kids[static_cast<std::size_t>(i)]);
    h.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"0.OnDisable 0,1,2,3, #0", "0.OnDestroy 0,1,2,3, #0",
                                             "2.OnDisable 1,2,3, #1", "2.OnDestroy 1,2,3, #1",
                                             "3.OnDisable 1,3, #1", "3.OnDestroy 1,3, #1",
                                             "1.OnDisable 1, #0", "1.OnDestroy 1, #0"}));
    EXPECT_EQ(FindGameObject("p"), nullptr);
    EXPECT_TRUE(FindObjectsOfType<Watcher>().empty());
    h.frame();
    EXPECT_TRUE(FindObjectsOfType<Watcher>().empty());
}
