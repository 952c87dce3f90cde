// The value grids drawn in a real window (Xvfb): both heat fields show several fire bands as pixels.
#include <gtest/gtest.h>

#include "scenes/SceneTable.hpp"
#include "scenes/ValueGridScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

class ValueGridDrawing : public drawing::DrawingTest {
  protected:
    ValueGridDrawing() : DrawingTest("value-grid-drawing", "ZUMI value grid drawing") {}
};

TEST_F(ValueGridDrawing, TheHeatFieldsDrawBandsOfFireColours) {
    ASSERT_TRUE(eng::scene::load(value_grid_scenes::kValueGrid));
    h_->seconds(3.0f);
    const drawing::Picture pic = shot("value_grid.png");
    ASSERT_GT(pic.w, 0);
    // Cuts the picture at half its height so each half must pass by itself: bands in one cannot
    // make up for a blank other.
    const drawing::PixelRect top{0, 0, pic.w, pic.h / 2}, bottom{0, pic.h / 2, pic.w, pic.h};
    const glm::vec3 red{255, 0, 0}, orange{255, 103, 0}, amber{255, 157, 0}, yellow{255, 202, 0};
    for (const drawing::PixelRect& half : {top, bottom}) {
        int bands = 0;
        // A colour counts as a band only above 40 matching pixels, so a few stray ones add
        // nothing: counts of 500, 41, 40 and 90 give three bands, which just passes.
        for (glm::vec3 c : {red, orange, amber, yellow})
            if (drawing::countLike(pic, half, c, 0.05f) > 40) ++bands;
        EXPECT_GE(bands, 3) << "half from row " << half.y0;
    }
}

} // namespace
