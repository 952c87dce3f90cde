/*
 * Forwards playback calls to the audio source on the same object and drives volume fades through
 * one timer whose callbacks write the volume. Without a source, reads give 0 or false and writes
 * do nothing.
 */
#include "framework/BRVAudioSource.hpp"

#include <algorithm>

eng::AudioSource* BRVAudioSource::source() const {
    // Looked up on every call and not kept, so each caller tests the result for null.
    return const_cast<BRVAudioSource*>(this)->GetComponent<eng::AudioSource>();
}

float BRVAudioSource::Time() const {
    const eng::AudioSource* s = source();
    return s ? s->time() : 0.0f;
}

void BRVAudioSource::Time(float seconds) {
    if (eng::AudioSource* s = source()) s->setTime(seconds);
}

float BRVAudioSource::Volume() const {
    const eng::AudioSource* s = source();
    return s ? s->volume : 0.0f;
}

void BRVAudioSource::Volume(float volume) {
    if (eng::AudioSource* s = source()) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool BRVAudioSource::IsPlaying() const {
    const eng::AudioSource* s = source();
    return s && s->isPlaying();
}

bool BRVAudioSource::PlaySource(eng::AudioSource& s) {
    // Asked before isPlaying, so a paused source is resumed and does not reach Play.
    if (s.isPaused()) {
        s.UnPause();
        return true;
    }
    if (s.isPlaying()) return false;
    s.Play();
    return true;
}

void BRVAudioSource::Play() {
    // A finished FadeOut can leave the volume at 0, so once a fade timer exists every Play
    // restores 1. The timer is stopped first, or its next update would overwrite that.
    if (fadeTimer) {
        fadeTimer->Invalidate();
        Volume(1.0f);
    }
    if (eng::AudioSource* s = source()) PlaySource(*s);
}

void BRVAudioSource::Pause() {
    if (eng::AudioSource* s = source()) s->Pause();
}

void BRVAudioSource::Stop() {
    if (eng::AudioSource* s = source()) s->Stop();
}

void BRVAudioSource::FadeIn(float from, float to, float duration) {
    // Set before playback starts, so the sound begins at the fade's start level.
    Volume(from);
    if (eng::AudioSource* s = source(); s && !s->isPlaying()) PlaySource(*s);
    StartFade(from, to, duration, false);
}

void BRVAudioSource::FadeOut(float from, float to, float duration) {
    Volume(from);
    StartFade(from, to, duration, true);
}

void BRVAudioSource::StartFade(float from, float to, float duration, bool stopAtEnd) {
    // Linear in progress: from 0.2 to 1 at progress 0.25 gives 0.4.
    auto onUpdate = [this, from, to](BRVTimer& t) { Volume(from + (to - from) * t.Progress()); };
    auto onComplete = [this, to, stopAtEnd](BRVTimer&) {
        Volume(to);
        if (stopAtEnd) Stop();
    };
    BRVTimer::Reuse(fadeTimer, duration, onComplete, onUpdate, false, false, this);
}
