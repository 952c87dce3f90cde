// Runs a particle system on real time instead of game time, so an effect keeps moving at time scale 0
// and in slow motion, yet holds while the shared pause flag is set. Stops (telling its object
// "OnParticleRealtimeAnimatorStop") when the particles are gone or after forceKillTime seconds of play.
// With respondsToGamePause it also follows the game's pause (a restart ends it too) and goes back to
// its pool when a game is left. Depends on: IPauseable, BRVTime, BRVGameEventManager, QXGameManager's events,
// TemplatePool.
#pragma once

#include "eng/events.hpp"
#include "eng/particles.hpp"
#include "framework/IPauseable.hpp"

class ParticleRealtimeAnimator : public eng::Behaviour, public IPauseable {
  public:
    float forceKillTime = -1.0f; // seconds of run time after which it stops anyway (<= 0: off)
    float lastUpdateTime = 0.0f;
    float runTime = 0.0f;
    bool isPlaying = false;
    bool isPaused = true;
    bool isInitialPlay = true;
    bool playOnAwake = true;
    bool respondsToGamePause = false; // read when the component is created

    bool IsPaused() const override { return isPaused; }
    // true pauses, false resumes.
    void IsPaused(bool paused) override {
        if (paused)
            Pause();
        else
            Unpause();
    }

    // Starts from the beginning; ignored while playing.
    void Play();
    // Not playing; its object's components hear "OnParticleRealtimeAnimatorStop".
    void Stop();
    // Removes every live particle of the system.
    void Clear();
    void Kill() {
        Stop();
        Clear();
    }
    void Pause() { isPaused = true; }
    void Unpause();
    // Idle and then, with playOnAwake, playing (also run when the component starts).
    void OnSpawn();
    // Cleared, idle and enabled.
    void OnDespawn();

    // The real frame time, 0 while the pause flag is set.
    static float DeltaTime();
    bool CanUpdate() const { return isPlaying && !isPaused; }
    bool CanForceKill() const { return forceKillTime > 0.0f && forceKillTime <= runTime; }
    eng::ParticleSystem* particleSystem();
    // The system of an animator (nullptr for none).
    static eng::ParticleSystem* ToParticleSystem(ParticleRealtimeAnimator* a) {
        return a ? a->particleSystem() : nullptr;
    }

    void Awake() override;
    void Start() override { OnSpawn(); }
    void Update() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    bool SystemStillRunning();
    eng::Ref<eng::ParticleSystem> _particleSystem;
    eng::Subscription pausedListener_, resumedListener_, restartListener_, quitListener_;
};
