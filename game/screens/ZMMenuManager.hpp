// The controller of the island menu: prepares the menu when its scene starts, answers the menu's Play
// and settings buttons, and carries out the way from the menu into a game (the publisher's start
// advert unless the tutorial is on, the heart that flies from the Play button and bursts while the menu
// zooms away, then the switch to the Game state on the next frame).
// Depends on: Singleton, BRVTime, BRVBasicData, ZMStats, ZMTutorial, QXGameManager, the game states,
// ZMMenuCamera, ZMFlyingShapes, ZMMainMenuScreen, ZMPlayButton, ZMSettingsScreen, ZMSoundManager,
// BRVAnimationController, BRVTimer, TemplatePool, ZMVolcanoTrigger.
#pragma once

#include <string>

#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/routine.hpp"
#include "framework/BRVAnimation.hpp"
#include "framework/BRVTimer.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/Singleton.hpp"
#include "framework/TemplatePool.hpp"
#include "game/screens/ZMMenuCamera.hpp"
#include "game/world/ZMFlyingShapes.hpp"
#include "game/world/ZMVolcanoTrigger.hpp"

class ZMMainMenuScreen;

class ZMMenuManager : public Singleton<ZMMenuManager>, public ReferenceCensus {
  public:
    ZMMenuManager() { setWantsUpdate(false); }
    eng::Ref<BRVAnimationController> introAnimator; // the island intro animation
    int GameSceneId = 1;                            // build index of the game scene
    eng::Ref<ZMFlyingShapes> flyingShapes;          // the ring of shapes over the island
    eng::Ref<ZMMenuCamera> islandCamera;
    eng::Ref<eng::render::Camera> overlayCamera;
    eng::Ref<eng::render::Camera> glowCamera; // optional
    std::string lightExplosionEffect;         // template path of the light explosion
    eng::Ref<eng::ParticleSystem> heartDustParticleSystem;
    eng::Ref<eng::Behaviour> camSpinRotator;                   // turns the island camera by drag; optional
    eng::Ref<ZMVolcanoTrigger> volcanoEruptionTrigger;         // the menu volcano's eruption loop
    TemplatePool<eng::ParticleSystem>::Ptr lightExplosionPool; // capacity 1, made at start

    // ----- static entry points (only the missing-instance warning without a menu manager) ----------
    // OnPressPlay(false) on the instance; the argument is not passed on.
    static void OnPlay(bool skipLifeCheck);
    // Presents the settings modal.
    static void OnSettings();

    // ----- the platform's leaderboard and achievements (ZMMenuManager_leaderboard.cpp) -------------
    // ShowLeaderboard / ShowAchievements on the instance.
    static void OnLeaderboard();
    static void OnAchievements();
    // The game service's leaderboard / achievements screen; a player not signed in is signed in first,
    // and a failed sign-in presents the error modal with its own message.
    void ShowLeaderboard();
    void ShowAchievements();

    // ----- instance operations --------------------------------------------------------------------
    // Play: at once while the tutorial is on, else after the advert of "{fernhub:ad.startgame}".
    void OnPressPlay(bool skipLifeCheck);
    // Presents the settings modal (bound in scenes).
    void OnPressSettings();
    // First play set, the volcano told to stop, the island fixed; without skip the camera zooms, the intro
    // plays and the shapes fly up (3 s). After the delay (at least the next frame) the state is Game.
    void LoadGame(bool skipIntroAnimation);
    // Scales the main menu screen from 1 to `scale` over `duration` (pause-aware, cubic in).
    void ScaleUI(float duration, float scale);
    // The main menu screen (looked up in the screen registry while none is cached).
    ZMMainMenuScreen* MainMenuScreen();

    // ----- the heart flight (ZMMenuManager_heart.cpp) -----------------------------------------------
    // A copy of the Play button's heart flies over 1 s from the button to the middle of the screen in
    // front of the overlay camera, growing and spinning, then bursts.
    void TriggerHeartAnimation();
    // The burst: the heart-gem sound, a light explosion turned like the wrapper, the heart dust; the
    // wrapper goes 0.3 s later and the main menu screen scales up to 3 while the island camera zooms.
    void TriggerHeartAnimationExplode(eng::GameObject* heart, eng::GameObject* wrapper);

    // The island camera, the intro, the flying shapes and the volcano trigger must be wired.
    void UnsetReferences(std::vector<std::string>& out) const override;
    void Start() override;
    const eng::MessageTable& messageTable() const override;

  private:
    // "OnPressPlay" by name: OnPressPlay(false); the argument is not passed on.
    void OnPressPlayByName() { OnPressPlay(false); }
    void ContinueToGame();
    eng::Routine SwapToGame(float delay);
    eng::Ref<ZMMainMenuScreen> mainMenuScreen_;
    BRVTimerPtr scaleTimer_;
    BRVTimerPtr heartTimer_;
};
