// The dialog for a player with no life left, in the scene "OutOfLivesModal": it counts down to the full
// recharge, offers a free life for a rewarded video and one for the social sign-in, fades the game's
// volume while it shows and reports why it was closed ("out_of_lives_closed"). No flow of this game
// presents it (the lives always read full); the heart reward modal, the turbo lever and the
// cross-promotion button look at it. Depends on: BRVModal, ZMLifeManager, the advert layer, analytics,
// ZMSoundManager, ZMStats, ZMSettings, BRVLanguage, ZMLocalizedScreenHelper, the notification prompt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "eng/routine.hpp"
#include "eng/ui.hpp"
#include "framework/Analytics/SegmentationData.hpp"
#include "framework/ReferenceCensus.hpp"
#include "framework/ui/BRVModal.hpp"

class ZMOutOfLivesModal : public BRVModal, public ReferenceCensus {
  public:
    static constexpr const char* kSceneName = "OutOfLivesModal";
    static inline const std::string kClosedEvent = "out_of_lives_closed";

    // Set in the scene.
    eng::Ref<eng::ui::Text> timeRemainingLabel;             // the time until all lives are back
    eng::Ref<eng::ui::Button> adButton;                     // watch a video for a life
    eng::Ref<eng::ui::Button> adLimitReachedButton;         // in its place when no video can be watched
    std::vector<eng::Ref<eng::ui::Button>> newFBButtons;    // while the sign-in life can be claimed
    std::vector<eng::Ref<eng::ui::Button>> nonNewFBButtons; // otherwise

    // The reason of closing, reported when the modal hides; empty: none.
    std::string modalCloseAction;

    // False on a Chinese device; otherwise while the sign-in life is unclaimed.
    static bool DisplayFacebookLifeButton();

    // Counts the presentation (saved at once), then loads the modal's scene on first use and shows it with
    // its slide.
    static void Present();

    // Bound to the close button: "close_modal", then the slide away.
    void OnCloseClicked() override;
    // Bound to the watch-video button: no video plays here, the life comes at once.
    void OnWatchVideoPressed();
    void OnVideoWatched();
    // Bound to the social free-life button: remembers this screen as the one that asked for the sign-in.
    void OnFBLifePressed();
    // A developer's button: all lives back, in a debug build only.
    void CheatRestoreLives();

    // Six pairs about the player's lives, adverts and games.
    BRV::Analytics::SegmentationData GetSegmentationData() const;
    // "out_of_lives_closed" with the action (the override, else the close reason) and the active screen.
    void SendActionAnalytics(const std::optional<std::string>& optionalActionOverride);
    // "menu", "pause", "endscreen" or "unknown": the screen the modal stands over.
    static std::string GetActiveScreen();

    void SetFBButtons(bool isFirstFB);
    static void SetButtonVisible(eng::ui::Button* button, bool isVisible);
    void UpdateAdButton();
    void UpdateTimeRemainingLabel();
    // Nothing calls these two.
    void StartShowNotificationSettingsPopup();
    void CancelShowNotificationSettingsPopup();
    void OnLoginStateChange(bool) { SetFBButtons(DisplayFacebookLifeButton()); }

    void OnApplicationPause(bool paused) override;
    void UnsetReferences(std::vector<std::string>& out) const override;
    const eng::MessageTable& messageTable() const override;

  protected:
    void OnAwake() override;
    void OnModalShow() override;
    void OnModalHide() override;
    void OnModalCancelled() override {}

  private:
    eng::Routine UpdateTimeRemainingLoop();
    eng::Routine ShowNotificationSettingsPopup();
};
