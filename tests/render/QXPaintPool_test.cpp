// The painted lava pool: its noise picture over the palette, a row move every half second of game time
// with the texture coordinates sliding between moves, one upload per change (never one per frame),
// brushes, impacts and colour drops under a downward ray, and what it does without its scene values.
#include "render/QXPaintPool.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "eng/core.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/PerlinNoise.hpp"
#include "support/harness.hpp"

namespace {

using eng::Color;

// Frames of 1/8 s: a row moves every fourth frame (twice the game time against an interval of 1).
eng::EngineConfig eighthFrames() {
    // 0.125 has an exact binary form, so frame times add up without rounding error and the tests
    // can name the very frame in which a row moves.
    eng::EngineConfig cfg;
    cfg.frameSeconds = 0.125f;
    return cfg;
}

// Fills the whole square with one colour, corners included, so a stamp made from it can be checked
// at its corner pixels as well as its centre.
std::shared_ptr<eng::render::Texture> disc(int size, eng::Color32 c) {
    auto t = std::make_shared<eng::render::Texture>(size, size, c);
    return t;
}

// Compares channel by channel, because blended colours carry float rounding. The default tolerance
// is far below one byte step (1/255, about 0.004), so a colour that is off by one step still
// fails.
void expectColor(const Color& got, const Color& want, float tol = 1e-5f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

// The harness is the first member, so the engine exists before SetUp creates objects in it and is
// torn down last. The object and pool pointers are plain and never deleted here.
class QXPaintPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        go = eng::GameObject::Create("LavaPool");
        go->transform().localScale = {10.0f, 1.0f, 10.0f};
        go->AddComponent<eng::render::MeshFilter>()->setSharedMesh(
            meshgen::makeFlatGrid({.cellsAcross = 4, .cellsDown = 4, .splitVertices = false}));
        go->AddComponent<eng::render::MeshRenderer>()->setSharedMaterial(
            std::make_shared<eng::render::Material>("Unlit/Texture"));
        // With the object scaled by 10 in x and z, this unit box covers 10 x 10 world units from
        // -5 to 5. The 64 pixels across it make 6.4 pixels per world unit, the factor behind the
        // expected pixels in the ray tests.
        go->AddComponent<eng::BoxCollider>(eng::BoxColliderDef{.size = glm::vec3(1.0f, 0.02f, 1.0f)});
        pool = go->AddComponent<QXPaintPool>();
        // The textures are set before the first frame, because the pool prepares its brushes in
        // Start. The three sizes differ (6, 3 and 5) so that a brush's width or reach tells which
        // texture it came from.
        pool->brushTexture = disc(6, {255, 255, 255, 255});
        pool->impactTexture = disc(3, {0, 255, 0, 255});
        pool->impactLargeTexture = disc(5, {0, 0, 255, 255});
        // Copied before the pool starts, since the start scales the coordinates that it shows.
        uvs = go->GetComponent<eng::render::MeshFilter>()->sharedMesh()->uv();
    }
    // Starts the pool (its Start runs before the first frame's updates, its LateUpdate after them).
    void start() { h.frame(); }
    // Reads the filter's own mesh rather than the shared one, because that is where the pool
    // writes its sliding coordinates.
    const std::vector<glm::vec2>& meshUVs() {
        return go->GetComponent<eng::render::MeshFilter>()->mesh()->uv();
    }
    // Reads the picture in memory, not the uploaded texture, so it shows a change before any
    // upload. It needs a started pool, as there is no picture earlier.
    std::vector<Color> row(int y) {
        std::vector<Color> out;
        for (int x = 0; x < QXPaintPool::gridWidth; ++x)
            out.push_back(pool->imageData->GetPixel(x, y));
        return out;
    }

    testing_support::Harness h{eighthFrames()};
    eng::GameObject* go = nullptr;
    QXPaintPool* pool = nullptr;
    std::vector<glm::vec2> uvs;
};

} // namespace

TEST_F(QXPaintPoolTest, StartsWithTheNoisePictureOverThePaletteAndShowsIt) {
    start();
    ASSERT_EQ(pool->lavaColors.size(), 9u);
    expectColor(pool->lavaColors[0], {1.0f, 235.0f / 255.0f, 0.0f, 1.0f});
    expectColor(pool->lavaColors[8], {67.0f / 255.0f, 26.0f / 255.0f, 0.0f, 1.0f});
    ASSERT_NE(pool->imageData, nullptr);
    EXPECT_EQ(pool->imageData->width, 64u);
    ASSERT_NE(pool->texture, nullptr);
    EXPECT_EQ(pool->texture->width(), 64);
    EXPECT_EQ(pool->texture->wrapMode, eng::render::TextureWrapMode::Clamp);
    auto* renderer = go->GetComponent<eng::render::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), pool->texture);
    // Pixel (0, 0) lies on a whole-number noise point (0.5): 4.5 of 9 is palette 4 half-way to 5.
    expectColor(pool->GetFlowColor(0, 0), glm::mix(pool->lavaColors[4], pool->lavaColors[5], 0.5f));
    expectColor(pool->imageData->GetPixel(13, 37), pool->GetFlowColor(13, 37));
    // The texture stores bytes, so the float colour is rounded the same way before the exact
    // comparison.
    EXPECT_EQ(pool->texture->GetPixel32(13, 37), eng::render::toColor32(pool->GetFlowColor(13, 37)));
    ASSERT_NE(pool->stampColor, nullptr);
    // The stamp picture begins 20 pixels into the flow in both directions, so its origin matches
    // flow pixel (20, 20) and not (0, 0).
    expectColor(pool->stampColor->GetPixel(0, 0), pool->GetFlowColor(20, 20));
}

// Runs without starting the pool: the flow colour comes from the noise and the static palette
// alone and needs no picture.
TEST_F(QXPaintPoolTest, FlowColoursFollowTheNoiseBetweenPaletteEntries) {
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 5) {
            const float v =
                PerlinNoise::Sample(static_cast<float>(x) * 0.1f, static_cast<float>(y) * 0.1f) * 9.0f;
            // Both neighbours are held to the nine entries. A value of 8.6 gives low 8 and high 9,
            // which is cut to 8, so the last colour is used unblended. A value of 4.25 gives
            // entries 4 and 5 with a quarter of the second.
            const int low = std::clamp(static_cast<int>(std::floor(v)), 0, 8);
            const int high = std::clamp(static_cast<int>(std::ceil(v)), 0, 8);
            const auto& p = QXPaintPool::LavaPalette();
            const Color want =
                low == high ? p[static_cast<std::size_t>(low)]
                            : glm::mix(p[static_cast<std::size_t>(low)], p[static_cast<std::size_t>(high)],
                                       std::clamp(v - static_cast<float>(low), 0.0f, 1.0f));
            expectColor(pool->GetFlowColor(x, y), want);
        }
}

TEST_F(QXPaintPoolTest, ARowMovesEveryHalfSecondAndTheTextureIsUploadedOnlyThen) {
    start();
    // Copies taken before the move. The picture shifts up by one row, so old row 62 must turn up
    // in row 63 and the old row 63 drops out.
    const std::vector<Color> row0 = row(0), row62 = row(62);
    const auto v0 = pool->texture->version();
    h.frames(2); // 0.75 of the interval after the start's own frame
    EXPECT_EQ(pool->pixelsMoved, 0);
    EXPECT_EQ(pool->texture->version(), v0);
    h.frame(); // the fourth frame: 0.5 s of game time
    EXPECT_EQ(pool->pixelsMoved, 1);
    EXPECT_EQ(pool->texture->version(), v0 + 1);
    EXPECT_EQ(row(0), row0); // refilled from noise row 0
    EXPECT_EQ(row(1), row0);
    EXPECT_EQ(row(63), row62);
    // The wait starts again from zero after a move: three quiet frames, then the fourth uploads.
    h.frames(3);
    EXPECT_EQ(pool->texture->version(), v0 + 1);
    h.frame();
    EXPECT_EQ(pool->pixelsMoved, 2);
    EXPECT_EQ(pool->texture->version(), v0 + 2);
    // After the first move rows 0 and 1 both hold noise row 0. The second move lifts them to rows
    // 1 and 2 and refills row 0 from noise row 1, which the loop below checks.
    EXPECT_EQ(row(2), row0);
    for (int x = 0; x < 64; ++x)
        expectColor(pool->imageData->GetPixel(x, 0), pool->GetFlowColor(x, 1));
}

TEST_F(QXPaintPoolTest, BrushesShowInTheirFramesUploadAndImpactsWaitForTheNext) {
    start();
    const auto v0 = pool->texture->version();
    BRVColorBrush red(BRVImageData(3, 3));
    for (auto& c : red.data)
        c = {1, 0, 0, 1};
    // At full pressure the brush replaces the colour below it, so the pixels can be compared with
    // pure red.
    red.pressure = 1.0f;
    pool->Brush(red, 10, 10);
    pool->Brush(red, BRVPoint(30, 30));
    // A brush changes only the picture in memory and asks for an upload. The texture follows in
    // the next frame, even though no row is due then.
    EXPECT_EQ(pool->texture->version(), v0);
    h.frame();
    EXPECT_EQ(pool->texture->version(), v0 + 1); // two brushes, one upload
    EXPECT_EQ(pool->texture->GetPixel32(10, 10), eng::Color32(255, 0, 0, 255));
    // One pixel off the centre (30, 30) in both directions, the outer corner of the 3 x 3 brush.
    EXPECT_EQ(pool->texture->GetPixel32(31, 31), eng::Color32(255, 0, 0, 255));

    // The pool's centre lies under world (0, 5, 0): pixel (32, 32).
    pool->Impact({0.0f, 5.0f, 0.0f}, false);
    // The impact is in the picture at once but requests no upload of its own, so the texture still
    // shows the old pixel until something else uploads it.
    EXPECT_EQ(pool->imageData->GetPixel(32, 32), Color(0, 1, 0, 1));
    h.frame(); // 0.75 of the interval: no upload
    EXPECT_EQ(pool->texture->version(), v0 + 1);
    EXPECT_NE(pool->texture->GetPixel32(32, 32), eng::Color32(0, 255, 0, 255));
    h.frame(); // the row move uploads it, moved a row up
    EXPECT_EQ(pool->texture->version(), v0 + 2);
    EXPECT_EQ(pool->texture->GetPixel32(32, 33), eng::Color32(0, 255, 0, 255));
}

// Lowering v by up to one texel makes the picture seem to climb. When the row really moves up, the
// coordinates jump back by the same texel, so the two steps cancel and the flow looks continuous.
TEST_F(QXPaintPoolTest, TheTextureCoordinatesSlideOneTexelAndJumpBack) {
    const std::vector<glm::vec2> original = uvs;
    h.frame();
    ASSERT_EQ(pool->originalUVs.size(), original.size());
    // Coordinates shrink around the centre by 0.95, so 0 becomes 0.025. That is 1.6 texels of 64,
    // more than the slide of one texel, so the edge does not run into the limit at 0.
    for (std::size_t i = 0; i < original.size(); ++i)
        EXPECT_EQ(pool->originalUVs[i], (original[i] - glm::vec2(0.5f)) * 0.95f + glm::vec2(0.5f));
    // A coordinate at v = 0.005 slides to 0 and stays there; one at 0.5 slides by up to 1/64.
    pool->originalUVs = {{0.5f, 0.005f}, {0.5f, 0.5f}};
    // Both lists are replaced together so they keep the same length. The mesh then shows just
    // these two coordinates.
    pool->shiftedUVs = pool->originalUVs;
    struct Step {
        float lowV, midV;
    };
    // The start's own frame already used a quarter of the interval, so these are the states at one
    // half and three quarters. The low coordinate would be 0.005 - 0.0078, below 0, and is held at
    // 0.
    const Step steps[] = {{0.005f - 0.5f / 64.0f, 0.5f - 0.5f / 64.0f}, {0.0f, 0.5f - 0.75f / 64.0f}};
    for (const Step& s : steps) {
        h.frame();
        ASSERT_EQ(meshUVs().size(), 2u);
        EXPECT_NEAR(meshUVs()[0].y, std::max(0.0f, s.lowV), 1e-6f);
        EXPECT_NEAR(meshUVs()[1].y, s.midV, 1e-6f);
    }
    h.frame(); // the row moves: back to the start
    // Exact equality is intended: the jump back restores the stored coordinates instead of adding
    // the slide back, so no rounding error builds up.
    EXPECT_EQ(meshUVs()[0].y, 0.005f);
    EXPECT_EQ(meshUVs()[1].y, 0.5f);
}

TEST_F(QXPaintPoolTest, AtTimeScaleZeroNothingFlowsButTheTimeValueRunsOn) {
    start();
    h.frame();
    const auto uvBefore = meshUVs();
    const auto version = pool->texture->version();
    // The mesh version shows more than equal coordinates do: it proves that a standing flow does
    // not even write the same values again.
    const auto meshVersion = go->GetComponent<eng::render::MeshFilter>()->mesh()->version();
    auto material = go->GetComponent<eng::render::MeshRenderer>()->sharedMaterial();
    const float t0 = material->GetFloat("_TimeValue");
    eng::time::setTimeScale(0.0f);
    h.frames(20);
    EXPECT_EQ(pool->pixelsMoved, 0);
    EXPECT_EQ(meshUVs(), uvBefore);
    EXPECT_EQ(go->GetComponent<eng::render::MeshFilter>()->mesh()->version(), meshVersion);
    EXPECT_EQ(pool->texture->version(), version);
    // The shader's time follows real frame time: 20 frames of 0.125 s add 2.5 s while game time
    // stands still.
    EXPECT_NEAR(material->GetFloat("_TimeValue") - t0, 20 * 0.125f, 1e-3f);
    eng::time::setTimeScale(1.0f);
    // Two quarters of the interval were done before the stop and are kept. The second of these
    // frames completes it and moves the row, and the third starts a new interval, so the count is
    // exactly 1.
    h.frames(3);
    EXPECT_EQ(pool->pixelsMoved, 1);
}

TEST_F(QXPaintPoolTest, RaysFindThePixelUnderAPosition) {
    start();
    struct Case {
        glm::vec3 from;
        bool hit;
        BRVPoint want;
    };
    // Pixel = (position + 5) x 6.4, with world z giving the row. For x = -4.8 this is 1.28, so 1;
    // for z = -4.9 it is 0.64 and 1 is expected, the nearest pixel and not the one below. The last
    // two rays miss: one passes beside the pool, the other starts under it and points away.
    const Case cases[] = {{{0.0f, 3.0f, 0.0f}, true, {32, 32}},
                          {{-4.8f, 3.0f, 2.5f}, true, {1, 48}},
                          {{4.9f, 3.0f, -4.9f}, true, {63, 1}},
                          {{20.0f, 3.0f, 0.0f}, false, {0, 0}},
                          {{0.0f, -3.0f, 0.0f}, false, {0, 0}}};
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a miss must be seen to write (0, 0) and not merely
        // leave the point alone.
        BRVPoint p(7, 7);
        EXPECT_EQ(pool->RaycastHit({c.from, {0.0f, -1.0f, 0.0f}}, p), c.hit) << c.from.x;
        EXPECT_EQ(p, c.want) << c.from.x << " got " << p.ToString();
    }
}

TEST_F(QXPaintPoolTest, HardImpactsColourDropsAndRayStrokes) {
    start();
    pool->Impact({0.0f, 5.0f, 0.0f}, true);
    // Two pixels off the centre (32, 32), which a 3 x 3 brush cannot reach, so blue here proves
    // that the hard impact chose the large texture.
    EXPECT_EQ(pool->imageData->GetPixel(34, 34), Color(0, 0, 1, 1)); // the 5 x 5 large brush
    EXPECT_FALSE(pool->dirty);

    pool->BasicColorInject({0.0f, 5.0f, 0.0f}, {1, 1, 1, 1});
    int white = 0;
    for (const Color& c : pool->imageData->data)
        white += c == Color(1, 1, 1, 1) ? 1 : 0;
    // A disc of radius 9 covers about 254 pixels and one of radius 11 about 380. The limits leave
    // room for its pixelated edge.
    EXPECT_GE(white, 240); // a disc of radius 9 to 11
    EXPECT_LE(white, 400);
    EXPECT_EQ(pool->imageData->GetPixel(32 + 8, 32), Color(1, 1, 1, 1));
    EXPECT_NE(pool->imageData->GetPixel(32 + 12, 32), Color(1, 1, 1, 1));

    {
        BRVColorBrush b(BRVImageData(1, 1));
        b.data[0] = {1, 0, 1, 1};
        // With false the call only places the brush: (-2.5 + 5) x 6.4 = 16 in both directions, and
        // nothing is painted.
        pool->RaycastBrush(glm::vec3(-2.5f, 5.0f, -2.5f), b, false);
        EXPECT_EQ(b.currentX, 16.0f);
        EXPECT_EQ(b.currentY, 16.0f);
        // With true the brush draws from its last place to the new one. Four pixels further along
        // x lies pixel 20, so 17 to 20 are painted and the starting pixel 16 is not.
        pool->RaycastBrush(
            eng::physics::Ray{{-2.5f + 10.0f / 64.0f * 4.0f, 5.0f, -2.5f}, {0.0f, -1.0f, 0.0f}}, b, true);
        for (int x = 17; x <= 20; ++x)
            EXPECT_EQ(pool->imageData->GetPixel(x, 16), Color(1, 0, 1, 1)) << x;
        EXPECT_NE(pool->imageData->GetPixel(16, 16), Color(1, 0, 1, 1));
    }
    // Impacts, colour drops and ray strokes all leave the upload to the next row move.
    EXPECT_FALSE(pool->dirty);
}

TEST_F(QXPaintPoolTest, PreparedBrushes) {
    start();
    ASSERT_NE(pool->smearBrush, nullptr);
    EXPECT_FLOAT_EQ(pool->smearBrush->pressure, 0.8f);
    EXPECT_FLOAT_EQ(pool->smearBrush->spacing, 1.0f);
    EXPECT_EQ(pool->smearBrush->width, 6);
    for (int i = 0; i < 4; ++i) {
        BRVSmearBrush* b = pool->GetSmearBrush(i);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->spacing, 1.5f);
        EXPECT_FLOAT_EQ(b->maxStrokeDistance, 40.0f);
        // The brushes point straight at the pool's own picture, so replacing that picture would
        // mean giving each brush the new one.
        EXPECT_EQ(b->_canvasImageData, pool->imageData.get());
    }
    EXPECT_EQ(pool->GetSmearBrush(-1), nullptr);
    EXPECT_EQ(pool->GetSmearBrush(4), nullptr);
    ASSERT_NE(pool->pushBrush, nullptr);
    // This width does not follow the 6-pixel brush texture.
    EXPECT_EQ(pool->pushBrush->width, 16);
    ASSERT_NE(pool->impactBrush, nullptr);
    EXPECT_EQ(pool->impactBrush->width, 3);
}

TEST(QXPaintPool, WithoutItsSceneValuesItStillFlows) {
    testing_support::Harness h{eighthFrames()};
    auto* go = eng::GameObject::Create("BarePool");
    auto* pool = go->AddComponent<QXPaintPool>();
    // Set before the first frame, so the start sees the bad value, reports it and falls back to 1.
    pool->moveInterval = -2.0f;
    pool->MovePixels(); // before the start: no picture
    EXPECT_TRUE(h.logged("Image data is null"));
    h.frames(4);
    EXPECT_TRUE(h.logged("QXPaintPool - move interval -2 is not a positive time, 1 used"));
    EXPECT_TRUE(h.logged("QXPaintPool - no brush texture, the smear brushes are not made"));
    EXPECT_TRUE(h.logged("QXPaintPool - no mesh on BarePool"));
    EXPECT_EQ(pool->GetSmearBrush(0), nullptr);
    // Four frames of 0.125 s at double rate fill the fallback interval of 1 exactly once. The
    // early MovePixels call is not counted.
    EXPECT_EQ(pool->pixelsMoved, 1);
    pool->Impact({0.0f, 1.0f, 0.0f}, true); // no collider: no hit, nothing happens
    EXPECT_EQ(pool->pixelsMoved, 1);
}

TEST(QXPaintPool, ScaledTextureCoordinates) {
    const std::vector<glm::vec2> uv{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 0.25f}};
    // A factor of 1 must give back the same values exactly.
    EXPECT_EQ(QXPaintPool::ScaleCloneUVs(uv, 1.0f), uv);
    const auto s = QXPaintPool::ScaleCloneUVs(uv, 0.95f);
    EXPECT_NEAR(s[0].x, 0.025f, 1e-6f);
    EXPECT_NEAR(s[0].y, 0.975f, 1e-6f);
    EXPECT_EQ(s[1], glm::vec2(0.5f));
    // The scaling is around (0.5, 0.5): (0.25 - 0.5) x 0.95 + 0.5 = 0.2625. The centre itself has
    // no offset to scale and stays exact.
    EXPECT_NEAR(s[2].y, 0.2625f, 1e-6f);
}
