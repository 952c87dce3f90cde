/*
 * Checks three helpers that react to game-state changes: one that empties a template pool when its
 * state is entered, and two that switch a renderer or a set of renderers on and off. Each object
 * is built inactive, given its fields, and then activated, so its components wake with their final
 * values. The pool clearer responds to the change into its state, while the renderer controllers
 * also hold during loading.
 */
#include "game/core/ZMGameStateTemplatePoolClearer.hpp"

#include <gtest/gtest.h>

#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "game/core/ZMRendererController.hpp"
#include "support/harness.hpp"

namespace {

// Gives each test a capacity-2 pool with a clearer beside it on the same object. The harness is a
// member, so it is constructed before SetUp registers the template and creates objects.
class ClearerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pool finds its template by this path, so the registration has to come before the
        // pool is used.
        eng::resources::registerTemplate(
            "Templates/Dot", [](eng::Transform* parent) { return eng::GameObject::Create("Dot", parent); });
        auto* go = eng::GameObject::Create("Pool");
        go->SetActive(false);
        pool = go->AddComponent<TemplatePoolComponent>();
        pool->sceneObjectTemplate = "Templates/Dot";
        pool->capacity = 2;
        go->AddComponent<ZMGameStateTemplatePoolClearer>();
        go->SetActive(true);
    }
    testing_support::Harness h;
    TemplatePoolComponent* pool = nullptr;
};

// The clearer keeps its default state, Game. Entering CoinRush leaves the pool alone and entering
// Game empties it.
TEST_F(ClearerTest, ClearsOnEveryEntryIntoItsStateOnly) {
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    pool->Pool();
    ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
    EXPECT_TRUE(pool->HasPool());
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(pool->HasPool());
    // Builds the pool again, so the second entry into Game has something to clear and shows that
    // the clearer works more than once.
    pool->Pool();
    ZMGameStateManager::SetGameState(ZMGameState::MoonReached);
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(pool->HasPool());
}

TEST_F(ClearerTest, NotClearedWhenCreatedInItsState) {
    // Game is entered before the second pool exists, so its clearer never sees a change into Game.
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    auto* go = eng::GameObject::Create("Pool2");
    go->SetActive(false);
    auto* p = go->AddComponent<TemplatePoolComponent>();
    p->sceneObjectTemplate = "Templates/Dot";
    // Makes the pool exist as soon as its object is activated, with no call to Pool(), so there is
    // something a wrongly eager clearer could remove.
    p->setupOnLoad = true;
    go->AddComponent<ZMGameStateTemplatePoolClearer>();
    go->SetActive(true);
    EXPECT_TRUE(p->HasPool());
    ZMGameStateTemplatePoolClearer c;
    EXPECT_FALSE(c.IsStatic());
}

// Draws nothing, as the test reads only its enabled flag.
class Dummy : public eng::render::Renderer {
  public:
    void collect(eng::render::DrawSink&) override {}
};

TEST(RendererControllers, RendererAndSetFollowTheState) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("R");
    go->SetActive(false);
    auto* r = go->AddComponent<Dummy>();
    auto* ctl = go->AddComponent<ZMRendererController>();
    ctl->activeState = ZMGameState::Menu;
    auto* setGo = eng::GameObject::Create("Set");
    setGo->SetActive(false);
    auto* set = setGo->AddComponent<RendererSet>();
    auto* a = eng::GameObject::Create("a")->AddComponent<Dummy>();
    // The second entry is an empty reference, which the set controller has to skip when it
    // switches the renderers.
    set->renderers = {eng::Ref<eng::render::Renderer>(a), eng::Ref<eng::render::Renderer>()};
    auto* sctl = setGo->AddComponent<ZMRendererSetController>();
    sctl->activeState = ZMGameState::Menu;
    // Activated only now, after both activeState fields are set to Menu, so neither controller
    // wakes with its default state.
    go->SetActive(true);
    setGo->SetActive(true);
    EXPECT_TRUE(r->enabled()); // loading: on
    ZMGameStateManager::SetGameState(ZMGameState::Game);
    EXPECT_FALSE(r->enabled());
    EXPECT_FALSE(a->enabled());
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(a->enabled());
}

} // namespace
