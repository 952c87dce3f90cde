// The finger trail: it follows the first touch in play only, stands still while the game is paused or
// time stands still, hides from a pause until the countdown ends, and tells a recent touch.
#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/render.hpp"
#include "eng/time.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/ZMFingerTrail.hpp"
#include "support/harness.hpp"

namespace {
// A camera, a ribbon and a trail that is told to use that camera, so the expected world points can
// be computed from the same view. The trail is placed before its component is added, because the
// tests expect startPosition to hold this point. The state is set to Game and one frame run, so
// each test starts in play.
struct Rig {
    testing_support::Harness h;
    eng::render::Camera* cam = nullptr;
    ZMFingerTrail* trail = nullptr;
    eng::render::TrailRenderer* ribbon = nullptr;
    Rig() {
        auto* c = eng::GameObject::Create("Cam");
        c->transform().setPosition({0.0f, 0.0f, -10.0f});
        cam = c->AddComponent<eng::render::Camera>();
        auto* go = eng::GameObject::Create("FingerTrail");
        go->transform().setPosition({1.0f, 2.0f, 3.0f});
        ribbon = go->AddComponent<eng::render::TrailRenderer>();
        trail = go->AddComponent<ZMFingerTrail>();
        trail->cameraOverride = eng::Ref<eng::render::Camera>(cam);
        ZMGameStateManager::SetGameState(ZMGameState::Game);
        h.frame();
    }
    // A depth of 1 is the distance at which the trail is expected in front of the camera; a
    // different depth here would break every position check.
    glm::vec3 worldOf(glm::vec2 px) const { return cam->ScreenToWorldPoint(glm::vec3(px, 1.0f)); }
    glm::vec3 pos() const { return trail->transform().position(); }
};
const glm::vec2 kA{200.0f, 400.0f};
const glm::vec2 kB{700.0f, 1300.0f};
} // namespace

TEST(ZMFingerTrail, FollowsTheFirstTouchAndStaysWhereItLeft) {
    Rig rig;
    EXPECT_EQ(rig.trail->startPosition, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(rig.pos(), glm::vec3(1.0f, 2.0f, 3.0f)) << "no touch yet: it stays";
    eng::input::touchDown(0, kA);
    rig.h.frame();
    EXPECT_TRUE(rig.trail->touchDown);
    EXPECT_EQ(rig.trail->inputDownPosition, kA);
    EXPECT_TRUE(rig.trail->DidTap());
    const glm::vec3 a = rig.worldOf(kA);
    EXPECT_NEAR(glm::distance(rig.pos(), a), 0.0f, 1e-4f);
    // Depth is measured along the view direction, so a touch away from the screen's centre lies
    // slightly farther than 1 from the camera; the tolerance of 0.2 covers that.
    EXPECT_NEAR(glm::distance(rig.pos(), rig.cam->transform().position()), 1.0f, 0.2f) << "near the camera";
    eng::input::touchMove(0, kB);
    rig.h.frame();
    EXPECT_NEAR(glm::distance(rig.pos(), rig.worldOf(kB)), 0.0f, 1e-4f);
    eng::input::touchUp(0, kB);
    rig.h.frames(3);
    EXPECT_FALSE(rig.trail->touchDown);
    EXPECT_NEAR(glm::distance(rig.pos(), rig.worldOf(kB)), 0.0f, 1e-4f) << "between touches it stays";
    // By now the touch began about 29 frames ago, just under half a second, and no longer counts
    // as recent.
    rig.h.seconds(0.4f);
    EXPECT_FALSE(rig.trail->DidTap());
}

TEST(ZMFingerTrail, OutsidePlayItDoesNotMove) {
    Rig rig;
    // The state changes before the touch arrives, so no frame sees a touch while still in play.
    ZMGameStateManager::SetGameState(ZMGameState::Menu);
    eng::input::touchDown(0, kA);
    rig.h.frames(2);
    EXPECT_EQ(rig.pos(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(rig.trail->touchDown);
}

TEST(ZMFingerTrail, HiddenFromThePauseUntilTheCountdownEndsAndStillAtTimeScaleZero) {
    Rig rig;
    eng::input::touchDown(0, kA);
    rig.h.frame();
    // The ribbon must hide within raise() itself, as no frame runs between the event and the
    // checks.
    BRVGameEventManager::GamePaused.raise();
    EXPECT_TRUE(rig.trail->IsPaused());
    EXPECT_FALSE(rig.ribbon->enabled());
    eng::time::setTimeScale(0.0f); // the countdown after the pause
    rig.h.frame();
    // The finger moves while time is stopped; the trail must stay at the old point although the
    // touch is still down.
    eng::input::touchMove(0, kB);
    rig.h.frames(3);
    EXPECT_NEAR(glm::distance(rig.pos(), rig.worldOf(kA)), 0.0f, 1e-4f)
        << "time stands still: so does the trail";
    EXPECT_FALSE(rig.ribbon->enabled());
    // Raised while the time scale is still zero, which shows that the ribbon returns with the
    // event and not with the clock.
    BRVGameEventManager::GameUnpauseCountdownComplete.raise();
    EXPECT_FALSE(rig.trail->IsPaused());
    EXPECT_TRUE(rig.ribbon->enabled());
    eng::time::setTimeScale(1.0f);
    // The finger was never lifted, so once time runs again the trail catches up with its present
    // position without a new touch.
    rig.h.frames(2);
    EXPECT_NEAR(glm::distance(rig.pos(), rig.worldOf(kB)), 0.0f, 1e-4f);
}

TEST(ZMFingerTrail, SettingTheSamePauseAgainChangesNothing) {
    Rig rig;
    // Hiding the ribbon by hand makes a needless write visible: a setter that did not compare
    // values would switch it back on.
    rig.ribbon->setEnabled(false); // the scene hid it
    rig.trail->IsPaused(false);
    EXPECT_FALSE(rig.ribbon->enabled()) << "the same value does nothing";
    // A real change to paused and back does enable the ribbon, even though it was hidden
    // beforehand, because its earlier state is not restored.
    rig.trail->IsPaused(true);
    rig.trail->IsPaused(false);
    EXPECT_TRUE(rig.ribbon->enabled());
}
