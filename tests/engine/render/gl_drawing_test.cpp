// Drawing in a real window (GL 3.3 core; Xvfb with Mesa on a machine without a display): a known scene
// is drawn, written as a screenshot and read back; pixel colours are checked at chosen places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/picture.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/window.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::render;

namespace {

// Draws small scenes through the engine into a hidden GL window and judges the result by pixel
// colour. The fixture starts the engine harness, then the window; a test then places objects, runs
// one frame and reads back either a PNG asked for before that frame or a render texture filled by
// it. Sample points in the full scene are mostly given in world units and turned into pixels by a
// scale that follows from this window size: 960 rows over 10 units make 96 pixels per unit, so the
// view is 5.625 units wide.
constexpr int kW = 540, kH = 960;

// A window for the test, or a skip saying why there is none.
class GLDrawing : public ::testing::Test {
  protected:
    // A skip leaves this method at once and the test body does not run, but TearDown still does.
    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        harness_ = std::make_unique<testing_support::Harness>(eng::EngineConfig{.headless = false});
        const bool opened = testing_support::openWindow(
            {.title = "drawing test", .width = kW, .height = kH, .visible = false});
        if (!opened) GTEST_SKIP() << testing_support::kNoWindow;
        ASSERT_EQ(deviceKind(), DeviceKind::GL);
    }
    // Undoes SetUp in reverse, so the window goes while the harness is still alive. After a skip
    // for want of a display harness_ is null and reset does nothing.
    void TearDown() override {
        testing_support::closeWindow();
        harness_.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver and the window system keep allocations for the life of the process (our own
    // code's leaks are checked by the headless tests).
    __lsan::ScopedDisabler driverAllocations_;
#endif
    std::unique_ptr<testing_support::Harness> harness_;
};

using testing_support::Picture;

// World point on the test camera (orthographic, half height 5, centred) to the picture's colour there.
glm::ivec3 world(const Picture& pic, float x, float y) {
    // The view is twice the half height, 10 units. Rows count downwards, so y is subtracted: in a
    // 540 x 960 picture (-1.5, 3) lands on column 270 - 144 = 126, row 480 - 288 = 192.
    const float ppu = pic.h / 10.0f;
    return pic.at(static_cast<int>(pic.w * 0.5f + x * ppu), static_cast<int>(pic.h * 0.5f - y * ppu));
}

Picture load(const std::string& path) { return testing_support::loadPng(path); }

std::string outputPath(const char* name) {
    std::filesystem::create_directories(ZUMI_TEST_OUTPUT);
    return (std::filesystem::path(ZUMI_TEST_OUTPUT) / name).string();
}

// The quad's four corners get the same colour, so interpolation between them stays flat and a
// point well inside can be sampled.
std::shared_ptr<Mesh> colouredQuad(Color32 c) {
    auto m = makeQuadMesh();
    m->setColors32(std::vector<Color32>(4, c));
    return m;
}

// The scale is even on the three axes; a caller that wants it uneven overwrites localScale
// afterwards.
GameObject* place(const char* name, glm::vec3 at, float scale) {
    auto* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->transform().localScale = glm::vec3(scale);
    return go;
}

void addMesh(GameObject* go, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat) {
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->setSharedMaterial(std::move(mat));
}

// The objects are spaced so that a sampled centre belongs to one of them: at 1.5 from the middle,
// a side of 1.5 reaches from 0.75 to 2.25, inside the view's half width of 2.81.
void buildScene() {
    auto* camGo = place("Main Camera", {0, 0, -10}, 1);
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.1f, 0.3f, 1.0f};
    auto* sun = place("Sun", {}, 1)->AddComponent<Light>();
    sun->transform().setEulerAngles({30, 20, 0});
    setAmbientLight({0.2f, 0.2f, 0.2f, 1});

    auto unlit = std::make_shared<Material>(findShader("Unlit/VertexColor"));
    addMesh(place("red quad", {-1.5f, 3, 0}, 1.5f), colouredQuad({255, 0, 0, 255}), unlit);
    auto blue = makeQuadMesh();
    blue->setColors(std::vector<Color>(4, Color(0, 0, 1, 1))); // float colours
    addMesh(place("blue quad", {-1.5f, -3, 0}, 1.5f), blue, unlit);
    auto lit = std::make_shared<Material>(findShader("Lit/VertexColor"));
    lit->setMainColor({0.2f, 1.0f, 0.2f, 1});
    auto* cube = place("green cube", {1.5f, 3, 0}, 1.4f);
    cube->transform().setEulerAngles({20, 30, 0});
    addMesh(cube, makeCubeMesh(), lit);

    auto tex = std::make_shared<Texture>(16, 16, Color32{255, 230, 0, 255});
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    auto* sprite = place("sprite", {1.5f, -3, 0}, 1.5f)->AddComponent<SpriteRenderer>();
    // 16 texels at 16 per unit make a side of 1 unit, 1.5 after the object's scale; the middle
    // pivot centres it on the sampled point.
    sprite->sprite = Sprite::Create(tex, {}, {0.5f, 0.5f}, 16.0f);

    auto* line = place("line", {}, 1)->AddComponent<LineRenderer>();
    line->SetPositions({{-2.5f, -1, 0}, {2.5f, -1, 0}});
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = {1, 1, 1, 1};

    auto* burst = place("burst", {0, 1.2f, 0}, 1)->AddComponent<ParticleSystem>();
    // No emission over time, no speed and no shape: the 40 particles come from Emit before the
    // frame and stay piled on one spot, where the glow is sampled.
    burst->rateOverTime = 0;
    burst->startSpeed = 0;
    burst->startSize = 1.2f;
    burst->startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    burst->shape = ParticleShape::None;
    burst->Emit(40);

    auto* label = place("label", {0, -2.2f, 0}, 1)->AddComponent<TextMesh>();
    label->text = "ZUMI";
    label->fontSize = 80;
    label->characterSize = 0.01f;
    label->color = {1, 1, 1, 1};
}

// Compares channel by channel, with the tolerance included; alpha is not part of it.
bool near(glm::ivec3 a, glm::ivec3 b, int tol = 8) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(tol)));
}

} // namespace

TEST_F(GLDrawing, KnownSceneIsDrawnWhereItShouldBe) {
    buildScene();
    const std::string path = outputPath("drawing_scene.png");
    // A picture left by an earlier run would satisfy the exists check below, so it is removed
    // first.
    std::filesystem::remove(path);
    requestScreenshot(path);
    harness_->frame();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Picture pic = load(path);
    ASSERT_EQ(pic.w, kW);
    ASSERT_EQ(pic.h, kH);
    // 0.1 and 0.3 of 255 are 25.5 and 76.5, hence 26 and 77. The corner pixel lies outside the
    // objects.
    EXPECT_TRUE(near(pic.at(4, 4), {26, 26, 77})) << "background";
    EXPECT_TRUE(near(world(pic, -1.5f, 3), {255, 0, 0})) << "red quad (byte colours)";
    EXPECT_TRUE(near(world(pic, -1.5f, -3), {0, 0, 255})) << "blue quad (float colours)";
    EXPECT_TRUE(near(world(pic, 1.5f, -3), {255, 230, 0})) << "sprite";
    EXPECT_TRUE(near(world(pic, 1.0f, -1.0f), {255, 255, 255})) << "line";
    const glm::ivec3 cube = world(pic, 1.5f, 3);
    // The cube's shade depends on the light and the angle of its face, so green is compared with
    // the other channels instead of an exact colour.
    EXPECT_GT(cube.g, 60) << "lit cube";
    EXPECT_GT(cube.g, cube.r + 20);
    EXPECT_GT(cube.g, cube.b + 20);
    const glm::ivec3 glow = world(pic, 0, 1.2f);
    EXPECT_GT(glow.r, 200) << "particle burst";
    EXPECT_GT(glow.g, 100);
    // The label: bright pixels in its box, none in the same strip far to the side.
    int bright = 0, outside = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = -120; x < 120; ++x) {
            // Pixel offsets are divided by 96 to get world units, giving a box of 240 x 70 pixels
            // around the label's position. The yellow sprite and the blue quad reach into this
            // box, but each lacks a channel, so asking for three bright ones counts neither.
            const glm::ivec3 c = world(pic, x / 96.0f, -2.2f + (y - 35) / 96.0f);
            bright += c.r > 200 && c.g > 200 && c.b > 200;
        }
    for (int y = 0; y < 70; ++y) {
        // The label's height of -2.2 is row 480 + 211 = 691, and the strip runs 35 rows either
        // side of it. Column 5 is left of the blue quad, whose edge is at column 54, so background
        // is expected here.
        const glm::ivec3 c = pic.at(5, static_cast<int>(kH * 0.5f + 2.2f * 96 - 35 + y));
        outside += c.r > 200;
    }
    EXPECT_GT(bright, 300) << "text label";
    EXPECT_EQ(outside, 0);
    std::set<int> colours;
    // Steps 97 pixels of 4 bytes at a time; 97 does not divide the width of 540, so the samples
    // wander across the columns.
    for (std::size_t i = 0; i < pic.px.size(); i += 4 * 97)
        colours.insert(pic.px[i] << 16 | pic.px[i + 1] << 8 | pic.px[i + 2]);
    EXPECT_GT(colours.size(), 8u) << "the picture is not empty";
}

// The band is one unit high around y = 4.5, which is rows 0 to 95 when the half height is 5. An
// upside-down picture would fail both colour checks.
TEST_F(GLDrawing, ScreenshotRowsRunTopToBottom) {
    auto* camGo = place("cam", {0, 0, -10}, 1);
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};
    // A red band across the top tenth of the view.
    auto* band = place("band", {0, 4.5f, 0}, 1);
    band->transform().localScale = {20, 1, 1};
    addMesh(band, colouredQuad({255, 0, 0, 255}), std::make_shared<Material>());
    const std::string path = outputPath("drawing_rows.png");
    requestScreenshot(path);
    harness_->frame();
    const Picture pic = load(path);
    ASSERT_EQ(pic.h, kH);
    EXPECT_TRUE(near(pic.at(270, 10), {255, 0, 0}));
    EXPECT_TRUE(near(pic.at(270, kH - 10), {0, 0, 0}));
}

TEST_F(GLDrawing, RenderTextureReadsBackIntoATexture) {
    auto* camGo = place("rt cam", {0, 0, -10}, 1);
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 1, 0, 1};
    // A square target with half height 1 shows 2 x 2 units at 32 pixels per unit, so the blue
    // square from x = -1 to 0 fills columns 0 to 31.
    cam->targetTexture = std::make_shared<RenderTexture>(64, 64);
    cam->targetTexture->name = "Polaroid";
    // A blue square over the left half.
    auto* q = place("q", {-0.5f, 0, 0}, 1);
    addMesh(q, colouredQuad({0, 0, 255, 255}), std::make_shared<Material>());
    harness_->frame();
    Texture copy(64, 64);
    // The target holds the drawing once the frame has run, so the read comes after it.
    ASSERT_TRUE(readPixels(cam->targetTexture.get(), Rect{0, 0, 64, 64}, copy));
    // Columns 16 and 60 are x = -0.5 and 0.875, one on the square and one on the background. Both
    // samples are at mid height, so this check does not tell which way the rows run.
    EXPECT_EQ(copy.GetPixel32(16, 32), Color32(0, 0, 255, 255));
    EXPECT_EQ(copy.GetPixel32(60, 32), Color32(0, 255, 0, 255));
    ASSERT_TRUE(writePng(copy, outputPath("drawing_render_texture.png")));
}
