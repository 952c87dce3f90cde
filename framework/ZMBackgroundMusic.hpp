// A scene's own music: plays the audio source on its object in its active state (the Game state by
// default) while the stored music setting is on, pauses with the game and goes on at the end of the
// resume countdown or at a restart (which ends a pause too). Each change is one "music background ..."
// trace line. And the empty controller component that some scenes carry. Depends on: BRVBasicData,
// BRVGameEventManager, ZMGameStateManager, ZMSettings, eng audio.
#pragma once

#include <string>

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMGameState.hpp"

class ZMBackgroundMusic : public eng::Behaviour, public IBRVDataResponder {
  public:
    ZMGameState activeState = ZMGameState::Game;

    // The current game state is the active state and the stored music setting is on.
    bool AudioActive() const;
    std::string DataKey() const override;
    void OnDataChanged() override { OnGameStateChange(); }

    // Switches off the source's play-on-start, listens, and applies the current state at once.
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnGameStateChange();
    void OnPaused();
    void OnUnpauseCountdownComplete();

    bool registered_ = false;
    eng::Subscription stateListener_, pausedListener_, countdownListener_, restartListener_;
};

// Does nothing when it starts or in any frame.
class ZMBackgroundMusicController : public eng::Behaviour {
  public:
    ZMBackgroundMusicController() { setWantsUpdate(false); }
};
