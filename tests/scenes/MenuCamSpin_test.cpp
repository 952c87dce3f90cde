// The island's turning in the whole game, headless from launch: a horizontal drag across the menu turns
// the spin object the play-button rotators follow and with it the camera's view of the island; once Play
// is pressed it no longer turns, and the game is played from the camera's own place however far the island
// was turned.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "game/core/QXGameCamera.hpp"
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

// The heading of the camera's view, degrees about the vertical axis.
float Heading(const eng::Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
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

// The camera the menu is seen through turns with the drag (by the spin's own turn), and a game started after
// the drags still begins where the game built its camera: at its place under the game's wrapper, zoomed in
// and easing out to it.
TEST(MenuCamSpin, TheDragTurnsTheViewAndPlayStartsFromTheGameCamerasPlace) {
    test_player::Launch game({.data = "menu-cam-spin-view", .perTest = true, .toMenu = true});
    ASSERT_TRUE(ZMGameStateManager::IsMenu());
    auto* menu = eng::FindObjectOfType<ZMMenuManager>();
    ASSERT_TRUE(menu && menu->camSpinRotator);
    auto* r = dynamic_cast<BRVPanableRotator*>(menu->camSpinRotator.get());
    QXGameCamera* cam = QXGameCamera::Instance();
    ASSERT_TRUE(r && cam && cam->gameWrapper);
    eng::Transform& view = cam->transform();
    ASSERT_EQ(&view, &eng::render::Camera::main()->transform()) << "the menu is seen through the game camera";
    const glm::vec3 built = cam->startPosition;
    const glm::quat builtRotation = cam->startRotation;

    for (const auto& [from, to] : {std::pair{0.25f, 0.75f}, std::pair{0.8f, 0.5f}}) {
        const float before = Heading(view);
        const float spinBefore = r->Angle();
        eng::input::touchDown(7, {from * static_cast<float>(eng::input::screenWidth()), 300.0f});
        game.h.frame();
        for (int i = 1; i <= 10; ++i) {
            const float x = from + (to - from) * static_cast<float>(i) / 10.0f;
            eng::input::touchMove(7, {x * static_cast<float>(eng::input::screenWidth()), 300.0f});
            game.h.frame();
        }
        const float viewTurn = Turn(before, Heading(view));
        const float spinTurn = Turn(spinBefore, r->Angle());
        eng::input::touchUp(7, {to * static_cast<float>(eng::input::screenWidth()), 300.0f});
        game.h.frames(2);
        EXPECT_NEAR(spinTurn, (to - from) * r->rotationDragSpeed, 1.0f);
        EXPECT_NEAR(viewTurn, spinTurn, 0.05f) << "the view turns with the island's spin";
    }
    EXPECT_GT(glm::length(view.position() - (built + cam->zoomLocalPosition)), 1.0f)
        << "the turned camera has left its place";

    game.press("Play");
    ASSERT_TRUE(ZMGameStateManager::IsGame());
    EXPECT_EQ(view.parent(), cam->gameWrapper.get()) << "a game is played under the game's wrapper";
    EXPECT_NEAR(std::abs(glm::dot(view.rotation(), builtRotation)), 1.0f, 1e-5f);
    game.h.seconds(1.5f); // the zoom-out into play
    EXPECT_NEAR(glm::length(view.position() - built), 0.0f, 1e-3f)
        << "play starts where the game put its camera";
    // Where the scene built it: along the platform's front, above it, looking at the middle of the bounce.
    const glm::vec3 front(0.70710677f, 0.0f, -0.70710677f);
    EXPECT_NEAR(glm::length(built - (front * 12.0f + glm::vec3(0.0f, 15.0f, 0.0f))), 0.0f, 1e-3f);
    const glm::vec3 look = glm::normalize(glm::vec3(0.0f, 2.6f, 0.0f) - built);
    EXPECT_NEAR(glm::dot(view.forward(), look), 1.0f, 1e-4f);
}
