// The boiling colour meshes drawn in a real window (Xvfb): the slabs show lava colours, and the picture
// of the slabs changes from one frame to a frame a few steps later.
#include <gtest/gtest.h>

#include "scenes/ColorMeshScenes.hpp"
#include "scenes/SceneTable.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

class ColorMeshDrawing : public drawing::DrawingTest {
  protected:
    ColorMeshDrawing() : DrawingTest("color-mesh-drawing", "ZUMI colour mesh drawing") {}
};

TEST_F(ColorMeshDrawing, TheBoilingLavaChangesBetweenTwoFrames) {
    ASSERT_TRUE(eng::scene::load(color_mesh_scenes::kColorMesh));
    h_->seconds(2.5f);
    const drawing::Picture a = shot("color_mesh_a.png");
    h_->seconds(0.3f);
    const drawing::Picture b = shot("color_mesh_b.png");
    ASSERT_GT(a.w, 0);
    ASSERT_EQ(a.w, b.w);
    ASSERT_EQ(a.h, b.h);
    const glm::vec3 yellow{255, 255, 10}, red{221, 70, 15};
    EXPECT_GT(drawing::countLike(a, drawing::whole(a), yellow, 0.08f), 200);
    EXPECT_GT(drawing::countLike(a, drawing::whole(a), red, 0.08f), 200);
    int changed = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x)
            if (glm::length(glm::vec3(a.at(x, y)) - glm::vec3(b.at(x, y))) > 12.0f) ++changed;
    EXPECT_GT(changed, a.w * a.h / 50) << "pixels that changed";
}

} // namespace
