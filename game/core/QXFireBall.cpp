/*
 * Switches the fireball's particles, face and sound together, each skipped when its reference is
 * empty.
 */
#include "game/core/QXFireBall.hpp"

#include "framework/ZMSettings.hpp"

void QXFireBall::SetVisible(bool visible) {
    if (eng::ParticleSystem* ps = fireballParticleSystem.get()) {
        ps->emissionEnabled = visible;
        if (visible && !ps->isPlaying()) ps->Play();
    }
    if (eng::render::Renderer* face = fireballFace.get()) face->setEnabled(visible);
    eng::AudioSource* src = audioSource.get();
    if (!src) return;
    if (visible) {
        // A fade still running would go on lowering the volume and then stop the sound just
        // restarted.
        if (fadeTimer_) fadeTimer_->Invalidate();
        if (ZMSettings::SoundEffects()) {
            src->volume = soundVolume;
            src->Play();
        }
    } else if (src->isPlaying()) {
        const float from = src->volume;
        eng::Ref<eng::AudioSource> ref(src);
        BRVTimer::Reuse(
            fadeTimer_, 0.8f,
            [ref](BRVTimer&) {
                if (auto* s = ref.get()) s->Stop();
            },
            [ref, from](BRVTimer& t) {
                // The fade scales the volume the sound had when hidden: from 0.8, half way through
                // gives 0.4.
                if (auto* s = ref.get()) s->volume = from * (1.0f - t.Progress());
            },
            std::nullopt, false, this);
    }
}
