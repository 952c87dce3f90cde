// Gives a one-shot particle effect back to its pool once its particles are gone: by watching the
// system (in game time) or, when a realtime animator drives it, on that animator's stop message. The
// game's Restart event gives back every armed effect. Depends on: eng particles/routine,
// ParticleRealtimeAnimator, BRVGameEventManager, TemplatePool.
#pragma once

#include <optional>

#include "eng/events.hpp"
#include "eng/particles.hpp"
#include "eng/routine.hpp"

class ParticleRealtimeAnimator;

class ParticleAutoDestroy : public eng::Behaviour {
  public:
    float autoDestructCheckInterval = 0.5f;
    bool setup = false; // armed: the effect will give itself back

    // Plays the system and starts watching it.
    void Play();
    // Arms (once until the object is returned) and enables the component.
    void OnSpawn();
    // When armed: disarms and gives the object back to its pool at once (an unpooled one is destroyed).
    void Remove();

    eng::ParticleSystem* particleSystem();
    ParticleRealtimeAnimator* particleAnimator();

    void Awake() override;
    void Start() override { Setup(); }
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  private:
    // "OnDespawn": disarmed until the next spawn.
    void OnDespawn() { setup = false; }
    void Setup();
    void StartAliveCheck();
    eng::Routine AliveCheck();
    eng::Ref<eng::ParticleSystem> _particleSystem;
    eng::Ref<ParticleRealtimeAnimator> _particleAnimator;
    std::optional<bool> hasParticleAnimator;
    eng::Subscription restartListener_;
};
