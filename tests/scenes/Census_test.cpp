// The census of the game: every scene of the scene table loads headless, every hook still unset is one
// that waits for an owner not built yet (the list below, which only shrinks), and every scene-wired
// reference of every component resolves to what it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "framework/AwaitedHooks.hpp"
#include "framework/ReferenceCensus.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace {

struct Awaiting {
    std::string hook;
    std::string owner;
};

// The hooks that wait for an owner not built yet, with that owner. When an owner arrives, its hook is
// deleted and its row here goes with it; a new row needs a new unbuilt owner, never a built one.
const std::vector<Awaiting> kHooksAwaitingOwners = {};

// Scene-wired references that resolve to nothing while the scenes and the classes that fill them are
// still being joined up ("Class::field", as UnsetReferences names them). Empty once they are wired.
const std::vector<std::string> kReferencesAwaitingSceneWiring = {};

// The table's own test registers probe hooks under this prefix; they are not the game's.
bool isGameHook(const AwaitedHook& h) { return h.name.rfind("Test::", 0) != 0; }

const Awaiting* listed(std::string_view hook) {
    for (const auto& a : kHooksAwaitingOwners)
        if (a.hook == hook) return &a;
    return nullptr;
}

std::vector<std::string> sceneNames() {
    zumi::registerScenes();
    std::vector<std::string> names;
    for (int i = 0; i < eng::scene::registeredCount(); ++i)
        names.push_back(eng::scene::nameOfBuildIndex(i));
    return names;
}

// Every unresolved reference of the loaded scenes: "object: Class::field ...".
std::vector<std::string> unresolvedReferences() {
    std::vector<std::string> out;
    for (eng::Component* c : eng::allComponents()) {
        const auto* census = dynamic_cast<const ReferenceCensus*>(c);
        if (!census || c->isDestroying()) continue;
        std::vector<std::string> lines;
        census->UnsetReferences(lines);
        for (auto& l : lines)
            out.push_back(c->gameObject().name + ": " + l);
    }
    return out;
}

// The "Class::field" a line of UnsetReferences starts with.
std::string referenceOf(const std::string& line) {
    const std::size_t colon = line.find(": ");
    const std::size_t from = colon == std::string::npos ? 0 : colon + 2;
    return line.substr(from, line.find(' ', from) - from);
}

bool awaitingWiring(const std::string& reference) {
    return std::find(kReferencesAwaitingSceneWiring.begin(), kReferencesAwaitingSceneWiring.end(),
                     reference) != kReferencesAwaitingSceneWiring.end();
}

} // namespace

TEST(Census, TheSceneTableHasScenes) {
    testing_support::Harness h;
    EXPECT_FALSE(sceneNames().empty());
}

TEST(Census, EveryUnsetHookWaitsForAnOwnerTheListNames) {
    testing_support::Harness h;
    for (const std::string& name : sceneNames()) {
        ASSERT_TRUE(eng::scene::load(name)) << name;
        h.frames(2);
        for (const AwaitedHook& hook : AwaitedHooks::Unset()) {
            if (!isGameHook(hook)) continue;
            const Awaiting* a = listed(hook.name);
            EXPECT_NE(a, nullptr) << "in scene " << name << ": " << hook.name << " is unset and awaits "
                                  << hook.owner << ", which the census does not list";
            if (a) {
                EXPECT_EQ(a->owner, hook.owner) << hook.name;
            }
        }
    }
}

TEST(Census, EveryListedHookStillExistsAndIsStillUnset) {
    testing_support::Harness h;
    for (const std::string& name : sceneNames()) {
        ASSERT_TRUE(eng::scene::load(name)) << name;
        h.frames(2);
        for (const Awaiting& a : kHooksAwaitingOwners) {
            const auto& all = AwaitedHooks::All();
            auto it =
                std::find_if(all.begin(), all.end(), [&](const AwaitedHook& x) { return x.name == a.hook; });
            if (it == all.end()) {
                ADD_FAILURE() << a.hook << " no longer exists: take it off the census list";
                continue;
            }
            EXPECT_FALSE(it->isSet && it->isSet())
                << "in scene " << name << ": " << a.hook << " is set now: delete the hook and its row";
        }
    }
}

TEST(Census, EveryReferenceOfEverySceneResolves) {
    testing_support::Harness h;
    std::set<std::string> stillAwaiting;
    for (const std::string& name : sceneNames()) {
        ASSERT_TRUE(eng::scene::load(name)) << name;
        h.frames(2);
        for (const std::string& line : unresolvedReferences()) {
            if (awaitingWiring(referenceOf(line)))
                stillAwaiting.insert(referenceOf(line));
            else
                ADD_FAILURE() << "in scene " << name << ": " << line;
        }
    }
    for (const std::string& r : kReferencesAwaitingSceneWiring)
        EXPECT_TRUE(stillAwaiting.count(r)) << r << " resolves in every scene now: take it off the list";
}

TEST(Census, TheStartUpNamesEachUnsetHookOnceAndTheGameHasNone) {
    testing_support::Harness h;
    AwaitedHooks::Reset();
    AwaitedHooks::Register({"Test::CensusProbe", "Test.Owner", [] { return false; }});
    zumi::registerScenes();
    zumi::registerScenes(); // a second call logs nothing more
    EXPECT_EQ(testing_support::countLogged("Awaiting Test::CensusProbe:"), 1);
    for (const AwaitedHook& hook : AwaitedHooks::Unset())
        EXPECT_FALSE(isGameHook(hook)) << hook.name << " still waits for " << hook.owner;
    for (const AwaitedHook& hook : AwaitedHooks::All()) {
        if (isGameHook(hook)) {
            EXPECT_EQ(testing_support::countLogged("Awaiting " + std::string(hook.name) + ":"), 0)
                << hook.name;
        }
    }
}

TEST(Census, AReferenceThatResolvesToNothingIsNamed) {
    // The census's own check, on a component of each kind of failure.
    struct Needs {
        virtual ~Needs() = default;
    };
    struct Holder : eng::Behaviour, ReferenceCensus {
        eng::Ref<eng::Component> wanted, wrong;
        void UnsetReferences(std::vector<std::string>& out) const override {
            RequireInterface<Needs>(out, wanted.get(), "Holder::wanted", "Needs");
            RequireInterface<Needs>(out, wrong.get(), "Holder::wrong", "Needs");
        }
    };
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Holder");
    auto* holder = go->AddComponent<Holder>();
    holder->wrong = eng::Ref<eng::Component>(go->AddComponent<eng::Behaviour>());
    const std::vector<std::string> lines = unresolvedReferences();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Holder: Holder::wanted is unset");
    EXPECT_EQ(referenceOf(lines[1]), "Holder::wrong");
    EXPECT_NE(lines[1].find("that is no Needs"), std::string::npos) << lines[1];
}
