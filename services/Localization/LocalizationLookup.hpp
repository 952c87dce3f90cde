// The localization package: the text tables of every language (data/Localization/<CODE>.json, one
// object of sheets, each an object of key -> text), the languages it offers (data/Localization/
// languages.json), the current language, stored in the preference store, and the switch to another,
// which tells every active object with the message "ChangedLanguage".
// A key missing from a language's table reads the English text (logged once per key); a key English
// lacks reads as the key itself (logged once). A missing or malformed table is one log line, and the
// language then reads English (English itself then reads the keys).
// Depends on: eng core, prefs, resources, log; BRVLanguage (the device's language at first start).
#pragma once

#include <string>
#include <vector>

class LocalizationLookup {
  public:
    static inline const std::string kDefaultLanguage = "EN";
    // The stored key of the chosen language.
    static inline const std::string kLanguageKey = "__zumi_language";
    // The folder of the tables among the game's text assets.
    static inline const std::string kTableFolder = "Localization/";

    // Forgets the tables and the current language (tests, between runs).
    static void ResetStatics();

    // The text of a key in a sheet, in the current language.
    static std::string Get(const std::string& key, const std::string& sheet);
    // The codes of the languages offered, in the package's order (English alone when the list is
    // missing or malformed).
    static std::vector<std::string> LanguageCodes();
    // The current language's code: the stored choice when it is offered, else the device's language
    // when offered, else English.
    static std::string CurrentLanguage();
    // Makes the language of `code` current, stores it and sends "ChangedLanguage" with the code to
    // every active object. A code that is not offered is one log line and changes nothing.
    static void SwitchLanguage(const std::string& code);
    // The package's form of a code: upper case, "-" as "_" ("en-gb" is EN_GB).
    static std::string LanguageValue(const std::string& code);
};
