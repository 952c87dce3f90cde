/*
 * Runs the change from play field to coin rush as two independent strands.
 * TriggerTransitionToCoinRush sets up the display copy, starts the launch timer and the effects
 * and returns at once; from then on the timer moves launchedShape and finally destroys it.
 * Meanwhile LoadCoinRush loads the scene, and its callback changes the state and calls GameToRush
 * to hide the play field. Neither strand waits for the other, so each callback checks that its
 * object still exists.
 */
#include "game/world/ZMCoinRushTransitionManager.hpp"

#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "eng/time.hpp"
#include "framework/AsyncSceneLoader.hpp"
#include "framework/BRVMath.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMGameUIOverlayScreen.hpp"
#include "game/core/ZMShapeEyes.hpp"
#include "game/world/WorldScreens.hpp"
#include "game/world/ZMGameCoinRushTransitionCamera.hpp"
#include "render/ZMShockwave.hpp"

void ZMCoinRushTransitionManager::OnDestroy() {
    // The timer's callbacks hold a plain pointer to this manager, so the timer must stop before
    // the manager is gone.
    if (launchTimer) launchTimer->Invalidate();
}

void ZMCoinRushTransitionManager::TriggerTransitionToCoinRush(QXShape* shapeToLaunch) {
    QXShape* copyShape = nullptr;
    // A null shape gives no copy, which is only logged: the effects, the camera and the scene load
    // below still run.
    eng::GameObject* copy = shapeToLaunch ? shapeToLaunch->CreateFacade(copyShape) : nullptr;
    if (!copy) eng::log::warning("ZMCoinRushTransitionManager - no shape copy to launch");
    if (copyShape) {
        copyShape->SetEmotion(QXMonsterEmotion::Default, true);
        if (ZMShapeEyes* eyes = copyShape->shapeEyes.get()) eyes->SetEyesVisible(true);
    }
    const bool withGame = QXGameManager::Exists();
    if (withGame) {
        if (QXBounceShape* ball = QXGameManager::Ball()) ball->gameObject().SetActive(false);
        if (QXPlatform* p = QXGameManager::Platform()) p->SetInputDisabled(true);
    }
    const glm::vec3 start(0.0f, -0.5f, -2.1f), end = start + glm::vec3(0.0f, 20.0f, 0.0f);
    if (copy) {
        copy->transform().setPosition(start);
        copy->transform().setRotation(eng::eulerToQuat({0.0f, 45.0f, 0.0f}));
        launchedShape = copy->ref();
    }
    BRVTimer::Reuse(
        launchTimer, shapeLaunchDuration,
        [this](BRVTimer&) {
            if (eng::GameObject* s = launchedShape.get()) eng::Destroy(s);
            launchedShape.reset();
        },
        [this, start, end](BRVTimer& t) {
            // The curve value blends y from -0.5 to 19.5, so a value of 0.5 puts the copy at 9.5.
            if (eng::GameObject* s = launchedShape.get())
                s->transform().setPosition(
                    BRVMath::Lerp(start, end, shapeLaunchCurve.Evaluate(t.Progress())));
        },
        std::nullopt, false, this);
    if (eng::ParticleSystem* ps = jumpChargeEffect.get()) ps->Play();
    if (eng::ParticleSystem* ps = jumpFireEffect.get()) ps->Play();
    if (ZMShockwave* s = shockwave.get()) s->Trigger();
    if (ZMGameCoinRushTransitionCamera* c = transitionCamera.get()) c->TriggerWithDelay(0.7f);
    if (withGame && !debug) LoadCoinRush();
}

void ZMCoinRushTransitionManager::LoadCoinRush() {
    eng::Ref<ZMCoinRushTransitionManager> self(this);
    auto onLoaded = [self] {
        // The state changes even when this manager is gone by then; only GameToRush needs it
        // alive.
        ZMGameStateManager::SetGameState(ZMGameState::CoinRush);
        if (auto* m = self.get()) m->GameToRush();
    };
    AsyncSceneLoader::Load(kCoinRushScene, 1.2f, onLoaded, true);
}

void ZMCoinRushTransitionManager::GameToRush() {
    if (QXPlatform* p = QXGameManager::Platform()) p->gameObject().SetActive(false);
    // The trigger already switched the ball off; repeating it covers a direct call to
    // LoadCoinRush.
    if (QXBounceShape* ball = QXGameManager::Ball()) ball->gameObject().SetActive(false);
    if (BRVScreen* ui = BRVUI::GetScreenImplementing<IGameUIScreen>()) ui->SetVisible(false, true);
    BRVUI::LazySetVisible<ZMGameUIOverlayScreen>(false, true);
    ZMSoundManager::Play(ZMSoundEvent::CoinRushAndMoon);
}
