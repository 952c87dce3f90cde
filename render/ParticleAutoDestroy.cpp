/*
 * Returns a finished effect to TemplatePool through one exit, Remove, which the restart event, the
 * alive check and the animator's stop message all reach. The setup flag arms that exit: Setup sets
 * it on start or spawn, Remove and OnDespawn clear it, so a second call in the same life does
 * nothing. Without an animator beside it, Setup starts the polling routine for a system that plays
 * on awake; with one, it leaves the end to the message.
 */
#include "render/ParticleAutoDestroy.hpp"

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/TemplatePool.hpp"
#include "render/ParticleRealtimeAnimator.hpp"

eng::ParticleSystem* ParticleAutoDestroy::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

ParticleRealtimeAnimator* ParticleAutoDestroy::particleAnimator() {
    // Tests whether the optional has been filled, not its value, so a lookup that found nothing is
    // remembered as false and not repeated.
    if (!hasParticleAnimator) {
        _particleAnimator = eng::Ref<ParticleRealtimeAnimator>(GetComponent<ParticleRealtimeAnimator>());
        hasParticleAnimator = static_cast<bool>(_particleAnimator);
    }
    return _particleAnimator.get();
}

void ParticleAutoDestroy::Awake() {
    eng::Ref<ParticleAutoDestroy> self(this);
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (auto* d = self.get()) d->Remove();
    });
}

void ParticleAutoDestroy::OnDestroy() { restartListener_.reset(); }

void ParticleAutoDestroy::Setup() {
    if (setup) return;
    // Set before the loop test, so a looping effect logs its error once per life and stays armed:
    // a restart can still return it.
    setup = true;
    eng::ParticleSystem* ps = particleSystem();
    if (ps && ps->looping) {
        eng::log::error("Particle system can't self destruct if it loops");
        return;
    }
    if (!particleAnimator() && ps && ps->playOnAwake) StartAliveCheck();
}

void ParticleAutoDestroy::Play() {
    if (eng::ParticleSystem* ps = particleSystem()) ps->Play();
    StartAliveCheck();
}

void ParticleAutoDestroy::OnSpawn() {
    Setup();
    setEnabled(true);
}

void ParticleAutoDestroy::Remove() {
    if (!setup) return;
    setup = false;
    eng::stopRoutine(*this, "AliveCheck");
    TemplatePool<>::Destroy(&gameObject(), 0.0f);
}

void ParticleAutoDestroy::StartAliveCheck() {
    if (!gameObject().activeInHierarchy()) return;
    // Stopping the running check first keeps a single routine when Play is called again, and
    // begins the wait of one full duration anew.
    eng::stopRoutine(*this, "AliveCheck");
    eng::startRoutine(*this, AliveCheck(), "AliveCheck");
}

eng::Routine ParticleAutoDestroy::AliveCheck() {
    eng::ParticleSystem* ps = particleSystem();
    co_await eng::seconds(ps ? ps->duration : 0.0f);
    while (true) {
        // Fetched again after the wait, since the component may have gone in the meantime; a
        // missing system counts as finished.
        ps = particleSystem();
        // A system between two emissions can have no live particles, so it must also have stopped
        // emitting. With a duration of 2 and an interval of 0.5 the tests fall at about 2, 2.5 and
        // 3 seconds.
        if (!ps || (ps->particleCount() == 0 && !ps->isEmitting())) {
            Remove();
            co_return;
        }
        co_await eng::seconds(autoDestructCheckInterval);
    }
}

const eng::MessageTable& ParticleAutoDestroy::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ParticleAutoDestroy::OnSpawn},
                                             {"OnDespawn", &ParticleAutoDestroy::OnDespawn},
                                             {"OnParticleRealtimeAnimatorStop", &ParticleAutoDestroy::Remove},
                                             {"Play", &ParticleAutoDestroy::Play},
                                         });
    return table;
}
