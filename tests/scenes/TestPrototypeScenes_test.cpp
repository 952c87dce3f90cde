// The development scenes of the platform prototypes and the physics, shader and liquid harnesses: each
// is in the scene table and, loaded alone, does its work on the virtual clock.
#include "scenes/TestPrototypeScenes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "diagnostics/LavaHoleTest.hpp"
#include "diagnostics/LavaTest.hpp"
#include "diagnostics/PhysicsTester.hpp"
#include "diagnostics/PlatformInputTest.hpp"
#include "diagnostics/ZMPlatformTest.hpp"
#include "diagnostics/ZMSwipePlatform.hpp"
#include "eng/core.hpp"
#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "eng/scene.hpp"
#include "framework/BRVEase.hpp"
#include "game/core/Platform.hpp"
#include "game/core/QVLiquid.hpp"
#include "scenes/SceneTable.hpp"
#include "support/harness.hpp"

namespace pts = prototype_test_scenes;

namespace {

// Loads one development scene at a time into a fresh harness, drives it with scripted keys and
// touches, and compares the state of its components with worked-out numbers. Loaded holds the
// harness, fills the scene table, loads the scene by name and runs one frame, so the components
// have already had a frame when a test looks them up. That frame counts in the expected values, as
// in the spin test, where the power has dropped once before the first check. Input is set between
// frames and takes effect in the frame stepped next.
struct Loaded {
    testing_support::Harness h;
    explicit Loaded(const char* scene) {
        zumi::registerScenes();
        // An ASSERT macro returns from its function and cannot stand in a constructor, so a failed
        // load is only recorded here; the tests assert the component they look up before they use
        // it.
        EXPECT_TRUE(eng::scene::load(scene));
        h.frame();
    }
};

// The turn between two angles, in (-180, 180].
float turned(float from, float to) { return std::remainder(to - from, 360.0f); }

} // namespace

TEST(TestPrototypeScenes, TheSceneTableListsEveryHarnessAsADevelopmentScene) {
    testing_support::Harness h;
    zumi::registerScenes();
    const auto dev = zumi::developmentScenes();
    for (const char* name : {pts::kPlatformTest, pts::kSwipePlatformTest, pts::kPlatformInputTest,
                             pts::kPhysicsTest, pts::kLavaHoleTest, pts::kLavaTest, pts::kTemplatePoolTest,
                             pts::kVertMapTest, pts::kVertAnchorMapTest, pts::kQuickPlayTest, pts::kShareTest,
                             pts::kScreenTest, pts::kNotificationTest, pts::kGCTest})
        EXPECT_NE(std::find(dev.begin(), dev.end(), std::string(name)), dev.end()) << name;
    // The example screen is in the scene table, as other scenes load it by name, but it must stay
    // out of the development list.
    EXPECT_TRUE(eng::scene::isRegistered(pts::kExampleScreen));
    EXPECT_FALSE(zumi::isDevelopmentScene(pts::kExampleScreen));
}

TEST(TestPrototypeScenes, ThePlatformTestSpinsDownAndSpaceSpinsItAgain) {
    Loaded s(pts::kPlatformTest);
    auto* test = eng::FindObjectOfType<ZMPlatformTest>();
    ASSERT_NE(test, nullptr);
    // The first frame turned it by the full power and ran the power down by 0.96 x 20 (not by time).
    EXPECT_NEAR(test->Angle(), 20.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(test->spinPower, 0.8f, 1e-4f);
    s.h.frames(5);
    // Losing 0.96 of the power each frame would still leave about 0.8 x 0.04^5 = 8e-8 after five
    // frames. The exact zero therefore needs the power to be cut off, and the angle can then be
    // compared exactly too.
    EXPECT_EQ(test->spinPower, 0.0f);
    const float rest = test->Angle();
    s.h.frames(5);
    EXPECT_EQ(test->Angle(), rest);
    eng::input::pressKey(eng::input::Key::Space);
    s.h.frame();
    // A new spin repeats the numbers of the first frame: full power 20 turns it by 20/60 of a
    // degree, then 0.8 is left.
    EXPECT_NEAR(test->Angle() - rest, 20.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(test->spinPower, 0.8f, 1e-4f);
    test->Angle(123.0f);
    EXPECT_NEAR(test->Angle(), 123.0f, 1e-3f);
    EXPECT_NEAR(test->transform().localEulerAngles().x, 0.0f, 1e-4f);
}

TEST(TestPrototypeScenes, ASwipeOfThreeTenthsSnapsToAQuarterAndTurnsMinusNinetyInASixthOfASecond) {
    struct Case {
        float from, to, spin;
    };
    const Case cases[] = {{0.5f, 0.8f, 90.0f}, {0.8f, 0.5f, -90.0f}};
    for (const Case& c : cases) {
        // Each swipe gets its own scene, so the second one does not start from the angle or spin
        // left by the first.
        Loaded s(pts::kSwipePlatformTest);
        auto* swipe = eng::FindObjectOfType<ZMSwipePlatform>();
        ASSERT_NE(swipe, nullptr);
        const float w = static_cast<float>(eng::input::screenWidth());
        const float start = swipe->Angle();
        // Press, move and release get a frame each, so the component sees three separate steps of
        // one gesture. The distances are fractions of the screen width, which keeps the case
        // independent of the resolution.
        eng::input::touchDown(0, {c.from * w, 900.0f});
        s.h.frame();
        eng::input::touchMove(0, {c.to * w, 900.0f});
        s.h.frame();
        eng::input::touchUp(0, {c.to * w, 900.0f});
        s.h.frame(); // the release: the spin is set and its first tenth turned
        // The finger travels 0.3 of the width, which snaps to 0.25, and 0.25 x 360 gives a spin of
        // 90. The target is the start minus the spin, so a swipe to the right lowers the angle.
        EXPECT_TRUE(s.h.logged(c.spin > 0 ? "Snapped: 0.25" : "Snapped: -0.25"));
        EXPECT_TRUE(s.h.logged(c.spin > 0 ? "Spin Power: 90" : "Spin Power: -90"));
        EXPECT_EQ(swipe->spinStartPower, c.spin);
        EXPECT_NEAR(swipe->targetRotation, swipe->startRotation - c.spin, 1e-4f);
        EXPECT_NEAR(swipe->SpinProgress(), 0.1f, 1e-4f);
        EXPECT_NEAR(swipe->EasedSpinProgress(), BRVEase::BackOut(0.1f), 1e-4f);
        s.h.frames(8);
        EXPECT_NE(swipe->spinPower, 0.0f); // nine frames in: not there yet
        s.h.frame();                       // ten frames of 1/60 s: a sixth of a second
        EXPECT_EQ(swipe->spinPower, 0.0f);
        EXPECT_EQ(swipe->SpinProgress(), 0.0f);
        // The angle may have wrapped: from 0 to 270 reads as +270, which the remainder by 360
        // folds to -90.
        EXPECT_NEAR(turned(start, swipe->Angle()), -c.spin, 1e-3f);
        s.h.frames(10);
        EXPECT_NEAR(turned(start, swipe->Angle()), -c.spin, 1e-3f);
    }
}

TEST(TestPrototypeScenes, TheTargetGameScoresWithinFortyFiveDegreesAndShowsTheNextTarget) {
    Loaded s(pts::kPlatformInputTest);
    auto* test = eng::FindObjectOfType<PlatformInputTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(test->platform(), nullptr);
    ASSERT_GE(test->currentTestIndex, 0);
    // Each round: the platform stands `off` degrees from the target; at the round's end the target is
    // scored and a different one drawn.
    struct Case {
        float off;
        bool scores;
    };
    // The cases lie on both sides of the 45 degree limit and of the target. In this order the
    // chain grows twice, breaks at 50, restarts at 1 with 44 and breaks again at -46.
    const Case cases[] = {{30.0f, true}, {-30.0f, true}, {50.0f, false}, {44.0f, true}, {-46.0f, false}};
    for (const Case& c : cases) {
        const int target = test->currentTestIndex;
        const int chain = test->chainCount;
        test->platform()->Angle(test->testData[static_cast<std::size_t>(target)].angle + c.off);
        int frames = 0;
        // The round's end shows as a change of index, which works because the next target differs
        // from the last. The limit of 200 frames lies above the expected 180, so a round that
        // never ends fails the assertion below instead of hanging the test.
        while (test->currentTestIndex == target && frames < 200) {
            s.h.frame();
            ++frames;
        }
        ASSERT_NE(test->currentTestIndex, target) << c.off;
        EXPECT_NEAR(frames, 180, 1) << "every 3 seconds";
        EXPECT_EQ(test->chainCount, c.scores ? chain + 1 : 0) << c.off;
        const PlatformInputTestMatch& next = test->testData[static_cast<std::size_t>(test->currentTestIndex)];
        ASSERT_TRUE(test->targetLabel);
        std::string name = toString(next.type);
        for (char& ch : name)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(test->targetLabel->text, name);
        EXPECT_EQ(test->targetLabel->color, next.color);
        EXPECT_EQ(test->targetLabel->gameObject().name, pts::kTargetLabel);
    }
}

TEST(TestPrototypeScenes, ASingleTargetStaysWithoutLockingUp) {
    Loaded s(pts::kPlatformInputTest);
    auto* test = eng::FindObjectOfType<PlatformInputTest>();
    ASSERT_NE(test, nullptr);
    // With one entry left there is no different target to draw, so a picker that insisted on one
    // would never return. Picking at once also brings an index beyond the shortened list back to
    // 0.
    test->testData.resize(1);
    test->PickTarget();
    EXPECT_EQ(test->currentTestIndex, 0);
    // Just past the 3 second round, so the automatic pick at its end meets the single target as
    // well.
    s.h.seconds(3.1f);
    EXPECT_EQ(test->currentTestIndex, 0);
}

TEST(TestPrototypeScenes, SpaceGivesThePhysicsCubeItsImpulse) {
    Loaded s(pts::kPhysicsTest);
    auto* tester = eng::FindObjectOfType<PhysicsTester>();
    ASSERT_NE(tester, nullptr);
    auto* body = tester->GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    s.h.seconds(1.0f); // settled on the ground
    EXPECT_TRUE(tester->shoot);
    EXPECT_LT(glm::length(body->velocity()), 0.1f);
    // Measured after the cube has settled, so the movement comes from the impulse and not from the
    // fall.
    const glm::vec3 before = tester->transform().position();
    eng::input::pressKey(eng::input::Key::Space);
    s.h.frames(3);
    EXPECT_FALSE(tester->shoot);
    const glm::vec3 moved = tester->transform().position() - before;
    EXPECT_GT(moved.x, 0.01f);
    EXPECT_GT(moved.y, 0.01f);
    EXPECT_GT(moved.z, 0.01f);
}

TEST(TestPrototypeScenes, TheLavaHoleMaterialChangesOnlyInFramesInWhichThePlatformTurned) {
    Loaded s(pts::kLavaHoleTest);
    auto* test = eng::FindObjectOfType<LavaHoleTest>();
    auto* platform = eng::FindObjectOfType<ZMPlatformTest>();
    ASSERT_NE(test, nullptr);
    ASSERT_NE(platform, nullptr);
    ASSERT_TRUE(test->mat);
    auto* renderer = test->GetComponent<eng::render::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), test->mat); // its own copy, now the one drawn
    s.h.frames(10);                                   // the spin has run down
    ASSERT_EQ(platform->spinPower, 0.0f);
    // A still platform: the marks written here stay.
    test->mat->SetFloat("_Sin", 7.0f);
    // No sine or cosine can be 7, so a write by the component is certain to show.
    test->mat->SetFloat("_Cos", 7.0f);
    s.h.frames(5);
    EXPECT_EQ(test->mat->GetFloat("_Sin"), 7.0f);
    EXPECT_EQ(test->mat->GetFloat("_Cos"), 7.0f);
    // A turned platform: the frame after the turn writes the angle turned back.
    platform->Angle(30.0f);
    s.h.frame();
    // For 30 degrees the angle turned back is 330, whose sine is -0.5 and cosine about 0.866. The
    // check against -0.5 below does not depend on this formula.
    const float a = (360.0f - platform->transform().eulerAngles().y) * 0.017453292f;
    EXPECT_NEAR(test->mat->GetFloat("_Sin"), std::sin(a), 1e-5f);
    EXPECT_NEAR(test->mat->GetFloat("_Cos"), std::cos(a), 1e-5f);
    EXPECT_NEAR(test->mat->GetFloat("_Sin"), -0.5f, 1e-3f);
    test->mat->SetFloat("_Sin", 7.0f);
    s.h.frame();
    EXPECT_EQ(test->mat->GetFloat("_Sin"), 7.0f);
    // Space spins it: every frame of the spin writes again.
    eng::input::pressKey(eng::input::Key::Space);
    s.h.frame();
    EXPECT_NE(test->mat->GetFloat("_Sin"), 7.0f);
}

TEST(TestPrototypeScenes, TheLavaStartsBoilingAfterTwoSecondsAndKeepsItsNormalsFresh) {
    Loaded s(pts::kLavaTest);
    auto* liquid = eng::FindObjectOfType<QVLiquid>();
    ASSERT_NE(liquid, nullptr);
    const auto struck = [&] {
        int n = 0;
        for (float v : liquid->buffer1)
            n += v != 0.0f;
        for (float v : liquid->buffer2)
            n += v != 0.0f;
        return n;
    };
    // With the frame run by Loaded this is about 1.92 s, still short of the two seconds; the next
    // step reaches about 2.12 s.
    s.h.seconds(1.9f);
    EXPECT_EQ(struck(), 0);
    s.h.seconds(0.2f);
    EXPECT_GT(struck(), 0);
    // The strikes are 0.1 high; cells 0 .. 9 only, so the last row and column are struck only by spread.
    float highest = 0.0f;
    for (float v : liquid->buffer1)
        highest = std::max(highest, std::fabs(v));
    EXPECT_LE(highest, 0.1f + 1e-5f);
    auto* mesh = liquid->GetComponent<eng::render::MeshFilter>()->mesh().get();
    s.h.seconds(1.0f);
    const auto normals = mesh->normals();
    ASSERT_EQ(normals.size(), mesh->vertices().size());
    bool tilted = false;
    // A flat surface has normals with y = 1. A y below 0.9999 means a tilt of more than about 0.8
    // degrees, well above rounding error.
    for (const glm::vec3& n : normals)
        tilted = tilted || std::fabs(n.y) < 0.9999f;
    EXPECT_TRUE(tilted) << "the heaving surface's normals follow it";
}
