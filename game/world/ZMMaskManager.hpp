// When to offer a mask: a countdown of bounces from a random start once a colour is lost, longer by 10
// for each mask used in the game, with four warning lights over its last bounces. Static state, reset
// at every game start and restart. Depends on: Singleton, ZMMaskCountdownEffect, TemplateManager, the
// game manager's ball, eng random.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eng/events.hpp"
#include "framework/Singleton.hpp"
#include "game/core/ZMMaskManagerHub.hpp"

class ZMMask;
class ZMMaskCountdownEffect;

class ZMMaskManager : public Singleton<ZMMaskManager>, public ZMMaskManagerHub {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() {
        IsActive = IsEquipped = CountdownActive = false;
        Countdown = -1;
        SummonCount = 0;
    }

    ZMMaskManager() { setWantsUpdate(false); }
    // The scene's warning lights.
    eng::Ref<ZMMaskCountdownEffect> maskCountdownEffect;

    static inline bool IsActive = false;
    // IsEquipped comes from ZMMaskManagerHub (the ball reads it).
    static inline bool CountdownActive = false;
    static inline int Countdown = -1;
    static inline int SummonCount = 0;
    static constexpr int countdownRangeMin = 8;
    static constexpr int countdownRangeMax = 16;
    static constexpr int countdownConsecutiveIncrement = 10;
    static constexpr int countdownWarningAmount = 4;

    // While in the scene, answers the game manager's calls of ZMMaskManagerHub (the change of the live
    // colours, the reset, a landing, the equipped and the used-up mask).
    void Awake() override;
    void OnDestroy() override;

    static void Reset();
    // With at most three live colours of the game manager's ball (4 without one) and no mask out:
    // starts the countdown.
    static void OnShapeCountChanged();
    static void StartSpawnCountdown();
    // Counts one bounce down and updates the lights; at 0 the mask is spawned.
    static void OnShapeBounce();
    static void SpawnMask();
    // Equipped; the lights stop.
    static void OnMaskEquipped();
    static void OnMaskComplete();
    static void OnMaskDespawn();
    // A mask from Mask1Pool..Mask4Pool for index 0..3; none for any other index.
    static ZMMask* GetMaskInstanceWithIndex(int index);
    // The lights show Countdown / stop (with a manager in the scene).
    static void UpdateCountdownEffect();
    static void CompleteCountdownEffect();
    // 0 while Countdown is above 4, else (4 - Countdown) / 4.
    static float CountdownWarningProgress();
    static std::string DebugString();

  private:
    eng::Subscription shapeCountChanged_;
    std::vector<eng::Subscription> coreCalls_;
};
