// The end screen after every game: title (score or high score), the best score when it was not beaten,
// the golden score, the hat panel and the polaroid (sequenced by its animation controller), and the
// Play and Menu buttons. Shown at each game over, hidden once the game scene has loaded, after a return
// to the menu, and by the game manager after Play. Depends on: BRVScreen, BRVUI, UIBasicData,
// ZMLocalizedScreenHelper, ZMMainMenuScreen, ZMEndScreenAnimationController, QXGameManager, ZMStats,
// BRVGameEventManager.
#pragma once

#include <any>
#include <string_view>

#include "eng/events.hpp"
#include "eng/ui.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "game/world/WorldScreens.hpp"

class ZMEndScreenAnimationController;

class ZMEndScreenOverlay : public BRVScreen, public IEndScreenOverlay {
  public:
    eng::ObjectRef polaroidAnimationController; // the polaroid's object
    eng::Ref<eng::ui::Text> scoreLabel;         // the title
    eng::ObjectRef topScoreObject;              // the stored best score; shown unless it was beaten

    // The sequencer on the overlay's own object (looked up on first use, cached).
    ZMEndScreenAnimationController* endScreenAnimationController();

    // Bound to Play: the advert of "{fernhub:ad.endscreenrestart}", then the restart from the end screen
    // (the flag set, the global Restart event). The lives are neither consulted nor spent.
    void OnPressPlay(bool skipLifeCheck);
    // Bound to Menu: back to the menu; the overlay hides once the menu scene is loaded.
    void OnPressMenu();
    // The social sign-in changed: the best score shows as on every show (unless this game beat it).
    void OnLoginStateChange(bool loggedIn);
    // The end screen offers no social sign-in of its own: the press does nothing.
    void OnPressConnectToFacebook() {}

    void OnLoad() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnPreShow() override;
    void OnShow() override;
    void OnHide() override;

  private:
    void OnGameComplete() { Show(true); }
    void OnLoadComplete() { Hide(true); }
    void ResetShareImage();
    // topScoreObject is active exactly when this game did not beat the high score.
    void ShowTopScore();
    eng::Ref<ZMEndScreenAnimationController> _endScreenAnimationController;
    eng::Subscription gameCompleteListener_, loadCompleteListener_;
};
