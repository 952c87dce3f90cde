/*
 * Checks particle bursts that are requested by identifier. Effects are registered as templates
 * under a path, the manager builds an emitter from each path it is given, and a burst is then
 * asked for through the manager, through a point object or on the emitter itself. The fixture
 * prepares the spawn root and one effect but no manager, so a test can also look at the state
 * before there is one. Particles stand still and outlive the tests unless a test shortens their
 * life, so bursts can be counted by position long after they were made.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "eng/particles.hpp"
#include "eng/render.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "framework/DynamicObjects.hpp"
#include "render/OmniEmitterManager.hpp"
#include "render/OmniEmitterPoint.hpp"
#include "render/OmniEmitterSet.hpp"
#include "support/harness.hpp"

namespace {

// An effect template: a still system (no shape, no speed, long-lived particles) with `layers` extra
// systems on children, all in an emitter set when `withSet`.
void registerEffect(const std::string& path, const std::string& identifier, int minBurst = 10,
                    int maxBurst = 20, int layers = 0, bool withSet = false) {
    // The lambda runs later, when the manager creates the effect, so it captures the path, the
    // identifier and the counts by value; references would dangle by then.
    eng::resources::registerTemplate(path, [=](eng::Transform* parent) {
        auto* go = eng::GameObject::Create(identifier, parent);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        ps->shape = eng::ParticleShape::None;
        ps->startSpeed = eng::MinMax(0.0f);
        ps->startLifetime = eng::MinMax(100.0f);
        auto* e = go->AddComponent<OmniEmitter>();
        e->identifier = identifier;
        e->minBurstCount = minBurst;
        e->maxBurstCount = maxBurst;
        if (withSet) {
            auto* set = go->AddComponent<OmniEmitterSet>();
            // The main system is entry 0 and the layers follow in order. Colours are handed out by
            // this index, so the order decides which system gets which. Without a set, `layers` is
            // ignored.
            set->particleSystems.emplace_back(ps);
            for (int i = 0; i < layers; ++i) {
                auto* child = eng::GameObject::Create("Layer", &go->transform());
                set->particleSystems.emplace_back(child->AddComponent<eng::ParticleSystem>());
            }
        }
        return go;
    });
}

OmniEmitterManager* makeManager(std::vector<std::string> paths) {
    auto* go = eng::GameObject::Create("OmniEmitterManager");
    // The object stays inactive until the paths are in place, because the manager sets up its
    // emitters when it becomes active. Added to an active object, it would start with an empty
    // list. The emitters are ready as soon as this function returns, without a frame.
    go->SetActive(false);
    auto* m = go->AddComponent<OmniEmitterManager>();
    m->Emitters = std::move(paths);
    go->SetActive(true);
    return m;
}

// Positions are compared in world space, which works because the particles neither move nor follow
// the emitter. The small radius only absorbs rounding.
int particlesNear(const eng::ParticleSystem& ps, const glm::vec3& at) {
    int n = 0;
    for (const eng::Particle& p : ps.particles())
        if (glm::length(p.position - at) < 0.01f) ++n;
    return n;
}

class OmniEmitterTest : public ::testing::Test {
  protected:
    testing_support::Harness h;
    void SetUp() override {
        eng::GameObject::Create("DynamicObjects")->AddComponent<DynamicObjects>();
        registerEffect("Test/Spark", "Spark");
    }
    OmniEmitter* spark() { return OmniEmitterManager::GetEmitterWithIdentifier("Spark"); }
};

TEST_F(OmniEmitterTest, SetUpMakesABurstOnlyWorldSpaceEmitterAtTheRoot) {
    makeManager({"Test/Spark"});
    OmniEmitter* e = spark();
    ASSERT_NE(e, nullptr);
    eng::ParticleSystem* ps = e->particleSystem();
    // The template sets none of these flags, so the values come from the set-up. World space
    // matters most: one emitter serves every call and moves from place to place, and its earlier
    // particles must not move with it.
    EXPECT_FALSE(ps->playOnAwake);
    EXPECT_FALSE(ps->looping);
    EXPECT_FALSE(ps->emissionEnabled);
    EXPECT_EQ(ps->simulationSpace, eng::SimulationSpace::World);
    EXPECT_EQ(e->transform().parent(), nullptr);
    EXPECT_EQ(e->transform().position(), glm::vec3(0.0f));
    h.seconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 0); // emits nothing by itself
}

TEST_F(OmniEmitterTest, TwoCallsInOneFrameGiveTwoBurstsAtTheirPositions) {
    makeManager({"Test/Spark"});
    OmniEmitterManager::EmitWithData("Spark", {1, 0, 0});
    OmniEmitterManager::EmitWithData("Spark", {0, 0, 5});
    const eng::ParticleSystem& ps = *spark()->particleSystem();
    for (const glm::vec3& at : {glm::vec3(1, 0, 0), glm::vec3(0, 0, 5)}) {
        // A burst has 10 to 19 particles, as the maximum of 20 is excluded. The sum below proves
        // that there are none anywhere else, for instance at the emitter's old position.
        EXPECT_GE(particlesNear(ps, at), 10);
        EXPECT_LE(particlesNear(ps, at), 19);
    }
    EXPECT_EQ(ps.particleCount(), particlesNear(ps, {1, 0, 0}) + particlesNear(ps, {0, 0, 5}));
    h.frames(2);
    EXPECT_GE(particlesNear(ps, {1, 0, 0}), 10); // an earlier burst stays where it was made
}

TEST_F(OmniEmitterTest, ABurstIsDrawnAsBillboardsUntilItsParticlesDie) {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->AddComponent<eng::render::Camera>();
    makeManager({"Test/Spark"});
    auto particleVertices = [] {
        int n = 0;
        // Particle draws are recognised by their material's name. Each particle is a quad of four
        // vertices, so a burst of 12 would add 48.
        for (const auto& d : eng::render::lastFrameDraws())
            if (d.material == eng::render::particleMaterial()->name) n += d.vertices;
        return n;
    };
    h.frame();
    EXPECT_EQ(particleVertices(), 0);
    OmniEmitterManager::EmitWithData("Spark", {0, 0, 0});
    const int count = spark()->particleSystem()->particleCount();
    h.frame();
    EXPECT_EQ(particleVertices(), 4 * count);
    // The shorter life applies to particles emitted from now on. Those already there would still
    // live for 100 s, so they are cleared before the new burst.
    spark()->particleSystem()->startLifetime = eng::MinMax(0.2f);
    spark()->particleSystem()->Clear();
    OmniEmitterManager::EmitWithData("Spark", {0, 0, 0});
    h.seconds(0.5f);
    EXPECT_EQ(particleVertices(), 0);
}

TEST_F(OmniEmitterTest, ACallWithoutRotationKeepsThePreviousOne) {
    makeManager({"Test/Spark"});
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    OmniEmitterManager::EmitWithData("Spark", {0, 0, 0}, turned);
    OmniEmitterManager::EmitWithData("Spark", {2, 0, 0});
    // A dot product near 1 means that both quaternions are the same within rounding. Only the
    // rotation is carried over from the earlier call; the position is the new one.
    EXPECT_NEAR(glm::dot(spark()->transform().rotation(), turned), 1.0f, 1e-4f);
    EXPECT_EQ(spark()->transform().position(), glm::vec3(2, 0, 0));
}

TEST_F(OmniEmitterTest, BurstSizesRunFromMinToOneBelowMax) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{10, 20}, Case{3, 4}, Case{1, 3}}) {
        auto* go = eng::GameObject::Create("Burst");
        go->AddComponent<eng::ParticleSystem>()->startLifetime = eng::MinMax(100.0f);
        auto* e = go->AddComponent<OmniEmitter>();
        e->minBurstCount = c.min;
        e->maxBurstCount = c.max;
        // Both start values lie outside any possible burst size, so the first burst replaces them.
        int lo = 1000, hi = -1;
        // With ten equally likely sizes, the chance that 200 bursts miss a given end is 0.9^200,
        // less than one in a billion. The range 3 to 4 can give only 3, and 1 to 3 gives 1 or 2.
        for (int i = 0; i < 200; ++i) {
            // Without clearing, the long-lived particles would add up and the count would no
            // longer be the size of one burst.
            e->particleSystem()->Clear();
            e->EmitBurst();
            const int n = e->particleSystem()->particleCount();
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
        EXPECT_EQ(lo, c.min) << c.min << ".." << c.max;
        EXPECT_EQ(hi, c.max - 1) << c.min << ".." << c.max;
        eng::DestroyImmediate(go);
    }
}

TEST_F(OmniEmitterTest, UnknownIdentifiersAndAMissingManagerLogAndEmitNothing) {
    OmniEmitterManager::EmitWithData("Spark", {0, 0, 0}); // no manager yet
    EXPECT_TRUE(h.logged("OmniEmitter[Spark] cannot be found"));
    EXPECT_EQ(OmniEmitterManager::GetEmitterWithIdentifier("Spark"), nullptr);
    EXPECT_FALSE(h.logged("An instance of OmniEmitterManager")); // asked without the missing-instance warning
    makeManager({"Test/Spark"});
    auto* pointGo = eng::GameObject::Create("Point");
    // On an inactive object the point cannot start emitting by itself, so the direct call to Emit
    // is the only request.
    pointGo->SetActive(false);
    auto* point = pointGo->AddComponent<OmniEmitterPoint>();
    point->identifier = "Nothing";
    point->Emit();
    EXPECT_TRUE(h.logged("OmniEmitter[Nothing] cannot be found"));
    // Also shows that the very first call, made before the manager existed, was dropped and not
    // kept for later.
    EXPECT_EQ(spark()->particleSystem()->particleCount(), 0);
}

// The first emitter under a repeated identifier stays in use. Set-up stops at the repeat, so paths
// listed after it are not registered either, even if their own identifiers are unique.
TEST_F(OmniEmitterTest, ARepeatedIdentifierEndsTheSetUp) {
    registerEffect("Test/SparkAgain", "Spark");
    registerEffect("Test/Smoke", "Smoke");
    makeManager({"Test/Spark", "Test/SparkAgain", "Test/Smoke"});
    EXPECT_TRUE(h.logged("the identifier 'Spark' is registered twice"));
    ASSERT_NE(spark(), nullptr);
    EXPECT_EQ(OmniEmitterManager::GetEmitterWithIdentifier("Smoke"), nullptr);
}

TEST_F(OmniEmitterTest, EmitAsChildBurstsUnderTheParentThenHangsUnderTheSpawnRoot) {
    makeManager({"Test/Spark"});
    auto* parent = eng::GameObject::Create("Parent");
    parent->transform().setPosition({3, 0, 0});
    // The position is local to the parent: (3, 0, 0) plus (0, 1, 0) gives a burst at (3, 1, 0).
    // The emitter then moves under the spawn root and keeps its world position, so it no longer
    // hangs on the parent, whose lifetime is its own.
    spark()->EmitAsChild(parent->transform(), {0, 1, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_GE(particlesNear(*spark()->particleSystem(), {3, 1, 0}), 10);
    ASSERT_NE(spark()->transform().parent(), nullptr);
    EXPECT_EQ(&spark()->transform().parent()->gameObject(), &DynamicObjects::Instance()->gameObject());
    EXPECT_EQ(spark()->transform().position(), glm::vec3(3, 1, 0));
}

TEST_F(OmniEmitterTest, ASetOfThreeWithTwoColoursColoursTheFirstTwo) {
    registerEffect("Test/Layers", "Layers", 10, 20, 2, true);
    makeManager({"Test/Layers"});
    auto* pointGo = eng::GameObject::Create("Point");
    pointGo->SetActive(false);
    pointGo->transform().setPosition({0, 4, 0});
    const glm::vec4 red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // The point finds its colours in this component on its own object. There are two entries for
    // three systems, so the last one has no match.
    pointGo->AddComponent<OmniEmitterDataSet>()->datas = {OmniEmitterData{red}, OmniEmitterData{blue}};
    auto* point = pointGo->AddComponent<OmniEmitterPoint>();
    point->identifier = "Layers";
    point->Emit();
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier("Layers");
    auto* set = e->GetComponent<OmniEmitterSet>();
    ASSERT_EQ(set->particleSystems.size(), 3u);
    EXPECT_EQ(set->particleSystems[0]->startColor.min, red);
    EXPECT_EQ(set->particleSystems[1]->startColor.max, blue);
    EXPECT_EQ(set->particleSystems[2]->startColor.min, glm::vec4(1.0f)); // no entry: left as it was
    EXPECT_EQ(e->transform().position(), glm::vec3(0, 4, 0));
    EXPECT_GE(particlesNear(*e->particleSystem(), {0, 4, 0}), 10);
    // The particles themselves are red, so the colours were set before the burst; a colour set
    // afterwards would reach only later particles.
    EXPECT_EQ(e->particleSystem()->particles()[0].startColor, eng::Color32(255, 0, 0, 255));
    OmniEmitterData d;
    // Valid indices here are 0 and 1. The index just past the end and a negative one both report
    // false, so a caller must check the result before using the data.
    EXPECT_FALSE(pointGo->GetComponent<OmniEmitterDataSet>()->TryGetDataWithIndex(2, d));
    EXPECT_FALSE(pointGo->GetComponent<OmniEmitterDataSet>()->TryGetDataWithIndex(-1, d));
}

TEST_F(OmniEmitterTest, APointWithoutDataLeavesTheColours) {
    registerEffect("Test/Layers", "Layers", 1, 2, 1, true);
    makeManager({"Test/Layers"});
    auto* pointGo = eng::GameObject::Create("Point");
    pointGo->SetActive(false);
    pointGo->AddComponent<OmniEmitterPoint>()->identifier = "Layers";
    pointGo->GetComponent<OmniEmitterPoint>()->Emit();
    OmniEmitter* e = OmniEmitterManager::GetEmitterWithIdentifier("Layers");
    // A burst from 1 to below 2 is exactly one particle, so the point did emit, and the white
    // start colour was not left alone merely because nothing happened.
    EXPECT_EQ(e->particleSystem()->particleCount(), 1);
    EXPECT_EQ(e->particleSystem()->startColor.min, glm::vec4(1.0f));
}

// A point that emits one particle a time, so the system's count is the number of emissions.
class OmniEmitterPointTest : public OmniEmitterTest {
  protected:
    OmniEmitterPoint* point = nullptr;
    // The point is disabled before its object becomes active; otherwise its wait would begin here,
    // with the default timing. Tests set the delay, interval and repeat first and then enable it,
    // and that moment is their time 0.
    void SetUp() override {
        OmniEmitterTest::SetUp();
        registerEffect("Test/One", "One", 1, 2);
        makeManager({"Test/One"});
        auto* go = eng::GameObject::Create("Point");
        go->SetActive(false);
        point = go->AddComponent<OmniEmitterPoint>();
        point->identifier = "One";
        point->setEnabled(false);
        go->SetActive(true);
    }
    int emitted() {
        return OmniEmitterManager::GetEmitterWithIdentifier("One")->particleSystem()->particleCount();
    }
};

TEST_F(OmniEmitterPointTest, ARepeatingPointEmitsAfterItsDelayThenEveryInterval) {
    point->delay = 0.5f;
    point->interval = 1.0f;
    point->repeat = true;
    point->setEnabled(true);
    struct Check {
        float until;
        int count;
    };
    float now = 0.0f;
    // Emissions are due at 0.5, 1.5 and 2.5 s. Each is checked 0.1 s before and after, so frame
    // rounding cannot tip a check, and the clock is moved only by the difference from the previous
    // one.
    for (const Check c :
         {Check{0.4f, 0}, Check{0.6f, 1}, Check{1.4f, 1}, Check{1.6f, 2}, Check{2.4f, 2}, Check{2.6f, 3}}) {
        h.seconds(c.until - now);
        now = c.until;
        EXPECT_EQ(emitted(), c.count) << "at " << c.until << " s";
    }
}

TEST_F(OmniEmitterPointTest, AOneShotPointEmitsOncePerEnable) {
    point->delay = 0.2f;
    point->setEnabled(true);
    h.seconds(2.0f);
    EXPECT_EQ(emitted(), 1);
    // Every enabling begins a new wait with the full delay, so a point that does not repeat can be
    // fired again by switching it off and on.
    point->setEnabled(false);
    point->setEnabled(true);
    h.seconds(0.5f);
    EXPECT_EQ(emitted(), 2);
}

TEST_F(OmniEmitterPointTest, ADisabledPointsPendingWaitEmitsNothing) {
    point->delay = 0.5f;
    point->repeat = true;
    point->setEnabled(true);
    h.seconds(0.3f);
    point->setEnabled(false);
    // The wait would end at 0.5 s, 0.2 s into this stretch. It finds the point disabled and emits
    // nothing, and no later interval follows either.
    h.seconds(3.0f);
    EXPECT_EQ(emitted(), 0);
}

// The chains run 0.2 s apart: the first emits at 0.5 and 1.5 s, the second at 0.7 and 1.7 s.
// Disabling does not cancel a pending wait, so a quick off and on doubles the rate of a repeating
// point.
TEST_F(OmniEmitterPointTest, ReEnablingWhileAWaitIsPendingStartsASecondChain) {
    point->delay = 0.5f;
    point->interval = 1.0f;
    point->repeat = true;
    point->setEnabled(true);
    h.seconds(0.2f);
    point->setEnabled(false);
    point->setEnabled(true); // the first wait still runs and finds the point enabled
    h.seconds(0.4f);         // 0.6 s: the first chain has emitted
    EXPECT_EQ(emitted(), 1);
    h.seconds(0.2f); // 0.8 s: the second too
    EXPECT_EQ(emitted(), 2);
    h.seconds(1.0f); // 1.8 s: both have repeated
    EXPECT_EQ(emitted(), 4);
}

TEST_F(OmniEmitterPointTest, EmitsOnGameTime) {
    point->delay = 0.5f;
    eng::time::setTimeScale(0.0f);
    point->setEnabled(true);
    // Frames still run for these 2 s, four times the delay, so a wait on unscaled time would have
    // emitted by now. The delay begins to count only once the time scale is back at 1, and 0.6 s
    // is then enough.
    h.seconds(2.0f);
    EXPECT_EQ(emitted(), 0);
    eng::time::setTimeScale(1.0f);
    h.seconds(0.6f);
    EXPECT_EQ(emitted(), 1);
}

} // namespace
