// The in-game music: a persistent instance with a main track and a god-mode track layered on it. It
// plays only in its active state (the Game state by default) while the stored music setting is on,
// pauses with the game and goes on at the end of the resume countdown (or at a restart, which ends a
// pause too), brings the god-mode track in
// at the main track's position (so both keep the beat) and falls silent from a mask's collection to its
// completion. Each change of what sounds is one "music ..." trace line.
// Depends on: PersistentInstance, BRVAudioSource, BRVBasicData, BRVGameEventManager, ZMGameStateManager,
// ZMSettings, QXGameManagerHub, ReferenceCensus.
#pragma once

#include <string>
#include <vector>

#include "eng/events.hpp"
#include "framework/BRVAudioSource.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/PersistentInstance.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ZMGameState.hpp"

class ZMGameMusic : public PersistentInstance<ZMGameMusic>, public IBRVDataResponder, public ReferenceCensus {
  public:
    // Set on the scene component.
    eng::Ref<BRVAudioSource> mainBackgroundMusic;
    eng::Ref<BRVAudioSource> godModeMusic;
    float godModeMusicFadeDuration = 1.0f; // seconds
    // False from a mask's collection to its completion.
    bool soundCanPlay = true;
    ZMGameState activeState = ZMGameState::Game;

    // The current game state is the active state and the stored music setting is on.
    bool AudioActive() const;
    std::string DataKey() const override;
    void OnDataChanged() override;
    void OnDestroy() override;
    void UnsetReferences(std::vector<std::string>& out) const override;

  protected:
    void Setup() override;

  private:
    void OnGameStateChange();
    void OnGodModeEnabled();
    void OnGodModeDisabled();
    void OnMaskCollect();
    void OnMaskComplete();
    void Play();
    void Pause();
    void Stop();

    bool registered_ = false;
    eng::Subscription stateListener_, pausedListener_, countdownListener_, restartListener_;
    eng::Subscription godOnListener_, godOffListener_, maskCollectListener_, maskCompleteListener_;
};
