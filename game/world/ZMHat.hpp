// The hat holder on a shape: puts on the best unlocked hat of its colour, hidden until the shape shows it,
// and puts it on again at every game start and every unlock. The core shows and hides it through
// WornVisual. Depends on: eng render and events, ZMHatUnlockManager, ZMEventManager, BRVGameEventManager.
#pragma once

#include <vector>

#include "eng/events.hpp"
#include "eng/render.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/WornVisual.hpp"

class ZMHat : public eng::Behaviour, public WornVisual {
  public:
    ZMHat() { setWantsUpdate(false); }
    QXMatchType type = QXMatchType::Yellow; // the colour whose hat the holder wears
    // The renderers of the hat put on (none while the holder wears nothing).
    std::vector<eng::Ref<eng::render::Renderer>> renderers;

    // Takes off what the holder wears and puts on the best unlocked hat of its type, hidden.
    void LoadHat();
    // Enables or disables every cached renderer that still exists.
    void SetVisible(bool visible) override;
    // Keeps the hat worn now: no game start or unlock puts another on (a facade's holder).
    void StopListening() override;

    void Awake() override;
    void OnDestroy() override;

  private:
    eng::Subscription gameStart_, hatUnlocked_;
};
