// The material, texture and motion effects on the virtual clock: the eased colour fade on game time,
// the one-off float, the sorting layer, sprite and texture-sheet frames, scrolling offsets, the
// asset-quality textures, the billboard and the bobbing motion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "eng/core.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVResources.hpp"
#include "framework/BRVTime.hpp"
#include "render/AQMaterial.hpp"
#include "render/Billboard.hpp"
#include "render/FloatyMovement.hpp"
#include "render/GameShaders.hpp"
#include "render/MaterialColorTransition.hpp"
#include "render/MaterialPropertySetter.hpp"
#include "render/QXBumpedSurface.hpp"
#include "render/SortingLayerControl.hpp"
#include "render/SpriteFrameAnimation.hpp"
#include "render/TextureOffset.hpp"
#include "render/TextureSheetAnimation.hpp"
#include "support/harness.hpp"

namespace {

namespace render = eng::render;
using eng::Color;
using eng::GameObject;

// Frames of 0.1 s.
eng::EngineConfig tenths() {
    // Ten of these frames make one second, so a test can read its frame count as tenths of the
    // fade or scroll it checks.
    eng::EngineConfig cfg;
    cfg.frameSeconds = 0.1f;
    return cfg;
}

// With no material given, a quad gets a new "Unlit/Texture" material of its own, so writing to it
// touches no other quad. A test passes `m` when it has to read the same material back through its
// own pointer.
render::MeshRenderer* quad(const char* name, std::shared_ptr<render::Material> m = nullptr) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<render::MeshFilter>()->setSharedMesh(render::makeQuadMesh());
    auto* r = go->AddComponent<render::MeshRenderer>();
    r->setSharedMaterial(m ? m : std::make_shared<render::Material>("Unlit/Texture"));
    return r;
}

// Compares channel by channel within a tolerance because blended colours carry float rounding; a
// failure then also names the channel that is off.
void expectColor(const Color& got, const Color& want, float tol = 1e-4f) {
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
    EXPECT_NEAR(got.a, want.a, tol);
}

// One second at 0.1 s a frame moves a linear fade by 0.1 each frame. The tolerance of 0.051 at
// half way is just over half such a step, so a fade one whole frame early or late (0.4 or 0.6)
// fails.
TEST(MaterialColorTransitionTest, FadesOnGameTimeAndRemovesItself) {
    testing_support::Harness h(tenths());
    render::MeshRenderer* r = quad("Mask");
    h.frame();
    auto* t = MaterialColorTransition::Transition(&r->gameObject(), {0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f,
                                                  BRVEasing::Linear);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->endTime, t->startTime + 1.0f);
    h.frames(5); // half way
    EXPECT_NEAR(r->material()->color().r, 0.5f, 0.051f);
    eng::time::setTimeScale(0.0f);
    // The colour is copied before the frames run, and compared exactly: at time scale 0 the fade
    // must come out at the very same value, not merely a close one.
    const float stood = r->material()->color().r;
    h.frames(5);
    EXPECT_EQ(r->material()->color().r, stood); // stands still at time scale 0
    eng::time::setTimeScale(1.0f);
    // Five frames have counted so far, and the five at time scale 0 add nothing. Seven more bring
    // the fade to about 1.2 s, two frames beyond its end, which leaves room for the component to
    // remove itself.
    h.frames(7);
    expectColor(r->material()->color(), {1, 1, 1, 1});
    EXPECT_EQ(r->gameObject().GetComponent<MaterialColorTransition>(), nullptr);
    EXPECT_EQ(r->sharedMaterial()->color(), Color(1.0f)); // the shared material is untouched
}

// The end colour is already on the material when Transition returns, before a frame has run, so
// the first step belongs to the call itself. The component's removal is checked only after the
// next frame.
TEST(MaterialColorTransitionTest, DurationZeroSetsTheEndColourOnItsFirstStep) {
    testing_support::Harness h(tenths());
    render::MeshRenderer* r = quad("Mask");
    MaterialColorTransition::Transition(&r->gameObject(), {1, 0, 0, 1}, {0, 0, 1, 1}, 0.0f,
                                        BRVEasing::Linear);
    expectColor(r->material()->color(), {0, 0, 1, 1});
    h.frame();
    EXPECT_EQ(r->gameObject().GetComponent<MaterialColorTransition>(), nullptr);
}

TEST(MaterialColorTransitionTest, OvershootingEasingsStopAtTheEndColours) {
    for (BRVEasing e : {BRVEasing::BackIn, BRVEasing::BackOut, BRVEasing::ElasticIn, BRVEasing::ElasticOut}) {
        testing_support::Harness h(tenths());
        render::MeshRenderer* r = quad("Mask");
        MaterialColorTransition::Transition(&r->gameObject(), {0.2f, 0.2f, 0.2f, 1}, {0.8f, 0.8f, 0.8f, 1},
                                            2.0f, e);
        // 22 frames are 2.2 s, so the loop covers the whole 2 s fade and also the value it leaves
        // behind. The easing's number is printed on failure because four curves share these
        // checks.
        for (int i = 0; i < 22; ++i) {
            h.frame();
            const float c = r->material()->color().r;
            EXPECT_GE(c, 0.2f - 1e-5f) << static_cast<int>(e);
            EXPECT_LE(c, 0.8f + 1e-5f) << static_cast<int>(e);
        }
    }
}

// A second fade on the same object neither replaces nor cancels the first: both components are
// present at once. A null target creates nothing, returns null and leaves a log entry, so callers
// may get null back.
TEST(MaterialColorTransitionTest, SeveralFadesRunSideBySideAndAMissingTargetLogs) {
    testing_support::Harness h(tenths());
    render::MeshRenderer* r = quad("Mask");
    MaterialColorTransition::Transition(&r->gameObject(), {0, 0, 0, 1}, {1, 1, 1, 1}, 1.0f,
                                        BRVEasing::Linear);
    MaterialColorTransition::Transition(&r->gameObject(), {0, 0, 0, 1}, {1, 1, 1, 1}, 2.0f,
                                        BRVEasing::Linear);
    EXPECT_EQ(r->gameObject().GetComponents<MaterialColorTransition>().size(), 2u);
    EXPECT_EQ(MaterialColorTransition::Transition(nullptr, {}, {}, 1.0f, BRVEasing::Linear), nullptr);
    EXPECT_TRUE(h.logged("MaterialColorTransition.Transition has no target"));
}

// The property name and value are set after the component is added and take effect by the end of
// the first frame. The result is read through `shimmer`, the pointer handed to the renderer, which
// shows that no private copy of the material was made.
TEST(MaterialPropertySetterTest, SetsTheFloatOnTheSharedMaterial) {
    testing_support::Harness h;
    auto shimmer = std::make_shared<render::Material>(game_shaders::HeatShimmer());
    render::MeshRenderer* a = quad("Heat", shimmer);
    auto* s = a->gameObject().AddComponent<MaterialPropertySetter>();
    s->propertyId = "_Force";
    s->propertyValue = 0.75f;
    h.frame();
    EXPECT_EQ(shimmer->GetFloat("_Force"), 0.75f); // shared: every user sees it
}

TEST(SortingLayerControlTest, PutsTheRendererOnItsLayer) {
    testing_support::Harness h;
    // The layer names are registered before the component refers to one of them, and its field is
    // filled in before the first frame, in which the name reaches the renderer.
    render::setSortingLayers({"Default", "Front"});
    render::MeshRenderer* r = quad("Sign");
    r->gameObject().AddComponent<SortingLayerControl>()->sortingLayerName = "Front";
    h.frame();
    EXPECT_EQ(r->sortingLayerName(), "Front");
}

TEST(SpriteFrameAnimationTest, ProgressPicksTheFrames) {
    testing_support::Harness h;
    GameObject* go = GameObject::Create("Mouth");
    auto* sr = go->AddComponent<render::SpriteRenderer>();
    auto* a = go->AddComponent<SpriteFrameAnimation>();
    // An animation without frames is a valid state and counts 0; the frames are added afterwards.
    EXPECT_EQ(a->Count(), 0);
    for (int i = 0; i < 5; ++i)
        a->frames.push_back(render::Sprite::Create(std::make_shared<render::Texture>(2, 2)));
    struct Row {
        float p;
        int frame;
    };
    // Five frames give four steps, and the product is rounded down: 0.24 * 4 = 0.96 shows frame 0,
    // 0.25 * 4 = 1 shows frame 1, 0.99 * 4 = 3.96 still shows frame 3. The last frame therefore
    // appears only at a progress of exactly 1.
    for (const Row row : {Row{0.0f, 0}, Row{0.24f, 0}, Row{0.25f, 1}, Row{0.99f, 3}, Row{1.0f, 4}}) {
        a->SetProgress(row.p);
        EXPECT_EQ(sr->sprite, a->frames[static_cast<std::size_t>(row.frame)]) << row.p;
    }
    // The same method is reached by its name, with the float wrapped in std::any: 0.5 * 4 = 2
    // picks frame 2.
    go->SendMessage("SetProgress", std::any(0.5f));
    EXPECT_EQ(sr->sprite, a->frames[2]);
    // An index past the end logs and leaves the sprite that was showing, here frame 2 from the
    // message above.
    a->SetFrame(9);
    EXPECT_EQ(sr->sprite, a->frames[2]);
    EXPECT_TRUE(h.logged("cannot show frame 9 of 5"));
}

TEST(TextureSheetAnimationTest, TheFirstFrameIsAtTheTop) {
    testing_support::Harness h;
    render::MeshRenderer* r = quad("Sheet");
    auto* a = r->gameObject().AddComponent<TextureSheetAnimation>();
    h.frame();
    // A vertical scale of 0.1 shows one of ten rows. Texture offsets grow upwards from the bottom,
    // so the top row starts at 0.9 and each later frame lies 0.1 lower.
    EXPECT_NEAR(r->material()->mainTextureScale().y, 0.1f, 1e-6f);
    EXPECT_NEAR(r->material()->mainTextureOffset().y, 0.9f, 1e-6f);
    struct Row {
        float p, y;
    };
    // Nine steps: 0.5 is step 4.5, which goes to the even 4 (frame 5); beyond 0..1 is clamped.
    for (const Row row :
         {Row{1.0f, 0.0f}, Row{0.1f, 0.8f}, Row{0.5f, 0.5f}, Row{-2.0f, 0.9f}, Row{3.0f, 0.0f}}) {
        // The step is the clamped progress times nine, rounded to the nearest: 0.1 * 9 = 0.9
        // becomes step 1, at offset 0.9 - 0.1 = 0.8, and 1.0 becomes step 9, at offset 0.
        a->SetProgress(row.p);
        EXPECT_NEAR(r->material()->mainTextureOffset().y, row.y, 1e-6f) << row.p;
    }
    // This conversion divides by the ten frames, not by the nine steps: 3 / 10 = 0.3, where nine
    // steps would give 0.333.
    EXPECT_FLOAT_EQ(a->FrameToFloat(3), 0.3f);
}

TEST(TextureOffsetTest, ScrollsHalfATexturePerSecondWithTheDefaults) {
    testing_support::Harness h(tenths());
    // Letting the clock run on first keeps the component's start time away from zero. Otherwise an
    // offset computed from the absolute time would look the same as one computed from the time
    // since the start.
    h.frames(3);
    render::MeshRenderer* r = quad("Water");
    auto* t = r->gameObject().AddComponent<TextureOffset>();
    h.frame();
    h.frames(10);
    const float elapsed = eng::time::time() - t->startTime;
    // Makes sure that real time has gone by, as the comparisons below would also hold for an
    // animation stuck at 0.
    EXPECT_GT(elapsed, 0.9f);
    EXPECT_NEAR(t->AnimationTime(), elapsed, 1e-5f);
    EXPECT_NEAR(r->material()->mainTextureOffset().x, 0.5f * elapsed, 1e-5f);
    EXPECT_NEAR(r->material()->mainTextureOffset().y, 0.5f * elapsed, 1e-5f);
    t->startTime = eng::time::time() + 5.0f; // a start in the future reads as 0
    EXPECT_EQ(t->AnimationTime(), 0.0f);
}

TEST(QXBumpedSurfaceTest, ScrollsBothTexturesOnGameTime) {
    testing_support::Harness h(tenths());
    render::MeshRenderer* r = quad("Rock", std::make_shared<render::Material>(game_shaders::BumpedSurface()));
    auto* b = r->gameObject().AddComponent<QXBumpedSurface>();
    b->speed = 2.0f;
    b->offsetPerSecond = {0.5f, -1.0f};
    h.frames(5);
    // The expected offset uses the absolute game time, with no start time taken off, so surfaces
    // created at different moments scroll in step. At 0.5 s it is (0.5, -1) * 0.5 * 2 = (0.5, -1).
    const glm::vec2 want = glm::vec2(0.5f, -1.0f) * eng::time::time() * 2.0f;
    EXPECT_NEAR(b->textureOffset.x, want.x, 1e-5f);
    EXPECT_NEAR(r->material()->GetTextureOffset("_MainTex").y, want.y, 1e-5f);
    EXPECT_NEAR(r->material()->GetTextureOffset("_BumpMap").x, want.x, 1e-5f);
}

// Members are initialised in the order they are declared, and this order matters: the harness
// first, then the quad, then the component, which is added to the quad's object. The textures
// carry names so that a test can tell which one was chosen.
class AQMaterialTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
    std::shared_ptr<render::Texture> tex(const char* n) {
        auto t = std::make_shared<render::Texture>(2, 2);
        t->name = n;
        return t;
    }
    render::MeshRenderer* r = quad("Sign");
    AQMaterial* aq = r->gameObject().AddComponent<AQMaterial>();
};

TEST_F(AQMaterialTest, FallsBackTowardsHigherQualityOnly) {
    aq->x2 = tex("x2");
    aq->x3 = tex("x3");
    struct Row {
        int q;
        const char* want;
    };
    // Quality 1 has no texture of its own and takes the next one up, x2. Such a fallback logs
    // nothing: the two entries counted below come from qualities 0 and 4 alone, which lie outside
    // the range 1 to 3.
    for (const Row row : {Row{1, "x2"}, Row{2, "x2"}, Row{3, "x3"}}) {
        auto best = aq->GetBestMatch(row.q);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->name, row.want);
    }
    EXPECT_EQ(aq->GetBestMatch(0), nullptr);
    EXPECT_EQ(aq->GetBestMatch(4), nullptr);
    EXPECT_EQ(testing_support::countLogged("GetBestMatchFailed"), 2);
}

TEST_F(AQMaterialTest, PutsItsMaterialOnTheRendererWithTheScreensTexture) {
    aq->material = std::make_shared<render::Material>("Unlit/Texture");
    aq->x1 = tex("x1");
    aq->x2 = tex("x2");
    aq->x3 = tex("x3");
    h.frame();
    EXPECT_EQ(r->sharedMaterial(), aq->material);
    // Qualities start at 1, so slot 0 is only a filler. All three textures are set, which gives
    // the screen an exact match whichever of the three qualities it reports.
    const char* names[] = {"", "x1", "x2", "x3"};
    EXPECT_EQ(aq->material->mainTexture()->name, names[BRVScreenData::AssetQuality()]);
}

// The search never goes down, so x1 cannot serve quality 2. A failed match must leave the current
// texture in place rather than clear it.
TEST_F(AQMaterialTest, QualityTwoWithOnlyTheLowestTextureKeepsTheTexture) {
    aq->x1 = tex("x1");
    auto keep = tex("kept");
    r->sharedMaterial()->setMainTexture(keep);
    aq->SetAssetQuality(2);
    EXPECT_TRUE(h.logged("GetBestMatchFailed"));
    EXPECT_EQ(r->sharedMaterial()->mainTexture(), keep);
}

TEST(AssetQualityManagerTest, LogsTheScreensQuality) {
    testing_support::Harness h;
    GameObject::Create("AQ")->AddComponent<AssetQualityManager>();
    h.frame();
    // The expected text is built from the same screen data the component reads, so the test does
    // not depend on the screen it runs on.
    EXPECT_TRUE(h.logged("ScreenData-AQ=" + std::to_string(BRVScreenData::AssetQuality()) +
                         ", isHD=" + (BRVScreenData::IsHD() ? "True" : "False")));
}

TEST(BillboardTest, FacesTheMainCameraWithItsXAngleKeptAtZero) {
    testing_support::Harness h;
    GameObject* board = GameObject::Create("Board");
    auto* b = board->AddComponent<Billboard>();
    b->lockAxisX = false;
    h.frame();
    EXPECT_EQ(board->transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); // no main camera: nothing
    GameObject* cam = GameObject::Create("Main");
    // The tag is what makes this camera the one the billboard looks for. The board stays at the
    // origin, so the direction to the camera is simply the camera's position.
    cam->tag = "MainCamera";
    cam->AddComponent<render::Camera>();
    cam->transform().setPosition({3.0f, 3.0f, 0.0f});
    h.frame();
    const glm::vec3 f = board->transform().forward();
    EXPECT_NEAR(glm::dot(f, glm::normalize(glm::vec3(3.0f, 3.0f, 0.0f))), 1.0f, 1e-4f);
    b->lockAxisX = true;
    h.frame();
    // The full angle is still recorded while the axis is locked: -45 degrees reads as 315. Only
    // the applied rotation has its x angle set to 0, which leaves the turn about y, and the board
    // faces along +x. Mirroring then turns it to -x.
    EXPECT_NEAR(b->currentRotation.x, 315.0f, 1e-2f); // looking up 45 degrees
    EXPECT_NEAR(board->transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(board->transform().forward().x, 1.0f, 1e-4f);
    b->mirror = true;
    h.frame();
    EXPECT_NEAR(board->transform().forward().x, -1.0f, 1e-4f);
}

class FloatyMovementTest : public ::testing::Test {
  protected:
    testing_support::Harness h{tenths()};
    GameObject* go = GameObject::Create("Rock");
    FloatyMovement* f = nullptr;
    // The position is set before the component is added, so that (1, 2, 3) is the rest position it
    // swings around. The bounds and ranges are set afterwards, before the first frame.
    void make(glm::vec3 bounds, glm::vec3 rotation = {0, 0, 0}) {
        go->transform().localPosition = {1.0f, 2.0f, 3.0f};
        f = go->AddComponent<FloatyMovement>();
        f->movementBounds = bounds;
        f->rotationRange = rotation;
        f->isAffectedByTimescale = true;
    }
};

TEST_F(FloatyMovementTest, OnlyTheAxesWithBoundsAndSpeedMove) {
    make({0.0f, 1.0f, 0.0f});
    h.frames(4);
    const float t = f->AnimationTime();
    const glm::vec3 p = go->transform().localPosition;
    // Axes without a bound must keep their start value exactly, hence the comparison without
    // tolerance. The y axis swings by its bound of 1 around its start height of 2.
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_NEAR(p.y, 2.0f + std::sin(t * glm::pi<float>() + 1.0f), 1e-5f);
    // Guards against a sample taken where the sine is zero, at which a motionless object would
    // pass as well.
    EXPECT_NE(p.y, 2.0f);
    EXPECT_EQ(go->transform().localRotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)); // no rotation range
}

TEST_F(FloatyMovementTest, RotatesByItsRangeAndStandsStillWhilePaused) {
    make({1.0f, 0.0f, 0.0f}, {20.0f, 30.0f, 0.0f});
    f->timeOffset = 0.25f;
    h.frames(3);
    const float t = f->AnimationTime();
    EXPECT_NEAR(f->currentRotation.x, 20.0f * std::cos(t * glm::pi<float>()), 1e-3f);
    // The y range of 30 degrees has no effect, because an axis with a movement bound of 0 does not
    // rotate either.
    EXPECT_EQ(f->currentRotation.y, 0.0f); // its bound is 0: the axis rests
    // The pause flag is static and outlives the object, so it has to be cleared again. EXPECT
    // checks do not leave the test early, so the reset below is reached even if the held position
    // is wrong.
    BRVTime::IsPaused = true;
    const glm::vec3 held = go->transform().localPosition;
    h.frames(3);
    EXPECT_EQ(go->transform().localPosition, held);
    BRVTime::IsPaused = false;
    h.frame();
    EXPECT_NE(go->transform().localPosition, held);
}

TEST_F(FloatyMovementTest, RealTimeIsNotRelativeToTheStart) {
    make({1.0f, 1.0f, 1.0f});
    f->isAffectedByTimescale = false;
    h.frame();
    // In real time the value is the time since startup as it is. The start time is recorded all
    // the same, though this mode does not subtract it.
    EXPECT_NEAR(f->ScaledTime(), eng::time::realtimeSinceStartup(), 1e-5f);
    EXPECT_TRUE(f->_startTime.has_value());
}

} // namespace
