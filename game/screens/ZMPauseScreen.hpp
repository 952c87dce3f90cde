// The pause screen: shows itself with a new tip on the global Paused event (later, once loaded, when the
// event came first) and hides on Unpaused. Also the tips it draws from. Depends on: BRVScreen,
// BRVGameEventManager, BRVRandom, ZMStats, ZMLocalizedScreenHelper.
#pragma once

#include <array>
#include <string>

#include "framework/ui/BRVScreen.hpp"

class ZMTips {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { previousTip = -1; }

    static inline const std::array<std::string, 9> tips = {
        "Tap here to get a new tip!",
        "Spin the platform hard for extra spins, and get extra points!",
        "Your multiplier affects everything - even coins and tricks.",
        "Holding down after spinning the platform will 'lock' it into a perfect.",
        "Losing a shape makes the game slow down.",
        "Catch the mask to revive a platform.",
        "Get a perfect match to jump higher.",
        "Spin the platform with one swipe to make it spin faster.",
        "<color=#BDE8FD>TURBO MODE</color> doubles the speed and your score!",
    };
    static inline int previousTip = -1;
    // A random tip other than the one shown last.
    static std::string GetRandomTip();
};

class ZMPauseScreen : public BRVScreen {
  public:
    eng::Ref<eng::ui::Text> tipLabel;
    bool displayOnLoad = false;

    // Puts a new random tip on the tip label (bound to the tip itself).
    void UpdateTipLabel();

    void OnLoad() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnAwake() override;
    void OnShow() override;

  private:
    void OnPause();
    void OnUnpause();
    eng::Subscription pausedListener_, unpausedListener_;
};
