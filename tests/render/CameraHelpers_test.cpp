// The camera and renderer helpers on the null device: the one capture after the first frame, one frame
// per enable, the renderer switch, the forced queue, the main camera tag, the depth texture request, the
// one-frame object and the rim light's view normal.
#include <gtest/gtest.h>

#include <memory>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "render/CustomViewNormalSetter.hpp"
#include "render/DepthCamera.hpp"
#include "render/DestroyOnRender.hpp"
#include "render/GameShaders.hpp"
#include "render/MainCameraDummy.hpp"
#include "render/RenderCamera.hpp"
#include "render/RenderOnceCamera.hpp"
#include "render/RenderQueueDebug.hpp"
#include "render/RendererSet.hpp"
#include "support/harness.hpp"

namespace {

namespace render = eng::render;
using eng::GameObject;

// Without a material the call makes a fresh Unlit/Texture one, so a change to one quad's shared
// material cannot show on another. Tests that need two renderers on one material pass the same
// pointer twice.
render::MeshRenderer* quad(const char* name, std::shared_ptr<render::Material> m = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<render::MeshFilter>()->setSharedMesh(render::makeQuadMesh());
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->setSharedMaterial(m ? m : std::make_shared<render::Material>("Unlit/Texture"));
    return r;
}

// Five units back on z, so a quad at the origin lies in front of it. The solid background gives
// pixel checks a known colour: red 1.0 clears to 255, 0, 0, 255.
render::Camera* camera(const char* name, eng::Color background) {
    GameObject* go = GameObject::Create(name);
    go->transform().setPosition({0.0f, 0.0f, -5.0f});
    auto* c = go->AddComponent<render::Camera>();
    c->clearFlags = render::CameraClearFlags::SolidColor;
    c->backgroundColor = background;
    return c;
}

TEST(RenderCamera, CapturesOnceAfterTheFirstFrameIntoTheTargetsOwnMaterial) {
    testing_support::Harness h;
    render::MeshRenderer* target = quad("Banner");
    // Fetched before the frame, because target->material() later returns a different instance;
    // holding this pointer lets the test show that the shared one stayed without a picture.
    auto shared = target->sharedMaterial();
    render::Camera* cam = camera("BannerCamera", {1.0f, 0.0f, 0.0f, 1.0f});
    auto* rc = cam->gameObject().AddComponent<RenderCamera>();
    rc->renderTarget = eng::Ref<render::Renderer>(target);
    rc->renderTexture = std::make_shared<render::RenderTexture>(32, 16);
    h.frame();
    EXPECT_FALSE(rc->awaitingRender);
    auto picture = target->material()->mainTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(target->material(), shared); // the target's own instance, not the shared material
    EXPECT_EQ(shared->mainTexture(), nullptr);
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 16);
    EXPECT_EQ(picture->GetPixel32(5, 5), (eng::Color32{255, 0, 0, 255})); // what the camera saw
    EXPECT_EQ(cam->targetTexture, nullptr);                               // the camera is given back
    // The comparison below is by pointer, so it fails if a later frame puts a different picture on
    // the material.
    h.frames(3);
    EXPECT_EQ(target->material()->mainTexture(), picture); // never taken again
}

// A capture renders the same camera again, and that inner render could itself look like a finished
// frame to capture after. If it did, the pass count would climb above two.
TEST(RenderCamera, TheCapturesOwnRenderStartsNoSecondCapture) {
    testing_support::Harness h;
    render::MeshRenderer* target = quad("Banner");
    render::Camera* cam = camera("BannerCamera", {0.0f, 1.0f, 0.0f, 1.0f});
    auto* rc = cam->gameObject().AddComponent<RenderCamera>();
    rc->renderTarget = eng::Ref<render::Renderer>(target);
    rc->renderTexture = std::make_shared<render::RenderTexture>(8, 8);
    h.frame();
    // The frame's own pass plus exactly one capture pass.
    EXPECT_EQ(render::stats().cameras, 2);
    int captured = 0;
    // This counts draws, not passes. The scene holds one quad, so one draw into the capture target
    // means one capture; a second quad in view would raise the count by itself. The target's name
    // is the camera object's name with Capture added.
    for (const auto& d : render::lastFrameDraws())
        captured += d.target == "BannerCameraCapture" ? 1 : 0;
    EXPECT_EQ(captured, 1);
}

// The texture is present and the target is missing, so it is the empty renderTarget that holds the
// capture back. awaitingRender ends up false, so the component does not go on waiting for a
// target.
TEST(RenderCamera, WithoutATargetItNeverCaptures) {
    testing_support::Harness h;
    render::Camera* cam = camera("IdleCamera", {0.0f, 0.0f, 1.0f, 1.0f});
    auto* rc = cam->gameObject().AddComponent<RenderCamera>();
    rc->renderTexture = std::make_shared<render::RenderTexture>(8, 8);
    h.frames(3);
    EXPECT_FALSE(rc->awaitingRender);
    EXPECT_EQ(render::stats().cameras, 1);
}

TEST(RenderCamera, ABadSizeOrAMissingTextureLogsAndGivesNothing) {
    testing_support::Harness h;
    render::MeshRenderer* target = quad("Banner");
    render::Camera* cam = camera("BannerCamera", {0.0f, 0.0f, 1.0f, 1.0f});
    auto* rc = cam->gameObject().AddComponent<RenderCamera>();
    EXPECT_EQ(rc->Capture(0.0f, 10.0f), nullptr);
    EXPECT_TRUE(h.logged("cannot capture 0 x 10"));
    // Setting the target now lets the frame reach the automatic capture, which fails on the
    // missing renderTexture and leaves the material without a picture.
    rc->renderTarget = eng::Ref<render::Renderer>(target);
    h.frame();
    EXPECT_TRUE(h.logged("has no render texture"));
    EXPECT_EQ(target->sharedMaterial()->mainTexture(), nullptr);
    // A direct call takes its size from the arguments, so it works although renderTexture was
    // never set: 12.9 by 4.2 gives a picture of 12 by 4.
    auto pic = rc->Capture(12.9f, 4.2f); // truncated
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->width(), 12);
    EXPECT_EQ(pic->height(), 4);
    h.frame(); // the capture outside a frame began one: let the frame end it
}

class RenderOnceCameraTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so the harness has to stay first: the camera is
    // created inside it, and once needs cam to exist.
    testing_support::Harness h;
    render::Camera* cam = camera("RibbonCamera", {0.0f, 0.0f, 0.0f, 1.0f});
    RenderOnceCamera* once = cam->gameObject().AddComponent<RenderOnceCamera>();
    // Frames in which the camera drew, over n frames.
    int drawnOver(int n) {
        // Sums the per-frame camera count. The fixture has a single camera, so a frame adds 0 or 1
        // and the total is the number of frames it drew in. A second camera would break that
        // reading.
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            h.frame();
            drawn += render::stats().cameras;
        }
        return drawn;
    }
};

// No Enable call comes first: creation alone arms the component. Afterwards both the camera and
// the active flag are off.
TEST_F(RenderOnceCameraTest, ArmedWhenCreatedItDrawsOneFrame) {
    EXPECT_EQ(drawnOver(4), 1);
    EXPECT_FALSE(cam->enabled());
    EXPECT_FALSE(once->active);
}

TEST_F(RenderOnceCameraTest, EveryEnableYieldsExactlyOneMoreFrame) {
    struct Row {
        int enables;
        int frames;
    };
    for (const Row row : {Row{1, 1}, Row{2, 1}, Row{3, 1}}) {
        // Uses up a frame still pending, such as the one armed at creation, so the count below can
        // come only from the Enable calls.
        drawnOver(2);
        for (int i = 0; i < row.enables; ++i)
            once->Enable(); // called twice before a frame renders: still a single frame
        EXPECT_TRUE(cam->enabled());
        // Counting over four frames rather than one catches calls that queue up: three enables
        // must give 1, not 3.
        EXPECT_EQ(drawnOver(4), row.frames) << row.enables << " enables";
    }
    cam->gameObject().SendMessage("Enable");
    EXPECT_EQ(drawnOver(3), 1);
}

TEST(RendererSetTest, SwitchesEveryPresentRendererAndSkipsEmptySlots) {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("Beams");
    auto* set = go->AddComponent<RendererSet>();
    render::MeshRenderer* a = quad("A");
    render::MeshRenderer* b = quad("B");
    render::MeshRenderer* outside = quad("Outside");
    // The empty slot sits between the two renderers, so a loop that stopped at the first gap would
    // leave b switched on.
    set->renderers = {eng::Ref<render::Renderer>(a), eng::Ref<render::Renderer>(),
                      eng::Ref<render::Renderer>(b)};
    set->SetEnabled(false);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(outside->enabled());
    // Enabled is a setter here, not a query, and it undoes SetEnabled(false) over the same list.
    set->Enabled(true);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
}

// Both quads hold the same material pointer, but just one carries the component. Reading the queue
// through the other shows that the write goes to the shared material and not to an instance of its
// own.
TEST(RenderQueueDebugTest, ForcesTheQueueOfTheSharedMaterial) {
    testing_support::Harness h;
    auto shared = std::make_shared<render::Material>("Unlit/Texture");
    render::MeshRenderer* a = quad("A", shared);
    render::MeshRenderer* other = quad("Other", shared);
    a->gameObject().AddComponent<RenderQueueDebug>()->renderQueue = 3100;
    h.frame();
    EXPECT_EQ(other->sharedMaterial()->renderQueue(), 3100); // every user of the material
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<RenderQueueDebug>();
    h.frame();
    EXPECT_TRUE(h.logged("RenderQueueDebug on 'Bare' has no renderer"));
}

TEST(MainCameraDummyTest, GivesUpItsTagOnlyWhenAnotherObjectHasIt) {
    testing_support::Harness h;
    render::Camera* first = camera("First", {0, 0, 0, 1});
    first->gameObject().tag = "MainCamera";
    first->gameObject().AddComponent<MainCameraDummy>();
    // This frame has to run before the second camera exists, so that the first one makes its check
    // while no other object holds the tag.
    h.frame();
    EXPECT_EQ(first->gameObject().tag, "MainCamera"); // alone: it stays the main camera
    render::Camera* second = camera("Second", {0, 0, 0, 1});
    second->gameObject().tag = "MainCamera";
    second->gameObject().AddComponent<MainCameraDummy>();
    h.frame();
    // Both objects were tagged when the frame began, and the newcomer is the one that yields,
    // which leaves Camera::main() with one candidate.
    EXPECT_EQ(second->gameObject().tag, "");
    EXPECT_EQ(render::Camera::main(), first);
}

TEST(DepthCameraTest, AsksForTheDepthTextureOnlyWhenEnabled) {
    testing_support::Harness h;
    render::Camera* on = camera("On", {0, 0, 0, 1});
    on->gameObject().AddComponent<DepthCamera>();
    render::Camera* off = camera("Off", {0, 0, 0, 1});
    off->gameObject().AddComponent<DepthCamera>()->setEnabled(false);
    h.frame();
    EXPECT_TRUE(on->depthNormalsTexture);
    EXPECT_FALSE(off->depthNormalsTexture);
}

TEST(DestroyOnRenderTest, IsDrawnInExactlyOneFrameAndNeverCulled) {
    testing_support::Harness h;
    camera("Camera", {0, 0, 0, 1});
    render::MeshRenderer* r = quad("Flash");
    auto* d = r->gameObject().AddComponent<DestroyOnRender>();
    d->meshFilter = eng::Ref<render::MeshFilter>(r->gameObject().GetComponent<render::MeshFilter>());
    // The mesh pointer is taken before the frame because the object is going to be destroyed; the
    // bounds can then be checked without going through it.
    const auto mesh = r->gameObject().GetComponent<render::MeshFilter>()->sharedMesh();
    h.frame();
    EXPECT_EQ(mesh->bounds().size(), glm::vec3(10000.0f));
    // Vertices are summed over the frame's draws: a quad has 4, so a total of 4 means one draw,
    // and two draws would give 8.
    int drawn = 0;
    for (const auto& rec : render::lastFrameDraws())
        drawn += rec.vertices;
    EXPECT_EQ(drawn, 4);
    h.frame();
    EXPECT_EQ(eng::FindGameObject("Flash"), nullptr);
    EXPECT_TRUE(render::lastFrameDraws().empty());
}

class ViewNormalTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
    GameObject* view = GameObject::Create("View");
    render::MeshRenderer* r = quad("Moon", std::make_shared<render::Material>(game_shaders::RimLight()));
    CustomViewNormalSetter* s = r->gameObject().AddComponent<CustomViewNormalSetter>();
    void SetUp() override {
        // The view stands at (0, 0, -4) and the object at (0, 3, 0), so the vector between them is
        // (0, 3, 4), of length 5, and the unit normal comes out as (0, 0.6, 0.8).
        view->transform().setPosition({0.0f, 0.0f, -4.0f});
        r->transform().setPosition({0.0f, 3.0f, 0.0f});
        s->customViewTransform = eng::Ref<eng::Transform>(&view->transform());
    }
    glm::vec4 normal() { return r->material()->GetVector("_CustomViewNormal"); }
};

TEST_F(ViewNormalTest, TheUnitVectorFromTheViewToTheObjectReachesTheMaterial) {
    struct Row {
        bool reverse;
        glm::vec3 want;
    };
    for (const Row row : {Row{false, {0.0f, 0.6f, 0.8f}}, Row{true, {0.0f, -0.6f, -0.8f}}}) {
        s->reverse = row.reverse;
        // update is off, so the value from the previous row would be kept; clearing the cache
        // makes the next frame compute again with the new reverse flag.
        s->_cachedViewNormal.reset();
        h.frame();
        const glm::vec4 n = normal();
        EXPECT_NEAR(n.x, row.want.x, 1e-5f);
        EXPECT_NEAR(n.y, row.want.y, 1e-5f);
        EXPECT_NEAR(n.z, row.want.z, 1e-5f);
        EXPECT_EQ(n.w, 0.0f);
    }
}

TEST_F(ViewNormalTest, OnceWithoutUpdateAndEveryFrameWithIt) {
    h.frame();
    // Level with the object now, so the true direction is (0, 0, 1), while the cached one still
    // has y = 0.6.
    view->transform().setPosition({0.0f, 3.0f, -4.0f});
    h.frame();
    EXPECT_NEAR(normal().y, 0.6f, 1e-5f); // cached from the first frame
    s->update = true;
    h.frame();
    EXPECT_NEAR(normal().y, 0.0f, 1e-5f);
    EXPECT_NEAR(normal().z, 1.0f, 1e-5f);
    EXPECT_TRUE(s->ShouldUpdateNormal());
}

TEST_F(ViewNormalTest, AdjustShaderSetsRimPowerAndColour) {
    s->adjustShader = true;
    s->power = 5.0f;
    s->color = {1.0f, 0.5f, 0.0f, 1.0f};
    h.frame();
    EXPECT_EQ(r->material()->GetFloat("_RimPower"), 5.0f);
    EXPECT_EQ(r->material()->GetColor("_RimColor"), (eng::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // and the null device recorded what the rim shader was given
    camera("Camera", {0, 0, 0, 1})->transform().setPosition({0.0f, 3.0f, -5.0f});
    h.frame();
    const render::DrawRecord* rec = nullptr;
    for (const auto& d : render::lastFrameDraws())
        if (d.shader == game_shaders::kRimLight) rec = &d;
    ASSERT_NE(rec, nullptr);
    ASSERT_NE(rec->property("_RimPower"), nullptr);
    EXPECT_EQ(rec->property("_RimPower")->x, 5.0f);
    EXPECT_NEAR(rec->property("_CustomViewNormal")->y, 0.6f, 1e-5f);
}

TEST_F(ViewNormalTest, AMaterialWithoutThePropertiesIsLeftAlone) {
    // Replaced before the first frame, so the component meets a material that has none of its
    // three properties. It still computes and caches the normal but adds nothing to the material.
    r->setSharedMaterial(std::make_shared<render::Material>("Unlit/Texture"));
    s->adjustShader = true;
    h.frame();
    EXPECT_FALSE(r->material()->HasProperty("_CustomViewNormal"));
    EXPECT_FALSE(r->material()->HasProperty("_RimPower"));
    EXPECT_FALSE(r->material()->HasProperty("_RimColor"));
    EXPECT_TRUE(s->_cachedViewNormal.has_value());
}

TEST(ViewNormalSetter, WithoutAViewTransformLogsOnce) {
    testing_support::Harness h;
    render::MeshRenderer* r = quad("Moon", std::make_shared<render::Material>(game_shaders::RimLight()));
    r->gameObject().AddComponent<CustomViewNormalSetter>();
    h.frames(3);
    EXPECT_EQ(testing_support::countLogged("has no view transform"), 1);
}

} // namespace
