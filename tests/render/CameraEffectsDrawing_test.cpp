// The camera effects in a real window (Xvfb with Mesa): a render-to-texture capture read back from the
// GL device, and the game's own shader given a material property as its uniform.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/window.hpp"
#include "render/FlatGridMesh.hpp"
#include "render/GameShaders.hpp"
#include "render/RenderCamera.hpp"
#include "support/gl_window.hpp"
#include "support/harness.hpp"

namespace {

namespace render = eng::render;
using eng::GameObject;

// Needs a display, an engine that is not headless and an open window, tried in that order. Where a
// display or window cannot be had the tests are skipped, not failed; a window without a GL device
// is a failure.
class CameraEffectsDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing_support::hasDisplay()) GTEST_SKIP() << testing_support::kNoDisplay;
        // Held by pointer because the engine may start only after the display check; a plain
        // member would be built before SetUp.
        harness_ = std::make_unique<testing_support::Harness>(eng::EngineConfig{.headless = false});
        const bool opened = testing_support::openWindow(
            {.title = "camera effects", .width = 270, .height = 480, .visible = false});
        if (!opened) GTEST_SKIP() << testing_support::kNoWindow;
        ASSERT_EQ(render::deviceKind(), render::DeviceKind::GL);
    }
    // GoogleTest runs this after a skipped SetUp too, so it must work when no window was opened
    // and the harness pointer is still null.
    void TearDown() override {
        testing_support::closeWindow();
        harness_.reset();
    }
#if defined(__SANITIZE_ADDRESS__)
    // As a member it lives from before SetUp until after TearDown, so leak checking on this thread
    // is off for the whole test, including for what the test itself allocates.
    __lsan::ScopedDisabler driverAllocations_; // the driver keeps its allocations for the process's life
#endif
    std::unique_ptr<testing_support::Harness> harness_;
};

// The orthographic size is half the height of the view, so the 1 set here shows two units from
// bottom to top. Tests that lay out several quads raise it.
render::Camera* orthoCamera(const char* name, glm::vec3 at, eng::Color background) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    auto* c = go->AddComponent<render::Camera>();
    c->orthographic = true;
    c->orthographicSize = 1.0f;
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = background;
    return c;
}

// The material is shared with the caller, so a property set on it later shows in the next frame.
// The colour is given once for each of the quad's four vertices.
render::MeshRenderer* quad(const char* name, glm::vec3 at, float scale, std::shared_ptr<render::Material> m,
                           eng::Color32 colour = {255, 255, 255, 255}) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->transform().localScale = glm::vec3(scale);
    auto mesh = render::makeQuadMesh();
    mesh->setColors32(std::vector<eng::Color32>(4, colour));
    go->AddComponent<render::MeshFilter>()->setSharedMesh(mesh);
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->setSharedMaterial(std::move(m));
    return r;
}

// Compares red, green and blue and leaves alpha out. The tolerance takes up rounding in the
// driver's blending and conversion.
bool near(eng::Color32 a, eng::Color32 b, int tol = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])) > tol) return false;
    return true;
}

TEST_F(CameraEffectsDrawing, ARenderToTextureCaptureHoldsWhatTheCameraSaw) {
    // A red square in the middle of a blue view, captured once into the banner's material.
    render::Camera* cam = orthoCamera("BannerCamera", {50.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    quad("Red", {50.0f, 0.0f, 0.0f}, 1.0f, std::make_shared<render::Material>("Unlit/VertexColor"),
         {255, 0, 0, 255});
    render::MeshRenderer* banner =
        quad("Banner", {0.0f, 0.0f, 0.0f}, 1.0f, std::make_shared<render::Material>("Unlit/Texture"));
    auto* rc = cam->gameObject().AddComponent<RenderCamera>();
    // Both the target and the texture are set before the first frame runs the component.
    rc->renderTarget = eng::Ref<render::Renderer>(banner);
    rc->renderTexture = std::make_shared<render::RenderTexture>(64, 64);
    harness_->frames(2);
    // Read through the banner's material, so the test also covers handing the texture over, not
    // just the capture.
    auto pic = banner->material()->mainTexture();
    ASSERT_NE(pic, nullptr);
    ASSERT_EQ(pic->width(), 64);
    EXPECT_TRUE(near(pic->GetPixel32(32, 32), {255, 0, 0, 255})) << "centre";
    EXPECT_TRUE(near(pic->GetPixel32(2, 2), {0, 0, 255, 255})) << "corner";
    EXPECT_TRUE(near(pic->GetPixel32(61, 61), {0, 0, 255, 255})) << "far corner";
}

TEST_F(CameraEffectsDrawing, AMaterialPropertyReachesTheShadersUniform) {
    // The heat shimmer over a black view: its "_Alpha" decides whether the white quad shows.
    render::Camera* cam = orthoCamera("ShaderCamera", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    auto target = std::make_shared<render::RenderTexture>(32, 32);
    target->name = "ShimmerTarget";
    cam->targetTexture = target;
    auto mat = std::make_shared<render::Material>(game_shaders::HeatShimmer());
    // Four units wide in a two-unit view, so the quad covers the whole target and the centre pixel
    // shows the shader's output alone.
    quad("Shimmer", {0.0f, 0.0f, 0.0f}, 4.0f, mat);
    struct Row {
        float alpha;
        eng::Color32 want;
    };
    // White over black at alpha 0.5 gives 255 * 0.5 = 127.5, hence 128. Going from 1 to 0 and back
    // to 0.5 also shows that a changed value reaches the shader on the next frame.
    for (const Row row :
         {Row{1.0f, {255, 255, 255, 255}}, Row{0.0f, {0, 0, 0, 255}}, Row{0.5f, {128, 128, 128, 255}}}) {
        mat->SetFloat("_Alpha", row.alpha);
        harness_->frame();
        render::Texture read(32, 32);
        // The drawn frame is in the render texture; it has to be copied into a plain texture
        // before single pixels can be looked at.
        ASSERT_TRUE(render::readPixels(target.get(), {0, 0, 32, 32}, read));
        EXPECT_TRUE(near(read.GetPixel32(16, 16), row.want, 8))
            << "alpha " << row.alpha << " read " << int(read.GetPixel32(16, 16).r);
    }
    // The log separates a shader that failed to build from one that draws the wrong colour.
    EXPECT_FALSE(harness_->logged("could not be built"));
}

TEST_F(CameraEffectsDrawing, EveryGameShaderBuildsAndDraws) {
    render::Camera* cam = orthoCamera("ShaderCamera", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    // The view is 4 units high and, at 96 by 32 pixels, 12 wide, which is 8 pixels to a unit.
    // Quads at x = -4, 0 and 4 therefore have their centres at pixels 16, 48 and 80, the ones read
    // below.
    cam->orthographicSize = 2.0f;
    auto target = std::make_shared<render::RenderTexture>(96, 32);
    target->name = "ShadersTarget";
    cam->targetTexture = target;
    // Rim light facing the view straight on (no rim), and seen edge-on (all rim, in red).
    auto rim = std::make_shared<render::Material>(game_shaders::RimLight());
    rim->setMainColor({0.0f, 0.0f, 0.5f, 1.0f});
    rim->SetVector("_CustomViewNormal", {0.0f, 0.0f, 1.0f, 0.0f});
    rim->SetColor("_RimColor", {1.0f, 0.0f, 0.0f, 1.0f});
    quad("RimFacing", {-4.0f, 0.0f, 0.0f}, 2.0f, rim);
    // A copy of the material, so that turning the normal here leaves the facing quad's normal as
    // it is.
    auto edge = std::make_shared<render::Material>(*rim);
    edge->SetVector("_CustomViewNormal", {1.0f, 0.0f, 0.0f, 0.0f});
    quad("RimEdge", {0.0f, 0.0f, 0.0f}, 2.0f, edge);
    auto bumped = std::make_shared<render::Material>(game_shaders::BumpedSurface());
    bumped->SetTexture("_BumpMap", std::make_shared<render::Texture>(4, 4, eng::Color32{128, 128, 255, 255}));
    quad("Bumped", {4.0f, 0.0f, 0.0f}, 2.0f, bumped, {200, 200, 200, 255});
    harness_->frame();
    render::Texture read(96, 32);
    ASSERT_TRUE(render::readPixels(target.get(), {0, 0, 96, 32}, read));
    EXPECT_TRUE(near(read.GetPixel32(16, 16), {0, 0, 128, 255}, 10)) << int(read.GetPixel32(16, 16).r);
    // The rim is added to the base colour: full red from the rim, and 0.5 * 255 = 128 of blue from
    // the surface.
    EXPECT_TRUE(near(read.GetPixel32(48, 16), {255, 0, 128, 255}, 10)) << int(read.GetPixel32(48, 16).r);
    EXPECT_GT(read.GetPixel32(80, 16).g, 100); // the flat bump map leaves the surface lit
    EXPECT_FALSE(harness_->logged("could not be built"));
    EXPECT_FALSE(harness_->logged("did not compile"));
}

TEST_F(CameraEffectsDrawing, TheTangentColourAndTheMarbleShadersDrawTheirColours) {
    render::Camera* cam = orthoCamera("ShaderCamera", {0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    // The view is 8 units wide on 64 pixels, so the quads at x = -2 and 2 have their centres at
    // pixels 16 and 48.
    cam->orthographicSize = 2.0f;
    auto target = std::make_shared<render::RenderTexture>(64, 32);
    target->name = "TangentTarget";
    cam->targetTexture = target;
    // Vertex colours white, tangents green: the tangent colour shader draws green.
    render::MeshRenderer* tangent = quad("Tangent", {-2.0f, 0.0f, 0.0f}, 2.0f,
                                         std::make_shared<render::Material>(game_shaders::TangentColor()));
    auto mesh = tangent->GetComponent<render::MeshFilter>()->sharedMesh();
    // One tangent for each of the four vertices, set before the frame is drawn.
    mesh->setTangents(std::vector<glm::vec4>(4, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)));
    // The marble keeps its base colour's hue, banded between three quarters and all of it.
    auto marble = std::make_shared<render::Material>(game_shaders::Marble());
    marble->setMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    // A fixed time gives the same bands on every run.
    marble->SetFloat("_TimeValue", 1.5f);
    quad("Marble", {2.0f, 0.0f, 0.0f}, 2.0f, marble);
    harness_->frame();
    render::Texture read(64, 32);
    ASSERT_TRUE(render::readPixels(target.get(), {0, 0, 64, 32}, read));
    EXPECT_TRUE(near(read.GetPixel32(16, 16), {0, 255, 0, 255}, 10)) << int(read.GetPixel32(16, 16).g);
    const eng::Color32 m = read.GetPixel32(48, 16);
    // Three quarters of full red is 191, so 120 is a loose lower limit; green and blue close to
    // zero are what show that the hue was kept.
    EXPECT_GE(m.r, 120);
    EXPECT_LE(m.g, 10);
    EXPECT_LE(m.b, 10);
    EXPECT_FALSE(harness_->logged("could not be built"));
    EXPECT_FALSE(harness_->logged("did not compile"));
}

TEST_F(CameraEffectsDrawing, TheSeaIsCalmUnderTheIslandAndItsWavesRunWithTheirTime) {
    // The sea seen from straight above, 64 units across: white water of half brightness, its crests
    // lighter and its troughs darker away from the centre.
    render::Camera* cam = orthoCamera("SeaCamera", {0.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f});
    // A quarter turn about x points the camera straight down from its height of 10.
    cam->transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    // 64 units on 64 pixels makes one pixel one unit, so the points read below lie 25 units from
    // the centre.
    cam->orthographicSize = 32.0f;
    auto target = std::make_shared<render::RenderTexture>(64, 64);
    target->name = "SeaTarget";
    cam->targetTexture = target;
    GameObject* sea = GameObject::Create("Sea");
    sea->transform().localScale = glm::vec3(80.0f);
    sea->AddComponent<render::MeshFilter>()->setSharedMesh(
        meshgen::makeFlatGrid({.cellsAcross = 40, .cellsDown = 40, .splitVertices = false}));
    auto mat = std::make_shared<render::Material>(game_shaders::Sea());
    mat->setMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    mat->SetFloat("_WaveSpeed", 30.0f);
    mat->SetFloat("_WaveHeight", 2.5f);
    sea->AddComponent<render::MeshRenderer>()->setSharedMaterial(mat);
    // Sets the wave time, draws one frame and returns the red of three pixels: the centre, one to
    // the side and one above it. The water is grey, so one channel is enough. The read is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    auto read = [&](float waveTime) {
        mat->SetFloat("_WaveTime", waveTime);
        harness_->frame();
        render::Texture pixels(64, 64);
        EXPECT_TRUE(render::readPixels(target.get(), {0, 0, 64, 64}, pixels));
        return std::vector<int>{pixels.GetPixel32(32, 32).r, pixels.GetPixel32(57, 32).r,
                                pixels.GetPixel32(32, 57).r};
    };
    // Half a turn of the first swell apart: 30 x t = pi.
    const std::vector<int> before = read(0.0f), after = read(3.14159265f / 30.0f);
    // Half brightness is 0.5 * 255, about 128, at both times: the waves must not reach the middle.
    EXPECT_NEAR(before[0], 128, 4) << "calm at the centre";
    EXPECT_NEAR(after[0], 128, 4) << "still calm at the centre";
    // Two points are added up because one of them could lie where the waves look alike at both
    // times.
    EXPECT_GT(std::abs(before[1] - after[1]) + std::abs(before[2] - after[2]), 16)
        << "the water away from the centre changes as the waves run: " << before[1] << " " << after[1] << " "
        << before[2] << " " << after[2];
    EXPECT_FALSE(harness_->logged("could not be built"));
    EXPECT_FALSE(harness_->logged("did not compile"));
}

} // namespace
