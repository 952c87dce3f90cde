// The menu's Play button: one heart container per life, shown while that life is there, each bursting
// the heart-restore effect when a life comes back; and the single heart that flies off when a game
// starts. Depends on: ZMLifeManager, OmniEmitterManager, TemplateManager, eng core.
#pragma once

#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"

class ZMPlayButton : public eng::Behaviour {
  public:
    ZMPlayButton() { setWantsUpdate(false); }
    std::vector<eng::ObjectRef> heartContainers; // one per life, in order
    eng::ObjectRef heart;                        // the heart the play animation copies
    int previousHeartContainerCount = -1;

    // Refreshes the hearts from the life count.
    void UpdateHeartContainers();
    // The heart copied by the menu manager's heart flight.
    eng::GameObject* GetHeartContainer() { return heart.get(); }
    // Lets go of every child of every heart container (their running restore effects).
    void OrphanRestoreParticleSystems();
    // Container i is on exactly when i < n; a rise above the previous count bursts the restore effect at
    // each container that came back.
    void SetLifeCount(int n);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    eng::Subscription lifeListener_;
};
