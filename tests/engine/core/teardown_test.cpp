// Tearing many objects down in one frame: creation order, children first, and the lists stay whole.
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "support/harness.hpp"

using namespace eng;

namespace {

struct Tagged : Behaviour {
    std::string tag;
    std::vector<std::string>* log = nullptr;
    Tagged(std::string t, std::vector<std::string>* l) : tag(std::move(t)), log(l) {}
    void OnDisable() override { log->push_back(tag + ".OnDisable"); }
    void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
};

std::vector<std::string> tagsOf(const std::vector<Tagged*>& v) {
    std::vector<std::string> out;
    for (auto* t : v)
        out.push_back(t->tag);
    return out;
}

} // namespace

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
    auto* f = GameObject::Create("f")->AddComponent<Tagged>("f", &log);
    Destroy(&made[0]->gameObject());
    h.frame();
    EXPECT_EQ(tagsOf(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"c", "e", "f"}));
    // Destroyed after a compaction moved it: it still leaves its own place only.
    Destroy(&f->gameObject());
    h.frame();
    EXPECT_EQ(tagsOf(FindObjectsOfType<Tagged>()), (std::vector<std::string>{"c", "e"}));
    EXPECT_EQ(FindGameObject("e"), &made[4]->gameObject());
    EXPECT_EQ(FindGameObject("f"), nullptr);
}

TEST(Teardown, ManyChildrenGoLastFirstBeforeTheirParent) {
    std::vector<std::string> log;
    testing_support::Harness h;
    auto* parent = GameObject::Create("p");
    parent->AddComponent<Tagged>("p", &log);
    for (int i = 0; i < 50; ++i)
        GameObject::Create("c", &parent->transform())->AddComponent<Tagged>(std::to_string(i), &log);
    auto* keep = GameObject::Create("keep", &parent->transform());
    keep->transform().SetParent(nullptr);
    Destroy(parent);
    h.frame();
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
    for (int i : {0, 2, 5})
        Destroy(kids[static_cast<std::size_t>(i)]);
    h.frame();
    std::vector<std::string> names;
    for (Transform* t : parent->transform().children())
        names.push_back(t->name());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "3", "4"}));
}

TEST(Teardown, ADelayedDestroyQueuedByAnOnDestroyWaitsItsTurn) {
    std::vector<std::string> log;
    testing_support::Harness h({.frameSeconds = 0.1f});
    auto* later = GameObject::Create("later")->AddComponent<Tagged>("later", &log);
    auto* now = GameObject::Create("now")->AddComponent<Tagged>("now", &log);
    auto* chained = GameObject::Create("chained")->AddComponent<Tagged>("chained", &log);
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
    h.frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"later.OnDisable", "later.OnDestroy"}));
}
