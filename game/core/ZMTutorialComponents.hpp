// The small tutorial components that scenes attach and bind: the settings toggle of the stored
// tutorial flag, the reset button's action, the platform highlight that goes when scored play begins,
// and the animated hint kept only while a stored flag is set. None is created or called by code.
// Depends on: the tutorial flags, BRVBasicData, the game manager's events, eng core, animation and ui.
#pragma once

#include <string>

#include "eng/animation.hpp"
#include "eng/core.hpp"
#include "eng/events.hpp"
#include "eng/ui.hpp"

// Binds a settings toggle to ZMTutorial::Enabled.
class ZMTutorialToggle : public eng::Behaviour {
  public:
    eng::Ref<eng::ui::Toggle> toggleField;
    ZMTutorialToggle() { setWantsUpdate(false); }
    // The toggle on this object (looked up while none is found; "UIGraphic.Toggle missing" each time).
    eng::ui::Toggle* UIToggle();
    void Start() override;
    void OnDestroy() override;
    // ZMTutorial::Enabled takes the toggle's state; logs "ZMTutorial.Enabled: True/False".
    void OnToggleValueChanged();

  private:
    eng::Subscription changed_;
};

// A button's action: every tutorial flag back to the first-run state.
class ZMTutorialReset : public eng::Behaviour {
  public:
    ZMTutorialReset() { setWantsUpdate(false); }
    const eng::MessageTable& messageTable() const override;
    void ResetTutorial();
};

// Destroys its own object when scored play begins (QXGameManager::OnTutorialComplete).
class ZMTutorialPlatformHighlight : public eng::Behaviour {
  public:
    ZMTutorialPlatformHighlight() { setWantsUpdate(false); }
    void Start() override;
    void OnDestroy() override;

  private:
    eng::Subscription tutorialComplete_;
};

// Keeps its animator on while the stored boolean under enableKey is true; else destroys its object.
class ZMTutorialUIAnimation : public eng::Behaviour {
  public:
    eng::Ref<eng::Animator> animator;
    std::string enableKey = "__zumi_";
    ZMTutorialUIAnimation() { setWantsUpdate(false); }
    void Awake() override;
};
