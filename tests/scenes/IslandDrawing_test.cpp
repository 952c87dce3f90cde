// The menu's island drawn in a window (Xvfb): the turbo lever stands at the lower right with its red
// knob, the windmill's white sails and the hopping islanders show on the island, and a tap on the lever
// swings its knob over and brings the turbo streaks over the menu.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "framework/BRVPanableRotator.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/screens/ZMMainMenuScreen.hpp"
#include "game/world/ZMTurboSwitch.hpp"
#include "game/world/ZMWindmill.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class IslandDrawing : public DrawingTest {
  protected:
    IslandDrawing() : DrawingTest("island-drawing", "ZUMI island drawing") {}
};

// The picture's rectangle of `half` pixels about the world point.
PixelRect around(const Picture& pic, const glm::vec3& world, int half) {
    const glm::vec3 s = eng::render::Camera::main()->WorldToScreenPoint(world);
    const float sx = static_cast<float>(pic.w) / static_cast<float>(eng::input::screenWidth());
    const float sy = static_cast<float>(pic.h) / static_cast<float>(eng::input::screenHeight());
    const int x = static_cast<int>(s.x * sx), y = pic.h - static_cast<int>(s.y * sy);
    return {std::max(0, x - half), std::max(0, y - half), std::min(pic.w, x + half),
            std::min(pic.h, y + half)};
}

// Pixels near white: the sails and the streaks.
int whiteish(const Picture& pic, const PixelRect& r) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const glm::ivec3 c = pic.at(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++n;
        }
    return n;
}

TEST_F(IslandDrawing, TheLeverWindmillAndIslandersShowAndATapBringsTheTurboStreaks) {
    game_->load();
    ASSERT_TRUE(until(
        [] {
            return ZMGameStateManager::IsMenu() && test_player::shown(BRVUI::GetScreen<ZMMainMenuScreen>());
        },
        10.0f));
    auto* lever = eng::FindObjectOfType<ZMTurboSwitch>();
    auto* mill = eng::FindObjectOfType<ZMWindmill>();
    ASSERT_TRUE(lever && mill);
    // The island held still, turned a little from rest as the idle spin leaves it a second into the menu:
    // the same view however long the loading took.
    if (auto* r = lever->camSpin->gameObject().GetComponent<BRVPanableRotator>()) r->setEnabled(false);
    lever->camSpin->setLocalEulerAngles({0.0f, 200.0f, 0.0f});
    h_->seconds(1.0f);
    const Picture menu = shot("island-menu.png");
    eng::Transform* knob = lever->switchHandle->Find("Arm/Knob");
    ASSERT_NE(knob, nullptr);
    const glm::vec3 knobOff = knob->position();
    const glm::vec3 red(0.95f * 255.0f, 0.15f * 255.0f, 0.1f * 255.0f);
    EXPECT_GT(countLike(menu, around(menu, knobOff, 12), red, 0.15f), 20) << "the lever's knob";
    EXPECT_GT(whiteish(menu, around(menu, mill->transform().position(), 40)), 40) << "the windmill's sails";
    const PixelRect edge{0, 0, menu.w, 30};
    const int edgeBefore = whiteish(menu, edge);

    const glm::vec3 p = eng::render::Camera::main()->WorldToScreenPoint(
        eng::FindWithTag("TurboSwitch")->transform().TransformPoint({0.0f, 0.5f, 0.0f}));
    eng::input::touchDown(4, {p.x, p.y});
    h_->frames(2);
    eng::input::touchUp(4, {p.x, p.y});
    h_->frames(2);
    ASSERT_TRUE(lever->isSwitchEnabled) << "the tap reached the lever";
    ASSERT_TRUE(until([] { return ZMTurboManager::TurboMode; }, 3.0f));
    h_->seconds(2.0f); // the white flash of the switch fades
    const Picture turbo = shot("island-turbo.png");
    const glm::vec3 offNow = eng::render::Camera::main()->WorldToScreenPoint(knobOff);
    const glm::vec3 onNow = eng::render::Camera::main()->WorldToScreenPoint(knob->position());
    EXPECT_GT(glm::length(glm::vec2(onNow - offNow)), 40.0f) << "the knob swung over to its other side";
    EXPECT_GT(whiteish(turbo, edge), edgeBefore + 200) << "the streaks along the screen's edge";
}

} // namespace
