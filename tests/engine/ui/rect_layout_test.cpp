// Rect transforms and canvases: anchors, pivots and scaling against rectangles worked out by hand.
#include <gtest/gtest.h>

#include "eng/ui.hpp"
#include "support/harness.hpp"
#include "ui_helpers.hpp"

using namespace eng;
using namespace eng::ui;
using uitest::RectDef;

namespace {
// Sets only the screen size and leaves the rest of the engine's configuration at its defaults.
eng::EngineConfig screen(int w, int h) {
    eng::EngineConfig c;
    c.screenWidth = w;
    c.screenHeight = h;
    return c;
}

// World bottom-left and top-right corners.
std::pair<glm::vec2, glm::vec2> corners(const RectTransform& rt) {
    // Corner 0 is the bottom left and corner 2 the top right. The pair describes the whole
    // rectangle only while it is not rotated.
    const auto c = rt.GetWorldCorners();
    return {glm::vec2(c[0]), glm::vec2(c[2])};
}

struct Expected {
    glm::vec2 bl, tr;
};

// Checks each coordinate with a tolerance of a thousandth of a pixel. These are EXPECTs, so one
// wrong element does not hide the results of the others, and the label says which one failed.
void expectCorners(const RectTransform& rt, Expected e, const char* what) {
    const auto [bl, tr] = corners(rt);
    EXPECT_NEAR(bl.x, e.bl.x, 1e-3f) << what;
    EXPECT_NEAR(bl.y, e.bl.y, 1e-3f) << what;
    EXPECT_NEAR(tr.x, e.tr.x, 1e-3f) << what;
    EXPECT_NEAR(tr.y, e.tr.y, 1e-3f) << what;
}

// A screen size with the world rectangles of the four elements on it, in pixels from the bottom
// left.
struct Case {
    int w, h;
    Expected corner, topRight, stretch, child;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.w << "x" << c.h; }
} // namespace

// The same four elements on two screens: a bottom-left corner box, a top-right box, an inset stretched
// panel and a box hanging from that panel's bottom edge by its top.
class RectLayoutScreens : public ::testing::TestWithParam<Case> {};

TEST_P(RectLayoutScreens, AnchorsAndPivotsGiveTheHandComputedRectangles) {
    const Case k = GetParam();
    testing_support::Harness h(screen(k.w, k.h));
    Canvas* c = uitest::makeCanvas();
    // Each definition lists the lower anchor, the upper anchor, the pivot, the anchored position
    // and the size delta. With everything at the bottom left the numbers read directly: from (10,
    // 20) to (110, 70) on either screen.
    auto* corner = uitest::makeRect(c->transform(), "corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}});
    // The pivot is the box's own top right corner. On 1080 by 1920 it lands on (1070, 1900), and
    // the box reaches 200 left and 100 down from there, to (870, 1800).
    auto* topRight =
        uitest::makeRect(c->transform(), "topRight", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}});
    // With spread anchors the size is added to the parent's: -40 and -60 around a centred pivot
    // leave 20 free at each side and 30 at top and bottom.
    auto* stretch =
        uitest::makeRect(c->transform(), "stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}});
    // Its anchor is the middle of the panel's bottom edge, (540, 30) on the larger screen. The
    // pivot is its top middle, 100 higher at y = 130, so the box covers x from 390 to 690 and y
    // from 90 to 130.
    auto* child = uitest::makeRect(stretch->transform(), "child",
                                   {{0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, 100}, {300, 40}});
    c->updateLayout();
    expectCorners(*corner, k.corner, "corner");
    expectCorners(*topRight, k.topRight, "topRight");
    expectCorners(*stretch, k.stretch, "stretch");
    expectCorners(*child, k.child, "child");
    EXPECT_FLOAT_EQ(stretch->rect().width, k.stretch.tr.x - k.stretch.bl.x);
    // rect() is measured from the pivot, not from the parent. A pivot at the top middle of a 300
    // by 40 box puts the lower left at (-150, -40), whatever the screen.
    EXPECT_FLOAT_EQ(child->rect().x, -150.0f);
    EXPECT_FLOAT_EQ(child->rect().y, -40.0f);
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, RectLayoutScreens,
                         ::testing::Values(Case{1080,
                                                1920,
                                                {{10, 20}, {110, 70}},
                                                {{870, 1800}, {1070, 1900}},
                                                {{20, 30}, {1060, 1890}},
                                                {{390, 90}, {690, 130}}},
                                           Case{540,
                                                960,
                                                {{10, 20}, {110, 70}},
                                                {{330, 840}, {530, 940}},
                                                {{20, 30}, {520, 930}},
                                                {{120, 90}, {420, 130}}}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence 1080x1920.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// The screen is half the reference in both directions, so the factor is 0.5 whichever side is
// matched. The canvas keeps its size in design units; the box computed there as (870, 1800) to
// (1070, 1900) comes out halved in world pixels.
TEST(RectLayout, ScaleWithScreenSizeKeepsTheDesignLayoutAndScalesIt) {
    testing_support::Harness h(screen(540, 960));
    Canvas* c = uitest::makeCanvas();
    c->scaleMode = ScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {1080, 1920};
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
    EXPECT_EQ(c->size(), glm::vec2(1080, 1920));
    auto* topRight =
        uitest::makeRect(c->transform(), "topRight", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}});
    c->updateLayout();
    expectCorners(*topRight, {{435, 900}, {535, 950}}, "scaled");
}

// The width ratio is 1000 / 500 = 2 and the height ratio 1000 / 2000 = 0.5. Halfway between them
// the factor is 1, the geometric mean; a plain average would give 1.25. The factor follows each
// change without a layout pass.
TEST(RectLayout, MatchingHeightUsesTheHeightRatio) {
    testing_support::Harness h(screen(1000, 1000));
    Canvas* c = uitest::makeCanvas();
    c->scaleMode = ScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {500, 2000};
    c->matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(c->scaleFactor(), 0.5f);
    c->matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(c->scaleFactor(), 2.0f);
    c->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(c->scaleFactor(), 1.0f, 1e-6f);
}

TEST(RectLayout, LocalPositionFollowsTheAnchoredPositionBothWays) {
    testing_support::Harness h(screen(1080, 1920));
    Canvas* c = uitest::makeCanvas();
    // Anchored to the bottom right corner, with the pivot 50 left of it and 50 above.
    auto* rt = uitest::makeRect(c->transform(), "box", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-50, 50}, {100, 100}});
    // The canvas rectangle runs from -540 to 540 about its centre: the anchor sits at (540, -960).
    EXPECT_FLOAT_EQ(rt->transform().localPosition.x, 490.0f);
    EXPECT_FLOAT_EQ(rt->transform().localPosition.y, -910.0f);
    // Writes the transform directly, past the rect transform. The anchored position has to be
    // derived from it on reading: 520 - 540 = -20.
    rt->transform().localPosition.x += 30.0f; // moved by someone else (a tween)
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -20.0f);
    rt->setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(rt->transform().localPosition.x, 540.0f);
}

TEST(RectLayout, AnchorsFollowAScreenResize) {
    testing_support::Harness h(screen(1080, 1920));
    Canvas* c = uitest::makeCanvas();
    auto* rt = uitest::makeRect(c->transform(), "topRight", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    c->updateLayout();
    EXPECT_FLOAT_EQ(corners(*rt).second.x, 1080.0f);
    input::setScreen(720, 1280, 320);
    c->updateLayout();
    EXPECT_FLOAT_EQ(corners(*rt).second.x, 720.0f);
    EXPECT_FLOAT_EQ(corners(*rt).second.y, 1280.0f);
    // Only the anchor moved with the screen's corner; the offset from it is unchanged.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0.0f);
}

TEST(RectLayout, InsetFromAParentEdgeAndSizeWithAnchors) {
    testing_support::Harness h(screen(1000, 1000));
    Canvas* c = uitest::makeCanvas();
    auto* rt = uitest::makeRect(c->transform(), "bar", {{0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {0, 50}});
    EXPECT_FLOAT_EQ(rt->rect().width, 1000.0f);
    // The anchors stay spread over the 1000 wide parent, so the wanted width is stored as a
    // difference: 600 - 1000 = -400.
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, 600.0f);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -400.0f);
    EXPECT_FLOAT_EQ(rt->rect().width, 600.0f);
    // Acts on the vertical axis alone: the top edge lies 10 below 1000, at 990, and the bottom 80
    // lower, at 910. Horizontally the bar keeps its 600 about the middle, from 200 to 800.
    rt->SetInsetAndSizeFromParentEdge(Edge::Top, 10.0f, 80.0f);
    c->updateLayout();
    expectCorners(*rt, {{200, 910}, {800, 990}}, "top inset");
}

TEST(RectLayout, ChildRectanglesStackThroughScaledAndMovedParents) {
    testing_support::Harness h(screen(1000, 1000));
    Canvas* c = uitest::makeCanvas();
    auto* panel = uitest::makeRect(c->transform(), "panel",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 200}});
    // Scaling is about the panel's centred pivot, so the centre stays put while the 400 by 200
    // panel covers 200 by 100. The box's 100 units shrink to 50 pixels in the same way.
    panel->transform().localScale = glm::vec3(0.5f);
    auto* box = uitest::makeRect(panel->transform(), "box", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
    c->updateLayout();
    // The panel's centre is at (600, 500); scaled by one half, its bottom left is at (500, 450).
    expectCorners(*box, {{500, 450}, {550, 500}}, "scaled child");
}

// The matrix kept by the layout and the one built from the transforms must agree, also through a
// rotated parent, since raycasts depend on the rectangles being where they are drawn.
TEST(RectLayout, WorldMatricesMatchTheTransformsAndFollowChangesBetweenPasses) {
    testing_support::Harness h(screen(1000, 1000));
    Canvas* c = uitest::makeCanvas();
    auto* panel = uitest::makeRect(c->transform(), "panel",
                                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {400, 200}});
    panel->transform().setLocalEulerAngles({0, 0, 30});
    auto* box = uitest::makeRect(panel->transform(), "box", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    auto* img = box->gameObject().AddComponent<Image>();
    c->updateLayout();
    const glm::mat4 a = box->worldMatrix(), b = box->transform().localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], 1e-3f);
    std::vector<RaycastResult> hits;
    // The box's pivot is its top right corner, so (-25, -25) is the middle of its 50 by 50. The
    // canvas's world units are screen pixels here, and the result can serve as the raycast point.
    const glm::vec3 centre = box->transform().TransformPoint({-25, -25, 0});
    c->gameObject().GetComponent<GraphicRaycaster>()->Raycast(glm::vec2(centre), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic.get(), img);
    // Moved between two passes, by the layout or behind its back: the next raycast follows.
    panel->setAnchoredPosition({300, 0});
    // Emptied because the vector is reused and the old hit must not be counted. No layout pass
    // runs before the raycast, though the panel has moved 290 pixels, far more than the box's
    // size.
    hits.clear();
    c->gameObject().GetComponent<GraphicRaycaster>()->Raycast(glm::vec2(centre), hits);
    EXPECT_TRUE(hits.empty());
    // Takes back the 290 pixels through the transform itself, so the box is under the point again
    // and the anchored position reads 300 - 290 = 10.
    panel->transform().localPosition.x -= 290.0f;
    c->gameObject().GetComponent<GraphicRaycaster>()->Raycast(glm::vec2(centre), hits);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 10.0f);
}

TEST(DevGui, HeadlessFramesRunTheGuiPassAndDrawNothing) {
    testing_support::Harness h;
    int passes = 0;
    // The listener captures the counter by reference, and the returned id is what takes it off
    // again before the test ends.
    const auto id = devgui::guiPass().add([&] {
        ++passes;
        devgui::label({10, 10, 200, 30}, "FPS: 60");
        // No mouse press is scripted here, so the button must report false in each pass.
        EXPECT_FALSE(devgui::button({10, 50, 200, 40}, "Main Menu"));
        devgui::box({10, 100, 300, 100}, "a log line", 17.0f);
    });
    uitest::makeCanvas(); // the module's frame hook comes with the first canvas
    h.frames(3);
    // One pass for each frame: a second pass within a frame would show up here as a higher count.
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(devgui::frameCount(), 3);
    devgui::guiPass().remove(id);
    h.frames(2);
    EXPECT_EQ(devgui::frameCount(), 3); // no listener, no frame
    devgui::shutdown();
}
