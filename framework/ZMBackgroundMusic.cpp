/*
 * Turns game events into play, pause and stop calls on the audio source of the same object. Awake
 * subscribes to the events and registers for the music setting; the handlers look the source up
 * afresh and do nothing without one. AudioActive decides whether sound may start, and OnDestroy
 * undoes what Awake set up.
 */
#include "framework/ZMBackgroundMusic.hpp"

#include "eng/trace.hpp"
#include "framework/BRVAudioSource.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZUMI.hpp"

void ZMBackgroundMusic::Awake() {
    if (auto* s = GetComponent<eng::AudioSource>()) s->playOnAwake = false;
    stateListener_ =
        eng::subscribe(ZMGameStateManager::OnGameStateChange, [this](ZMGameState) { OnGameStateChange(); });
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [this] { OnPaused(); });
    countdownListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete,
                                        [this] { OnUnpauseCountdownComplete(); });
    // A restart ends a pause as the countdown's end does.
    restartListener_ =
        eng::subscribe(BRVGameEventManager::GameRestart, [this] { OnUnpauseCountdownComplete(); });
    BRVBasicData::RegisterDataResponder(this);
    registered_ = true;
    // The state may have been set before the listener existed, in which case no event would come
    // to start the music.
    OnGameStateChange();
}

void ZMBackgroundMusic::OnDestroy() {
    // The callbacks hold this, so they must be gone before the object is.
    stateListener_.reset();
    pausedListener_.reset();
    countdownListener_.reset();
    restartListener_.reset();
    if (registered_) BRVBasicData::UnregisterDataResponder(this);
    registered_ = false;
}

bool ZMBackgroundMusic::AudioActive() const {
    return ZMGameStateManager::GameState() == activeState && ZMSettings::BackgroundMusic();
}

std::string ZMBackgroundMusic::DataKey() const { return ZUMI::Setting::BackgroundMusic; }

void ZMBackgroundMusic::OnGameStateChange() {
    eng::AudioSource* s = GetComponent<eng::AudioSource>();
    if (!s) return;
    if (AudioActive()) {
        if (BRVAudioSource::PlaySource(*s))
            eng::trace::record("music", "background play " + gameObject().name);
    } else if (s->isPlaying() || s->isPaused()) {
        // Reached for a paused source too, so leaving the active state during a pause ends the
        // track as well.
        s->Stop();
        eng::trace::record("music", "background stop " + gameObject().name);
    }
}

void ZMBackgroundMusic::OnPaused() {
    eng::AudioSource* s = GetComponent<eng::AudioSource>();
    if (!s || !s->isPlaying()) return;
    s->Pause();
    eng::trace::record("music", "background pause " + gameObject().name);
}

void ZMBackgroundMusic::OnUnpauseCountdownComplete() {
    // State and setting are asked again, as either may have changed during the pause.
    if (!AudioActive()) return;
    eng::AudioSource* s = GetComponent<eng::AudioSource>();
    if (s && BRVAudioSource::PlaySource(*s))
        eng::trace::record("music", "background play " + gameObject().name);
}
