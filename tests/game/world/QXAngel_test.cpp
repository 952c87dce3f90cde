// The angel's wing cycle (a 0.3 s down-stroke that builds lift, a 1 s up-stroke while it decays) and
// the bobbing halo.
#include "game/world/QXAngel.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {
// An angel with a halo and two wings, wired and running. The harness is the first member, so it is
// ready before the constructor's body creates objects.
struct Rig {
    testing_support::Harness h;
    QXAngel* angel = nullptr;
    eng::Transform *halo = nullptr, *left = nullptr, *right = nullptr;
    Rig() {
        auto* go = eng::GameObject::Create("Angel");
        // The object stays inactive until the three references are assigned, so the component does
        // not start with them empty.
        go->SetActive(false);
        angel = go->AddComponent<QXAngel>();
        halo = &eng::GameObject::Create("Halo", &go->transform())->transform();
        halo->localPosition = glm::vec3(0.2f, 0.75f, 0.1f);
        left = &eng::GameObject::Create("WingLeft", &go->transform())->transform();
        right = &eng::GameObject::Create("WingRight", &go->transform())->transform();
        angel->halo = eng::Ref<eng::Transform>(halo);
        angel->angelWingLeft = eng::Ref<eng::Transform>(left);
        angel->angelWingRight = eng::Ref<eng::Transform>(right);
        go->SetActive(true);
    }
};
} // namespace

TEST(QXAngel, AWingStepEasesTheAngleAndOnlyALoweringDownStrokeAddsLift) {
    Rig r;
    r.angel->wingAngle = 30.0f;
    r.angel->UpdateWingAngle(30.0f, -15.0f, 0.5f, true); // half way: 7.5, lowered by 22.5
    EXPECT_FLOAT_EQ(r.angel->wingAngle, 7.5f);
    // The fall of 22.5 degrees adds a tenth of itself, 2.25, and the step's decay of 0.965 already
    // applies to it, leaving about 2.171.
    EXPECT_NEAR(r.angel->flapPower, 2.25f * 0.965f, 1e-5f);
    const float before = r.angel->flapPower;
    r.angel->UpdateWingAngle(-15.0f, 30.0f, 0.5f, false); // an up-stroke only decays it
    EXPECT_NEAR(r.angel->flapPower, before * 0.965f, 1e-5f);
    const float again = r.angel->flapPower;
    r.angel->wingAngle = -15.0f;
    // A progress of zero puts the wing at 30, up from -15. The flapping flag alone therefore adds
    // nothing, and the decay still runs.
    r.angel->UpdateWingAngle(30.0f, -15.0f, 0.0f, true); // flapping but raised: no lift
    EXPECT_NEAR(r.angel->flapPower, again * 0.965f, 1e-5f);
}

TEST(QXAngel, EachCycleSnapsTheWingsDownGainingLiftThenRaisesThemWhileItDecays) {
    Rig r;
    // Just short of the 0.3 s down-stroke's end, where the wing is low and the lift has built up.
    r.h.seconds(0.28f);
    EXPECT_LT(r.angel->wingAngle, 0.0f) << "down-stroke";
    const float lift = r.angel->FlapPower();
    EXPECT_GT(lift, 2.0f);
    // Euler angles read back between 0 and 360, so a wing at -10 reads as 350. The comparison
    // counts as 1 for a negative angle and adds the full turn only then.
    EXPECT_NEAR(r.right->localEulerAngles().z, r.angel->wingAngle + 360.0f * (r.angel->wingAngle < 0.0f),
                1e-2f);
    EXPECT_NEAR(r.left->localEulerAngles().y, 180.0f, 1e-2f);
    // Now at about 1.18 s, near the end of the up-stroke and still inside the first 1.3 s cycle.
    r.h.seconds(0.9f);
    EXPECT_GT(r.angel->wingAngle, 20.0f) << "up-stroke";
    EXPECT_LT(r.angel->FlapPower(), lift * 0.2f);
    // About 1.48 s in all, so the timer has wrapped to roughly 0.18 s.
    r.h.seconds(0.3f); // past 1.3 s: a new down-stroke
    EXPECT_LT(r.angel->animationTimer, 0.3f);
    EXPECT_LT(r.angel->wingAngle, 20.0f);
}

TEST(QXAngel, TheHaloBobsAboveWhereItStartedWithoutSideways) {
    Rig r;
    float low = 10.0f, high = -10.0f;
    // The rig places the halo at x 0.2 and z 0.1, so zero on both axes shows that the bobbing
    // overwrites them and keeps only the starting height.
    for (int i = 0; i < 130; ++i) {
        r.h.frame();
        EXPECT_EQ(r.halo->localPosition.x, 0.0f);
        EXPECT_EQ(r.halo->localPosition.z, 0.0f);
        low = std::min(low, r.halo->localPosition.y);
        high = std::max(high, r.halo->localPosition.y);
    }
    // The height stays between 0.75 and 0.81, and the spread of over 0.05 rules out a halo that
    // stands still.
    EXPECT_GE(low, 0.75f - 1e-5f);
    EXPECT_LE(high, 0.81f + 1e-5f);
    EXPECT_GT(high - low, 0.05f);
}
