/*
 * Checks how the screen decides which asset variant is loaded, along with asset path trimming,
 * fixed device answers and camera measurements. The screen size and density give a quality grade,
 * and the top grade makes the loader prefer a variant with the -hd suffix. Assets are registered
 * in memory, so the loading test reads no art from disk.
 */
#include "framework/BRVResources.hpp"

#include <gtest/gtest.h>

#include "eng/audio.hpp"
#include "support/harness.hpp"

namespace {

struct ScreenCase {
    int w, h;
    float dpi;
    int quality;
    friend std::ostream& operator<<(std::ostream& o, const ScreenCase& c) {
        return o << c.w << "x" << c.h << "_at_" << c.dpi;
    }
};

class AssetQualityTable : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(AssetQualityTable, FromPixelsPerDot) {
    testing_support::Harness h;
    eng::input::setScreen(GetParam().w, GetParam().h, GetParam().dpi);
    EXPECT_EQ(BRVScreenData::AssetQuality(), GetParam().quality);
    EXPECT_EQ(BRVScreenData::IsHD(), GetParam().quality == 3);
}

// The grade follows width * height / dpi: 1536 * 2048 / 264 is about 11915 and gives 3, while 1080
// * 1920 / 420 is about 4937 and gives 2. The limits 1500 and 9000 still belong to the lower
// grade. A dpi of 0 lands in grade 3.
INSTANTIATE_TEST_SUITE_P(Screens, AssetQualityTable,
                         ::testing::Values(ScreenCase{1536, 2048, 264, 3}, ScreenCase{1080, 1920, 420, 2},
                                           ScreenCase{9000, 1, 1, 2}, ScreenCase{9001, 1, 1, 3},
                                           ScreenCase{1500, 1, 1, 1}, ScreenCase{1501, 1, 1, 2},
                                           ScreenCase{100, 100, 0, 3}));

TEST(BRVResources, HDVariantOnlyForSpritesAndTexturesOnAnHDScreen) {
    testing_support::Harness h;
    auto normal = std::make_shared<eng::render::Sprite>();
    auto hd = std::make_shared<eng::render::Sprite>();
    eng::resources::registerAsset("UI/Button", normal);
    eng::resources::registerAsset("UI/Button-hd", hd);
    eng::synth::ToneDef d;
    auto clip = eng::synth::tone("beep", d, 8000);
    eng::resources::registerAsset("Sounds/Beep", clip);
    eng::input::setScreen(1080, 1920, 420);
    EXPECT_EQ(BRVResources::Load<eng::render::Sprite>("UI/Button"), normal);
    eng::input::setScreen(1536, 2048, 264);
    EXPECT_EQ(BRVResources::Load<eng::render::Sprite>("UI/Button"), hd);
    // Sounds keep their plain name even on an HD screen, because CanBeHD is false for audio clips.
    EXPECT_EQ(BRVResources::Load<eng::AudioClip>("Sounds/Beep"), clip);
    EXPECT_EQ(BRVResources::Load<eng::render::Sprite>("UI/Missing"), nullptr);
    // Passing false turns the HD lookup off, so the normal sprite comes back although an HD one is
    // registered.
    EXPECT_EQ(BRVResources::Load<eng::render::Sprite>("UI/Button", false), normal);
    auto req = BRVResources::LoadAsync<eng::render::Sprite>("UI/Button");
    // The request is finished on return; no frame has to be stepped before reading the asset.
    EXPECT_TRUE(req.operation->isDone);
    EXPECT_EQ(req.asset, hd);
    EXPECT_TRUE(BRVResources::CanBeHD<eng::render::Texture>());
    EXPECT_FALSE(BRVResources::CanBeHD<eng::AudioClip>());
}

TEST(BRVResources, FormatAssetPath) {
    testing_support::Harness h;
    std::string ext;
    // The leading Source folder and the extension are cut off, and the extension is handed back
    // without its dot. A path that doesn't fit is logged and returned unchanged.
    EXPECT_EQ(BRVResources::FormatAssetPath("Source/Art/icon.png", ext), "Art/icon");
    EXPECT_EQ(ext, "png");
    EXPECT_EQ(BRVResources::FormatAssetPath("short"), "short");
    EXPECT_TRUE(h.logged("not an asset path"));
}

TEST(BRVDevice, FixedFacts) {
    EXPECT_TRUE(BRVDevice::IsHighPerformanceDevice());
    EXPECT_FALSE(BRVDevice::IsTablet());
    EXPECT_EQ(BRVDevice::Name, "ANDROID");
    // Both outputs start with the opposite of what's expected, so the call has to overwrite them.
    bool hd = true;
    std::string path = "x";
    BRV::File::Util::CreateHDAsset(0, hd, path);
    EXPECT_FALSE(hd);
    EXPECT_TRUE(path.empty());
}

TEST(BRVView, VisibleHeightAtTheWorldPlane) {
    testing_support::Harness h;
    auto* cam = eng::GameObject::Create("Cam");
    // The height query below is given no camera, so the tag is what marks this one as the main
    // camera.
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<eng::render::Camera>();
    c->orthographic = true;
    // The orthographic size is half the visible height, so 5 gives the 10 units expected below.
    c->orthographicSize = 5.0f;
    EXPECT_NEAR(BRVView::GetScreenHeightInWorldSpace(), 10.0f, 1e-3f);
    EXPECT_NEAR(BRVView::GetScreenTopInWorldSpace(c), -5.0f, 1e-3f);
}

} // namespace
