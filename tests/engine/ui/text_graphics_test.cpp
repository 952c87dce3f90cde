// Texts measured by the real font, rich-text colours, wrapping, alignment and truncation; shadows;
// image fills and native sizes; layout groups; a canvas placed in front of a camera.
#include <gtest/gtest.h>

#include <algorithm>

#include "eng/font.hpp"
#include "eng/render.hpp"
#include "eng/ui.hpp"
#include "support/harness.hpp"
#include "ui_helpers.hpp"

using namespace eng;
using namespace eng::ui;
using uitest::RectDef;

namespace {
// Fields run anchorMin, anchorMax, pivot, position, size: an 800 by 400 rectangle centred on its
// parent, wide enough that the short texts below stay on one line unless a test narrows it.
const RectDef kBox{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 400}};

// Left edge of a mesh, found by scanning its vertices. An empty mesh gives back the starting value
// 1e30, so callers fill the mesh first.
float minX(const UIMesh& m) {
    float x = 1e30f;
    for (auto& v : m.vertices)
        x = std::min(x, v.position.x);
    return x;
}
} // namespace

TEST(UIText, PreferredWidthIsTheFontsOwnMeasure) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* t = uitest::makeGraphic<Text>(c->transform(), "label", kBox);
    t->fontSize = 40;
    t->text = "Hello, World 12,345";
    // The same size as the text's fontSize, since the expected numbers are taken from this font
    // and must come from the same face the widget uses.
    const font::Font f = font::get(40);
    // Stops the test here when no font loads, because the measurements below need one.
    ASSERT_TRUE(f) << "the system font must load headless";
    EXPECT_FLOAT_EQ(t->preferredWidth(), static_cast<float>(font::measure(f, t->text)));
    EXPECT_FLOAT_EQ(t->preferredHeight(), static_cast<float>(font::lineHeight(f)));
    // Guards the equalities above, which would also hold if both sides measured nothing.
    EXPECT_GT(t->preferredWidth(), 100.0f);
}

TEST(UIText, WrapsAtBlanksWithinItsWidth) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* t = uitest::makeGraphic<Text>(c->transform(), "label", kBox);
    t->fontSize = 30;
    t->text = "alpha beta gamma";
    const font::Font f = font::get(30);
    const float twoWords = static_cast<float>(font::measure(f, "alpha beta"));
    // One unit more than "alpha beta" needs, so rounding cannot push "beta" down, yet far too
    // narrow for "gamma" to join the first line.
    t->rectTransform().setSizeDelta({twoWords + 1.0f, 400});
    const TextLayout& lay = t->layout();
    ASSERT_EQ(lay.lineWidths.size(), 2u);
    // The first line is as wide as "alpha beta" alone: the blank at which the line breaks adds
    // nothing to its width.
    EXPECT_FLOAT_EQ(lay.lineWidths[0], twoWords);
    EXPECT_FLOAT_EQ(lay.lineWidths[1], static_cast<float>(font::measure(f, "gamma")));
    // Preferred height follows the wrapping at the current width, so two lines count here, while
    // preferred width below ignores wrapping.
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2.0f * font::lineHeight(f));
    // Without wrapping the preferred width is one line's.
    EXPECT_FLOAT_EQ(t->preferredWidth(), static_cast<float>(font::measure(f, t->text)));
    // Only the field changes; the next layout() call has to notice it without being told to
    // rebuild, and puts the three words back on one line.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->layout().lineWidths.size(), 1u);
}

TEST(UIText, ColourTagsColourTheirCharactersAndAreNotShown) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* t = uitest::makeGraphic<Text>(c->transform(), "label", kBox);
    t->fontSize = 30;
    t->color = {1, 1, 1, 1};
    t->text = "<color=#ff0000>Red</color> <color=lime>G</color>";
    const TextLayout& lay = t->layout();
    // The glyphs left once the tags are taken out are R, e, d, the blank and G, at indices 0 to 4.
    // The size is asserted because the checks below index up to 4.
    ASSERT_EQ(lay.glyphs.size(), 5u);
    EXPECT_EQ(lay.glyphs[0].codePoint, U'R');
    EXPECT_EQ(lay.glyphs[0].color, glm::vec4(1, 0, 0, 1));
    // Index 3 is the blank between the two tagged runs, so it falls back to the text's own white.
    EXPECT_EQ(lay.glyphs[3].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(lay.glyphs[4].color, glm::vec4(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(t->preferredWidth(), static_cast<float>(font::measure(font::get(30), "Red G")));
    // With rich text off the tags are ordinary characters: the string is 48 characters long, well
    // past the 20 checked for, against 5 glyphs before.
    t->supportRichText = false;
    EXPECT_GT(t->layout().glyphs.size(), 20u);
}

TEST(UIText, AlignmentMovesEachLineWithinTheRectangle) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* t = uitest::makeGraphic<Text>(c->transform(), "label", kBox);
    t->fontSize = 30;
    t->text = "Menu";
    // Two meshes, so that the left-aligned result is still there to compare once the alignment has
    // changed.
    UIMesh left, right;
    t->alignment = TextAnchor::UpperLeft;
    t->populateMesh(left);
    t->alignment = TextAnchor::UpperRight;
    t->populateMesh(right);
    // Any gap between the rectangle's edge and the first glyph's quad is the same in both meshes
    // and cancels out. What remains is the free space on the line, 800 less the text's width.
    EXPECT_NEAR(minX(right) - minX(left), 800.0f - t->preferredWidth(), 1e-3f);
}

TEST(UIText, TruncationDropsLinesThatDoNotFit) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* t = uitest::makeGraphic<Text>(c->transform(), "label", kBox);
    t->fontSize = 30;
    t->text = "one\ntwo";
    const float lh = static_cast<float>(font::lineHeight(font::get(30)));
    // Room for one and a half lines: "one" fits whole and "two" would stick out, so the second
    // line is the one to be dropped.
    t->rectTransform().setSizeDelta({800, lh * 1.5f});
    UIMesh m;
    t->populateMesh(m);
    // Four vertices for each visible glyph: 3 letters give 12. With vertical overflow both lines
    // are kept and 6 letters give 24; the line break itself adds no quad.
    EXPECT_EQ(m.vertices.size(), 3u * 4u);
    t->verticalOverflow = VerticalWrapMode::Overflow;
    // Emptied before the mesh is filled again, so that the count below covers the second call
    // alone.
    m.clear();
    t->populateMesh(m);
    EXPECT_EQ(m.vertices.size(), 6u * 4u);
}

// Shadows are added by buildGraphicMesh, while populateMesh is what the other tests use for the
// bare graphic. A quad has 4 vertices, so the mesh holds the second shadow at 0 to 3, the first at
// 4 to 7 and the image at 8 to 11. Earlier vertices are drawn lower.
TEST(UIShadow, SeveralShadowsEachCopyTheGraphicBelowIt) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "box",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}});
    img->color = {1, 1, 1, 0.5f};
    auto* s1 = img->gameObject().AddComponent<Shadow>();
    s1->effectColor = {1, 0, 0, 1};
    s1->effectDistance = {2, -2};
    auto* s2 = img->gameObject().AddComponent<Shadow>();
    s2->effectColor = {0, 0, 1, 1};
    s2->effectDistance = {4, -4};
    // Keeps this shadow's own alpha of 1. The first shadow leaves the setting at its default and
    // has its alpha multiplied by the image's: 1 times 0.5 is 0.5.
    s2->useGraphicAlpha = false;
    UIMesh m;
    buildGraphicMesh(*img, m);
    // 12 rather than 16: the second shadow copies the image's 4 vertices only, not the first
    // shadow's copy as well.
    ASSERT_EQ(m.vertices.size(), 12u);
    EXPECT_EQ(m.vertices[0].color, glm::vec4(0, 0, 1, 1));    // the later shadow, lowest
    EXPECT_EQ(m.vertices[4].color, glm::vec4(1, 0, 0, 0.5f)); // takes the graphic's alpha
    EXPECT_EQ(m.vertices[8].color, glm::vec4(1, 1, 1, 0.5f)); // the graphic itself, on top
    // Vertices 0 and 8 are the same corner in different copies, so their difference is exactly the
    // effect distance.
    EXPECT_EQ(m.vertices[0].position - m.vertices[8].position, glm::vec3(4, -4, 0));
    EXPECT_EQ(m.vertices[4].position - m.vertices[8].position, glm::vec3(2, -2, 0));
    s1->setEnabled(false);
    // The mesh still holds 12 vertices from the first build. Expecting 8, one shadow and the
    // image, also checks that building starts afresh.
    buildGraphicMesh(*img, m);
    EXPECT_EQ(m.vertices.size(), 8u);
}

TEST(UIImage, FilledImagesDrawTheirShareFromTheOrigin) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    // The pivot is the lower left corner, so local x runs from 0 to 200 and the expected positions
    // can be read straight from the fill amount.
    auto* img = uitest::makeGraphic<Image>(c->transform(), "bar",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 20}});
    img->type = ImageType::Filled;
    img->fillAmount = 0.25f;
    UIMesh m;
    img->populateMesh(m);
    // Vertices 0 and 2 are opposite corners of the quad, which makes their x values its left and
    // right edges: a quarter of 200 ends at 50.
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(m.vertices[0].position.x, 0.0f);
    EXPECT_FLOAT_EQ(m.vertices[2].position.x, 50.0f);
    // Origin 1 fills from the right edge instead: the same 50 units now span 150 to 200.
    img->fillOrigin = 1;
    m.clear();
    img->populateMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[0].position.x, 150.0f);
    EXPECT_FLOAT_EQ(m.vertices[2].position.x, 200.0f);
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.5f;
    m.clear();
    img->populateMesh(m);
    // More than one triangle is needed for half of the rectangle. The exact shape is left open;
    // the loop only checks that the fill stays between the left and right edges, with a little
    // slack for rounding.
    EXPECT_GT(m.indices.size(), 3u);
    for (auto& v : m.vertices) {
        EXPECT_GE(v.position.x, -1e-3f);
        EXPECT_LE(v.position.x, 200.001f);
    }
    // Nothing to show means no geometry, not a quad of zero width.
    img->fillAmount = 0.0f;
    m.clear();
    img->populateMesh(m);
    EXPECT_TRUE(m.vertices.empty());
}

TEST(UIImage, NativeSizeIsTheSpritesPixelSize) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "icon", {});
    auto tex = std::make_shared<render::Texture>(64, 32);
    // Half of the texture in each direction, so pixel size and texture size differ: the native
    // size must be 32 by 16, and the far corner's uv must be 32/64 and 16/32, both 0.5.
    img->sprite = render::Sprite::Create(tex, render::Rect{0, 0, 32, 16});
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform().sizeDelta(), glm::vec2(32, 16));
    UIMesh m;
    img->populateMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.y, 0.5f);
    EXPECT_EQ(img->mainTexture(), tex);
}

TEST(UIImage, AnOverrideSpriteDrawsInPlaceOfTheSpriteUntilCleared) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* img = uitest::makeGraphic<Image>(c->transform(), "button", {});
    auto normalTex = std::make_shared<render::Texture>(64, 32);
    auto pressedTex = std::make_shared<render::Texture>(16, 16);
    img->sprite = render::Sprite::Create(normalTex, render::Rect{0, 0, 32, 16});
    // Made without a rectangle, so it covers its whole 16 by 16 texture. Size, texture and uv all
    // differ from the normal sprite's, which lets each check tell the two apart.
    img->overrideSprite = render::Sprite::Create(pressedTex);
    EXPECT_EQ(img->mainTexture(), pressedTex);
    EXPECT_FLOAT_EQ(img->preferredWidth(), 16.0f);
    UIMesh m;
    img->populateMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 1.0f); // the whole pressed texture
    // The normal sprite was left in place underneath, so clearing the override brings back its
    // texture, its width of 32 and its uv of 0.5.
    img->overrideSprite.reset();
    EXPECT_EQ(img->mainTexture(), normalTex);
    EXPECT_FLOAT_EQ(img->preferredWidth(), 32.0f);
    m.clear();
    img->populateMesh(m);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.5f);
}

TEST(UILayoutGroup, AColumnStacksChildrenFromTheTop) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* col = uitest::makeRect(c->transform(), "column",
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 600}});
    auto* group = col->gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding.top = 10;
    group->padding.left = 20;
    group->spacing = 5;
    // With expansion on, the column's spare height would be shared out among the rows; off, only
    // padding, row heights and spacing decide where they lie.
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    std::vector<RectTransform*> kids;
    for (float hgt : {50.0f, 60.0f, 70.0f})
        kids.push_back(uitest::makeRect(col->transform(), "row", {{}, {}, {}, {}, {100, hgt}}));
    // Places the children now, without stepping a frame; the corners read below depend on it.
    c->updateLayout();
    const float top = 960 + 300; // the column's top edge on screen
    // Each top is the one before less that row's height and the spacing: 10, then 10 + 50 + 5 =
    // 65, then 65 + 60 + 5 = 130 below the column's top.
    const float expectTops[] = {top - 10, top - 65, top - 130};
    for (int i = 0; i < 3; ++i) {
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right.
        const auto w = kids[i]->GetWorldCorners();
        EXPECT_FLOAT_EQ(w[1].y, expectTops[i]) << i;
        EXPECT_FLOAT_EQ(w[1].x, 540 - 150 + 20) << i;
    }
}

TEST(UILayoutGroup, ARowControllingWidthsShareTheSpace) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* row = uitest::makeRect(c->transform(), "row",
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {320, 100}});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Two gaps of 10 leave 300 of the 320 units, 100 for each cell. Left edges are then 110 apart,
    // starting at 540 - 160 = 380: 380, 490 and 600.
    group->spacing = 10;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(uitest::makeRect(row->transform(), "cell", {}));
    c->updateLayout();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(kids[i]->rect().width, 100.0f);
        EXPECT_FLOAT_EQ(kids[i]->rect().height, 100.0f);
        EXPECT_FLOAT_EQ(kids[i]->GetWorldCorners()[0].x, 540 - 160 + 110.0f * i);
    }
}

TEST(UILayoutGroup, AGridFillsRowsOfEqualCells) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    auto* grid = uitest::makeRect(c->transform(), "grid",
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {330, 400}});
    auto* group = grid->gameObject().AddComponent<GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 10};
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i)
        kids.push_back(uitest::makeRect(grid->transform(), "cell", {}));
    c->updateLayout();
    const auto w = kids[4]->GetWorldCorners(); // second row, second column
    // One cell and one gap to the right of the grid's left edge: 375 + 110 = 485. The top is
    // likewise one cell and gap down: 1160 - 60 = 1100.
    EXPECT_FLOAT_EQ(w[1].x, 540 - 165 + 110);
    EXPECT_FLOAT_EQ(w[1].y, 960 + 200 - 60);
    EXPECT_EQ(kids[4]->rect().size(), glm::vec2(100, 50));
}

TEST(UICanvas, ACameraCanvasFillsTheCamerasViewAndTakesTapsThroughIt) {
    testing_support::Harness h;
    auto* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<render::Camera>();
    cam->orthographic = true;
    // Half the view's height, so the canvas must come out 10 world units tall.
    cam->orthographicSize = 5.0f;
    camGo->transform().setPosition({3, 2, -10});
    Canvas* c = uitest::makeCanvas();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = Ref<render::Camera>(cam);
    // The camera stands at z = -10, so a plane 10 in front of it lies at z = 0. Its x and y are
    // off the origin, so a canvas that ignored the camera's position would miss the screen corners
    // checked below.
    c->planeDistance = 10.0f;
    auto* full = uitest::makeRect(c->transform(), "full", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    c->updateLayout();
    const auto w = full->GetWorldCorners();
    EXPECT_NEAR(w[2].y - w[0].y, 10.0f, 1e-4f);
    EXPECT_NEAR(w[0].z, 0.0f, 1e-4f);
    const glm::vec2 bl = worldToScreenPoint(cam, w[0]), tr = worldToScreenPoint(cam, w[2]);
    EXPECT_NEAR(bl.x, 0.0f, 1e-2f);
    EXPECT_NEAR(bl.y, 0.0f, 1e-2f);
    EXPECT_NEAR(tr.x, 1080.0f, 1e-2f);
    EXPECT_NEAR(tr.y, 1920.0f, 1e-2f);
    auto* img =
        uitest::makeGraphic<Image>(c->transform(), "button", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {200, 200}});
    auto* b = img->gameObject().AddComponent<Button>();
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    // Inside the button; the tap at x = 800 is left of its edge at 880 and must not add a click.
    // Each tap steps its own frames, so the count is ready when it returns.
    uitest::tap({1000, 1850});
    EXPECT_EQ(clicks, 1);
    uitest::tap({800, 1850});
    EXPECT_EQ(clicks, 1);
}

TEST(UICanvas, HeadlessDrawingCountsWhatWouldBeDrawn) {
    testing_support::Harness h;
    Canvas* c = uitest::makeCanvas();
    uitest::makeGraphic<Image>(c->transform(), "a", {});
    auto* b = uitest::makeGraphic<Image>(c->transform(), "b", {});
    auto* hidden = uitest::makeGraphic<Image>(c->transform(), "c", {});
    // An inactive object drops out of the count, and so does a disabled graphic on an active
    // object, as with "b" further down. The count is refreshed by drawing, hence a frame before
    // each check.
    hidden->gameObject().SetActive(false);
    stepFrame();
    EXPECT_EQ(lastDrawnGraphicCount(), 2);
    b->setEnabled(false);
    stepFrame();
    EXPECT_EQ(lastDrawnGraphicCount(), 1);
}
