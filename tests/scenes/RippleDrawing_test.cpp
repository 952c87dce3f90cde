// The lava ripple surface drawn in a real window (Xvfb): its development scene shows the lava picture,
// and as the surface heaves the picture sways, so two frames a little apart differ over the lava.
// The screenshots stay in the test output folder (lava_ripple_a.png, lava_ripple_b.png).
#include <gtest/gtest.h>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "game/core/QVLiquid.hpp"
#include "scenes/RippleScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class RippleDrawing : public DrawingTest {
  protected:
    RippleDrawing() : DrawingTest("ripple-drawing", "lava ripple") {}
};

// Pixels of the lava picture (red over blue) and how many of them changed between a and b.
struct Change {
    int lava = 0, changed = 0;
};

Change compare(const Picture& a, const Picture& b) {
    Change c;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3) {
            const glm::ivec3 pa = a.at(x, y), pb = b.at(x, y);
            if (pa.r < pa.b + 60) continue;
            ++c.lava;
            const glm::ivec3 d = glm::abs(pa - pb);
            if (d.r + d.g + d.b > 24) ++c.changed;
        }
    return c;
}

} // namespace

TEST_F(RippleDrawing, TheHeavingSurfaceMovesThePictureBetweenFrames) {
    ASSERT_TRUE(eng::scene::load(ripple_scenes::kLavaRipple));
    h_->frame();
    auto* lava = eng::FindObjectOfType<QVLiquid>();
    ASSERT_NE(lava, nullptr);
    const Picture still = shot("lava_ripple_still.png");
    h_->seconds(1.5f);
    const Picture a = shot("lava_ripple_a.png");
    h_->seconds(0.2f);
    const Picture b = shot("lava_ripple_b.png");
    ASSERT_EQ(a.w, kW);
    ASSERT_EQ(b.w, kW);
    const Change heave = compare(a, b);
    EXPECT_GT(heave.lava, (kW / 3) * (kH / 3) / 5); // the lava fills a good part of the screen
    EXPECT_GT(heave.changed, heave.lava / 50);      // and it sways
    RecordProperty("changed", heave.changed);
    RecordProperty("lava", heave.lava);
    EXPECT_GT(compare(still, a).changed, heave.lava / 100); // the flat start against the heaving surface
}
