// The game scene's announcement that it is up: when it starts it logs "LOADING COMPLETE" and raises
// OnLoadComplete, which the menu screen and the end-screen and game-over overlays listen to; and it aims
// the menu's play-button rotators at the scene's camera spin. Depends on: Singleton, eng events, the
// main menu screen.
#pragma once

#include "eng/events.hpp"
#include "framework/Singleton.hpp"

class ZMMainMenuScreen;

class ZMLoadingComplete : public Singleton<ZMLoadingComplete> {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { OnLoadComplete.clear(); }

    // A listener without arguments.
    using ZMLoadingEvent = eng::Event<>;
    static inline ZMLoadingEvent OnLoadComplete;

    eng::Ref<eng::Transform> camSpin; // the turning the play-button rotators follow

    ZMLoadingComplete() { setWantsUpdate(false); }
    // Aims every play-button rotator of the menu screen, in list order, at camSpin and enables it.
    static void SetupMenuScreen(ZMMainMenuScreen* menuScreen);

    void Start() override;
};
