// The painted lava pool drawn in a real window (Xvfb): its development scene shows the lava picture
// over the whole plane, and from one row move to the next the picture on the screen moves by one
// texel row. The screenshots stay in the test output folder (paint_pool_a.png, paint_pool_b.png).
#include <gtest/gtest.h>

#include <limits>

#include "eng/core.hpp"
#include "eng/scene.hpp"
#include "render/QXPaintPool.hpp"
#include "scenes/PaintScenes.hpp"
#include "tests/scenes/drawing_fixture.hpp"

namespace {

using namespace drawing;

class PaintDrawing : public DrawingTest {
  protected:
    PaintDrawing() : DrawingTest("paint-drawing", "lava paint pool") {}
};

// The mean colour difference between b and a moved `shift` rows (b's row y against a's row y + shift)
// over the middle of the screen.
double difference(const Picture& a, const Picture& b, int shift) {
    double sum = 0.0;
    int n = 0;
    for (int y = 200; y < 760; y += 2)
        for (int x = 60; x < kW - 60; x += 3) {
            const glm::ivec3 d = glm::abs(b.at(x, y) - a.at(x, y + shift));
            sum += d.r + d.g + d.b;
            ++n;
        }
    return sum / n;
}

} // namespace

TEST_F(PaintDrawing, ThePictureMovesOneTexelRowFromOneRowMoveToTheNext) {
    ASSERT_TRUE(eng::scene::load(paint_scenes::kLavaPaintPool));
    h_->frame();
    auto* pool = eng::FindObjectOfType<QXPaintPool>();
    ASSERT_NE(pool, nullptr);
    const int k = pool->pixelsMoved;
    ASSERT_TRUE(until([&] { return pool->pixelsMoved > k; }, 2.0f));
    const Picture a = shot("paint_pool_a.png");
    const int m = pool->pixelsMoved;
    ASSERT_TRUE(until([&] { return pool->pixelsMoved > m; }, 2.0f));
    const Picture b = shot("paint_pool_b.png");
    ASSERT_EQ(a.w, kW);
    ASSERT_EQ(b.w, kW);

    // Lava all over: the palette runs from yellow to dark brown, red above blue everywhere.
    int lava = 0, total = 0;
    for (int y = 0; y < kH; y += 8)
        for (int x = 0; x < kW; x += 8, ++total) {
            const glm::ivec3 c = b.at(x, y);
            if (c.r > c.b + 30 && c.r >= c.g) ++lava;
        }
    EXPECT_GT(lava, total * 9 / 10);

    // One texel row of the 64 (60.8 shown, the coordinates being pulled 5 % in) over the 960 rows.
    int best = 0;
    double bestDiff = std::numeric_limits<double>::max();
    for (int s = -30; s <= 30; ++s)
        if (const double d = difference(a, b, s); d < bestDiff) bestDiff = d, best = s;
    // The camera looks down with the plane's far edge at the top: the rows move up the screen.
    EXPECT_GE(best, 14);
    EXPECT_LE(best, 18);
    EXPECT_LT(bestDiff, difference(a, b, 0) * 0.5);
    RecordProperty("shift", best);
}
