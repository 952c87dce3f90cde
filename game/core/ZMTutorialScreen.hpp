// The tutorial's screen and its label record. The screen holds every instruction label, the skip and
// learn-to-play buttons, the platform instructions and the reward effect; the record decides which
// labels a stage shows, writes the match text, and plays the reward effect while keeping the in-game
// score display out of the way. The screen answers the tutorial responder interface and tells the
// game when it shows or hides. Depends on: BRVScreen, UIColorAnimation, the tutorial responder, the
// heads-up display interface, the platform instructions, the reward effect, QXMatchType, eng core.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "eng/core.hpp"
#include "eng/events.hpp"
#include "framework/ui/BRVScreen.hpp"
#include "framework/ui/UIColorAnimation.hpp"
#include "game/core/IZMTutorialResponder.hpp"
#include "game/core/QXMatchType.hpp"
#include "game/core/ZMTutorialHud.hpp"

class ZMTutorialScreen;
class ZMTutorialPlatformUIController;
class ZMRewardEffect;
enum class ZMTutorialStage : std::int32_t;

// The label record of the tutorial screen.
struct ZMTutorialUI {
    using Callback = std::function<void()>;

    eng::Ref<UIColorAnimation> matchToGo;
    eng::Ref<UIColorAnimation> learnToPlayButton;
    eng::Ref<UIColorAnimation> skipTutorialButton;
    eng::Ref<UIColorAnimation> goLabel;
    eng::Ref<UIColorAnimation> fireWarningLabel;
    eng::Ref<UIColorAnimation> fireInstructionLabel;
    eng::Ref<UIColorAnimation> tiltInstructionLabel;
    eng::Ref<UIColorAnimation> tiltVisual;
    eng::Ref<ZMTutorialPlatformUIController> platformUIController;
    eng::Ref<ZMRewardEffect> rewardEffect;
    int currentTutorialStage = -1;
    eng::Ref<ZMTutorialScreen> tutorialScreen;

    // Records the stage and sets the labels, when it differs from the recorded one.
    void SetTutorialStage(ZMTutorialStage stage);
    void SetTutorialStage(int stage);
    // The labels for the recorded stage.
    void UpdateLabels();
    void Setup(ZMTutorialScreen* screen);
    // Hides the platform instructions and the go, match, fire and tilt labels (the reward effect is
    // left alone whatever the flag).
    void HideAllLabels(bool hideRewardLabel);
    // The match label's text and colour (see the rules in the source).
    void UpdateMatchText(QXMatchType type, bool forceIntroText, bool forceColorUpdate);
    // The same with the ball's current colour.
    void UpdateMatchText(bool forceIntroText, bool forceColorUpdate);
    void SetMatchColor(const eng::Color& color);
    // Plays the reward effect; with autoHandleScoreUI a visible score display is hidden meanwhile and
    // shown again when the effect has hidden, before the callback.
    void TriggerRewardEffect();
    void TriggerRewardEffect(Callback callback);
    void TriggerRewardEffect(Callback callback, bool autoHandleScoreUI);
    void TriggerRewardEffect(float delay, Callback callback, bool autoHandleScoreUI);
    void HideRewardEffect() {}
    // The heads-up display's score display visibility wish (nothing without one).
    void SetGameScoreUIVisible(bool isVisible);
    // The heads-up display (looked up in the screen registry while none is found).
    IZMTutorialHud* gameUIScreen();

  private:
    void SetLabelsVisible();
    eng::Ref<BRVScreen> _gameUIScreen;
};

class ZMTutorialScreen : public BRVScreen, public IZMTutorialResponder {
  public:
    ZMTutorialUI tutorialUI;
    std::vector<eng::Ref<UIColorAnimation>> fadeUIElements;
    bool isLockedIn = false;
    float fadeDuration = 0.5f;

    const eng::MessageTable& messageTable() const override;
    void OnDestroy() override;

    // Every visible element of fadeUIElements fades from `from` to its alphaMultiplier x `to` over the
    // custom duration, else fadeDuration.
    void Fade(float to, float from, std::optional<float> customDuration = std::nullopt);
    // The two buttons' actions.
    void OnSkipPressed();
    void OnPlayTutorialPressed();

    // ----- IZMTutorialResponder -------------------------------------------------------------------
    void OnTutorialStart() override;
    void OnTutorialComplete() override {}
    void OnTutorialLockedIn() override;
    void OnPlatformAutoPlayRotate(int direction) override { (void)direction; }

  protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;

  private:
    std::vector<eng::Subscription> subscriptions_;
};
