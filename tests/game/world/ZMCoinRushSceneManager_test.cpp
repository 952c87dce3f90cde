/*
 * Runs a coin-rush scene from the character's entry to the change to the moon, and tests the
 * character's controls apart from it. The scene manager takes a colour from the game's ball, or
 * its test type without a game, has the shape manager turn it into a template name, and gives the
 * character that shape. It then moves the character in, hands over control, takes control away
 * again and moves the character out before changing the game state. All this runs on the clock, so
 * the tests step time and look at set moments.
 */
#include "game/world/ZMCoinRushSceneManager.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/world/QXBackground.hpp"
#include "game/world/ZMCoinRushCharacterController.hpp"
#include "support/harness.hpp"
#include "world_helpers.hpp"

namespace {

class ZMCoinRushSceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each template names its object after its own path, so a test can read from
        // rushShape->name which one was chosen. The lambda copies the pointer to the literal; a
        // reference to the loop variable would dangle by the time the template is used.
        for (const char* name : {"Rush/Triangle", "Rush/Square", "Rush/Circle", "Rush/Hexagon"})
            eng::resources::registerTemplate(name, [name](eng::Transform* parent) {
                auto* go = eng::GameObject::Create(name, parent);
                go->AddComponent<ZMRushShape>();
                return go;
            });
        // The scene has to begin in this state for its later change to MoonReached to show.
        ZMGameStateManager::currentGameState = ZMGameState::CoinRush;
    }
    // Builds the scene inactive and switches it on last, because the shape and the starting
    // position are worked out on activation, from the references, curves and test type set before.
    // The character's height of 2 is its place during play. Straight curves make the positions
    // between start and end easy to work out.
    ZMCoinRushSceneManager* makeScene() {
        auto* character = eng::GameObject::Create("Character");
        character->transform().localPosition = {0.0f, 2.0f, 0.0f};
        ctl = character->AddComponent<ZMCoinRushCharacterController>();
        clouds = eng::GameObject::Create("Clouds");
        auto* go = eng::GameObject::Create("RushScene");
        go->SetActive(false);
        auto* shapes = go->AddComponent<ZMCoinRushShapeManager>();
        shapes->Triangle = "Rush/Triangle";
        shapes->Square = "Rush/Square";
        shapes->Circle = "Rush/Circle";
        shapes->Hexagon = "Rush/Hexagon";
        auto* m = go->AddComponent<ZMCoinRushSceneManager>();
        m->characterController = eng::Ref<ZMCoinRushCharacterController>(ctl);
        m->exitClouds = eng::Ref<eng::Transform>(&clouds->transform());
        m->enterCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        m->exitCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        m->testType = QXMatchType::Blue;
        go->SetActive(true);
        return m;
    }
    testing_support::Harness h;
    ZMCoinRushCharacterController* ctl = nullptr;
    eng::GameObject* clouds = nullptr;
};

TEST_F(ZMCoinRushSceneManagerTest, TheCharacterEntersMovesAndLeavesForTheMoon) {
    auto* m = makeScene();
    ASSERT_TRUE(ctl->rushShape);
    EXPECT_EQ(ctl->rushShape->name, "Rush/Hexagon"); // the test type without a game manager
    // The controller is off during the entry, so that tilt does not work against the scripted
    // movement.
    EXPECT_FALSE(ctl->enabled());
    // The entry starts ten units below the place of play: 2 - 10 = -8.
    EXPECT_EQ(ctl->transform().position(), glm::vec3(0.0f, -8.0f, 0.0f));
    h.seconds(1.5f);
    // Half way from -8 to 2 is -3. Half way at 1.5 s and arrived by 2.05 s means a wait of about
    // one second and then about one second of movement.
    EXPECT_NEAR(ctl->transform().position().y, -3.0f, 0.2f);
    h.seconds(0.55f);
    EXPECT_EQ(ctl->transform().position(), m->activeCharacterPosition);
    EXPECT_TRUE(ctl->enabled());
    h.seconds(4.5f); // 6.55 s
    // Control is taken away before the character leaves, while the game state is still CoinRush.
    EXPECT_TRUE(ctl->InputDisabled());
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::CoinRush);
    h.seconds(1.0f); // 7.55 s
    EXPECT_EQ(ZMGameStateManager::GameState(), ZMGameState::MoonReached);
    EXPECT_TRUE(h.logged("TRIGGER MOON Scene"));
    // The exit ends ten units above the place of play, 2 + 10 = 12, by which time the clouds have
    // come to 0.
    EXPECT_EQ(ctl->transform().position(), glm::vec3(0.0f, 12.0f, 0.0f));
    EXPECT_NEAR(clouds->transform().localPosition.y, 0.0f, 0.01f);
}

TEST_F(ZMCoinRushSceneManagerTest, WithAGameTheBallsColourAndTheSkyAreUsed) {
    worldtest::MiniGame g = worldtest::makeMiniGame();
    g.show(0);
    auto* skyGo = eng::GameObject::Create("Sky");
    skyGo->SetActive(false);
    auto* sky = skyGo->AddComponent<QXGameBackground>();
    sky->topColor = {0.1f, 0.2f, 0.3f, 1.0f};
    sky->bottomColor = {0.4f, 0.5f, 0.6f, 1.0f};
    // The sky must be running before the scene is switched on, since the scene copies its colours
    // at that moment.
    skyGo->SetActive(true);
    h.frame(); // the sky starts and builds its gradient
    auto* back = eng::GameObject::Create("Back")->AddComponent<eng::render::MeshFilter>();
    back->setSharedMesh(eng::render::makeQuadMesh());
    auto* trans = eng::GameObject::Create("Trans")->AddComponent<eng::render::MeshFilter>();
    trans->setSharedMesh(eng::render::makeQuadMesh());
    auto* character = eng::GameObject::Create("Character");
    ctl = character->AddComponent<ZMCoinRushCharacterController>();
    auto* go = eng::GameObject::Create("RushScene");
    go->SetActive(false);
    auto* shapes = go->AddComponent<ZMCoinRushShapeManager>();
    // The triangle alone is given a template and no test type is set, so the shape checked below
    // has to come from the colour of the ball.
    shapes->Triangle = "Rush/Triangle";
    auto* m = go->AddComponent<ZMCoinRushSceneManager>();
    m->characterController = eng::Ref<ZMCoinRushCharacterController>(ctl);
    m->mainBackground = eng::Ref<eng::render::MeshFilter>(back);
    m->transitionBackground = eng::Ref<eng::render::MeshFilter>(trans);
    go->SetActive(true);
    EXPECT_EQ(ctl->rushShape->name, "Rush/Triangle");
    const auto& c = back->mesh()->colors();
    ASSERT_EQ(c.size(), 4u);
    // Vertex 0 lies at the bottom of the main background and vertex 1 at the top.
    EXPECT_EQ(c[0], sky->bottomColor);
    EXPECT_EQ(c[1], sky->topColor);
    const auto& t = trans->mesh()->colors();
    // The transition starts in the colour the main background ends with, so the two join without a
    // visible edge.
    EXPECT_EQ(t[0], sky->topColor);
    EXPECT_NEAR(t[1].r, 71.0f / 255.0f, 1e-4f);
}

TEST(ZMCoinRushShapeManager, ColoursToShapes) {
    testing_support::Harness h;
    auto* s = eng::GameObject::Create("S")->AddComponent<ZMCoinRushShapeManager>();
    s->Square = "sq", s->Circle = "ci", s->Hexagon = "hx", s->Triangle = "tr";
    EXPECT_EQ(s->GetShapeWithType(QXMatchType::Yellow), "tr");
    EXPECT_EQ(s->GetShapeWithType(QXMatchType::Red), "sq");
    EXPECT_EQ(s->GetShapeWithType(QXMatchType::Green), "ci");
    EXPECT_EQ(s->GetShapeWithType(QXMatchType::Blue), "hx");
    // Fire has no shape of its own here and shares the square with Red.
    EXPECT_EQ(s->GetShapeWithType(QXMatchType::Fire), "sq");
}

class ZMCoinRushCharacterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* go = eng::GameObject::Create("Character");
        ctl = go->AddComponent<ZMCoinRushCharacterController>();
        spin = go->AddComponent<ZMCoinRushCharacterSpinController>();
        wrapper = eng::GameObject::Create("Wrapper", &go->transform());
        spin->spinWrapper = eng::Ref<eng::Transform>(&wrapper->transform());
        spin->animationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
        // One frame lets both controllers start before a test sends them input.
        h.frame();
    }
    // Swipes sideways at a constant height. The frame between down and up lets the press be seen
    // before the release; the two frames after it give the spin controller time to respond.
    void swipe(float fromX, float toX) {
        eng::input::touchDown(0, {fromX, 500.0f});
        h.frame();
        eng::input::touchUp(0, {toX, 500.0f});
        h.frame();
        h.frame();
    }
    testing_support::Harness h;
    ZMCoinRushCharacterController* ctl = nullptr;
    ZMCoinRushCharacterSpinController* spin = nullptr;
    eng::GameObject* wrapper = nullptr;
};

TEST_F(ZMCoinRushCharacterTest, TiltMovesWithinTheRange) {
    eng::input::setAcceleration({1.0f, 0.0f, -1.0f});
    h.frames(120);
    // Full tilt held for 120 frames ends at the edge of the range, 2.5, and goes no further.
    EXPECT_NEAR(ctl->transform().localPosition.x, 2.5f, 0.01f);
    ctl->DisableInput();
    h.frames(200);
    // The tilt is still 1 here, so the return to the centre shows that disabled input is ignored
    // and does not leave the character where it was.
    EXPECT_NEAR(ctl->transform().localPosition.x, 0.0f, 0.01f);
}

TEST_F(ZMCoinRushCharacterTest, ASwipeOfAHundredPixelsSpinsAndNinetyNineDoesNot) {
    // 500 - 401 = 99 pixels falls just short; the next swipe covers exactly 100, which already
    // counts. Moving left gives direction 1.
    swipe(500.0f, 401.0f);
    EXPECT_FALSE(spin->IsSpinning());
    EXPECT_EQ(spin->SpinDirection, 0);
    swipe(500.0f, 400.0f);
    EXPECT_TRUE(spin->IsSpinning());
    EXPECT_EQ(spin->SpinDirection, 1);
    h.seconds(0.9f);
    EXPECT_FALSE(spin->IsSpinning());
    EXPECT_EQ(spin->SpinDirection, 0);
    // The rotation must end exactly at rest, or small errors would add up from one spin to the
    // next.
    EXPECT_EQ(wrapper->transform().localRotation, glm::quat(1, 0, 0, 0));
}

} // namespace
