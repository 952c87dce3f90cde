// The main screen of the island menu: shown only in the Menu state, it restores what the way into a
// game hid, aims its Play-button rotators once the game scene is up, and hands the button presses to
// the menu manager. Depends on: BRVScreen, UIColorAnimation, ZMPlayButtonRotator, ZMMenuManager,
// ZMPauseScreen, the game states, QXGameManager, ZMTurboImageSequenceTrigger.
#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "eng/events.hpp"
#include "framework/ZMGameState.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/screens/ZMPlayButton.hpp"
#include "game/screens/ZMPlayButtonRotator.hpp"
#include "game/world/ZMTurboImageSequenceTrigger.hpp"

class ZMMainMenuScreen : public BRVScreen {
  public:
    std::vector<eng::Ref<UIColorAnimation>> fadeUIElementsOnPlay;  // made visible in white on every show
    std::vector<eng::ObjectRef> hideObjectsOnPlay;                 // switched on on every show
    eng::Ref<ZMPlayButton> playButton;                             // the Play button with its hearts
    std::vector<eng::Ref<ZMPlayButtonRotator>> playButtonRotators; // aimed when the loading completes
    eng::ObjectRef m_GameCenterButton;                             // switched off when the screen loads
    eng::ObjectRef m_GPGMenu; // the expandable menu's object, switched off when the screen loads
    eng::Ref<ZMTurboImageSequenceTrigger> turboImageSequence; // triggered on every show and on Menu

    // Bound to Play: clears the end screen's restart flag, then the menu manager's play.
    void OnPressPlay(bool skipLifeCheck);
    // Bound to the settings button: the menu manager presents the settings modal.
    void OnPressSettings();
    // Bound to the leaderboard and achievements buttons: the menu manager's service screens.
    void OnPressLeaderboard();
    void OnPressAchievements();
    // The screen's scale: that of its contents (a canvas lays its own root out itself), else of its object.
    float Scale();
    void SetScale(float scale);
    // Empty handlers bound in the scene.
    void FBLogin() {}
    void HideScreen() {}

    void OnLoad() override;
    void OnDestroy() override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnShow() override;
    // The framework's focus call: the Play button's hearts follow the life count again.
    void OnFocus() override;

  private:
    void OnLoadComplete();
    void OnGameStateChange(ZMGameState state);
    void TriggerTurboSequence();
    eng::Subscription loadCompleteListener_, stateListener_;
};
