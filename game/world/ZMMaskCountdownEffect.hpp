// The four warning lights of the mask countdown: over the last bounces before a mask comes they light
// one by one, in array order. They go out when the game ends (and are cleared at game over).
// Depends on: eng particles, BRVGameEventManager, QXGameManager's events.
#pragma once

#include <vector>

#include "eng/events.hpp"
#include "eng/particles.hpp"

class ZMMaskCountdownEffect : public eng::Behaviour {
  public:
    ZMMaskCountdownEffect() { setWantsUpdate(false); }
    std::vector<eng::Ref<eng::ParticleSystem>> maskLightEffects;

    // Plays each of the first clamp(4 - n, 0, count) lights that is not playing yet.
    void SetBouncesRemaining(int n);
    void Stop();
    void Clear();
    void ClearEffect() {
        Stop();
        Clear();
    }

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Subscription gameOverListener_, gameEndListener_;
};
