// The device's language as the localization package's language code, the detection of traditional
// Chinese through the locale, a test for Chinese, and the loading of a language-specific asset. On the
// desktop the device's language and locale come from the environment (LC_ALL, else LANG).
// Depends on: BRVResources, LocalizationLookup (the current language of the localized asset path).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/BRVResources.hpp"

// The localization package's language codes that the game uses, with the package's values.
enum class LanguageCode : int {
    N = 0,
    AF = 3,
    AR = 5,
    BE = 25,
    BG = 26,
    CA = 32,
    CS = 34,
    DA = 36,
    DE = 37,
    EL = 43,
    EN = 44,
    ES = 57,
    ET = 76,
    EU = 77,
    FI = 79,
    FO = 81,
    FR = 82,
    HE = 95,
    HU = 97,
    ID = 100,
    IS = 104,
    IT = 105,
    JA = 109,
    KO = 117,
    LT = 124,
    LV = 125,
    NL = 138,
    NO = 140,
    PL = 145,
    PT = 147,
    RO = 152,
    RU = 154,
    SH = 160,
    SK = 162,
    SL = 163,
    SV = 172,
    TH = 178,
    TR = 184,
    UK = 189,
    VI = 192,
    ZH = 199,
    ZH_TW = 200,
    ZH_HK = 201,
    ZU = 204,
};

// The code's name ("EN", "ZH_HK"; "N" for N).
std::string LanguageCodeName(LanguageCode code);

class BRVLanguage {
  public:
    static inline const std::string kAssetFolder = "Languages/Assets/";

    // The name of the device's system language ("English"; "Unknown" when it cannot be told).
    static std::string GetISOCode();
    // Whether the device's locale is traditional Chinese (zh_TW, zh_HK, or a Hant script).
    static bool IsTraditionalChinese();
    // ZH_HK for traditional Chinese, else the code of the system language.
    static LanguageCode GetLanguageCode();
    // The code of a system language by name; N for a language outside the table.
    static LanguageCode LanguageNameToCode(const std::string& systemLanguage);
    // Whether the system language is Chinese, simplified Chinese or traditional Chinese.
    static bool IsChinese();
    // "Languages/Assets/<current code>/<name>".
    static std::string AssetPath(const std::string& name);
    // The resource of type T at the localized asset path ("-hd" on a high-definition screen for
    // pictures); none when there is none.
    template <class T> static std::shared_ptr<T> GetAsset(const std::string& name) {
        return BRVResources::Load<T>(AssetPath(name));
    }

    // The device's locale text without its encoding ("zh_TW" of "zh_TW.UTF-8"; "" when unset).
    static std::string DeviceLocale();
};
