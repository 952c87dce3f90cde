// The 3D Play button sinks under a press and rises when let go: a mouse released away from it leaves it
// down; lifting the last finger releases it wherever the finger was; Disable freezes it.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "game/screens/QXPlayButton.hpp"
#include "support/harness.hpp"

namespace {

// The button under test and two screen points: `on` is over its middle, `off` is near the corner
// of the screen and misses it.
struct Stage {
    QXPlayButton* button = nullptr;
    glm::vec2 on{0.0f}, off{5.0f, 5.0f};
};

Stage makeStage() {
    Stage s;
    auto* cam = eng::GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0.0f, 0.0f, -10.0f});
    cam->AddComponent<eng::render::Camera>();
    auto* go = eng::GameObject::Create("Play3D");
    go->AddComponent<eng::BoxCollider>()->size = {2.0f, 2.0f, 2.0f};
    s.button = go->AddComponent<QXPlayButton>();
    // The collider is centred on the origin, so the projected origin is a point that hits it. The
    // camera must exist and carry its tag before main() is asked for it.
    const glm::vec3 p = eng::render::Camera::main()->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    s.on = {p.x, p.y};
    return s;
}

float y(const QXPlayButton* b) { return b->transform().position().y; }

TEST(QXPlayButton, AFingerSinksItAndLiftingTheLastFingerAnywhereReleasesIt) {
    testing_support::Harness h;
    Stage s = makeStage();
    h.frames(2);
    eng::input::touchDown(1, s.on);
    h.seconds(0.4f);
    EXPECT_TRUE(s.button->touchDown);
    EXPECT_NEAR(y(s.button), -0.7f, 1e-3f);
    // The finger leaves the button before it lifts, so the release cannot depend on what lies
    // under the finger.
    eng::input::touchMove(1, s.off);
    h.frame();
    eng::input::touchUp(1, s.off);
    h.seconds(0.4f);
    EXPECT_FALSE(s.button->touchDown);
    EXPECT_NEAR(y(s.button), 0.0f, 1e-3f);
}

TEST(QXPlayButton, AMouseReleasedAwayLeavesItDown) {
    testing_support::Harness h;
    Stage s = makeStage();
    h.frames(2);
    eng::input::mouseMove(s.on);
    eng::input::mouseButton(0, true);
    h.seconds(0.4f);
    EXPECT_TRUE(s.button->mouseDown);
    EXPECT_NEAR(y(s.button), -0.7f, 1e-3f);
    eng::input::mouseMove(s.off);
    h.frame();
    eng::input::mouseButton(0, false);
    h.seconds(0.4f);
    EXPECT_FALSE(s.button->mouseDown);
    EXPECT_NEAR(y(s.button), -0.7f, 1e-3f) << "left in its pressed place";
}

TEST(QXPlayButton, DisableFreezesItWhereItIs) {
    testing_support::Harness h;
    Stage s = makeStage();
    h.frames(2);
    eng::input::touchDown(1, s.on);
    // Six frames stop the sink part-way. The two bounds below prove it, since a button already at
    // 0 or -0.7 would look frozen in any case.
    h.frames(6);
    s.button->Disable();
    const float frozen = y(s.button);
    EXPECT_LT(frozen, 0.0f);
    EXPECT_GT(frozen, -0.7f);
    // Lifting the finger would normally bring the button back to 0, so an unchanged height shows
    // that Disable holds off the rise as well as the rest of the sink.
    eng::input::touchUp(1, s.on);
    h.seconds(0.5f);
    EXPECT_FLOAT_EQ(y(s.button), frozen);
}

} // namespace
