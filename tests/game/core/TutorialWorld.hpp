// The game scene with a tutorial manager and a loaded tutorial screen (its labels, buttons and reward
// text), and lessons that record what the stage machine hands them. Headless on the virtual clock.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/BRVUI.hpp"
#include "game/core/ZMRewardEffect.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialBounceController.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialPlatformUIController.hpp"
#include "game/core/ZMTutorialScreen.hpp"
#include "tests/framework/ui/screen_helpers.hpp"
#include "tests/game/core/GameWorld.hpp"

struct TutorialWorld : GameWorld {
    ZMTutorialManager* tm = nullptr;
    ZMTutorialScreen* screen = nullptr;
    ZMTutorialUI* ui = nullptr;
    ZMRewardEffect* reward = nullptr;
    int tutorialCompletes = 0;
    eng::Subscription completeSub;

    TutorialWorld() : GameWorld(true) {
        screen = screentest::makeScreen<ZMTutorialScreen>("TutorialScreen");
        eng::Transform* contents = &screen->contents.get()->transform();
        ui = &screen->tutorialUI;
        ui->matchToGo = label("MatchToGo", contents);
        ui->learnToPlayButton = label("LearnToPlay", contents);
        ui->skipTutorialButton = label("Skip", contents);
        ui->goLabel = label("Go", contents);
        ui->fireWarningLabel = label("FireWarning", contents);
        ui->fireInstructionLabel = label("FireInstruction", contents);
        ui->tiltInstructionLabel = label("TiltInstruction", contents);
        ui->tiltVisual = label("TiltVisual", contents);
        auto* pgo = eng::GameObject::Create("PlatformUI", contents);
        auto* puc = pgo->AddComponent<ZMTutorialPlatformUIController>();
        puc->tapInstructionLabel = label("Tap", contents);
        puc->swipeInstructionLabel = label("Swipe", contents);
        ui->platformUIController = eng::Ref<ZMTutorialPlatformUIController>(puc);
        auto* rgo = eng::GameObject::Create("Reward", contents);
        rgo->AddComponent<eng::ui::Text>()->text = "NICE!";
        reward = rgo->AddComponent<ZMRewardEffect>();
        ui->rewardEffect = eng::Ref<ZMRewardEffect>(reward);
        screen->fadeUIElements = {ui->matchToGo, ui->learnToPlayButton, ui->skipTutorialButton};
        BRVUI::AddScreen(screen);
        tm = ZMTutorialManager::Instance(); // the game scene's, on its ball and platform
        completeSub = eng::subscribe(QXGameManager::OnTutorialComplete, [this] { ++tutorialCompletes; });
    }

    static eng::Ref<UIColorAnimation> label(const std::string& name, eng::Transform* parent) {
        auto* go = eng::GameObject::Create(name, parent);
        go->AddComponent<eng::ui::Text>()->text = name;
        return eng::Ref<UIColorAnimation>(go->AddComponent<UIColorAnimation>());
    }
    static bool shown(const eng::Ref<UIColorAnimation>& a) { return a && a->IsVisible(); }

    QXMatchType shapeType() const { return ball->CurrentShape()->type; }
    QXMatchType frontType() const { return platform->CurrentPlatformPiece()->type; }
    ZMTutorialBounceController* tutorialController() const { return tm->tutorialBounceController.get(); }
    // Brings the ball's colour to the front, steps to the landing the scripted cycle judges, and raises
    // the bounce event as the game manager does for every bounce it handles.
    void correctMatch() {
        platform->SetActivePlatform(shapeType(), 0);
        const int before = responder->count("bounce");
        for (int i = 0; i < 400 && responder->count("bounce") == before; ++i)
            frame();
        ASSERT_EQ(responder->count("bounce"), before + 1) << "the scripted cycle landed the ball";
        QXGameManager::OnShapeBounced.raise();
    }

    // The platform lesson's gestures: a touch that stays put for a frame (it stops a spinning
    // platform), a fast swipe across most of the screen and a slow one (some hundreds of degrees a
    // second).
    void tap() {
        down(0.5f);
        frame();
        frame();
        up(0.5f);
        frame();
    }
    void swipe(bool right = true) { right ? drag(0.2f, 0.8f, 3) : drag(0.8f, 0.2f, 3); }
    void slowSwipe() { drag(0.35f, 0.65f, 5); }
    // Plays the platform lesson from its start to the shape-match stage: the spin-up, the stopping
    // tap, the swipe that arms the test, the fast swipe, the ease, the final tap and the reward.
    void playPlatformLesson() {
        h.seconds(1.05f);
        tap();
        h.seconds(1.1f);
        swipe();
        swipe(false);
        h.seconds(2.3f);
        tap();
        h.seconds(1.7f);
    }
};
