// The dead shape's launch: the shape handed to the launch animation at its place, the camera shaken when
// it hits the screen, and every launched shape cleared on a restart.
#include "game/world/ZMEruption.hpp"

#include <memory>

#include <gtest/gtest.h>

#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXGameCamera.hpp"
#include "scenes/SceneParts.hpp"
#include "support/harness.hpp"

namespace {

// Builds the launch rig by hand: a wrapper that is moved to the dead shape, and under it the
// animated object that carries the shape. The two are separate because the clip writes the local
// height of the inner one.
struct Launch {
    testing_support::Harness h;
    ZMEruption* eruption = nullptr;
    eng::Transform* wrapper = nullptr;
    eng::Transform* launch = nullptr;
    eng::Animator* animator = nullptr;
    Launch() {
        wrapper = &eng::GameObject::Create("Wrapper")->transform();
        auto* launchGo = eng::GameObject::Create("ShapeLaunch", wrapper);
        launch = &launchGo->transform();
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "ShapeLaunch";
        // The empty path means the animator's own object. Ten units in one second lets a test read
        // time from height: 0.3 s is y = 3.
        clip->SetCurve("", "localPosition.y", eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f));
        // The hit comes halfway through the clip. The event is received by the launch animation
        // component added to the same object.
        clip->AddEvent({0.5f, "HitScreen", {}});
        eng::AnimatorState idle;
        idle.name = "Idle";
        eng::AnimatorState fly;
        fly.name = "ShapeLaunch";
        fly.clip = clip;
        eng::AnimatorLayer layer;
        // Idle comes first and has no clip, so the rig rests there until a launch asks for the
        // other state.
        layer.states = {idle, fly};
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->layers.push_back(layer);
        animator = launchGo->AddComponent<eng::Animator>();
        animator->setController(controller);
        launchGo->AddComponent<ZMEruptionShapeLaunchAnimation>();
        eruption = eng::GameObject::Create("Eruption")->AddComponent<ZMEruption>();
        eruption->animationWrapper = eng::Ref<eng::Transform>(wrapper);
        eruption->launchAnimator = eng::Ref<eng::Animator>(animator);
        h.frame();
    }
    // The odd angles let a test see that the launch replaces the shape's rotation and does not add
    // to it.
    eng::Transform* deadShape(glm::vec3 at) {
        auto* go = eng::GameObject::Create("DeadShape");
        go->transform().setPosition(at);
        go->transform().setLocalEulerAngles({10.0f, 20.0f, 30.0f});
        return &go->transform();
    }
};

} // namespace

TEST(ZMEruption, TheShapeIsCarriedOffFromItsOwnPlace) {
    Launch l;
    eng::Transform* shape = l.deadShape({3.0f, 1.0f, -2.0f});
    l.launch->localPosition = glm::vec3(0.0f, 4.0f, 0.0f); // where the last launch left it
    l.eruption->AddTransformToDeadShapeLaunch(*shape);
    // The wrapper takes over the shape's place, and the shape sits at the local origin of the
    // launch object. Its flight therefore starts where it died, whatever height the previous
    // launch ended at.
    EXPECT_EQ(l.wrapper->position(), glm::vec3(3.0f, 1.0f, -2.0f));
    EXPECT_EQ(shape->parent(), l.launch);
    EXPECT_EQ(shape->localPosition, glm::vec3(0.0f));
    const glm::vec3 e = shape->localEulerAngles();
    // The shape is turned to a fixed 45 degrees about y; its own 10, 20 and 30 are gone.
    EXPECT_NEAR(e.y, 45.0f, 1e-3f);
    EXPECT_NEAR(e.x, 0.0f, 1e-3f);
    EXPECT_NEAR(e.z, 0.0f, 1e-3f);
    EXPECT_TRUE(l.animator->GetCurrentAnimatorStateInfo(0).IsName("ShapeLaunch"));
    l.h.seconds(0.3f);
    EXPECT_NEAR(l.launch->localPosition.y, 3.0f, 0.3f) << "the launch played from its start";
    EXPECT_GT(shape->position().y, 1.0f);
}

TEST(ZMEruption, ARestartClearsEveryLaunchedShape) {
    Launch l;
    l.eruption->AddTransformToDeadShapeLaunch(*l.deadShape({0.0f, 0.0f, 0.0f}));
    l.eruption->AddTransformToDeadShapeLaunch(*l.deadShape({1.0f, 0.0f, 0.0f}));
    // Launched shapes stay under the same object, so a second launch adds to the first instead of
    // replacing it.
    ASSERT_EQ(l.launch->childCount(), 2);
    BRVGameEventManager::GameRestart.raise();
    // The shapes are gone after the next frame, so the count is read only then.
    l.h.frame();
    EXPECT_EQ(l.launch->childCount(), 0);
}

TEST(ZMEruption, AnEruptionThatIsGoneNoLongerHearsTheRestart) {
    Launch l;
    // The count is taken with the eruption alive, so other listeners on this static event do not
    // upset the comparison.
    const std::size_t listening = BRVGameEventManager::GameRestart.size();
    eng::Destroy(&l.eruption->gameObject());
    l.h.frame();
    EXPECT_EQ(BRVGameEventManager::GameRestart.size(), listening - 1)
        << "its restart listener was left behind";
    // Raising the event once more would reach the destroyed eruption if its listener were still
    // there.
    BRVGameEventManager::GameRestart.raise();
    l.h.frame();
}

TEST(ZMEruption, WithoutALaunchAnimationTheShapeIsRemovedNotLeftBehind) {
    Launch l;
    l.eruption->launchAnimator = {};
    eng::Transform* shape = l.deadShape({0.0f, 0.0f, 0.0f});
    // The handle is taken before the launch because the shape is expected to be destroyed, and the
    // plain pointer could not be asked afterwards.
    eng::ObjectRef ref = shape->gameObject().ref();
    l.eruption->AddTransformToDeadShapeLaunch(*shape);
    l.h.frame();
    EXPECT_FALSE(ref.get());
    EXPECT_TRUE(l.h.logged("ZMEruption: no launch animation; the dead shape is not launched"));
    std::vector<std::string> unset;
    l.eruption->UnsetReferences(unset);
    // Only the animator is listed, since the wrapper is still assigned. The check names the
    // missing field without a launch having to be tried.
    EXPECT_EQ(unset, std::vector<std::string>{"ZMEruption::launchAnimator is unset"});
}

TEST(ZMEruption, TheShapeHittingTheScreenShakesTheGameCamera) {
    Launch l;
    auto* camGo = eng::GameObject::Create("GameCamera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<eng::render::Camera>();
    camGo->AddComponent<QXGameCamera>();
    l.h.frame();
    // The resting place is read after a frame, so anything the camera does on starting up is not
    // taken for a shake.
    const glm::vec3 rest = camGo->transform().position();
    l.eruption->AddTransformToDeadShapeLaunch(*l.deadShape({0.0f, 0.0f, 0.0f}));
    // The hit event sits at 0.5 s. This stops just before it at 0.45 s, and the next step passes
    // it at 0.55 s.
    l.h.seconds(0.45f);
    EXPECT_EQ(camGo->transform().position(), rest) << "not before the hit";
    l.h.seconds(0.1f);
    EXPECT_NE(camGo->transform().position(), rest) << "shaking after the hit";
}

TEST(ZMEruption, SetVisibleSwitchesTheEruption) {
    Launch l;
    l.eruption->SetVisible(false);
    EXPECT_FALSE(l.eruption->gameObject().activeSelf());
    l.eruption->SetVisible(true);
    EXPECT_TRUE(l.eruption->gameObject().activeSelf());
}
