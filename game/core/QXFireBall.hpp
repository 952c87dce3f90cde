// The fireball: fire particles, a face and a fire sound in place of a shape's look. It cannot make a
// display copy of itself. Depends on: QXShape, BRVTimer, eng audio and particles.
#pragma once

#include "eng/audio.hpp"
#include "eng/particles.hpp"
#include "framework/BRVTimer.hpp"
#include "game/core/QXShape.hpp"

class QXFireBall : public QXShape {
  public:
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::ParticleSystem> fireballParticleSystem;
    eng::Ref<eng::render::Renderer> fireballFace;
    float soundVolume = 1.0f;

    bool IsFireball() const override { return true; }
    // Only marks itself as the fireball.
    void Setup() override {}
    void OnBurn() override { SetEmotion(QXMonsterEmotion::Default); }
    // Fire emission and face follow `visible`; the fire sound starts when shown (sound effects on) and
    // fades out over 0.8 s when hidden while playing.
    void SetVisible(bool visible) override;
    // Whether the fire sound is fading out.
    bool fadeTimerRunning() const { return fadeTimer_ && fadeTimer_->IsRunning(); }

  private:
    BRVTimerPtr fadeTimer_;
};
