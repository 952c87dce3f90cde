/*
 * Steps a particle system by hand with unscaled time. Update simulates only while isPlaying is set
 * and isPaused is not; OnSpawn resets both flags, Play starts the run, and Update ends it with
 * Stop and then Clear. Stop tells the other components of the object, while a pause only flips a
 * flag and keeps runTime and the particles as they are. The event listeners made in Awake drive
 * the same Pause and Unpause that callers use.
 */
#include "render/ParticleRealtimeAnimator.hpp"

#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/BRVTime.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/TemplatePool.hpp"

eng::ParticleSystem* ParticleRealtimeAnimator::particleSystem() {
    if (!_particleSystem)
        _particleSystem = eng::Ref<eng::ParticleSystem>(GetComponent<eng::ParticleSystem>());
    return _particleSystem.get();
}

float ParticleRealtimeAnimator::DeltaTime() { return BRVTime::unscaledDeltaTime(); }

void ParticleRealtimeAnimator::Awake() {
    if (!respondsToGamePause) return;
    // The handlers hold a Ref and test it, so each checks that the component still exists before
    // touching it.
    eng::Ref<ParticleRealtimeAnimator> self(this);
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [self] {
        if (auto* a = self.get()) a->Pause();
    });
    resumedListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [self] {
        if (auto* a = self.get()) a->Unpause();
    });
    // A restart ends a pause too.
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        // Limited to a playing animator, so that an idle one keeps the paused state OnSpawn gave
        // it.
        if (auto* a = self.get(); a && a->isPlaying) a->Unpause();
    });
    quitListener_ = eng::subscribe(QXGameManagerHub::OnPreGameQuit, [self] {
        if (auto* a = self.get()) TemplatePool<>::Destroy(&a->gameObject(), 0.0f);
    });
}

void ParticleRealtimeAnimator::OnDestroy() {
    pausedListener_.reset();
    resumedListener_.reset();
    restartListener_.reset();
    quitListener_.reset();
}

void ParticleRealtimeAnimator::Play() {
    // A paused animator still has isPlaying set, so Play does not resume it; that takes Unpause.
    if (isPlaying) return;
    isPlaying = true;
    isPaused = false;
    isInitialPlay = true;
    lastUpdateTime = eng::time::realtimeSinceStartup();
    runTime = 0.0f;
}

void ParticleRealtimeAnimator::Stop() {
    isPlaying = false;
    if (!isDestroying())
        gameObject().SendMessage("OnParticleRealtimeAnimatorStop", {},
                                 eng::SendMessageOptions::DontRequireReceiver);
}

void ParticleRealtimeAnimator::Clear() {
    if (eng::ParticleSystem* ps = particleSystem()) ps->Clear(true);
}

void ParticleRealtimeAnimator::Unpause() {
    isPaused = false;
    lastUpdateTime = eng::time::realtimeSinceStartup();
}

void ParticleRealtimeAnimator::OnSpawn() {
    isInitialPlay = true;
    setEnabled(true);
    // Must be false before the call to Play below, which would otherwise return early and leave a
    // reused object paused.
    isPlaying = false;
    isPaused = true;
    runTime = 0.0f;
    if (playOnAwake) Play();
}

void ParticleRealtimeAnimator::OnDespawn() {
    // Cleared on the way into the pool, so the next user of the object does not start with old
    // particles.
    Clear();
    isPlaying = false;
    isPaused = true;
    setEnabled(true);
}

// A simulated system reads as stopped between steps, so a non-looping one that has not reached the end
// of its cycle counts as running too.
bool ParticleRealtimeAnimator::SystemStillRunning() {
    eng::ParticleSystem* ps = particleSystem();
    if (!ps) return false;
    return ps->IsAlive(true) || ps->time() < ps->duration;
}

void ParticleRealtimeAnimator::Update() {
    if (CanUpdate()) {
        const float dt = DeltaTime();
        runTime += dt;
        eng::ParticleSystem* ps = particleSystem();
        // isInitialPlay is true only for the first step of a play, so that step begins the
        // simulation and later ones continue it by dt.
        if (ps) ps->Simulate(dt, true, isInitialPlay);
        isInitialPlay = false;
        const bool loops = ps && ps->looping;
        // A looping system has no end of its own, so here only forceKillTime can stop it. runTime
        // grows only in this branch, so with a limit of 3 a pause of 10 seconds does not bring the
        // stop any closer.
        if (!loops && !SystemStillRunning()) {
            Stop();
            Clear();
        } else if (forceKillTime > 0.0f && runTime >= forceKillTime) {
            Stop();
            Clear();
        }
    }
    // Kept current while idle or paused as well; the step itself takes its length from DeltaTime
    // and not from this value.
    lastUpdateTime = eng::time::realtimeSinceStartup();
}

const eng::MessageTable& ParticleRealtimeAnimator::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ParticleRealtimeAnimator::OnSpawn},
                                             {"OnDespawn", &ParticleRealtimeAnimator::OnDespawn},
                                         });
    return table;
}
