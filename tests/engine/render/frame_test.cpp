// The frame on the null device: what is drawn, batched, culled and sorted, read-back, the overlay,
// lines, trails, text layout and animated render properties.
#include <gtest/gtest.h>

#include "eng/animation.hpp"
#include "eng/render.hpp"
#include "support/harness.hpp"

using namespace eng;
using namespace eng::render;

namespace {

// Placed so that objects at z = 0 and beyond are in front of it. The clear colour is a fixed,
// uneven one, which the screen read-back test looks for again.
Camera* makeCamera() {
    auto* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().setPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
    return cam;
}

// The mesh and the material are shared, not copied: renderers given the same pointers can be
// batched. Frame records carry the material's name and not the object's, so a test that has to
// recognise a draw names the material.
MeshRenderer* makeMesh(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                       glm::vec3 at = {}) {
    auto* go = GameObject::Create(name);
    go->transform().setPosition(at);
    go->AddComponent<MeshFilter>()->setSharedMesh(std::move(mesh));
    auto* r = go->AddComponent<MeshRenderer>();
    r->setSharedMaterial(std::move(mat));
    return r;
}

// Reads the records of the last finished frame. The target is the name of a RenderTexture, or
// "screen".
int drawsOn(const std::string& target) {
    int n = 0;
    for (const auto& d : lastFrameDraws())
        n += d.target == target;
    return n;
}

} // namespace

TEST(RenderFrame, MeshesSharingAMaterialAreBatchedIntoOneDraw) {
    testing_support::Harness h;
    makeCamera();
    auto quad = makeQuadMesh();
    auto shared = std::make_shared<Material>();
    shared->name = "Shared";
    for (int i = 0; i < 5; ++i)
        makeMesh("q" + std::to_string(i), quad, shared, {static_cast<float>(i), 0, 0});
    auto other = std::make_shared<Material>(findShader("Lit/VertexColor"));
    other->name = "Other";
    makeMesh("lit", quad, other);
    h.frame();
    const auto& draws = lastFrameDraws();
    ASSERT_EQ(draws.size(), 2u);
    // The order of the two materials is not part of this test, so the batch is picked by name.
    // Five quads of 4 vertices and 6 indices make 20 and 30.
    const auto& batched = draws[0].material == "Shared" ? draws[0] : draws[1];
    EXPECT_EQ(batched.items, 5);
    EXPECT_EQ(batched.vertices, 20);
    EXPECT_EQ(batched.indices, 30);
    EXPECT_EQ(stats().drawCalls, 2);
    // Two triangles for each of the six quads, the one on its own included.
    EXPECT_EQ(stats().triangles, 12);
    EXPECT_EQ(stats().cameras, 1);
}

TEST(RenderFrame, LargeMeshesAreDrawnOnTheirOwn) {
    testing_support::Harness h;
    makeCamera();
    // The sphere has more than 10 vertices, so the two stay apart although they share both mesh
    // and material, and neither counts as batched.
    setBatchVertexLimit(10);
    auto sphere = makeSphereMesh(8, 6);
    auto mat = std::make_shared<Material>();
    makeMesh("a", sphere, mat);
    makeMesh("b", sphere, mat);
    h.frame();
    EXPECT_EQ(stats().drawCalls, 2);
    EXPECT_EQ(stats().batchedItems, 0);
}

TEST(RenderFrame, CullingMaskDisabledRenderersAndInactiveObjectsAreSkipped) {
    testing_support::Harness h;
    Camera* cam = makeCamera();
    auto quad = makeQuadMesh();
    // Each renderer gets its own material. Nothing can be merged, so one draw call really means
    // one renderer was drawn.
    auto* shown = makeMesh("shown", quad, std::make_shared<Material>());
    auto* hiddenLayer = makeMesh("ui", quad, std::make_shared<Material>());
    hiddenLayer->gameObject().layer = 5;
    auto* off = makeMesh("off", quad, std::make_shared<Material>());
    off->setEnabled(false);
    auto* inactive = makeMesh("inactive", quad, std::make_shared<Material>());
    inactive->gameObject().SetActive(false);
    // All bits except the one of layer 5.
    cam->cullingMask = ~(1u << 5);
    h.frame();
    EXPECT_EQ(stats().drawCalls, 1);
    h.frame();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hiddenLayer->isVisible());
    EXPECT_FALSE(off->isVisible());
}

TEST(RenderFrame, TransparentRenderersSortByLayerOrderThenDistance) {
    testing_support::Harness h;
    makeCamera();
    // The list runs from back to front: whatever is on "Front" is drawn over "Default", whatever
    // its order or distance.
    setSortingLayers({"Default", "Front"});
    auto tex = std::make_shared<Texture>(4, 4, Color32{255, 255, 255, 255});
    auto sprite = Sprite::Create(tex);
    auto make = [&](const char* name, float z, int order, const char* layer) {
        auto* go = GameObject::Create(name);
        go->transform().setPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = order;
        sr->setSortingLayerName(layer);
        // A copy for each sprite keeps the draws from being merged and gives every one a name by
        // which the order can be read.
        auto own = std::make_shared<Material>(*spriteMaterial());
        own->name = name;
        sr->setSharedMaterial(own);
    };
    make("front-layer", 5, 0, "Front");
    make("far", 9, 1, "Default");
    make("near", 1, 1, "Default");
    make("low-order", 0, -3, "Default");
    h.frame();
    std::vector<std::string> order;
    for (const auto& d : lastFrameDraws())
        order.push_back(d.material);
    // The layer decides first, so front-layer is last even though it is nearer than far. Within
    // Default, order -3 goes before 1, although low-order is the nearest to the camera of all. For
    // equal orders the more distant one comes first: 19 units away before 11.
    EXPECT_EQ(order, (std::vector<std::string>{"low-order", "far", "near", "front-layer"}));
}

TEST(RenderFrame, SpritesOfOneTextureBatchAndDifferentTexturesDoNot) {
    testing_support::Harness h;
    makeCamera();
    // The textures have the same size and differ only in being two objects, and that must be
    // enough to split the batch.
    auto a = Sprite::Create(std::make_shared<Texture>(8, 8)),
         b = Sprite::Create(std::make_shared<Texture>(8, 8));
    for (int i = 0; i < 6; ++i) {
        auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
        sr->sprite = i < 4 ? a : b;
        // Each group has a depth of its own, so sorting by distance leaves the four sprites of one
        // texture next to each other, followed by the two of the other. Both groups count as
        // batched: 4 + 2 = 6.
        sr->transform().setPosition({0, 0, i < 4 ? 2.0f : 1.0f});
    }
    h.frame();
    ASSERT_EQ(stats().drawCalls, 2);
    EXPECT_EQ(stats().batchedItems, 6);
}

TEST(RenderFrame, RenderTextureCamerasDrawFirstAndReadBackTheirClearColour) {
    testing_support::Harness h;
    Camera* main = makeCamera();
    // By depth alone the main camera, at -5, would go before the one at 10. Cameras with a texture
    // must still come first, so that the screen's cameras can use the finished picture.
    main->depth = -5;
    auto* rtGo = GameObject::Create("rt camera");
    auto* rtCam = rtGo->AddComponent<Camera>();
    rtCam->depth = 10;
    rtCam->clearFlags = CameraClearFlags::SolidColor;
    rtCam->backgroundColor = {1, 0, 0, 1};
    rtCam->targetTexture = std::make_shared<RenderTexture>(16, 16);
    rtCam->targetTexture->name = "Banner";
    makeMesh("m", makeQuadMesh(), std::make_shared<Material>());
    h.frame();
    ASSERT_EQ(lastFrameDraws().size(), 2u);
    EXPECT_EQ(lastFrameDraws()[0].target, "Banner");
    EXPECT_EQ(lastFrameDraws()[1].target, "screen");
    Texture copy(16, 16);
    ASSERT_TRUE(readPixels(rtCam->targetTexture.get(), Rect{0, 0, 16, 16}, copy));
    EXPECT_EQ(copy.GetPixel32(3, 3), Color32(255, 0, 0, 255));
    // The area would reach to 8 + 16 = 24 in a texture of 16, and the read is refused as a whole.
    EXPECT_FALSE(readPixels(rtCam->targetTexture.get(), Rect{8, 8, 16, 16}, copy)); // past its edge
}

TEST(RenderFrame, OverlayDrawsAfterCamerasInCallOrder) {
    testing_support::Harness h;
    makeCamera();
    makeMesh("m", makeQuadMesh(), std::make_shared<Material>());
    auto panel = std::make_shared<Mesh>();
    panel->setVertices({{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}});
    panel->setTriangles({0, 1, 2, 0, 2, 3});
    auto m1 = std::make_shared<Material>(*spriteMaterial()),
         m2 = std::make_shared<Material>(*spriteMaterial());
    m1->name = "first", m2->name = "second";
    drawOverlay(panel, m1);
    drawOverlay(panel, m2);
    // Same mesh and same material as the first call, but it must not be moved up to join it: the
    // order of the calls is the order on the screen.
    drawOverlay(panel, m1, glm::mat4(1.0f), Rect{0, 0, 50, 50});
    h.frame();
    const auto& d = lastFrameDraws();
    // One draw for the camera's mesh and three for the overlay.
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1].material, "first");
    EXPECT_EQ(d[2].material, "second");
    EXPECT_EQ(d[3].material, "first"); // a clip of its own keeps it apart
    // Overlay draws belong to no camera, which the record shows as -1.
    EXPECT_EQ(d[3].cameraIndex, -1);
    h.frame();
    EXPECT_EQ(lastFrameDraws().size(), 1u); // overlay draws last one frame
}

TEST(RenderFrame, LinesAndTrails) {
    testing_support::Harness h({.frameSeconds = 0.1f});
    makeCamera();
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    auto* trailGo = GameObject::Create("trail");
    auto* trail = trailGo->AddComponent<TrailRenderer>();
    // Points are laid 0.1 s apart, so after the last frame their ages are 0, 0.1, 0.2 and 0.3,
    // with the next at 0.4 and too old. That leaves four, and index 3 is the newest, at x = 5.
    trail->time = 0.35f;
    // With no minimum distance a step of any length adds a point, so only age limits the count.
    trail->minVertexDistance = 0.0f;
    for (int i = 0; i < 6; ++i) {
        trailGo->transform().setPosition({static_cast<float>(i), 0, 0});
        h.frame();
    }
    EXPECT_EQ(trail->positionCount(), 4); // points older than 0.35 s are gone
    EXPECT_EQ(trail->GetPosition(3), glm::vec3(5, 0, 0));
    int lineVerts = 0;
    for (const auto& d : lastFrameDraws())
        lineVerts += d.vertices;
    // Both are drawn as strips with two vertices to a point: 3 points for the line and 4 for the
    // trail.
    EXPECT_EQ(lineVerts, 6 + 8);
    line->setPositionCount(1);
    // An index past the end gives a log entry and leaves the call without effect on the test run;
    // the message carries the index and the count.
    line->SetPosition(3, {});
    EXPECT_TRUE(h.logged("LineRenderer.SetPosition: index 3 out of 1"));
}

TEST(RenderText, LayoutMeasuresAndCentres) {
    testing_support::Harness h;
    if (font::systemFontPath().empty()) GTEST_SKIP() << "no system font";
    Mesh m;
    TextStyle st;
    st.pixelSize = 40;
    const Rect left = appendText(m, "Hi you", st);
    EXPECT_EQ(m.vertexCount(), 5 * 4); // the space has no quad
    EXPECT_NEAR(left.width, font::measure(font::get(40), "Hi you"), 0.5f);
    EXPECT_NEAR(left.x, 0.0f, 1e-4f);
    Mesh c;
    st.alignment = TextAlignment::Center;
    const Rect centred = appendText(c, "Hi you\nsecond line", st);
    // Centred text lies evenly about x = 0: its left edge is at minus half the width, so left edge
    // plus half the width comes to about 0.
    EXPECT_NEAR(centred.x + centred.width * 0.5f, 0.0f, 1.0f);
    EXPECT_GT(centred.height, 1.5f * font::lineHeight(font::get(40)));
    // Measuring builds no mesh but must agree with what appendText returns, or a layout made from
    // the measured size would not fit the text drawn.
    const glm::vec2 size = measureText("Hi you\nsecond line", st);
    EXPECT_NEAR(size.x, centred.width, 1.0f);
    EXPECT_NEAR(size.y, centred.height, 1.0f);
    EXPECT_TRUE(glyphAtlas(font::get(40)));
}

TEST(RenderText, TextMeshDrawsThroughTheGlyphAtlas) {
    testing_support::Harness h;
    if (font::systemFontPath().empty()) GTEST_SKIP() << "no system font";
    makeCamera();
    auto* t = GameObject::Create("label")->AddComponent<TextMesh>();
    t->text = "Score 12";
    t->fontSize = 30;
    h.frame();
    ASSERT_EQ(lastFrameDraws().size(), 1u);
    // The text has eight characters and one is a space, which gets no quad: 7 * 4 vertices.
    EXPECT_EQ(lastFrameDraws()[0].vertices, 7 * 4);
    EXPECT_EQ(lastFrameDraws()[0].shader, "Sprites/Default");
    const Bounds b = t->bounds();
    EXPECT_NEAR(b.center.x, 0.0f, 0.05f); // anchored in its middle
    EXPECT_NEAR(b.center.y, 0.0f, 0.05f);
}

TEST(RenderAnimation, ClipsDriveSpriteAndMaterialColours) {
    testing_support::Harness h;
    auto* go = GameObject::Create("flash");
    auto* sr = go->AddComponent<SpriteRenderer>();
    // A child of the animated object, since curve paths are relative to it: "" is the object
    // itself and "piece" is this child.
    auto* mr = GameObject::Create("piece", &go->transform())->AddComponent<MeshRenderer>();
    mr->setSharedMaterial(std::make_shared<Material>());
    AnimationClip clip;
    clip.SetCurve("", "SpriteRenderer.color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip.SetCurve("piece", "material._Color.g", AnimationCurve::Linear(0, 1, 1, 0.5f));
    clip.SetCurve("piece", "material._PerfectAmount", AnimationCurve::Linear(0, 0, 1, 1));
    // Half way along the one-second curves: alpha from 1 to 0 gives 0.5, green from 1 to 0.5 gives
    // 0.75, and the float from 0 to 1 gives 0.5. Sampling writes the values at once, with no frame
    // needed.
    clip.SampleAnimation(*go, 0.5f);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(mr->material()->color().g, 0.75f, 1e-5f);
    EXPECT_NEAR(mr->material()->GetFloat("_PerfectAmount"), 0.5f, 1e-5f);
}

TEST(RenderFrame, ScreenReadBackIsTheCameraColourOnTheNullDevice) {
    testing_support::Harness h({.screenWidth = 64, .screenHeight = 32});
    makeCamera();
    h.frame();
    // Nothing is in the scene, so the colour read back below can come only from the camera's
    // clear.
    EXPECT_EQ(drawsOn("screen"), 0);
    Texture shot(64, 32);
    // A null texture stands for the screen.
    ASSERT_TRUE(readPixels(nullptr, Rect{0, 0, 64, 32}, shot));
    EXPECT_EQ(shot.GetPixel32(10, 10), toColor32({0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(deviceKind(), DeviceKind::Null);
}

TEST(RenderFrame, GLWithoutAWindowFallsBackToTheNullDevice) {
    testing_support::Harness h;
    // A failed start must report false and still leave a device that works, so the engine can go
    // on without a picture.
    EXPECT_FALSE(init(DeviceKind::GL));
    EXPECT_EQ(deviceKind(), DeviceKind::Null);
    EXPECT_TRUE(h.logged("no GL context is current"));
}

TEST(RenderFrame, CameraRenderDrawsOnDemandIntoItsTexture) {
    testing_support::Harness h;
    auto* go = GameObject::Create("once");
    auto* cam = go->AddComponent<Camera>();
    cam->setEnabled(false); // not part of the frame's passes
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    cam->targetTexture = std::make_shared<RenderTexture>(8, 8);
    cam->targetTexture->name = "Ribbon";
    makeMesh("m", makeQuadMesh(), std::make_shared<Material>());
    h.frame();
    EXPECT_EQ(stats().cameras, 0);
    // Called between two frames, the pass is counted in the frame that follows, so stats() goes
    // from 0 cameras to 1 although the camera remains disabled.
    cam->Render();
    h.frame();
    EXPECT_EQ(stats().cameras, 1);
    EXPECT_EQ(drawsOn("Ribbon"), 1);
    Texture copy(8, 8);
    ASSERT_TRUE(readPixels(cam->targetTexture.get(), Rect{0, 0, 8, 8}, copy));
    EXPECT_EQ(copy.GetPixel32(0, 0), Color32(0, 0, 255, 255));
}
