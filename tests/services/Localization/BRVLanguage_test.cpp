// The device's language as a language code (traditional Chinese by its locale), the Chinese test, and
// the localized asset path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "localization_helpers.hpp"
#include "services/Localization/BRVLanguage.hpp"
#include "support/harness.hpp"
#include "support/locale.hpp"

using testing_support::Locale;

struct LocaleCase {
    const char* locale;
    LanguageCode code;
    bool chinese;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in
// failure messages. Without it the struct would appear as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.locale; }

class BRVLanguageLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(BRVLanguageLocale, GivesTheCodeOfTheDevicesLanguage) {
    testing_support::Harness h;
    Locale l(GetParam().locale);
    EXPECT_EQ(BRVLanguage::GetLanguageCode(), GetParam().code);
    EXPECT_EQ(BRVLanguage::IsChinese(), GetParam().chinese);
    // The log holds the locale as the device gave it, before it is mapped to a code.
    EXPECT_TRUE(h.logged(std::string("current language locale = ") + GetParam().locale));
}

// Hong Kong, Taiwan and the Hant script all give ZH_HK, while zh_CN gives ZH. Unknown locales and
// "C" give N. Each locale is also the name of its test, so a new row may hold only letters, digits
// and underscores: "fr_CA.UTF-8" would not do here.
INSTANTIATE_TEST_SUITE_P(Locales, BRVLanguageLocale,
                         ::testing::Values(LocaleCase{"zh_HK", LanguageCode::ZH_HK, true},
                                           LocaleCase{"zh_TW", LanguageCode::ZH_HK, true},
                                           LocaleCase{"zh_Hant_MO", LanguageCode::ZH_HK, true},
                                           LocaleCase{"zh_CN", LanguageCode::ZH, true},
                                           LocaleCase{"fr_FR", LanguageCode::FR, false},
                                           LocaleCase{"en_GB", LanguageCode::EN, false},
                                           LocaleCase{"pt_BR", LanguageCode::PT, false},
                                           LocaleCase{"xx_YY", LanguageCode::N, false},
                                           LocaleCase{"C", LanguageCode::N, false}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(BRVLanguage, ALanguageOutsideTheTableIsN) {
    // The name table does not hold this name, although the locale zh_CN gives ZH: Chinese is told
    // by its locale, not by this lookup.
    EXPECT_EQ(BRVLanguage::LanguageNameToCode("ChineseSimplified"), LanguageCode::N);
    EXPECT_EQ(BRVLanguage::LanguageNameToCode("Klingon"), LanguageCode::N);
    EXPECT_EQ(BRVLanguage::LanguageNameToCode("Swedish"), LanguageCode::SV);
    // Pins the number of this code, so that adding or moving other codes cannot shift it
    // unnoticed.
    EXPECT_EQ(static_cast<int>(LanguageCode::ZH_TW), 200);
    EXPECT_EQ(LanguageCodeName(LanguageCode::ZH_HK), "ZH_HK");
    EXPECT_EQ(LanguageCodeName(LanguageCode::EN), "EN");
}

TEST(BRVLanguage, TheDeviceLanguageIsTheFirstLanguageWithoutAStoredChoice) {
    testing_support::Harness h;
    l10ntest::useEnglishAndFrench("device-language");
    // The key is removed after the tables are set up and before the first question about the
    // language, so no stored choice can win over the device.
    eng::prefs::deleteKey(LocalizationLookup::kLanguageKey);
    Locale l("fr_CA.UTF-8");
    // The region CA and the encoding suffix play no part: "fr" alone decides.
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
}

TEST(BRVLanguage, AssetsAreLookedUpUnderTheCurrentLanguagesFolder) {
    testing_support::Harness h;
    l10ntest::useEnglishAndFrench("asset-path");
    LocalizationLookup::SwitchLanguage("FR");
    // The path is the fixed folder, the current code and the plain name, so it changes with each
    // switch of language.
    EXPECT_EQ(BRVLanguage::AssetPath("flag"), "Languages/Assets/FR/flag");
    auto s = l10ntest::sprite("flag", "Languages/Assets/FR/flag");
    EXPECT_EQ(BRVLanguage::GetAsset<eng::render::Sprite>("flag"), s);
    // A name without an asset gives a null pointer, which callers have to expect.
    EXPECT_EQ(BRVLanguage::GetAsset<eng::render::Sprite>("none"), nullptr);
}
