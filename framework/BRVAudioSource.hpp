// The framework's wrapper of the audio source on its own object: play position, volume, play, pause and
// stop, and volume fades on one reusable framework timer (pause-aware real time: a fade stands still
// while the shared pause flag is set and the time scale does not touch it).
// Depends on: BRVTimer, eng audio and core.
#pragma once

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "framework/BRVTimer.hpp"

class BRVAudioSource : public eng::Behaviour {
  public:
    BRVAudioSource() { setWantsUpdate(false); }

    // Made by the first fade and reused by every later one; none at start.
    BRVTimerPtr fadeTimer;

    // The play position in seconds of the audio source on this object (0 without one).
    float Time() const;
    void Time(float seconds);
    // Its volume, 0 to 1 (0 without a source).
    float Volume() const;
    void Volume(float volume);
    bool IsPlaying() const;

    // Cancels a running fade (without its completion) at volume 1, then plays: a paused source goes on
    // from where it was paused, a stopped one starts from the beginning, a playing one plays on.
    void Play();
    void Pause();
    void Stop();

    // From the current volume (or `from`) to `to` (1 by default) over `duration` seconds, starting the
    // source when it is not playing.
    void FadeIn(float duration) { FadeIn(1.0f, duration); }
    void FadeIn(float to, float duration) { FadeIn(Volume(), to, duration); }
    void FadeIn(float from, float to, float duration);
    // From the current volume (or `from`) to `to` (0 by default) over `duration` seconds, then stops
    // the source; a source that is not playing is not started.
    void FadeOut(float duration) { FadeOut(0.0f, duration); }
    void FadeOut(float to, float duration) { FadeOut(Volume(), to, duration); }
    void FadeOut(float from, float to, float duration);

    // Whether a fade is under way.
    bool IsFading() const { return fadeTimer && fadeTimer->IsRunning(); }

    // Plays an engine source as Play does, without the fade: paused goes on, stopped starts, playing
    // plays on. Returns whether anything changed.
    static bool PlaySource(eng::AudioSource& source);

  private:
    eng::AudioSource* source() const;
    void StartFade(float from, float to, float duration, bool stopAtEnd);
};
