// The maker's promotions in the game: the two banner pictures drawn by code ("Adverts/tandle" and
// "Adverts/store", each with its "-hd" twin), the promotion banner placed on the pause screen, and the
// development scene where the cross-promotion button stands beside a turbo lever on the same layer.
// Depends on: eng core/render/physics/resources/ui, ZMBannerAdvert, ZMCrossPromoButton, the island's lever.
#pragma once

#include "eng/core.hpp"
#include "eng/scene.hpp"

class ZMBannerAdvert;

namespace promotion_scenes {

inline constexpr const char* kBannerName = "BannerAdvert";
inline constexpr const char* kCrossPromoTest = "CrossPromoTest";
inline constexpr int kBannerWidth = 720, kBannerHeight = 140; // pixels of the ordinary picture

// Registers the banner pictures and their "-hd" twins (again is harmless).
void RegisterPictures();
// The banner on the pause screen's panel, at `at` from its middle.
ZMBannerAdvert* AddPauseBanner(eng::Transform& panel, glm::vec2 at);
// The development scene: the cross-promotion button beside the menu's turbo lever when it opens over the
// menu; alone, beside a turbo lever of its own, with its own camera.
void BuildCrossPromoTest(eng::Scene& scene);
// Registers the development scene when it is not registered yet.
void RegisterDevelopmentScenes();

} // namespace promotion_scenes
