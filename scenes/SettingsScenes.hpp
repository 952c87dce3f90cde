// The scenes of the menu's settings modal and of the language modal it opens, each loaded the first time
// it is presented and kept from then on (not by the start-up screen loader). The settings card holds a
// scroll view with the music and sound toggles, the language button, the two social links, the
// more-games button, and a close button; the language modal a grid of flag buttons made from the
// language button template, one per language of the localization package. The names below are the
// objects a script presses. Depends on: eng core.
#pragma once

#include <string>

#include "eng/core.hpp"

namespace settings_scenes {

// The scenes, as the modals present them.
inline constexpr const char* kSettingsMenu = "SettingsMenu";
inline constexpr const char* kSelectLanguageModal = "SelectLanguageModal";
// The template of one language button.
inline const std::string kLanguageButtonTemplate = "UI/SelectLanguageButton";

// The maker's pages that the social links open.
inline constexpr const char* kFacebookPageId = "zumigame";
inline constexpr const char* kTwitterUserName = "zumigame";

// The objects' names.
inline constexpr const char* kSettingsClose = "SettingsClose";
inline constexpr const char* kMusicToggle = "MusicToggle";
inline constexpr const char* kSoundToggle = "SoundToggle";
inline constexpr const char* kLanguageButton = "LanguageButton";
inline constexpr const char* kFacebookButton = "FacebookButton";
inline constexpr const char* kTwitterButton = "TwitterButton";
inline constexpr const char* kMoreGamesButton = "MoreGamesButton";
inline constexpr const char* kLanguageClose = "LanguageClose";
inline constexpr const char* kLanguageGrid = "LanguageGrid";

void BuildSettingsMenu(eng::Scene& scene);
void BuildSelectLanguageModal(eng::Scene& scene);
// The language button template and the flag pictures (again after a resources reset).
void RegisterTemplates();
// Registers both scenes with the engine, and the template and flags they use.
void Register();

} // namespace settings_scenes
