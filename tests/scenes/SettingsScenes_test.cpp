// The settings modal's and the language modal's scenes, loaded as the menu presents them: the list at
// the top on every open, the toggles bound to the stored settings, the links, the flag buttons of every
// language with the current one marked, a language without a flag, the high-definition flags, and the
// flags' pictures themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/prefs.hpp"
#include "eng/resources.hpp"
#include "eng/scene.hpp"
#include "eng/trace.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "framework/ui/ToggleButton.hpp"
#include "framework/ui/loader_helpers.hpp"
#include "game/screens/SelectLanguageButton.hpp"
#include "game/screens/ZMSelectLanguageModal.hpp"
#include "game/screens/ZMSettingsScreen.hpp"
#include "scenes/LocaleFlags.hpp"
#include "scenes/SettingsScenes.hpp"
#include "services/Localization/LocalizationLookup.hpp"
#include "support/harness.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

namespace {

// Gives the first object of that name that is active in the hierarchy, in the order
// FindObjectsOfType returns transforms. Parts of a closed modal count as absent, so a test must
// open the modal before looking up its buttons, and must expect null otherwise.
eng::GameObject* find(const std::string& name) {
    for (eng::Transform* t : eng::FindObjectsOfType<eng::Transform>())
        if (t->gameObject().name == name && t->gameObject().activeInHierarchy()) return &t->gameObject();
    return nullptr;
}

// Raises the button's event directly, without a pointer or a hit test, so it proves what a button
// is wired to and not that a finger could reach it. A failed ASSERT here returns only from
// click(); the calling test carries on. The named object must carry a Button, since the component
// is used unchecked.
void click(const std::string& name) {
    eng::GameObject* go = find(name);
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<eng::ui::Button>()->onClick.raise();
}

// The game's two modal scenes under a screen loader, as the menu finds them.
struct Modals {
    // Declared as a member so that it is built before the constructor's body, whose calls all work
    // on the running engine.
    testing_support::Harness h;
    explicit Modals(eng::EngineConfig cfg = {}) : h(cfg) {
        // Stored before any modal is opened, so every test starts with English current and can
        // expect EN to be the marked button.
        eng::prefs::setString(LocalizationLookup::kLanguageKey, "EN");
        screentest::makeLoader({});
        settings_scenes::Register();
        h.frame();
    }
    // Presents the screen as the menu does and gives it three frames before looking it up. It can
    // be called again after a close: the tests rely on the second call returning the same object.
    // The result may be null, so callers assert on it first.
    ZMSettingsScreen* settings() {
        ZMSettingsScreen::Present();
        h.frames(3);
        return BRVUI::GetScreen<ZMSettingsScreen>();
    }
    ZMSelectLanguageModal* language() {
        ZMSelectLanguageModal::Present();
        h.frames(3);
        return BRVUI::GetScreen<ZMSelectLanguageModal>();
    }
    // Null when no active button carries the code's name, which is also the case while the
    // language modal is closed.
    SelectLanguageButton* flagButton(const std::string& code) {
        eng::GameObject* go = find(ZMSelectLanguageModal::ButtonName(code));
        return go ? go->GetComponent<SelectLanguageButton>() : nullptr;
    }
    // The codes whose buttons show the selection background, in the grid's order.
    std::vector<std::string> marked() {
        // Collects all the marks rather than the first, so comparing with a one-element list
        // catches both a missing mark and an old one left beside the new. With the grid closed the
        // result is empty, and such a comparison fails instead of crashing.
        std::vector<std::string> out;
        eng::Transform* grid = find(settings_scenes::kLanguageGrid)
                                   ? &find(settings_scenes::kLanguageGrid)->transform()
                                   : nullptr;
        if (!grid) return out;
        // Walks the children by index to keep the grid's order; children without a
        // SelectLanguageButton are passed over.
        for (int i = 0; i < grid->childCount(); ++i)
            if (auto* b = grid->GetChild(i)->gameObject().GetComponent<SelectLanguageButton>();
                b && b->backgroundImage->enabled())
                out.push_back(b->Language());
        return out;
    }
};

// The vertical position runs from 1 at the top of the list to 0 at the bottom.
float listTop(ZMSettingsScreen* s) {
    return s->GetComponentInChildren<eng::ui::ScrollRect>()->normalizedPosition().y;
}

} // namespace

TEST(SettingsScenes, TheSettingsListStartsAtTheTopOnEveryOpen) {
    Modals m;
    ZMSettingsScreen* s = m.settings();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->IsVisible());
    EXPECT_NEAR(listTop(s), 1.0f, 1e-3f);
    // Leaves the list at its bottom before closing, so that the second open has something to
    // reset.
    s->GetComponentInChildren<eng::ui::ScrollRect>()->setNormalizedPosition({0.0f, 0.0f});
    m.h.frames(2);
    // Guards the check after the reopen: if the list had not moved from 1, finding it at 1 again
    // would prove nothing.
    ASSERT_LT(listTop(s), 0.5f) << "the list scrolls";
    click(settings_scenes::kSettingsClose);
    EXPECT_FALSE(s->IsVisible());
    EXPECT_EQ(m.settings(), s) << "kept once loaded";
    EXPECT_NEAR(listTop(s), 1.0f, 1e-3f);
    // A second open must reuse the loaded modal; loading the scene again would leave two screens
    // here.
    EXPECT_EQ(eng::FindObjectsOfType<ZMSettingsScreen>().size(), 1u);
}

TEST(SettingsScenes, TheTogglesFlipTheStoredSettingsThatTheMusicAndSoundsRead) {
    Modals m;
    ASSERT_NE(m.settings(), nullptr);
    // The lookups are used without a null check, which relies on the settings modal being open at
    // this point.
    auto* music = find(settings_scenes::kMusicToggle)->GetComponent<ToggleButton>();
    auto* sound = find(settings_scenes::kSoundToggle)->GetComponent<ToggleButton>();
    auto* musicImage = music->gameObject().GetComponent<eng::ui::Image>();
    // Nothing has been clicked yet, so this also fixes the default: music is on in fresh settings.
    EXPECT_TRUE(ZMSettings::BackgroundMusic());
    EXPECT_EQ(musicImage->sprite, music->onState);
    click(settings_scenes::kMusicToggle);
    EXPECT_FALSE(ZMSettings::BackgroundMusic());
    // The two settings are independent: switching the music off must leave the sounds on.
    EXPECT_TRUE(ZMSettings::SoundEffects());
    EXPECT_EQ(musicImage->sprite, music->offState);
    click(settings_scenes::kSoundToggle);
    EXPECT_FALSE(ZMSettings::SoundEffects());
    EXPECT_EQ(sound->gameObject().GetComponent<eng::ui::Image>()->sprite, sound->offState);
    // The second click on the same toggle shows that it flips both ways, in the stored value and
    // in the picture.
    click(settings_scenes::kMusicToggle);
    EXPECT_TRUE(ZMSettings::BackgroundMusic());
    EXPECT_EQ(musicImage->sprite, music->onState);
}

TEST(SettingsScenes, TheLinksOpenTheMakersPagesAndTheMoreGamesPage) {
    Modals m;
    ASSERT_NE(m.settings(), nullptr);
    eng::trace::keepInMemory(true);
    eng::trace::clear();
    click(settings_scenes::kFacebookButton);
    click(settings_scenes::kTwitterButton);
    // This is a copy, so the checks below do not depend on what the trace holds once keeping is
    // turned off.
    const auto lines = eng::trace::lines();
    eng::trace::keepInMemory(false);
    // Exactly one traced line per click; it also protects the indexing that follows.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("service openURL https://www.facebook.com/zumigame"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("service openURL https://twitter.com/zumigame"), std::string::npos) << lines[1];
    // This link is checked through the log instead of the trace, which is no longer being kept in
    // memory.
    click(settings_scenes::kMoreGamesButton);
    EXPECT_EQ(testing_support::countLogged("Fernhub: OpenMoreGames()"), 1);
}

TEST(SettingsScenes, WithEnglishCurrentItsButtonShowsTheUSFlagAndOnlyFrenchIsMarkedAfterChoosingIt) {
    Modals m;
    ASSERT_NE(m.settings(), nullptr);
    click(settings_scenes::kLanguageButton);
    m.h.frames(3);
    auto* modal = BRVUI::GetScreen<ZMSelectLanguageModal>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(modal->IsVisible());
    const std::vector<std::string> codes = LocalizationLookup::LanguageCodes();
    ASSERT_EQ(codes.size(), 11u) << "the languages of data/Localization/languages.json";
    for (const std::string& code : codes) {
        SelectLanguageButton* b = m.flagButton(code);
        ASSERT_NE(b, nullptr) << code;
        ASSERT_NE(b->languageIcon->sprite, nullptr) << code << " has a flag";
        // With the default screen the sprite carries the plain icon name, without the "-hd" ending
        // that the resolution test expects on a low-dpi screen.
        EXPECT_EQ(b->languageIcon->sprite->name, SelectLanguageButton::IconForLanguage(code));
    }
    // The icon is not always the code itself: EN maps to US, while EN_GB has the GB flag.
    EXPECT_EQ(m.flagButton("EN")->languageIcon->sprite->name, "US");
    EXPECT_EQ(m.marked(), std::vector<std::string>{"EN"});
    click(ZMSelectLanguageModal::ButtonName("FR"));
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "FR");
    EXPECT_EQ(m.marked(), std::vector<std::string>{"FR"});
    // The modal's own record of the selection must agree with the visible mark, as the two could
    // drift apart.
    EXPECT_EQ(modal->selectedButton.get(), m.flagButton("FR"));
    click(settings_scenes::kLanguageClose);
    // A second passes before the modal is expected to be hidden, whereas the settings modal is
    // checked right after its close click.
    m.h.seconds(1.0f);
    EXPECT_FALSE(modal->IsVisible());
    EXPECT_EQ(m.language(), modal);
    EXPECT_EQ(m.marked(), std::vector<std::string>{"FR"}) << "the mark stays on a new open";
}

TEST(SettingsScenes, ALanguageOutsideTheFlagTableGetsAButtonWithoutFlagStillSelectable) {
    Modals m;
    // Swapped in before the modal is first opened, so the grid that language() brings up has a
    // button for XX. The text tables can stay empty because only codes and flags are checked.
    l10ntest::useTables("settings-scenes-xx", {{"languages.json", R"({"languages": ["EN", "FR", "XX"]})"},
                                               {"EN.json", "{}"},
                                               {"FR.json", "{}"},
                                               {"XX.json", "{}"}});
    ASSERT_NE(m.language(), nullptr);
    SelectLanguageButton* xx = m.flagButton("XX");
    ASSERT_NE(xx, nullptr);
    EXPECT_EQ(xx->languageIcon->sprite, nullptr);
    // The control case: FR still gets its flag, so the missing one belongs to XX and is not a
    // general failure to load flags.
    ASSERT_NE(m.flagButton("FR")->languageIcon->sprite, nullptr);
    click(ZMSelectLanguageModal::ButtonName("XX"));
    EXPECT_EQ(LocalizationLookup::CurrentLanguage(), "XX");
    EXPECT_EQ(m.marked(), std::vector<std::string>{"XX"});
}

// One screen density with the sprite name and the texture width expected on it.
struct FlagSize {
    float dpi;
    const char* sprite;
    int width;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FlagSize. Without it a failing case would be printed as raw bytes.
void PrintTo(const FlagSize& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class SettingsScenesFlags : public ::testing::TestWithParam<FlagSize> {};

TEST_P(SettingsScenesFlags, TheFlagsFollowTheScreensResolution) {
    // The density has to be set before Modals is built, because the harness takes the
    // configuration in its constructor.
    eng::EngineConfig cfg;
    cfg.screenDpi = GetParam().dpi; // 1080 x 1920: high-definition at 200 dpi, not at 420
    Modals m(cfg);
    ASSERT_NE(m.language(), nullptr);
    // EN_GB is used because its icon name, GB, differs from its code, so the expected names GB and
    // GB-hd also cover that mapping.
    const auto& flag = m.flagButton("EN_GB")->languageIcon->sprite;
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->name, GetParam().sprite);
    EXPECT_EQ(flag->texture->width(), GetParam().width);
}

// The last argument names the cases: 200 dpi is below 300 and becomes HD, 420 becomes Standard.
// Names must be unique within the suite, so a further density on either side of 300 needs a finer
// rule.
INSTANTIATE_TEST_SUITE_P(Screens, SettingsScenesFlags,
                         ::testing::Values(FlagSize{420.0f, "GB", locale_flags::kWidth},
                                           FlagSize{200.0f, "GB-hd", locale_flags::kWidth * 2}),
                         [](const auto& info) { return info.param.dpi < 300.0f ? "HD" : "Standard"; });

// A sample point on one flag and the colour expected there, as fractions so that it holds for any
// texture size.
struct FlagPixel {
    const char* flag;
    float u, v; // 0..1 from the top left
    eng::Color color;
};

void PrintTo(const FlagPixel& c, std::ostream* os) { *os << c.flag << " at " << c.u << "," << c.v; }

class LocaleFlagsPicture : public ::testing::TestWithParam<FlagPixel> {};

TEST_P(LocaleFlagsPicture, ReadsAsItsFlag) {
    testing_support::Harness h;
    locale_flags::Register();
    const FlagPixel c = GetParam();
    auto sprite = eng::resources::load<eng::render::Sprite>(locale_flags::kFolder + c.flag);
    ASSERT_NE(sprite, nullptr);
    const auto& t = *sprite->texture;
    // The fraction must stay below 1: u = 1 would give x = width, one column past the last.
    const int x = static_cast<int>(c.u * static_cast<float>(t.width()));
    // v counts down from the top while rows count up from the bottom, hence the flip. DE's black
    // sample at v = 0.1 is read at 0.9 of the height, its gold one at v = 0.9 near row 0. v must
    // be above 0, or y would equal the height.
    const int y = static_cast<int>((1.0f - c.v) * static_cast<float>(t.height())); // row 0 is the bottom
    const eng::Color got = t.GetPixel(x, y);
    // Alpha is compared as well. The tolerance of 0.08 is about 20 steps of 255, enough for
    // rounding and softened edges but too little to confuse two stripes.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], c.color[i], 0.08f) << c.flag << " channel " << i;
}

INSTANTIATE_TEST_SUITE_P(Flags, LocaleFlagsPicture,
                         ::testing::Values(FlagPixel{"FR", 0.1f, 0.5f, {0.0f, 0.14f, 0.58f, 1.0f}},
                                           FlagPixel{"FR", 0.5f, 0.5f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                           FlagPixel{"FR", 0.9f, 0.5f, {0.93f, 0.16f, 0.22f, 1.0f}},
                                           FlagPixel{"DE", 0.5f, 0.1f, {0.05f, 0.05f, 0.05f, 1.0f}},
                                           FlagPixel{"DE", 0.5f, 0.9f, {1.0f, 0.8f, 0.0f, 1.0f}},
                                           FlagPixel{"JA", 0.5f, 0.5f, {0.74f, 0.0f, 0.18f, 1.0f}},
                                           FlagPixel{"JA", 0.05f, 0.05f, {1.0f, 1.0f, 1.0f, 1.0f}},
                                           FlagPixel{"SV", 0.36f, 0.1f, {1.0f, 0.8f, 0.0f, 1.0f}},
                                           FlagPixel{"SV", 0.8f, 0.2f, {0.0f, 0.42f, 0.66f, 1.0f}},
                                           FlagPixel{"US", 0.9f, 0.02f, {0.7f, 0.13f, 0.2f, 1.0f}},
                                           FlagPixel{"GB", 0.5f, 0.5f, {0.78f, 0.06f, 0.18f, 1.0f}},
                                           FlagPixel{"ES", 0.5f, 0.5f, {0.98f, 0.77f, 0.0f, 1.0f}},
                                           FlagPixel{"ZH", 0.8f, 0.8f, {0.93f, 0.11f, 0.14f, 1.0f}},
                                           FlagPixel{"ZH_TW", 0.9f, 0.9f, {0.99f, 0.0f, 0.0f, 1.0f}},
                                           FlagPixel{"ZH_HK", 0.5f, 0.37f, {1.0f, 1.0f, 1.0f, 1.0f}}),
                         [](const auto& info) {
                             // The index keeps names unique where a flag has several samples: FR
                             // gives FR_0, FR_1 and FR_2, and DE continues with DE_3.
                             return std::string(info.param.flag) + "_" + std::to_string(info.index);
                         });

TEST(LocaleFlags, EveryFlagOfTheButtonsTableHasBothPictures) {
    testing_support::Harness h;
    locale_flags::Register();
    // These are language codes, not picture names; IconForLanguage turns each into its flag. A
    // language added to the button's table has to be added here too, or its pictures go unchecked.
    for (const char* code : {"DE", "EN", "EN_GB", "ES", "FR", "JA", "KO", "SV", "ZH", "ZH_TW", "ZH_HK"}) {
        const std::string flag = SelectLanguageButton::IconForLanguage(code);
        auto standard = eng::resources::load<eng::render::Sprite>(locale_flags::kFolder + flag);
        auto hd = eng::resources::load<eng::render::Sprite>(locale_flags::kFolder + flag + "-hd");
        ASSERT_NE(standard, nullptr) << flag;
        ASSERT_NE(hd, nullptr) << flag;
        EXPECT_EQ(hd->texture->width(), 2 * standard->texture->width()) << flag;
    }
    // An unknown flag yields null rather than a blank picture, so a caller can tell that there is
    // none.
    EXPECT_EQ(locale_flags::Draw("XX", 10, 10), nullptr);
}
