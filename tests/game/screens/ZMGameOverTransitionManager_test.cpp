// The turn of the game scene into the end screen and back: the screens, the platform and the ball, the
// volcano, the dead shape, the fireworks, and the return that completes when the volcano is up.
#include <gtest/gtest.h>

#include "framework/ZMStats.hpp"
#include "game/screens/ZMGameOverTransitionManager.hpp"
#include "scenes/SceneParts.hpp"
#include "tests/game/core/GameWorld.hpp"
#include "tests/game/screens/endscreen_helpers.hpp"

using namespace endtest;

namespace {
// Drives the game-over transition in a small but whole game world. Transition builds the world,
// the heads-up display, the end screen and the scenery, and wires them to a manager placed on the
// game manager's object. The tests call TriggerTransitionToGameOver and ReturnToGame, then advance
// the world's clock to separate what happens within the call from what takes time. The volcano's
// height is the main measure, -20 when it stands and -140 when it has sunk. Other tests take parts
// away to see which steps go on without them.
bool anyRendererOn(const eng::GameObject& go) {
    for (auto* r : go.GetComponentsInChildren<eng::render::Renderer>(true))
        if (r->enabled()) return true;
    return false;
}

// A firework emitter point stand-in: its enabled flag is what the transition switches.
class FireworkPoint : public eng::Behaviour {};

// The game volcano standing at y -20 and the eruption with its launch animation ("ShapeLaunch" lifts
// the shape 5 units over 2 s).
struct Scenery {
    eng::GameObject* volcanoGo = eng::GameObject::Create("Volcano");
    ZMGameVolcano* volcano = nullptr;
    ZMEruption* eruption = nullptr;
    eng::Transform* launch = nullptr;
    Scenery() {
        volcanoGo->transform().localPosition = glm::vec3(0.0f, -20.0f, 0.0f);
        volcano = volcanoGo->AddComponent<ZMGameVolcano>();
        auto* wrapper = eng::GameObject::Create("EruptionWrapper");
        auto* launchGo = eng::GameObject::Create("ShapeLaunch", &wrapper->transform());
        launch = &launchGo->transform();
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = "ShapeLaunch";
        // The curve moves the ShapeLaunch object, so a shape hung under it is carried up without
        // any animation of its own.
        clip->SetCurve("", "localPosition.y", eng::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 5.0f));
        auto* animator = launchGo->AddComponent<eng::Animator>();
        animator->setController(scene_parts::playing(clip));
        eruption = eng::GameObject::Create("Eruption")->AddComponent<ZMEruption>();
        eruption->animationWrapper = eng::Ref<eng::Transform>(&wrapper->transform());
        eruption->launchAnimator = eng::Ref<eng::Animator>(animator);
    }
    // A launched shape becomes a child of the ShapeLaunch object, so an empty list means that
    // nothing was launched.
    std::vector<eng::Transform*> launched() const { return launch->children(); }
    float volcanoY() const { return volcanoGo->transform().localPosition.y; }
};

struct Transition {
    // Members are built in the order they are declared, so the game world and its harness exist
    // before the members below create their objects.
    GameWorld w;
    Hud hud = makeHud();
    EndScreen end = makeEndScreen();
    Scenery scenery;
    HookLog hooks;
    ZMGameOverTransitionManager* manager = nullptr;
    eng::ParticleSystem* eruptionEffect = nullptr;
    std::vector<FireworkPoint*> fireworks;
    Transition() {
        manager = w.gm->gameObject().AddComponent<ZMGameOverTransitionManager>();
        manager->volcano = eng::Ref<ZMGameVolcano>(scenery.volcano);
        manager->eruption = eng::Ref<ZMEruption>(scenery.eruption);
        eruptionEffect = eng::GameObject::Create("EruptionEffect")->AddComponent<eng::ParticleSystem>();
        // Stopped here, so that finding it playing later proves the transition started it.
        eruptionEffect->Stop();
        manager->eruptionEffect = eng::Ref<eng::ParticleSystem>(eruptionEffect);
        for (int i = 0; i < 2; ++i) {
            auto* f = eng::GameObject::Create("Firework")->AddComponent<FireworkPoint>();
            f->setEnabled(false);
            fireworks.push_back(f);
            manager->fireworkEmitterPoints.emplace_back(f);
        }
        // Shown before any transition, because the big score wakes only with its screen; the frame
        // then lets the new objects start.
        hud.screen->Show(true);
        w.frame();
    }
    // Not the opposite of fireworksOff: with one emitter on and one off both return false, so a
    // half-switched pair fails whichever check is made.
    bool fireworksOn() const { return fireworks[0]->enabled() && fireworks[1]->enabled(); }
    bool fireworksOff() const { return !fireworks[0]->enabled() && !fireworks[1]->enabled(); }
};
} // namespace

TEST(ZMGameOverTransitionManager, IntoTheEndScreen) {
    Transition t;
    // Set explicitly, because this flag decides whether the fireworks start.
    ZMStats::BeatHighscore(false);
    QXShape* shape = t.w.ball->CurrentShape();
    ASSERT_NE(shape, nullptr);
    t.manager->TriggerTransitionToGameOver();
    EXPECT_TRUE(t.end.overlay->IsVisible());
    EXPECT_FALSE(t.hud.pauseButton->activeSelf());
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(t.w.piece(i)->renderer(), nullptr);
        EXPECT_FALSE(t.w.piece(i)->renderer()->enabled()) << "piece " << i;
    }
    // The shape that was played is hidden while a dead copy of it is launched, so the renderers of
    // the two must be in opposite states.
    EXPECT_FALSE(anyRendererOn(shape->gameObject()));
    EXPECT_TRUE(t.eruptionEffect->isPlaying());
    ASSERT_EQ(t.scenery.launched().size(), 1u);
    QXShape* dead = t.scenery.launched()[0]->gameObject().GetComponent<QXShape>();
    ASSERT_NE(dead, nullptr);
    EXPECT_EQ(dead->emotion, QXMonsterEmotion::Dead);
    EXPECT_TRUE(anyRendererOn(dead->gameObject()));
    // The copy starts at the ball's x and z but at the controller's minY, whatever the height of
    // the ball.
    const glm::vec3 at = t.scenery.launched()[0]->position();
    EXPECT_FLOAT_EQ(at.x, t.w.ctl->ballPosition.x);
    EXPECT_FLOAT_EQ(at.y, t.w.ctl->minY);
    EXPECT_FLOAT_EQ(at.z, t.w.ctl->ballPosition.z);
    // At 0.25 s the volcano must be strictly between its two heights; at 0.25 + 0.35 = 0.6 s it
    // has arrived and is switched off.
    t.w.h.seconds(0.25f);
    EXPECT_LT(t.scenery.volcanoY(), -20.0f) << "sinking";
    EXPECT_GT(t.scenery.volcanoY(), -140.0f);
    EXPECT_TRUE(t.scenery.volcanoGo->activeSelf());
    EXPECT_GT(t.scenery.launched()[0]->position().y, at.y) << "the launch carries the shape up";
    t.w.h.seconds(0.35f);
    EXPECT_FLOAT_EQ(t.scenery.volcanoY(), -140.0f);
    EXPECT_FALSE(t.scenery.volcanoGo->activeSelf()) << "sunk out of sight";
    EXPECT_EQ(t.hud.bigScore->transform().localPosition, t.hud.gameOverPlace->transform().localPosition);
    EXPECT_FLOAT_EQ(
        t.end.titleSlide->gameObject().GetComponent<eng::ui::RectTransform>()->anchoredPosition().y, 600.0f);
    // 0.6 + 2.5 = 3.1 s after the transition, well past the two seconds at which a new high score
    // would have started them.
    t.w.h.seconds(2.5f);
    EXPECT_TRUE(t.fireworksOff()) << "no fireworks without a new high score";
}

TEST(ZMGameOverTransitionManager, ANewHighScoreStartsTheFireworksTwoSecondsLaterUntilPlayAgain) {
    Transition t;
    ZMStats::BeatHighscore(true);
    t.manager->TriggerTransitionToGameOver();
    // The checks at 1.9 s and 2.1 s lie on either side of the two-second delay.
    t.w.h.seconds(1.9f);
    EXPECT_TRUE(t.fireworksOff());
    t.w.h.seconds(0.2f);
    EXPECT_TRUE(t.fireworksOn());
    t.manager->ReturnToGame(nullptr);
    // No time passes after the return, so the emitters must go off within the call itself.
    EXPECT_TRUE(t.fireworksOff());
}

TEST(ZMGameOverTransitionManager, PlayAgainBeforeTheFireworksKeepsThemOff) {
    Transition t;
    ZMStats::BeatHighscore(true);
    t.manager->TriggerTransitionToGameOver();
    t.w.h.seconds(1.0f);
    t.manager->ReturnToGame(nullptr);
    // 1 + 2 = 3 s since the transition, so a start still pending for the two-second mark would
    // have come by now.
    t.w.h.seconds(2.0f);
    EXPECT_TRUE(t.fireworksOff());
}

TEST(ZMGameOverTransitionManager, TheFireballLaunchesNoDeadShapeButTheRestRuns) {
    Transition t;
    // The fireball has no dead copy, as the message logged below says, so only the launch is
    // skipped.
    t.w.ball->SetShape(QXMatchType::Fire);
    t.manager->TriggerTransitionToGameOver();
    EXPECT_TRUE(t.scenery.launched().empty());
    EXPECT_TRUE(t.end.overlay->IsVisible());
    t.w.h.seconds(0.6f);
    EXPECT_FALSE(t.scenery.volcanoGo->activeSelf()) << "the volcano sinks all the same";
    EXPECT_TRUE(t.w.h.logged("Fireball cannot create facade!"));
}

TEST(ZMGameOverTransitionManager, TheReturnCompletesOnlyWhenTheVolcanoIsBack) {
    Transition t;
    t.manager->TriggerTransitionToGameOver();
    // Long enough for the volcano to sink fully, so that the return has to raise it from -140.
    t.w.h.seconds(3.0f);
    int completed = 0;
    t.manager->ReturnToGame([&] { ++completed; });
    EXPECT_TRUE(t.w.h.logged("gameScoreUI - ResetToGame"));
    EXPECT_EQ(t.hud.bigScore->transform().localPosition, glm::vec3(0.0f, 500.0f, 0.0f));
    EXPECT_FALSE(t.hud.screen->IsVisible());
    EXPECT_TRUE(t.scenery.volcanoGo->activeSelf()) << "shown at once";
    // The hat and the polaroid are put away within the call, before the volcano has begun to rise.
    EXPECT_EQ(t.end.hatState(), "HatHide");
    EXPECT_EQ(t.hooks.count("hidePolaroid"), 1);
    t.w.h.seconds(1.0f);
    // The rise is slower than the fall: still under way at 1 s and done by 1.3 s, where sinking
    // needed at most 0.6 s. The callback comes once, with the volcano back at -20.
    EXPECT_EQ(completed, 0);
    EXPECT_GT(t.scenery.volcanoY(), -140.0f) << "rising";
    EXPECT_LT(t.scenery.volcanoY(), -20.0f);
    t.w.h.seconds(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t.scenery.volcanoY(), -20.0f);
}

TEST(ZMGameOverTransitionManager, WithoutAVolcanoTheReturnStillCompletes) {
    Transition t;
    t.manager->volcano = {};
    int completed = 0;
    t.manager->ReturnToGame([&] { ++completed; });
    // With nothing to raise, the callback runs before ReturnToGame returns, so a caller that waits
    // for it is not left hanging.
    EXPECT_EQ(completed, 1);
}

TEST(ZMGameOverTransitionManager, WithoutTheScreensBothWaysStillRun) {
    // A bare world in place of Transition, so that neither the heads-up display nor the end screen
    // exists.
    GameWorld w;
    Scenery scenery;
    auto* m = w.gm->gameObject().AddComponent<ZMGameOverTransitionManager>();
    m->volcano = eng::Ref<ZMGameVolcano>(scenery.volcano);
    m->eruption = eng::Ref<ZMEruption>(scenery.eruption);
    m->TriggerTransitionToGameOver();
    EXPECT_TRUE(w.h.logged("ZMGameOverTransitionManager: no heads-up display is loaded"));
    EXPECT_TRUE(w.h.logged(
        "ZMGameOverTransitionManager: no end-screen overlay with its animation controller is loaded"));
    // The dead shape and the volcano do not depend on the screens, so both still do their part.
    EXPECT_EQ(scenery.launched().size(), 1u);
    w.h.seconds(0.6f);
    EXPECT_FALSE(scenery.volcanoGo->activeSelf());
    int completed = 0;
    m->ReturnToGame([&] { ++completed; });
    w.h.seconds(1.3f);
    EXPECT_EQ(completed, 1);
}

TEST(ZMGameOverTransitionManager, ItNamesTheVolcanoOrEruptionLeftUnwired) {
    Transition t;
    std::vector<std::string> unset;
    // A fully wired manager adds nothing, so the two names found later come from the second call
    // alone, the volcano first.
    t.manager->UnsetReferences(unset);
    EXPECT_TRUE(unset.empty());
    t.manager->volcano = {};
    t.manager->eruption = {};
    t.manager->UnsetReferences(unset);
    EXPECT_EQ(unset, (std::vector<std::string>{"ZMGameOverTransitionManager::volcano is unset",
                                               "ZMGameOverTransitionManager::eruption is unset"}));
}

// A dead-shape copy that nothing launches (no eruption, or an eruption without its launch animation) is
// removed at once, so that game after game leaves none behind in the scene.
TEST(ZMGameOverTransitionManager, ADeadShapeCopyThatIsNotLaunchedIsRemoved) {
    for (const bool withEruption : {false, true}) {
        // Built anew on each pass, so that nothing left by the first case is counted in the
        // second.
        Transition t;
        if (withEruption)
            t.scenery.eruption->launchAnimator = {};
        else
            t.manager->eruption = {};
        // Counted in this world before the transition, so the test needs no fixed number of
        // shapes.
        const auto shapesBefore = eng::FindObjectsOfType<QXShape>(true).size();
        t.manager->TriggerTransitionToGameOver();
        EXPECT_TRUE(t.scenery.launched().empty());
        // The copy may last until the end of the frame in which it was removed, so the count is
        // taken one frame later.
        t.w.frame();
        EXPECT_EQ(eng::FindObjectsOfType<QXShape>(true).size(), shapesBefore)
            << (withEruption ? "no launch: " : "no eruption: ") << "the copy stayed";
    }
}
