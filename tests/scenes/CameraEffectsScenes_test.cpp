// The development scene of the camera and material effects: it loads and runs, the banner holds its
// one capture, the ribbon camera drew one frame, the flash is gone after its frame, the fade reached its
// colour, and the null device recorded the shimmer's force and the rim light's aim. The moon's mouth
// answers its face animation through its sprite frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "eng/render.hpp"
#include "render/FloatyMovement.hpp"
#include "render/MaterialColorTransition.hpp"
#include "render/RenderCamera.hpp"
#include "render/SpriteFrameAnimation.hpp"
#include "render/TextureSheetAnimation.hpp"
#include "scenes/CameraEffectsScenes.hpp"
#include "scenes/CoinRushScene.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/test_player.hpp"

namespace {

namespace render = eng::render;

const render::DrawRecord* drawOf(const std::string& material) {
    for (const auto& d : render::lastFrameDraws())
        if (d.material.rfind(material, 0) == 0) return &d; // the material or an instance of it
    return nullptr;
}

TEST(CameraEffectsScene, LoadsRunsAndShowsItsEffects) {
    test_player::Launch l({.load = false});
    const auto dev = zumi::developmentScenes();
    EXPECT_NE(std::find(dev.begin(), dev.end(), camera_effects_scenes::kCameraEffects), dev.end());
    ASSERT_TRUE(eng::scene::load(camera_effects_scenes::kCameraEffects));
    l.h.frame();
    const glm::vec3 rockStart = eng::FindGameObject("FloatyRock")->transform().position();
    l.h.seconds(2.0f);
    EXPECT_EQ(eng::FindGameObject("Flash"), nullptr) << "the flash lives one frame";

    // The banner: one capture of its camera's view (its background blue), the camera off since.
    auto* banner = eng::FindGameObject("Banner")->GetComponent<render::MeshRenderer>();
    auto picture = banner->material()->mainTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 128);
    EXPECT_EQ(picture->GetPixel32(2, 2), (eng::Color32{26, 51, 153, 255}));
    auto* bannerCam = eng::FindGameObject("BannerCamera");
    EXPECT_FALSE(bannerCam->GetComponent<RenderCamera>()->awaitingRender);
    EXPECT_FALSE(bannerCam->GetComponent<render::Camera>()->enabled());
    EXPECT_FALSE(eng::FindGameObject("RibbonCamera")->GetComponent<render::Camera>()->enabled());

    // The fade ended on its colour and removed itself.
    auto* fade = eng::FindGameObject("Fade");
    EXPECT_EQ(fade->GetComponent<MaterialColorTransition>(), nullptr);
    EXPECT_EQ(fade->GetComponent<render::MeshRenderer>()->material()->color(),
              (eng::Color{1.0f, 0.4f, 0.1f, 1.0f}));

    // What the game's own shaders were given, as the null device recorded it.
    const render::DrawRecord* shimmer = drawOf(camera_effects_scenes::kShimmerMaterial);
    ASSERT_NE(shimmer, nullptr);
    ASSERT_NE(shimmer->property("_Force"), nullptr);
    EXPECT_FLOAT_EQ(shimmer->property("_Force")->x, 0.8f);
    const render::DrawRecord* rim = drawOf(camera_effects_scenes::kRimMaterial);
    ASSERT_NE(rim, nullptr);
    EXPECT_FLOAT_EQ(rim->property("_RimPower")->x, 2.5f);
    // from the camera 12 in front and 4 to the right of the ball: (-4, 0, 12) / |(-4, 0, 12)|
    EXPECT_NEAR(rim->property("_CustomViewNormal")->x, -4.0f / std::sqrt(160.0f), 1e-4f);
    EXPECT_NEAR(rim->property("_CustomViewNormal")->z, 12.0f / std::sqrt(160.0f), 1e-4f);

    // The sheet shows its top frame, the rock floats, the sign's quality was logged.
    auto* sheet = eng::FindGameObject("TextureSheet")->GetComponent<render::MeshRenderer>();
    EXPECT_NEAR(sheet->material()->mainTextureOffset().y, 0.9f, 1e-6f);
    EXPECT_NE(eng::FindGameObject("FloatyRock")->transform().position().y, rockStart.y);
    EXPECT_TRUE(l.h.logged("ScreenData-AQ="));
    EXPECT_FALSE(l.h.logged("GetBestMatchFailed"));
}

TEST(CameraEffectsScene, TheMoonsMouthOpensThroughItsSpriteFrames) {
    test_player::Launch l({.load = false});
    ASSERT_TRUE(eng::scene::load(coin_rush_scene::kName)); // the coin rush holds the moon
    l.h.frame();
    SpriteFrameAnimation* found = nullptr;
    for (auto* a : eng::FindObjectsOfType<SpriteFrameAnimation>(true))
        if (a->gameObject().name == "Mouth") found = a;
    ASSERT_NE(found, nullptr);
    eng::GameObject* mouth = &found->gameObject();
    ASSERT_NE(mouth, nullptr);
    auto* frames = mouth->GetComponent<SpriteFrameAnimation>();
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->Count(), 5);
    auto* sr = mouth->GetComponent<render::SpriteRenderer>();
    EXPECT_EQ(sr->sprite, frames->frames[0]);               // closed to start with
    EXPECT_TRUE(frames->messageTable().has("SetProgress")); // what the face animation sends
    frames->SetProgress(1.0f);
    EXPECT_EQ(sr->sprite, frames->frames[4]);
}

} // namespace
