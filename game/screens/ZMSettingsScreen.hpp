// The settings modal of the menu (scene "SettingsMenu"): hides the main menu while it is up, names the
// screen for the music setting's analytics, and offers the social links, the language choice and the
// publisher's more-games page; its scene holds the setting toggles. Depends on: BRVModal, BRVUI,
// ZMMainMenuScreen, ZMSelectLanguageModal, ZMStats, eng app.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "framework/ui/BRVModal.hpp"

class ZMSettingsScreen : public BRVModal {
  public:
    // The maker's social-network pages, configured on the modal in its scene: each link opens the
    // network's page of that id or user name (BRVOpenURL; nothing opens while it is empty or not a plain
    // page name).
    std::string facebookPageId;
    std::string twitterUserName;

    // Loads the modal on first use; shows it without its slide, its list scrolled to the top.
    static void Present();
    // Bound to the modal's buttons.
    void OnFacebookButtonPressed();
    void OnTwitterButtonPressed();
    void OnLanguageButtonPressed();
    void OnMoreGamesPressed();

    const eng::MessageTable& messageTable() const override;

  protected:
    void OnModalShow() override;
    void OnModalHide() override;
};
