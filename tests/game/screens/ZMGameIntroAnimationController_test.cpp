// The game intro's shape sequence, the turn of its platform, and the game manager told at its end.
#include <gtest/gtest.h>

#include "game/core/QXGameManager.hpp"
#include "game/core/ZMMatchType.hpp"
#include "game/screens/ZMGameIntroAnimationController.hpp"
#include "support/harness.hpp"

namespace {
// Exercises the controller that steps through a set of shapes as bounces arrive, turns a platform
// to suit the start shape and tells the game manager when the animation is over. makeIntro puts
// four tagged shapes and a platform under one parent and wires them to the controller. The tests
// then call the animation's handlers themselves, directly or through SendMessage, and shown()
// tells which single shape is active after each step.
struct Intro {
    ZMGameIntroAnimationController* controller = nullptr;
    ZMShapeController* shapes = nullptr;
    eng::GameObject* platform = nullptr;
    // The type of the one shape shown (-1 when none or several).
    int shown() const {
        int found = -1, count = 0;
        for (auto& s : shapes->shapes)
            if (s->gameObject().activeSelf()) {
                found = static_cast<int>(s->type);
                ++count;
            }
        // Two active shapes also give -1, so a step that left the previous shape on fails the
        // comparison.
        return count == 1 ? found : -1;
    }
};

Intro makeIntro() {
    Intro i;
    auto* go = eng::GameObject::Create("GameIntro");
    i.shapes = go->AddComponent<ZMShapeController>();
    for (int t = 0; t < 4; ++t) {
        auto* tag = eng::GameObject::Create("shape" + std::to_string(t), &go->transform())
                        ->AddComponent<ZMShapeTag>();
        // The loop index becomes the match type, which lets the tests name the shapes by the
        // numbers 0 to 3.
        tag->type = static_cast<QXMatchType>(t);
        i.shapes->shapes.emplace_back(tag);
    }
    i.platform = eng::GameObject::Create("IntroPlatform", &go->transform());
    i.controller = go->AddComponent<ZMGameIntroAnimationController>();
    i.controller->shapeController = eng::Ref<ZMShapeController>(i.shapes);
    i.controller->introPlatform = i.platform->ref();
    return i;
}
} // namespace

TEST(ZMGameIntroAnimationController, FromYellowTheShapesRunOneTwoThreeTwoThreeZeroOne) {
    testing_support::Harness h;
    Intro i = makeIntro();
    i.controller->SetStartShapeType(QXMatchType::Yellow);
    EXPECT_EQ(i.shown(), 0);
    std::vector<int> seen;
    for (int k = 0; k < 7; ++k) {
        i.controller->gameObject().SendMessage("OnShapeBounce");
        seen.push_back(i.shown());
    }
    // The start shape 0 is not in the list, as it is read before the first bounce. The run is no
    // plain cycle: the first 3 goes back to 2, and only the second 3 leads on to 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2, 3, 0, 1}));
}

TEST(ZMGameIntroAnimationController, TheStartShapeTurnsItsPieceToTheFront) {
    testing_support::Harness h;
    Intro i = makeIntro();
    i.controller->SetStartShapeType(QXMatchType::Blue);
    EXPECT_NEAR(i.platform->transform().localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(i.shown(), 3);
    i.controller->OnShapeBounce();
    EXPECT_EQ(i.shown(), 0);
}

TEST(ZMGameIntroAnimationController, ItsEndTellsTheGameManagerAndRemovesTheIntro) {
    testing_support::Harness h;
    Intro i = makeIntro();
    int finished = 0;
    QXGameManager::OnIntroFinished.add([&] { ++finished; });
    // Taken before the end, because this reference turns false once the object is gone, which a
    // raw pointer could not show.
    eng::ObjectRef intro = i.controller->gameObject().ref();
    i.controller->OnAnimationComplete();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(h.logged("GameIntroAnimationComplete - TriggerOnIntroFinished"));
    h.frame();
    EXPECT_FALSE(intro);
}

TEST(ZMGameIntroAnimationController, WithoutAShapeControllerTheSequenceOnlyLogs) {
    testing_support::Harness h;
    Intro i = makeIntro();
    i.controller->shapeController = {};
    i.controller->SetStartShapeType(QXMatchType::Red);
    i.controller->OnShapeBounce();
    // The bounce is still counted without a shape controller.
    EXPECT_EQ(i.controller->bounceCounter, 1);
    EXPECT_TRUE(h.logged("ZMGameIntroAnimationController: no shape controller is set"));
}
