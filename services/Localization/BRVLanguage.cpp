/*
 * Turns the environment's locale into a language name, and that name into a LanguageCode, through
 * two table lookups. GetISOCode finds the name in kLocaleLanguages and LanguageNameToCode looks it
 * up in kLanguages, so the names in both tables must match letter for letter. Traditional Chinese
 * is tested on the whole locale, since the language part "zh" cannot tell it apart. The locale is
 * not cached: each query reads the environment again. AssetPath stands apart, as it follows the
 * language chosen in LocalizationLookup and not the device's.
 */
#include "services/Localization/BRVLanguage.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "eng/log.hpp"
#include "services/Localization/LocalizationLookup.hpp"

namespace {
using LC = LanguageCode;

// System language name -> code (the package's table).
const std::array<std::pair<const char*, LC>, 41> kLanguages = {{
    {"Afrikaans", LC::AF},  {"Arabic", LC::AR},     {"Basque", LC::EU},    {"Belarusian", LC::BE},
    {"Bulgarian", LC::BG},  {"Catalan", LC::CA},    {"Chinese", LC::ZH},   {"Czech", LC::CS},
    {"Danish", LC::DA},     {"Dutch", LC::NL},      {"English", LC::EN},   {"Estonian", LC::ET},
    {"Faroese", LC::FO},    {"Finnish", LC::FI},    {"French", LC::FR},    {"German", LC::DE},
    {"Greek", LC::EL},      {"Hebrew", LC::HE},     {"Hungarian", LC::HU}, {"Icelandic", LC::IS},
    {"Indonesian", LC::ID}, {"Italian", LC::IT},    {"Japanese", LC::JA},  {"Korean", LC::KO},
    {"Latvian", LC::LV},    {"Lithuanian", LC::LT}, {"Norwegian", LC::NO}, {"Polish", LC::PL},
    {"Portuguese", LC::PT}, {"Romanian", LC::RO},   {"Russian", LC::RU},   {"SerboCroatian", LC::SH},
    {"Slovak", LC::SK},     {"Slovenian", LC::SL},  {"Spanish", LC::ES},   {"Swedish", LC::SV},
    {"Thai", LC::TH},       {"Turkish", LC::TR},    {"Ukrainian", LC::UK}, {"Vietnamese", LC::VI},
    {"Unknown", LC::N},
}};

// ISO 639-1 language of a locale -> the system language's name.
const std::array<std::pair<const char*, const char*>, 44> kLocaleLanguages = {{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},    {"zh", "Chinese"},    {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},    {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},     {"hu", "Hungarian"},
    {"is", "Icelandic"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"no", "Norwegian"},  {"nb", "Norwegian"},  {"nn", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},    {"sh", "SerboCroatian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
}};

std::string lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes beyond ASCII can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

std::string LanguageCodeName(LanguageCode code) {
    // These codes have no entry in kNames and must be answered here; the others fall through to
    // the table.
    switch (code) {
    case LC::N:
        return "N";
    case LC::ZH_TW:
        return "ZH_TW";
    case LC::ZH_HK:
        return "ZH_HK";
    case LC::ZU:
        return "ZU";
    default:
        break;
    }
    // Every other code used here is named by the two upper-case letters of its language.
    static const std::array<std::pair<LC, const char*>, 40> kNames = {{
        {LC::AF, "AF"}, {LC::AR, "AR"}, {LC::BE, "BE"}, {LC::BG, "BG"}, {LC::CA, "CA"}, {LC::CS, "CS"},
        {LC::DA, "DA"}, {LC::DE, "DE"}, {LC::EL, "EL"}, {LC::EN, "EN"}, {LC::ES, "ES"}, {LC::ET, "ET"},
        {LC::EU, "EU"}, {LC::FI, "FI"}, {LC::FO, "FO"}, {LC::FR, "FR"}, {LC::HE, "HE"}, {LC::HU, "HU"},
        {LC::ID, "ID"}, {LC::IS, "IS"}, {LC::IT, "IT"}, {LC::JA, "JA"}, {LC::KO, "KO"}, {LC::LT, "LT"},
        {LC::LV, "LV"}, {LC::NL, "NL"}, {LC::NO, "NO"}, {LC::PL, "PL"}, {LC::PT, "PT"}, {LC::RO, "RO"},
        {LC::RU, "RU"}, {LC::SH, "SH"}, {LC::SK, "SK"}, {LC::SL, "SL"}, {LC::SV, "SV"}, {LC::TH, "TH"},
        {LC::TR, "TR"}, {LC::UK, "UK"}, {LC::VI, "VI"}, {LC::ZH, "ZH"},
    }};
    for (const auto& [c, name] : kNames)
        if (c == code) return name;
    // Reached by a value in neither the switch nor the table, so a code added to the enum reads as
    // "N" until it is listed.
    return "N";
}

std::string BRVLanguage::DeviceLocale() {
    const char* v = std::getenv("LC_ALL");
    // An empty LC_ALL counts as unset and gives way to LANG.
    if (!v || !*v) v = std::getenv("LANG");
    // std::string must not be built from a null pointer.
    if (!v) return {};
    std::string s = v;
    // Cuts at whichever mark comes first: "de_DE@euro" becomes "de_DE".
    if (const std::size_t at = s.find_first_of(".@"); at != std::string::npos) s.resize(at);
    return s;
}

std::string BRVLanguage::GetISOCode() {
    const std::string locale = lower(DeviceLocale());
    // "pt_BR" gives "pt". Without a separator the search returns npos and substr keeps the whole
    // text, so "fr" stays "fr".
    const std::string language = locale.substr(0, locale.find_first_of("_-"));
    for (const auto& [iso, name] : kLocaleLanguages)
        if (language == iso) return name;
    // An empty locale, or one such as "C", ends here, and LanguageNameToCode then turns it into N.
    return "Unknown";
}

bool BRVLanguage::IsTraditionalChinese() {
    const std::string locale = DeviceLocale();
    eng::log::info("current language locale = " + locale);
    // The four region forms must match exactly, case included, while the script is searched for in
    // a lower-case copy, so "zh-Hant-MO" also passes.
    return locale == "zh_TW" || locale == "zh_HK" || locale == "zh_rTW" || locale == "zh_rHK" ||
           lower(locale).find("hant") != std::string::npos;
}

LanguageCode BRVLanguage::GetLanguageCode() {
    // Has to come before the table lookup, which would give ZH for "zh_TW"; here Taiwan and Hong
    // Kong locales share ZH_HK.
    if (IsTraditionalChinese()) {
        eng::log::info("return language code zh_hk");
        return LC::ZH_HK;
    }
    return LanguageNameToCode(GetISOCode());
}

LanguageCode BRVLanguage::LanguageNameToCode(const std::string& systemLanguage) {
    // The comparison is case-sensitive: "english" gives N.
    for (const auto& [name, code] : kLanguages)
        if (systemLanguage == name) return code;
    return LC::N;
}

bool BRVLanguage::IsChinese() {
    const std::string l = GetISOCode();
    // kLocaleLanguages names each "zh" locale "Chinese", so "zh_CN" and "zh_TW" are both true
    // here.
    return l == "Chinese" || l == "ChineseSimplified" || l == "ChineseTraditional";
}

std::string BRVLanguage::AssetPath(const std::string& name) {
    return kAssetFolder + LocalizationLookup::CurrentLanguage() + "/" + name;
}
