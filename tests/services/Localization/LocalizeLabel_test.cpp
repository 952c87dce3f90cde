// The localized label: its text when it starts, upper-cased on request, anew on a language change, and
// the text-update message to its object.
#include <gtest/gtest.h>

#include "localization_helpers.hpp"
#include "support/harness.hpp"

using namespace l10ntest;

namespace {
class TextUpdateProbe : public eng::Behaviour {
  public:
    int updates = 0;
    // Reached by its name through the message table below, not by a direct call from the label.
    void OnTextUpdated() { ++updates; }
    const eng::MessageTable& messageTable() const override {
        static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                             {{"OnTextUpdated", &TextUpdateProbe::OnTextUpdated}});
        return table;
    }
};

// A label of another text.
class CountLabel : public LocalizeLabel {
  public:
    // Adds to the sheet's text before the label upper-cases it, so capitals apply to the combined
    // result.
    std::string GetText() override { return GetLanguageText() + " 3"; }
};
} // namespace

struct CaseCase {
    bool autoCapitalise;
    const char* shown;
};

class LocalizeLabelCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(LocalizeLabelCase, ShowsTheSheetTextUpperCasedOnRequest) {
    testing_support::Harness h;
    useTables("label-case", {{"languages.json", R"({"languages": ["EN"]})"},
                             {"EN.json", R"({"MENU": {"SETTINGS_TITLE": "Réglages à faire"}})"}});
    auto* root = eng::GameObject::Create("root");
    LocalizeLabel* l = addLabel(root->transform(), "SETTINGS_TITLE", "MENU", GetParam().autoCapitalise);
    // addLabel leaves a placeholder in the Text. It is still there because no frame has run and
    // the label has not started.
    EXPECT_EQ(textOf(l)->text, "stale") << "the label shows its text when it starts";
    h.frame();
    EXPECT_EQ(textOf(l)->text, GetParam().shown);
}

// The accented letters take more than one byte in UTF-8. Upper-casing byte by byte would leave é
// and à as they are, and the first row would fail.
INSTANTIATE_TEST_SUITE_P(Capitals, LocalizeLabelCase,
                         ::testing::Values(CaseCase{true, "RÉGLAGES À FAIRE"},
                                           CaseCase{false, "Réglages à faire"}),
                         [](const auto& info) {
                             return std::string(info.param.autoCapitalise ? "On" : "Off");
                         });

TEST(LocalizeLabel, SwitchingTheLanguageRelabelsItAndTellsItsObject) {
    testing_support::Harness h;
    useEnglishAndFrench("label-switch");
    auto* root = eng::GameObject::Create("root");
    LocalizeLabel* l = addLabel(root->transform(), "PAUSED_TITLE", "PAUSE");
    // Added before the first frame, so that it also hears the message for the label's first text.
    auto* probe = l->gameObject().AddComponent<TextUpdateProbe>();
    h.frame();
    // The sheet holds "Paused": without the last argument addLabel makes a label that upper-cases.
    EXPECT_EQ(textOf(l)->text, "PAUSED");
    EXPECT_EQ(probe->updates, 1);
    LocalizationLookup::SwitchLanguage("FR");
    // No frame runs in between: the label changes while SwitchLanguage is still at work, and the
    // probe is told in the same call.
    EXPECT_EQ(textOf(l)->text, "PAUSE");
    EXPECT_EQ(probe->updates, 2);
    LocalizationLookup::SwitchLanguage("EN");
    EXPECT_EQ(textOf(l)->text, "PAUSED");
}

TEST(LocalizeLabel, ADerivedLabelSuppliesItsOwnText) {
    testing_support::Harness h;
    useEnglishAndFrench("label-derived");
    auto* go = eng::GameObject::Create("count");
    go->AddComponent<eng::ui::Text>();
    auto* l = go->AddComponent<CountLabel>();
    // The key and sheet must be set before the frame, because the label reads them when it starts.
    l->key = "RESUME_TITLE";
    l->sheet = "PAUSE";
    h.frame();
    // "Resume" from the sheet becomes "Resume 3" through GetText, and then upper case.
    EXPECT_EQ(go->GetComponent<eng::ui::Text>()->text, "RESUME 3");
}

TEST(LocalizeLabel, WithoutATextItLogsOnceAndKeepsGoing) {
    testing_support::Harness h;
    useEnglishAndFrench("label-notext");
    auto* go = eng::GameObject::Create("bare");
    auto* l = go->AddComponent<LocalizeLabel>();
    l->key = "PAUSED_TITLE";
    l->sheet = "PAUSE";
    h.frame();
    // A second update after the one at the start. It must neither fail on the missing Text nor log
    // the line again.
    l->UpdateText();
    EXPECT_EQ(
        testing_support::countLogged("LocalizeLabel: bare has no UI text to show PAUSED_TITLE of PAUSE"), 1);
}

TEST(LocalizeLabel, ALabelSwitchedOffDuringALanguageChangeCatchesUpWhenItComesBack) {
    testing_support::Harness h;
    useEnglishAndFrench("label-hidden");
    auto* screen = eng::GameObject::Create("HiddenScreen");
    LocalizeLabel* hidden = addLabel(screen->transform(), "PAUSED_TITLE", "PAUSE");
    auto* shown = eng::GameObject::Create("ShownScreen");
    auto* probe = hidden->gameObject().AddComponent<TextUpdateProbe>();
    // Sits on a screen that stays on, to prove that the switch did reach active labels while the
    // other one was off.
    LocalizeLabel* visible = addLabel(shown->transform(), "PAUSED_TITLE", "PAUSE");
    h.frame();
    ASSERT_EQ(textOf(hidden)->text, "PAUSED");
    // Taken as a base, so the checks below do not depend on how many messages the start sent.
    const int updatesBefore = probe->updates;
    // Switches off the parent, not the label: being inactive through the hierarchy is enough to
    // miss the message.
    screen->SetActive(false);
    LocalizationLookup::SwitchLanguage("FR");
    EXPECT_EQ(textOf(visible)->text, "PAUSE");
    EXPECT_EQ(textOf(hidden)->text, "PAUSED") << "a label that is off hears nothing";
    screen->SetActive(true);
    // The label compares languages as it is switched on again and updates at once, without a
    // frame. Otherwise a hidden screen would come back in the old language.
    EXPECT_EQ(textOf(hidden)->text, "PAUSE");
    EXPECT_EQ(probe->updates, updatesBefore + 1);
    screen->SetActive(false);
    // The language is the same as at the last update, so reopening a screen costs no new text and
    // sends its object no needless message.
    screen->SetActive(true); // nothing changed meanwhile: no new text, no message
    EXPECT_EQ(probe->updates, updatesBefore + 1);
}
