// Static events raised on a snapshot, and operations called by name.
#include <gtest/gtest.h>

#include <memory>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "support/harness.hpp"

using namespace eng;

TEST(Events, ListenersChangingTheListDuringARaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    ListenerId selfRemoving = 0, victim = 0;
    ev.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    selfRemoving = ev.add([&](int v) {
        calls.push_back("self" + std::to_string(v));
        ev.remove(selfRemoving);
        ev.add([&](int w) { calls.push_back("late" + std::to_string(w)); });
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
        auto sub = subscribe(ev, [&] { ++n; });
        ev.raise();
    }
    ev.raise();
    EXPECT_EQ(n, 1);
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
    first.reset();   // the moved-from guard owns nothing: the listener stays
    ev.raise();
    EXPECT_EQ(a, 1);
    moved = subscribe(ev, [&] { ++b; });   // assigning drops the listener it held
    ev.raise();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(ev.size(), 1u);
    moved.reset();
    EXPECT_FALSE(moved);
    EXPECT_TRUE(ev.empty());
    moved.reset();
}

TEST(Events, SubscriptionsResetOrDestroyedDuringARaise) {
    Event<> ev;
    std::vector<std::string> calls;
    Subscription self, victim;
    auto doomed = std::make_unique<Subscription>();
    self = subscribe(ev, [&] {
        calls.push_back("self");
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
    std::vector<std::string>* log = nullptr;
    std::string tag;
    bool onMessage(std::string_view op, const std::any& arg) override {
        if (op == "OnSpawn" || op == "Tick") {
            std::string v = arg.has_value() ? std::to_string(std::any_cast<int>(arg)) : "-";
            log->push_back(tag + ":" + std::string(op) + ":" + v);
            return true;
        }
        return Behaviour::onMessage(op, arg);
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
    go->SendMessage("SetProgress", {}, SendMessageOptions::DontRequireReceiver);
    EXPECT_FALSE(h.logged("has no receiver"));
    go->SendMessage("SetProgress");
    EXPECT_TRUE(h.logged("SendMessage SetProgress has no receiver!"));
}

TEST(Messages, InvokeCallsByNameAfterScaledDelayAndCanBeCancelled) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    std::vector<std::string> log;
    auto* r = makeReceiver(log, "r");
    r->Invoke("Tick", 0.25f);
    r->InvokeRepeating("Tick", 0.0f, 1.0f);
    r->CancelInvoke("Tick");
    EXPECT_FALSE(r->IsInvoking("Tick"));
    r->Invoke("Tick", 0.25f);
    EXPECT_TRUE(r->IsInvoking("Tick"));
    h.frames(2);
    EXPECT_TRUE(log.empty());
    h.frame();
    EXPECT_EQ(log.size(), 1u);
    r->Invoke("Missing", 0.0f);
    h.frame();
    EXPECT_TRUE(h.logged("Trying to Invoke method"));
}
