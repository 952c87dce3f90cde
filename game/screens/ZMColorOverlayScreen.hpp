// The white flash when turbo mode switches on or off: the screen shows at once, its overlay turns white
// and, after 0.1 s, fades to clear white over 0.6 s (both in real time); the screen hides itself 1.1 s
// of game time after each switch. Depends on: BRVScreen, UIColorAnimation, ZMTurboManager, ZMColor.
#pragma once

#include "eng/events.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/UIColorAnimation.hpp"

class ZMColorOverlayScreen : public BRVScreen {
  public:
    static constexpr float kFlashDelay = 0.1f, kFlashDuration = 0.6f, kHideDelay = 1.1f;
    eng::Ref<UIColorAnimation> overlay; // covers the screen

    void OnLoad() override;
    void OnDestroy() override;

  private:
    void OnTurboModeChanged();
    eng::Subscription activatedListener_, deactivatedListener_;
};
