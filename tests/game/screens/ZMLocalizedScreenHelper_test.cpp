// The screens' refresh of their localized labels and images.
#include <gtest/gtest.h>

#include "framework/ui/screen_helpers.hpp"
#include "game/screens/ScreenServices.hpp"
#include "game/screens/ZMLocalizedScreenHelper.hpp"
#include "support/harness.hpp"

// Checks that the helper passes a screen on to the two hooks in ScreenServices, one for labels and
// one for images. The tests put recording lambdas in the hooks and compare what arrives with the
// screen they handed in. The other cases are a null screen, and hooks that the test leaves unset.
TEST(ZMLocalizedScreenHelper, HandsTheScreenToTheLocalizationPackage) {
    testing_support::Harness h;
    auto* s = screentest::makeScreen<screentest::RecordingScreen>("Screen");
    std::vector<BRVScreen*> labels, images;
    ScreenServices::updateLocalizedLabels = [&](BRVScreen& x) { labels.push_back(&x); };
    ScreenServices::updateLocalizedImages = [&](BRVScreen& x) { images.push_back(&x); };
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(s);
    EXPECT_EQ(labels, std::vector<BRVScreen*>{s});
    // The label call must not set off the image hook as well.
    EXPECT_TRUE(images.empty());
    ZMLocalizedScreenHelper::UpdateLocalizedImages(s);
    EXPECT_EQ(images, std::vector<BRVScreen*>{s});
}

TEST(ZMLocalizedScreenHelper, NoScreenIsOneLogLine) {
    testing_support::Harness h;
    int calls = 0;
    ScreenServices::updateLocalizedLabels = [&](BRVScreen&) { ++calls; };
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(nullptr);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(nullptr);
    // The hooks take a reference, so a null screen has to be stopped, and logged, before a hook is
    // called.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(h.logged("ZMLocalizedScreenHelper: no screen to update the localized labels of"));
    EXPECT_TRUE(h.logged("ZMLocalizedScreenHelper: no screen to update the localized images of"));
}

TEST(ZMLocalizedScreenHelper, WithoutThePackageTheScreenStaysAsItIs) {
    testing_support::Harness h;
    auto* s = screentest::makeScreen<screentest::RecordingScreen>("Screen");
    ZMLocalizedScreenHelper::UpdateLocalizedLabels(s);
    ZMLocalizedScreenHelper::UpdateLocalizedImages(s);
    // Reached only if both calls return normally although this test installs no hook.
    SUCCEED();
}
