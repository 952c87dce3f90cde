// The screens' refresh of their localized labels and images: every active one under the screen's canvas
// shows the current language's text or picture; inactive ones and those of other screens stay.
#include <gtest/gtest.h>

#include "framework/ui/screen_helpers.hpp"
#include "services/Localization/ZMLocalizedScreenHelper.hpp"
#include "support/harness.hpp"
#include "tests/services/Localization/localization_helpers.hpp"

using namespace l10ntest;

// Checks that the helper's two refresh calls reach what is active under the given screen's canvas
// and leave the rest as it was. The tests that switch languages let the components start in
// English, change the stored language without telling them, and then call the helper, so a new
// text or picture can only come from that call. Labels and images have a call each, and a null
// screen or a missing canvas ends in a log line.
TEST(ZMLocalizedScreenHelper, RelabelsTheActiveLabelsUnderTheScreenInTheCurrentLanguage) {
    testing_support::Harness h;
    useEnglishAndFrench("helper-labels");
    screentest::Parts p;
    auto* s = screentest::makeScreen<screentest::RecordingScreen>("Screen", {.hideOnAwake = false}, &p);
    // Made with autoCapitalise on, the default of addLabel, so the table's "Paused" reads
    // "PAUSED"; the next label passes false and keeps "Resume" as written.
    LocalizeLabel* title = addLabel(p.container->transform(), "PAUSED_TITLE", "PAUSE");
    LocalizeLabel* plain = addLabel(p.container->transform(), "RESUME_TITLE", "PAUSE", false);
    LocalizeLabel* hidden = addLabel(p.container->transform(), "PAUSED_TITLE", "PAUSE");
    auto* other = screentest::makeScreen<screentest::RecordingScreen>("Other", {.hideOnAwake = false});
    LocalizeLabel* elsewhere = addLabel(other->canvas->transform(), "PAUSED_TITLE", "PAUSE");
    h.frame(); // each label starts with the English text
    EXPECT_EQ(textOf(title)->text, "PAUSED");
    // Switched off after its first frame, so it already holds the English text: a wrong refresh
    // would show "PAUSE", a missing start "stale".
    hidden->gameObject().SetActive(false);
    // The language changes behind the labels' backs (no message reaches them).
    eng::prefs::setString(LocalizationLookup::kLanguageKey, "FR");
    // The lookup keeps its language in statics; without this the new preference could go
    // unnoticed.
    LocalizationLookup::ResetStatics();
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(s);
    EXPECT_EQ(textOf(title)->text, "PAUSE");
    EXPECT_EQ(textOf(plain)->text, "Resume") << "a key French lacks reads English, as written";
    EXPECT_EQ(textOf(hidden)->text, "PAUSED") << "an inactive label is left";
    EXPECT_EQ(textOf(elsewhere)->text, "PAUSED") << "another screen's label is left";
}

TEST(ZMLocalizedScreenHelper, PutsTheCurrentLanguagesPictureOnTheActiveImages) {
    testing_support::Harness h;
    useEnglishAndFrench("helper-images");
    screentest::Parts p;
    auto* s = screentest::makeScreen<screentest::RecordingScreen>("Screen", {.hideOnAwake = false}, &p);
    auto* go = eng::GameObject::Create("banner", &p.container->transform());
    auto* image = go->AddComponent<eng::ui::Image>();
    // No path is given, so this sprite is not a registered asset and is known only by its pointer.
    auto original = sprite("banner-hd");
    image->sprite = original;
    go->AddComponent<BRVLocalizedImage>();
    h.frame(); // no English banner: the picture stays
    EXPECT_EQ(image->sprite, original);
    // Registered under the French path only after the first frame, so the refresh below is the
    // first to need it.
    auto french = sprite("banner", "Languages/Assets/FR/banner");
    eng::prefs::setString(LocalizationLookup::kLanguageKey, "FR");
    LocalizationLookup::ResetStatics();
    ZMLocalizedScreenHelper::UpdateLocalizedImages(s);
    EXPECT_EQ(image->sprite, french);
    // Labels and images are refreshed apart.
    LocalizeLabel* label = addLabel(p.container->transform(), "PAUSED_TITLE", "PAUSE");
    // No frame has run since the label was added, so it still holds its placeholder; any label
    // work done by the image call would show here.
    ZMLocalizedScreenHelper::UpdateLocalizedImages(s);
    EXPECT_EQ(textOf(label)->text, "stale");
}

TEST(ZMLocalizedScreenHelper, NoScreenOrNoCanvasIsOneLogLine) {
    testing_support::Harness h;
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(nullptr);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(nullptr);
    EXPECT_TRUE(h.logged("ZMLocalizedScreenHelper: no screen to update the localized labels of"));
    EXPECT_TRUE(h.logged("ZMLocalizedScreenHelper: no screen to update the localized images of"));
    screentest::Parts p;
    auto* s = screentest::makeScreen<screentest::RecordingScreen>("Bare", {}, &p);
    LocalizeLabel* label = addLabel(p.container->transform(), "PAUSED_TITLE", "PAUSE");
    // Taken away after the label was made: there is an active label to refresh, but no canvas to
    // find it through.
    s->canvas = nullptr;
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(s);
    EXPECT_EQ(textOf(label)->text, "stale");
    EXPECT_TRUE(
        h.logged("ZMLocalizedScreenHelper: the screen Bare has no canvas; its localized labels keep"));
}
