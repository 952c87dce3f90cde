// The Play button's counter-turn: the target's change of heading turns the button about its own z by
// the same angle, the short way across 0/360, and the first frame after SetTarget adds none.
#include <gtest/gtest.h>

#include "game/screens/ZMPlayButtonRotator.hpp"
#include "support/harness.hpp"

namespace {
struct Rotator {
    testing_support::Harness h;
    eng::Transform* spin = nullptr;
    ZMPlayButtonRotator* rotator = nullptr;
    explicit Rotator(float heading) {
        spin = &eng::GameObject::Create("CamSpin")->transform();
        spin->setEulerAngles({0.0f, heading, 0.0f});
        rotator = eng::GameObject::Create("PlayButton")->AddComponent<ZMPlayButtonRotator>();
        rotator->trackAxis = {0.0f, 0.0f, 1.0f};
        rotator->SetTarget(spin);
        h.frame();
    }
    float z() const { return rotator->transform().eulerAngles().z; }
};
} // namespace

TEST(ZMPlayButtonRotator, TheFirstFrameAddsNoTurn) {
    Rotator r(40.0f);
    r.h.frame();
    EXPECT_NEAR(r.z(), 0.0f, 1e-3f);
}

TEST(ZMPlayButtonRotator, ThirtyDegreesOfHeadingTurnTheButtonThirtyAboutZ) {
    struct Case {
        float from, to, turn;
    };
    for (const Case& c : {Case{10.0f, 40.0f, 30.0f}, Case{40.0f, 10.0f, -30.0f}, Case{350.0f, 20.0f, 30.0f},
                          Case{20.0f, 350.0f, -30.0f}}) {
        Rotator r(c.from);
        r.spin->setEulerAngles({0.0f, c.to, 0.0f});
        r.h.frame();
        EXPECT_NEAR(r.rotator->deltaRotation.y, c.turn, 1e-3f) << c.from << " to " << c.to;
        const float z = r.z() > 180.0f ? r.z() - 360.0f : r.z();
        EXPECT_NEAR(z, c.turn, 1e-3f) << c.from << " to " << c.to;
        EXPECT_NEAR(r.rotator->transform().eulerAngles().x, 0.0f, 1e-3f);
        r.h.frame(); // no further change, no further turn
        EXPECT_NEAR(r.rotator->deltaRotation.y, 0.0f, 1e-3f);
    }
}

TEST(ZMPlayButtonRotator, WithoutATargetNothingTurns) {
    testing_support::Harness h;
    auto* rotator = eng::GameObject::Create("PlayButton")->AddComponent<ZMPlayButtonRotator>();
    rotator->transform().setEulerAngles({0.0f, 0.0f, 15.0f});
    h.frames(3);
    EXPECT_NEAR(rotator->transform().eulerAngles().z, 15.0f, 1e-3f);
}
