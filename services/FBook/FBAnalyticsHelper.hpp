// The social analytics layer's object in the scene ("FBAnalyticsHelper", kept across scene loads): when
// the app goes to the background (not on its return) and when it quits, the run's counted game starts
// are logged and cleared. Depends on: eng core.
#pragma once

#include "eng/core.hpp"

namespace BRV::FBook {

class FBAnalyticsHelper : public eng::Behaviour {
  public:
    FBAnalyticsHelper() { setWantsUpdate(false); }
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // SaveEventInstance of the game-start count (ZUMI::Event::GameSessionCountIdentifier).
    void SaveGameSessionCount();
};

} // namespace BRV::FBook
