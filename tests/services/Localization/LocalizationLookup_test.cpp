// The localization package: the game's own English tables, the per-key English fallback of another
// language (logged once per key), the switch that tells every object and is stored, and damaged tables.
#include <gtest/gtest.h>

#include "eng/prefs.hpp"
#include "localization_helpers.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "support/harness.hpp"

using namespace l10ntest;

namespace {
// The tests count this exact text, so a change of wording in the lookup has to be made here as
// well.
const char* kFallbackLine =
    "LocalizationLookup: no FR text for RESUME_TITLE in PAUSE; the English text stands in";

// Records the "ChangedLanguage" messages that reach its object.
class LanguageListener : public eng::Behaviour {
  public:
    // Keeps the codes in order, so comparing the whole list shows a missed message as well as a
    // doubled one.
    std::vector<std::string> heard;
    void ChangedLanguage(const std::string& code) { heard.push_back(code); }
    // Messages are found by name through this table. It starts from the base class's table, so the
    // handlers of Behaviour stay reachable, and it is static because one table serves all
    // instances.
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(
            eng::Behaviour::messageTable(),
            {{"ChangedLanguage", &LanguageListener::ChangedLanguage, std::string()}});
        return table;
    }
};
} // namespace

TEST(LocalizationLookup, TheGamesEnglishTablesHoldTheScreensTexts) {
    testing_support::Harness h;
    // Stored before the first lookup, which is when the language is read, so the device's own
    // language has no say.
    eng::prefs::setString(LocalizationLookup::kLanguageKey, "EN");
    EXPECT_EQ(LocalizationLookup::Get("PERFECT_TITLE", "GAMEPLAY"), "Perfect");
    // The placeholder comes back unfilled: putting the number in is left to the caller.
    EXPECT_EQ(LocalizationLookup::Get("SPIN_X_TITLE", "GAMEPLAY"), "{X}x Spin");
    EXPECT_EQ(LocalizationLookup::Get("HIGHSCORE_TITLE", "GAME_OVER"), "New Best Score");
    EXPECT_EQ(LocalizationLookup::Get("INTRO_TITLE", "TUTORIAL"), "Match the colours!");
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "Paused");
    EXPECT_EQ(LocalizationLookup::Get("PROMPT_1", "NOTIFICATIONS"), "The volcano is waiting for you!");
    // Lines about fallbacks and damaged tables start with this prefix, so its absence shows that
    // all the texts above came straight from the English table.
    EXPECT_FALSE(h.logged("LocalizationLookup:"));
}

TEST(LocalizationLookup, EveryOfferedLanguageHasAReadableTableAndFallsBackToEnglishPerKey) {
    testing_support::Harness h;
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    // The order counts as well: the codes come back as a list with English first.
    EXPECT_EQ(codes, (std::vector<std::string>{"EN", "EN_GB", "DE", "ES", "FR", "JA", "KO", "SV", "ZH",
                                               "ZH_TW", "ZH_HK"}));
    for (const std::string& code : codes) {
        LocalizationLookup::SwitchLanguage(code);
        EXPECT_EQ(LocalizationLookup::CurrentLanguage(), code);
        // A key every language lacks but English has reads the English text.
        EXPECT_EQ(LocalizationLookup::Get("LIFE_RECOVERED_7", "NOTIFICATIONS"),
                  "Your lives are full. Your friends are waiting!")
            << code;
        EXPECT_FALSE(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE").empty()) << code;
    }
    // Checked after the loop, when each table has been used: a missing or malformed table is
    // logged when a lookup needs it, not when the list is read.
    EXPECT_FALSE(h.logged("is missing")) << "a table of the list is missing";
    EXPECT_FALSE(h.logged("malformed"));
    EXPECT_FALSE(h.logged("is not a text"));
}

TEST(LocalizationLookup, AKeyTheLanguageLacksReadsEnglishAndIsLoggedOncePerKey) {
    testing_support::Harness h;
    useEnglishAndFrench("l10n-fallback");
    LocalizationLookup::SwitchLanguage("FR");
    // French has this text itself, so nothing is logged for it, as the count of 0 below confirms.
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "Pause");
    // Three reads but one line: the lookup remembers which keys it has reported, so a text asked
    // for again and again does not flood the log.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LocalizationLookup::Get("RESUME_TITLE", "PAUSE"), "Resume");
    EXPECT_EQ(testing_support::countLogged(kFallbackLine), 1);
    EXPECT_EQ(testing_support::countLogged("LocalizationLookup: no FR text for PAUSED_TITLE"), 0);
    // A key English lacks too reads as the key, logged once.
    EXPECT_EQ(LocalizationLookup::Get("NOPE", "PAUSE"), "NOPE");
    EXPECT_EQ(LocalizationLookup::Get("NOPE", "PAUSE"), "NOPE");
    EXPECT_EQ(
        testing_support::countLogged("LocalizationLookup: no text for NOPE in PAUSE; the key stands in"), 1);
}

TEST(LocalizationLookup, SwitchingTellsEveryActiveObjectAndIsStored) {
    testing_support::Harness h;
    useEnglishAndFrench("l10n-switch");
    auto* a = eng::GameObject::Create("a")->AddComponent<LanguageListener>();
    // A child of the first listener, to show that the message goes down the hierarchy and still
    // arrives just once.
    auto* child = eng::GameObject::Create("child", &a->transform())->AddComponent<LanguageListener>();
    auto* off = eng::GameObject::Create("off")->AddComponent<LanguageListener>();
    // An inactive object is passed over, so whatever is switched off has to catch up when it comes
    // back.
    off->gameObject().SetActive(false);
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "EN");
    // Lower case is accepted, but the code is normalised first: the current language, the message
    // and the stored value all read "FR".
    LocalizationLookup::SwitchLanguage("fr");
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
    EXPECT_EQ(a->heard, std::vector<std::string>{"FR"});
    EXPECT_EQ(child->heard, std::vector<std::string>{"FR"});
    EXPECT_TRUE(off->heard.empty());
    EXPECT_EQ(eng::prefs::getString(LocalizationLookup::kLanguageKey), "FR");
    // The next run starts in the stored language.
    LocalizationLookup::ResetStatics();
    // The reset drops the state in memory and leaves the preferences alone, which is what a
    // restart does. The French text below shows that the table is read again too.
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "Pause");
}

TEST(LocalizationLookup, ALanguageNotOfferedChangesNothing) {
    testing_support::Harness h;
    useEnglishAndFrench("l10n-unknown");
    auto* a = eng::GameObject::Create("a")->AddComponent<LanguageListener>();
    // The code is checked against the offered list before anything is changed, so no message goes
    // out and the stored value stays as it was.
    LocalizationLookup::SwitchLanguage("IT");
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "EN");
    EXPECT_TRUE(a->heard.empty());
    EXPECT_EQ(eng::prefs::getString(LocalizationLookup::kLanguageKey), "EN");
    EXPECT_TRUE(h.logged("LocalizationLookup: the language IT is not offered; the language stays EN"));
}

TEST(LocalizationLookup, AStoredLanguageNoLongerOfferedStartsInEnglish) {
    testing_support::Harness h;
    // The last argument is the stored language. XX is not in the list, so the choice falls to the
    // device's language.
    useTables("l10n-stored",
              {{"languages.json", R"({"languages": ["EN"]})"}, {"EN.json", R"({"S": {"K": "k"}})"}}, "XX");
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "EN"); // the tests' device speaks English
    EXPECT_TRUE(h.logged("LocalizationLookup: the stored language XX is not offered"));
}

struct DamagedCase {
    const char* name;
    const char* frenchTable; // nullptr: no file
    // The text looked for in the log; a part of the line is enough.
    const char* line;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class LocalizationLookupDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(LocalizationLookupDamaged, AMissingOrMalformedTableIsOneLineAndReadsEnglish) {
    const DamagedCase c = GetParam();
    testing_support::Harness h;
    std::map<std::string, std::string> files = {
        {"languages.json", R"({"languages": ["EN", "FR"]})"},
        {"EN.json", R"({"PAUSE": {"PAUSED_TITLE": "Paused", "RESUME_TITLE": "Resume"}})"}};
    // For a null table no file is made at all, which is a different case from a file with bad
    // content.
    if (c.frenchTable) files["FR.json"] = c.frenchTable;
    useTables(std::string("l10n-") + c.name, files, "FR");
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "Paused");
    EXPECT_EQ(LocalizationLookup::Get("RESUME_TITLE", "PAUSE"), "Resume");
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "Paused");
    // Three reads of two keys would give two fallback lines if French were merely lacking those
    // texts. A table that cannot be read is reported once as a whole, and its keys then read
    // English in silence.
    EXPECT_EQ(testing_support::countLogged(c.line), 1);
    EXPECT_EQ(testing_support::countLogged("LocalizationLookup:"), 1) << "one line, not one per key";
}

// The second table breaks off inside a string. The third is valid JSON, but its top level is an
// array instead of an object, and it counts as malformed just the same.
INSTANTIATE_TEST_SUITE_P(
    Tables, LocalizationLookupDamaged,
    ::testing::Values(
        DamagedCase{"Missing", nullptr,
                    "LocalizationLookup: the FR table 'Localization/FR' is missing; English stands in"},
        DamagedCase{"Truncated", R"({"PAUSE": {"PAUSED_TITLE": "Pau)",
                    "LocalizationLookup: the FR table 'Localization/FR' is malformed"},
        DamagedCase{"NotAnObject", R"(["Pause"])",
                    "LocalizationLookup: the FR table 'Localization/FR' is malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizationLookup, ATextOrSheetOfTheWrongKindIsSkippedAndTheRestRead) {
    testing_support::Harness h;
    // Two entries are of the wrong kind: a number where a text belongs, and a text where a whole
    // sheet belongs. Each is left out by itself, so RESUME_TITLE stays readable beside the bad
    // PAUSED_TITLE, and GAMEPLAY after the bad MENU.
    useTables("l10n-number", {{"languages.json", R"({"languages": ["EN"]})"},
                              {"EN.json", R"({"PAUSE": {"PAUSED_TITLE": 7, "RESUME_TITLE": "Resume"},
                                              "MENU": "Menu", "GAMEPLAY": {"PERFECT_TITLE": "Perfect"}})"}});
    EXPECT_EQ(LocalizationLookup::Get("PERFECT_TITLE", "GAMEPLAY"), "Perfect");
    EXPECT_TRUE(h.logged("LocalizationLookup: the sheet MENU of the EN table is not an object of texts"));
    EXPECT_EQ(LocalizationLookup::Get("RESUME_TITLE", "PAUSE"), "Resume");
    // The number 7 is not turned into text. The key then counts as lacking, and as this is already
    // the English table, the key itself is shown.
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "PAUSED_TITLE");
    EXPECT_TRUE(
        h.logged("LocalizationLookup: the text of PAUSED_TITLE in PAUSE of the EN table is not a text"));
}

TEST(LocalizationLookup, AMalformedEnglishTableReadsTheKeys) {
    testing_support::Harness h;
    useTables("l10n-badenglish", {{"languages.json", R"({"languages": ["EN"]})"}, {"EN.json", "{oops"}});
    // English is the last table to fall back on, so when it cannot be read the key is all that is
    // left.
    EXPECT_EQ(LocalizationLookup::Get("PAUSED_TITLE", "PAUSE"), "PAUSED_TITLE");
    EXPECT_TRUE(h.logged("LocalizationLookup: the EN table 'Localization/EN' is malformed"));
}

struct ListCase {
    const char* name;
    const char* list; // nullptr: no file
    // The codes expected after the repair of the list, in order.
    std::vector<std::string> codes;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class LocalizationLookupList : public ::testing::TestWithParam<ListCase> {};

TEST_P(LocalizationLookupList, ADamagedLanguageListStillOffersEnglish) {
    const ListCase c = GetParam();
    testing_support::Harness h;
    // The English table is an empty object, so the language list is the one damaged part.
    std::map<std::string, std::string> files = {{"EN.json", "{}"}};
    if (c.list) files["languages.json"] = c.list;
    useTables(std::string("l10n-list-") + c.name, files);
    EXPECT_EQ(LocalizationLookup::LanguageCodes(), c.codes);
    // The start shared by the messages about the list; the rest differs from case to case.
    EXPECT_TRUE(h.logged("LocalizationLookup: the language list"));
}

// A list that is missing, malformed or no array leaves English alone. In the last row "FR" is
// kept, 3 is no text, "fr" repeats FR once upper-cased, and the last member is dropped. English is
// put in front although the list does not name it.
INSTANTIATE_TEST_SUITE_P(
    Lists, LocalizationLookupList,
    ::testing::Values(ListCase{"Missing", nullptr, {"EN"}},
                      ListCase{"Malformed", "{\"languages\": [", {"EN"}},
                      ListCase{"NoArray", R"({"languages": "EN"})", {"EN"}},
                      ListCase{"OddMembers", R"({"languages": ["FR", 3, "fr", ""]})", {"EN", "FR"}}),
    [](const auto& info) { return std::string(info.param.name); });
