// The light and mesh effects drawn in a real window (Xvfb): the lit ball at the top, the tile of random
// bright colours in the middle and the orange fan at the bottom show as pixels.
#include <gtest/gtest.h>

#include "scenes/LightEffectsScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

class LightEffectsDrawing : public drawing::DrawingTest {
  protected:
    LightEffectsDrawing() : DrawingTest("light-effects-drawing", "ZUMI light effects drawing") {}
};

TEST_F(LightEffectsDrawing, TheBallTheColouredTileAndTheFanShow) {
    ASSERT_TRUE(eng::scene::load(light_effects_scenes::kLightEffects));
    h_->seconds(0.5f);
    const drawing::Picture pic = shot("light_effects.png");
    ASSERT_GT(pic.w, 0);
    const int third = pic.h / 3;
    const drawing::PixelRect top{0, 0, pic.w, third}, middle{0, third, pic.w, 2 * third},
        bottom{0, 2 * third, pic.w, pic.h};
    int lit = 0;
    for (int y = top.y0; y < top.y1; ++y)
        for (int x = top.x0; x < top.x1; ++x) {
            const glm::vec3 c = pic.at(x, y);
            if (c.r + c.g + c.b > 150.0f) ++lit;
        }
    EXPECT_GT(lit, 2000) << "the ball under the flickering light";
    int hues = 0;
    for (glm::vec3 c : {glm::vec3{255, 0, 0}, glm::vec3{0, 255, 0}, glm::vec3{0, 0, 255},
                        glm::vec3{255, 255, 0}, glm::vec3{0, 255, 255}, glm::vec3{255, 0, 255}})
        if (drawing::countLike(pic, middle, c, 0.35f) > 100) ++hues;
    EXPECT_GE(hues, 3) << "the tile's random vertex colours";
    EXPECT_GT(drawing::countLike(pic, bottom, {255, 115, 25}, 0.08f), 2000) << "the fan";
}

} // namespace
