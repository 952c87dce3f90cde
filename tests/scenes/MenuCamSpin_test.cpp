// The island's turning in the whole game, headless from launch: a horizontal drag across the menu turns
// the spin object the play-button rotators follow, and once Play is pressed it no longer turns.
#include <gtest/gtest.h>

#include <cmath>

#include "eng/input.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "game/screens/ZMLoadingComplete.hpp"
#include "game/screens/ZMMenuManager.hpp"
#include "tests/scenes/test_player.hpp"

namespace {
float Turn(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

// A finger dragged across the screen from `from` to `to` (fractions of the width) over ten frames; the
// turn of the rotator while the finger is down.
float Drag(test_player::Launch& game, BRVPanableRotator& r, float from, float to) {
    const float w = static_cast<float>(eng::input::screenWidth());
    const float y = 0.45f * static_cast<float>(eng::input::screenHeight());
    eng::input::touchDown(7, {from * w, y});
    game.h.frame();
    const float start = r.Angle();
    for (int i = 1; i <= 10; ++i) {
        eng::input::touchMove(7, {(from + (to - from) * i / 10.0f) * w, y});
        game.h.frame();
    }
    const float turned = Turn(start, r.Angle());
    eng::input::touchUp(7, {to * w, y});
    game.h.frames(2);
    return turned;
}
} // namespace

TEST(MenuCamSpin, ADragOnTheMenuTurnsTheIslandAndPlayStopsIt) {
    test_player::Launch game({.data = "menu-cam-spin", .perTest = true, .toMenu = true});
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    auto* menu = eng::FindObjectOfType<ZMMenuManager>();
    auto* done = eng::FindObjectOfType<ZMLoadingComplete>();
    ASSERT_TRUE(menu && done && menu->camSpinRotator);
    auto* r = dynamic_cast<BRVPanableRotator*>(menu->camSpinRotator.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(&r->transform(), done->camSpin.get()) << "the play-button rotators follow the dragged object";
    EXPECT_EQ(r->gameObject().name, "CamSpin");

    EXPECT_NEAR(Drag(game, *r, 0.25f, 0.75f), 90.0f, 0.5f);
    EXPECT_NEAR(Drag(game, *r, 0.7f, 0.4f), -54.0f, 0.5f);

    game.press("Play");
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_FALSE(r->enabled());
    const glm::quat before = r->transform().localRotation;
    Drag(game, *r, 0.25f, 0.75f);
    game.h.seconds(4.0f); // neither glide nor idle spin
    const glm::quat after = r->transform().localRotation;
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.0f, 1e-6f) << "in play the island no longer turns";
}
