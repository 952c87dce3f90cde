// When to offer a mask: a countdown of bounces from a random start once a colour is lost, longer by 10
// for each mask used in the game. Static state, reset at every game start and restart.
// Depends on: Singleton, TemplateManager, eng random.
#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.hpp"

class ZMMask;

class ZMMaskManager : public Singleton<ZMMaskManager> {
  public:
    static inline bool IsActive = false;
    static inline bool IsEquipped = false;
    static inline bool CountdownActive = false;
    static inline int Countdown = -1;
    static inline int SummonCount = 0;
    static constexpr int countdownRangeMin = 8;
    static constexpr int countdownRangeMax = 16;
    static constexpr int countdownConsecutiveIncrement = 10;
    static constexpr int countdownWarningAmount = 4;

    // The game core's hooks: the live colours of the ball, and the summoning of the mask carrier.
    static inline std::function<int()> aliveShapeCount;
    static inline std::function<void()> summonMask;

    static void Reset();
    // With at most three live colours and no mask out: starts the countdown.
    static void OnShapeCountChanged();
    static void StartSpawnCountdown();
    // Counts one bounce down; at 0 the mask is spawned.
    static void OnShapeBounce();
    static void SpawnMask();
    static void OnMaskEquipped();
    static void OnMaskComplete();
    static void OnMaskDespawn();
    // A mask from Mask1Pool..Mask4Pool for index 0..3; none for any other index.
    static ZMMask* GetMaskInstanceWithIndex(int index);
    // 0 while Countdown is above 4, else (4 - Countdown) / 4.
    static float CountdownWarningProgress();
    static std::string DebugString();
};
