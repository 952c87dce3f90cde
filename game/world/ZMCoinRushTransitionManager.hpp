// Leaves the play field for the coin rush: a display copy of the current shape shoots straight up with
// charge and fire effects and a shockwave, the camera lifts, and (with a game manager, out of debug
// mode) the coin-rush scene is loaded on top of the game scene; when it is in, the state becomes
// CoinRush and the platform, the ball and the play screens are hidden. Sits on the game manager's
// object. Depends on: QXShape, ZMShockwave, ZMGameCoinRushTransitionCamera, BRVTimer, BRVUI,
// the heads-up display (IGameUIScreen), the hint overlay (ZMGameUIOverlayScreen), ZMSoundManager,
// ZMGameStateManager, eng scene/particles.
#pragma once

#include <string>

#include "eng/animation.hpp"
#include "eng/particles.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/QXGameManagerWorld.hpp"

class QXShape;
class ZMShockwave;
class ZMGameCoinRushTransitionCamera;

class ZMCoinRushTransitionManager : public eng::Behaviour, public ICoinRushTransition {
  public:
    ZMCoinRushTransitionManager() { setWantsUpdate(false); }
    eng::AnimationCurve shapeLaunchCurve;
    float shapeLaunchDuration = 1.0f;
    eng::Ref<ZMShockwave> shockwave;
    eng::Ref<eng::ParticleSystem> jumpChargeEffect, jumpFireEffect;
    eng::Ref<ZMGameCoinRushTransitionCamera> transitionCamera;
    bool debug = false;
    BRVTimerPtr launchTimer;
    eng::ObjectRef launchedShape;

    static inline const std::string kCoinRushScene = "CoinRush";

    // The transition for the ball's current shape.
    void TriggerTransitionToCoinRush(QXShape* shapeToLaunch) override;
    // Loads "CoinRush" additively (at least 1.2 s of real time); then CoinRush and GameToRush.
    void LoadCoinRush();
    // Platform and ball off, play screens hidden without transition, the rush sound.
    void GameToRush();
    void DisplayBonusText() {}

    void OnDestroy() override;
};
