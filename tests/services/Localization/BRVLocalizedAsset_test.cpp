// Localizing a UI image: the current language's picture of the same name without "-hd", the old one when
// there is none, and the errors for a missing or wrong target.
#include <gtest/gtest.h>

#include "localization_helpers.hpp"
#include "services/Localization/BRVLocalizedAsset.hpp"
#include "support/harness.hpp"

using namespace l10ntest;

TEST(BRVLocalizedAsset, AnHdPictureTakesTheLanguagesPictureOfItsPlainName) {
    testing_support::Harness h;
    useEnglishAndFrench("asset-hd");
    auto french = sprite("flag", "Languages/Assets/FR/flag");
    auto* go = eng::GameObject::Create("img");
    auto* image = go->AddComponent<eng::ui::Image>();
    auto old = sprite("flag-hd");
    image->sprite = old;
    auto* asset = go->AddComponent<BRVLocalizedAsset>();
    // This component is told which image to change. The BRVLocalizedImage test below sets no
    // target.
    asset->localizeTarget = eng::Ref<eng::Component>(image);
    h.frame(); // English has no flag of its own: the old picture stays
    // "flag-hd" is looked up as "flag" in the EN folder, which holds none. Keeping the old picture
    // also keeps its name, so the next lookup can still start from "flag-hd".
    EXPECT_EQ(image->sprite, old);
    EXPECT_TRUE(h.logged("sprite null: "));
    LocalizationLookup::SwitchLanguage("FR");
    // Called by hand after the switch, and now the FR folder has a "flag".
    asset->LocalizeAsset();
    EXPECT_EQ(image->sprite, french);
}

TEST(BRVLocalizedAsset, AnImageWithoutPictureStaysWithout) {
    testing_support::Harness h;
    auto* image = eng::GameObject::Create("img")->AddComponent<eng::ui::Image>();
    BRVLocalizedAsset::LocalizeAsset(image);
    EXPECT_EQ(image->sprite, nullptr);
    // The picture's name is what is looked up. Without a picture there is no lookup, and so no
    // line about a failed one.
    EXPECT_FALSE(h.logged("sprite null"));
}

TEST(BRVLocalizedAsset, NoTargetOrAnotherKindIsAnError) {
    testing_support::Harness h;
    BRVLocalizedAsset::LocalizeAsset(nullptr);
    EXPECT_TRUE(h.logged("LocalizedAsset target is null"));
    auto* text = eng::GameObject::Create("label")->AddComponent<eng::ui::Text>();
    // A Text is a valid component but not a kind that can be localized, so the error names its
    // type instead of reporting a null target.
    BRVLocalizedAsset::LocalizeAsset(text);
    EXPECT_TRUE(h.logged("Could not localize this object type: " + text->typeName()));
}

TEST(BRVLocalizedImage, FollowsTheLanguageOnItsOwn) {
    testing_support::Harness h;
    useEnglishAndFrench("image-follow");
    auto english = sprite("logo", "Languages/Assets/EN/logo");
    auto french = sprite("logo", "Languages/Assets/FR/logo");
    auto* go = eng::GameObject::Create("logo");
    auto* image = go->AddComponent<eng::ui::Image>();
    // The starting picture only supplies the name "logo". The pictures of both languages bear it
    // too, so the name survives each replacement and the next switch still finds its file.
    image->sprite = sprite("logo");
    go->AddComponent<BRVLocalizedImage>();
    h.frame();
    EXPECT_EQ(image->sprite, english);
    LocalizationLookup::SwitchLanguage("FR");
    // No frame runs after the switch: the change reaches the component inside SwitchLanguage.
    EXPECT_EQ(image->sprite, french);
}
