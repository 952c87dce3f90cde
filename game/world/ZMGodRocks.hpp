// The rocks that rise out of the lava while god mode lasts (1 unit a second) and drop back when it ends
// (10 a second), both faster once the game speed passes 2.5. Scene singleton; its per-frame move runs
// only in its game state (ZMGodRockController). Depends on: Singleton, the game manager's events and speed.
#pragma once

#include "eng/events.hpp"
#include "framework/Singleton.hpp"
#include "game/core/ZMComponentController.hpp"

class ZMGodRocks : public Singleton<ZMGodRocks> {
  public:
    bool isEnabled = false;
    float disabledY = -12.0f; // local height when down
    float enabledY = 0.0f;    // local height when up (scene value)
    float riseSpeed = 1.0f;
    float fallSpeed = 10.0f;
    float currentY = 0.0f;
    float gameSpeedModifier = 0.4f;
    float timeEnabled = 0.0f;

    // max(game speed x gameSpeedModifier, 1).
    float GameSpeedModifier() const;
    void OnGodEnable();
    void OnGodDisable();
    // When the rocks exist: they stop rising and snap down at once.
    static void Reset();
    void _Reset();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void SetLocalY(float y);
    eng::Subscription onListener_, offListener_;
};

// Switches the god rocks with the game state.
class ZMGodRockController : public ZMComponentController<ZMGodRocks> {};
