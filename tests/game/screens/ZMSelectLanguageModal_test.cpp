// The language modal: a flag button per language, the current one marked, a press switching the
// language and moving the mark; the flags by language, "-hd" on a high-resolution screen.
#include <gtest/gtest.h>

#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "support/harness.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace screentest;

namespace {
// Builds the language modal over small tables made for each test, chooses a language by a click or
// through SelectLanguage, and checks the current language, the stored one and the marks. The order
// of setup counts: harness, tables, flags, then makeModal, whose frame lets the modal read the
// languages and fill its grid. LanguageModal looks the buttons up among the grid's children, in
// the order of the language list. The tests of SelectLanguageButton further down do without a
// modal.
const std::string kFlags = "Sprites/UI/Locale Flags/";

// The localization package over tables of its own: four languages, English current.
struct Package {
    Package() {
        // The tables of texts are empty because only the list matters here. "XX" is a code without
        // a flag, for the cases where no picture can be found.
        l10ntest::useTables("language-modal",
                            {{"languages.json", R"({"languages": ["EN", "FR", "DE", "XX"]})"},
                             {"EN.json", "{}"},
                             {"FR.json", "{}"},
                             {"DE.json", "{}"},
                             {"XX.json", "{}"}});
    }
    std::string current() const { return LocalizationLookup::CurrentLanguage(); }
    // The choice as written to the preferences, checked apart from the live one so that a switch
    // that isn't saved shows up.
    std::string stored() const { return eng::prefs::getString(LocalizationLookup::kLanguageKey); }
};

// Registers an empty sprite under the path where the button looks for that flag, and returns it so
// that a test can compare pointers.
std::shared_ptr<eng::render::Sprite> flag(const std::string& name) {
    auto s = std::make_shared<eng::render::Sprite>();
    s->name = name;
    eng::resources::registerAsset<eng::render::Sprite>(kFlags + name, s);
    return s;
}

// The smallest button the modal can work with: every reference it uses is wired to a real
// component, but no flag is set, so a picture seen later comes from the language given to the
// button.
void registerButtonTemplate() {
    eng::resources::registerTemplate("UI/LanguageButton", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("LanguageButton", parent);
        eng::ui::RectTransform::of(*go)->setSizeDelta({100, 100});
        auto* b = go->AddComponent<SelectLanguageButton>();
        b->uibutton = eng::Ref<eng::ui::Button>(go->AddComponent<eng::ui::Button>());
        auto* icon = eng::GameObject::Create("Icon", &go->transform());
        b->languageIcon = eng::Ref<eng::ui::Image>(icon->AddComponent<eng::ui::Image>());
        auto* bg = eng::GameObject::Create("Background", &go->transform());
        auto* bgImage = bg->AddComponent<eng::ui::Image>();
        // Off from the start, so an enabled background can only come from the modal marking the
        // button.
        bgImage->setEnabled(false);
        b->backgroundImage = eng::Ref<eng::ui::Image>(bgImage);
        b->shadow = eng::Ref<eng::ui::Shadow>(go->AddComponent<eng::ui::Shadow>());
        return go;
    });
}

struct LanguageModal {
    ZMSelectLanguageModal* modal = nullptr;
    eng::GameObject* grid = nullptr;
    // Read from the grid on each call, so the result follows whatever the modal has built; entry i
    // belongs to language i of the list.
    std::vector<SelectLanguageButton*> buttons() const {
        std::vector<SelectLanguageButton*> out;
        for (int i = 0; i < grid->transform().childCount(); ++i)
            out.push_back(grid->transform().GetChild(i)->gameObject().GetComponent<SelectLanguageButton>());
        return out;
    }
    // A button counts as marked while its background image is enabled.
    std::vector<bool> marks() const {
        std::vector<bool> out;
        for (auto* b : buttons())
            out.push_back(b->backgroundImage->enabled());
        return out;
    }
};

LanguageModal makeModal(testing_support::Harness& h) {
    registerButtonTemplate();
    LanguageModal m;
    Parts p;
    m.modal = makeScreen<ZMSelectLanguageModal>("Language", {}, &p);
    m.grid = eng::GameObject::Create("Grid", &p.container->transform());
    eng::ui::RectTransform::of(*m.grid);
    // The template name and the grid are set after the screen is made but before its first frame,
    // in which the modal creates the buttons.
    m.modal->languageButtonTemplate = "UI/LanguageButton";
    m.modal->gridTransform = eng::Ref<eng::Transform>(&m.grid->transform());
    h.frame(); // the modal starts
    return m;
}
} // namespace

TEST(ZMSelectLanguageModal, OneButtonPerLanguageWithTheCurrentOneMarked) {
    testing_support::Harness h;
    Package pkg;
    // English uses the flag called "US", so this sprite must turn up on the EN button although the
    // names differ.
    auto us = flag("US");
    auto fr = flag("FR");
    LanguageModal m = makeModal(h);
    auto b = m.buttons();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0]->Language(), "EN");
    EXPECT_EQ(b[0]->languageIcon->sprite, us);
    EXPECT_EQ(b[1]->languageIcon->sprite, fr);
    EXPECT_EQ(b[2]->languageIcon->sprite, nullptr) << "the DE flag is not among the resources";
    EXPECT_EQ(b[3]->languageIcon->sprite, nullptr) << "no flag for a language outside the table";
    EXPECT_EQ(m.marks(), (std::vector<bool>{true, false, false, false}));
    // The modal also remembers the marked button, which it needs in order to clear that mark at
    // the next choice.
    EXPECT_EQ(m.modal->selectedButton.get(), b[0]);
    EXPECT_EQ(b[0]->transform().localScale, glm::vec3(1.0f));
    EXPECT_TRUE(h.logged("FR"));
}

TEST(ZMSelectLanguageModal, ChoosingFrenchMarksOnlyFrench) {
    testing_support::Harness h;
    Package pkg;
    LanguageModal m = makeModal(h);
    auto b = m.buttons();
    // Raises the button's own click event, so the wiring from button to modal is tested along with
    // the choice. No flags are registered, which shows that marking doesn't depend on them.
    b[1]->uibutton->onClick.raise();
    EXPECT_EQ(pkg.current(), "FR");
    EXPECT_EQ(pkg.stored(), "FR");
    // The mark on English must be gone as well, not just the one on French added.
    EXPECT_EQ(m.marks(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(m.modal->selectedButton.get(), b[1]);
}

TEST(ZMSelectLanguageModal, ALanguageWithoutAFlagIsStillSelectable) {
    testing_support::Harness h;
    Package pkg;
    LanguageModal m = makeModal(h);
    // The index picks the language and the button receives the mark; entry 3 is "XX".
    m.modal->SelectLanguage(3, m.buttons()[3]);
    EXPECT_EQ(pkg.current(), "XX");
    EXPECT_EQ(m.marks(), (std::vector<bool>{false, false, false, true}));
}

TEST(ZMSelectLanguageModal, AnIndexOutsideTheListChangesNothing) {
    testing_support::Harness h;
    Package pkg;
    LanguageModal m = makeModal(h);
    // Valid indices are 0 to 3. A real button is passed along to show that the index is checked
    // before the mark moves.
    m.modal->SelectLanguage(7, m.buttons()[1]);
    EXPECT_EQ(pkg.current(), "EN");
    EXPECT_EQ(m.marks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(h.logged("ZMSelectLanguageModal: no language at index 7 of 4"));
}

TEST(ZMSelectLanguageModal, WithoutTheLanguageListOnlyEnglishIsOffered) {
    testing_support::Harness h;
    // No languages.json among these tables, so the list falls back to the single entry EN, which
    // is then also the marked one.
    l10ntest::useTables("language-modal-nolist", {{"EN.json", "{}"}});
    LanguageModal m = makeModal(h);
    ASSERT_EQ(m.buttons().size(), 1u);
    EXPECT_EQ(m.buttons()[0]->Language(), "EN");
    EXPECT_EQ(m.marks(), std::vector<bool>{true});
}

TEST(ZMSelectLanguageModal, ChoosingALanguageRelabelsTheScreensOnTheirOwn) {
    testing_support::Harness h;
    l10ntest::useTables("language-modal-relabel",
                        {{"languages.json", R"({"languages": ["EN", "FR"]})"},
                         {"EN.json", R"({"MENU": {"SETTINGS_TITLE": "Settings"}})"},
                         {"FR.json", R"({"MENU": {"SETTINGS_TITLE": "Réglages"}})"}});
    LanguageModal m = makeModal(h);
    auto* menu = eng::GameObject::Create("Menu");
    LocalizeLabel* label = l10ntest::addLabel(menu->transform(), "SETTINGS_TITLE", "MENU");
    h.frame();
    // The label shows its text in capitals although the table has "Settings". The French text
    // checks the same for an accented letter, with é becoming É.
    EXPECT_EQ(l10ntest::textOf(label)->text, "SETTINGS");
    // No frame runs between the click and the check, so the label has to change within the click
    // itself.
    m.buttons()[1]->uibutton->onClick.raise();
    EXPECT_EQ(l10ntest::textOf(label)->text, "RÉGLAGES");
}

// A language code and the flag name expected for it; an empty flag means that the table has none.
struct FlagCase {
    const char* code;
    const char* flag;
};

// GoogleTest finds this by argument-dependent lookup and prints the code instead of the struct's
// raw bytes, so it has to stay in the same namespace as FlagCase.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.code; }

class SelectLanguageButtonFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SelectLanguageButtonFlag, ByTheTable) {
    EXPECT_EQ(SelectLanguageButton::IconForLanguage(GetParam().code), GetParam().flag);
}

// "EN_GB" and "en-gb" must both give GB, so neither case nor the kind of separator may matter. IT
// and the empty code are the ones outside the table.
INSTANTIATE_TEST_SUITE_P(Languages, SelectLanguageButtonFlag,
                         ::testing::Values(FlagCase{"DE", "DE"}, FlagCase{"EN", "US"},
                                           FlagCase{"EN_GB", "GB"}, FlagCase{"en-gb", "GB"},
                                           FlagCase{"ES", "ES"}, FlagCase{"FR", "FR"}, FlagCase{"JA", "JA"},
                                           FlagCase{"KO", "KO"}, FlagCase{"SV", "SV"}, FlagCase{"ZH", "ZH"},
                                           FlagCase{"ZH_TW", "ZH_TW"}, FlagCase{"ZH_HK", "ZH_HK"},
                                           FlagCase{"IT", ""}, FlagCase{"", ""}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, and no empty one. So "en-gb" becomes "en_gb", still distinct
                             // from "EN_GB" by its case, and the empty code is called "Empty".
                             std::string n = info.param.code;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n.empty() ? std::string("Empty") : n;
                         });

TEST(SelectLanguageButton, AHighResolutionScreenLoadsTheHdFlag) {
    eng::EngineConfig cfg;
    cfg.screenDpi = 200.0f; // 1080 x 1920 at 200 dpi: a high-definition screen
    // The screen is part of the configuration, so it has to be set before the harness is built.
    testing_support::Harness h(cfg);
    // The plain flag exists too, so finding the other one proves that it was preferred and not
    // merely the only one there.
    flag("GB");
    auto hd = flag("GB-hd");
    auto* go = eng::GameObject::Create("Button");
    auto* b = go->AddComponent<SelectLanguageButton>();
    b->languageIcon = eng::Ref<eng::ui::Image>(go->AddComponent<eng::ui::Image>());
    // Called with a code, Language sets the language and loads the picture at once: EN_GB leads to
    // GB, and this screen adds "-hd".
    b->Language("EN_GB");
    EXPECT_EQ(b->languageIcon->sprite, hd);
}

TEST(SelectLanguageButton, TheShadowGoesWhileHighlighted) {
    testing_support::Harness h;
    auto* go = eng::GameObject::Create("Button");
    auto* b = go->AddComponent<SelectLanguageButton>();
    auto* shadow = go->AddComponent<eng::ui::Shadow>();
    b->shadow = eng::Ref<eng::ui::Shadow>(shadow);
    // Sent by name the first time, which also checks that the component answers to the message
    // "OnHighlight"; the second call goes to the method directly.
    go->SendMessage("OnHighlight", true);
    EXPECT_FALSE(shadow->enabled());
    b->OnHighlight(false);
    EXPECT_TRUE(shadow->enabled());
}
