// A dead player flying as an angel: it rises on its wings' lift, a fresh tap within 50 pixels knocks it
// down, it leaves its pool outside its kill heights, and comes back from the pool as an angel again.
#include "game/world/ZMDeadPlayer.hpp"

#include <gtest/gtest.h>

#include "eng/input.hpp"
#include "eng/physics.hpp"
#include "eng/resources.hpp"
#include "framework/BRVTime.hpp"
#include "game/world/QXAngel.hpp"
#include "game/world/ZMDeadPlayerSpawner.hpp"
#include "support/harness.hpp"

namespace {

// Builds the pooled object in code. It stays inactive until the angel and the name label are
// assigned, so the player does not become active with either of them unset. It has no rigid body;
// that comes with the knock-down.
eng::GameObject* buildDeadPlayer(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("DeadPlayer", parent);
    go->SetActive(false);
    auto* player = go->AddComponent<ZMDeadPlayer>();
    auto* rig = eng::GameObject::Create("Angel", &go->transform());
    player->angel = eng::Ref<QXAngel>(rig->AddComponent<QXAngel>());
    auto* name = eng::GameObject::Create("Name", &go->transform());
    player->nameLabel = eng::Ref<eng::render::TextMesh>(name->AddComponent<eng::render::TextMesh>());
    go->SetActive(true);
    return go;
}

// A camera ten units back and a spawner, enough to take players from the pool and tap them on
// screen.
struct Sky {
    testing_support::Harness h;
    eng::render::Camera* camera = nullptr;
    ZMDeadPlayerSpawner* spawner = nullptr;
    Sky() {
        auto* camGo = eng::GameObject::Create("Camera");
        camGo->transform().localPosition = glm::vec3(0.0f, 0.0f, -10.0f);
        camera = camGo->AddComponent<eng::render::Camera>();
        // One test builds several of these in a row, so the template is registered only if its
        // name is not known yet.
        if (!eng::resources::hasTemplate("Test/DeadPlayer"))
            eng::resources::registerTemplate("Test/DeadPlayer", buildDeadPlayer);
        ZMDeadPlayerSpawner::deadPlayerTemplate = "Test/DeadPlayer";
        spawner = eng::GameObject::Create("Spawner")->AddComponent<ZMDeadPlayerSpawner>();
    }
    // Takes a player from the pool and gives it what it needs before its next frame: a camera to
    // measure taps with, and a kill range wide enough that it stays in play unless a test narrows
    // it.
    ZMDeadPlayer* take(glm::vec3 at = glm::vec3(0.0f)) {
        ZMDeadPlayer* p = spawner->DeadPlayerPool().GetInstance(at);
        p->SetCamera(camera);
        p->SetKillRange(-100.0f, 100.0f);
        return p;
    }
    glm::vec2 screenOf(const ZMDeadPlayer& p) const {
        const glm::vec3 s = camera->WorldToScreenPoint(p.transform().position());
        return {s.x, s.y};
    }
    // A touch that begins at the pixel on the next frame.
    void tap(glm::vec2 pixel) {
        eng::input::touchDown(0, pixel);
        h.frame();
    }
};

} // namespace

TEST(ZMDeadPlayer, TheSpawnerPoolsTwoAtOnceAndKnowsItsKillRange) {
    Sky s;
    s.spawner->transform().localPosition = glm::vec3(0.0f, 10.0f, 0.0f);
    // The range reaches 100 units either way from the spawner, so at y = 10 it runs from -90 to
    // 110.
    EXPECT_EQ(s.spawner->KillMinPosition(), glm::vec3(0.0f, -90.0f, 0.0f));
    EXPECT_EQ(s.spawner->KillMaxPosition(), glm::vec3(0.0f, 110.0f, 0.0f));
    s.spawner->DeadPlayerPool();
    // The first use of the pool already creates two copies; the search includes inactive objects
    // to find them.
    EXPECT_EQ(eng::FindObjectsOfType<ZMDeadPlayer>(true).size(), 2u);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(s.spawner->DeadPlayerPool().GetInstance(), nullptr);
    // The pool grows on demand up to ten, and the eleventh request gets null instead of a reused
    // player.
    EXPECT_EQ(s.spawner->DeadPlayerPool().GetInstance(), nullptr) << "ten at most";
}

TEST(ZMDeadPlayer, ItRisesOnTheLiftOfItsWings) {
    Sky s;
    ZMDeadPlayer* p = s.take();
    s.h.seconds(0.6f);
    EXPECT_GT(p->transform().position().y, 0.2f);
}

// A touch that began 49 pixels away knocks it down; 51 pixels away, or a touch already moving, does not.
TEST(ZMDeadPlayer, OnlyAFreshTapWithinFiftyPixelsKillsIt) {
    struct Case {
        float distance;
        bool moving;
        bool kills;
    };
    for (const Case c : {Case{49.0f, false, true}, Case{51.0f, false, false}, Case{10.0f, true, false}}) {
        // Each case gets a new world, so a player knocked down in one cannot affect the next.
        Sky s;
        ZMDeadPlayer* p = s.take();
        p->flySpeed = 0.0f; // hold still for an exact distance
        s.h.frame();
        const glm::vec2 at = s.screenOf(*p) + glm::vec2(c.distance, 0.0f);
        if (c.moving) {
            // The finger goes down 110 pixels away, outside the radius, and then slides to 10
            // pixels. It ends up close enough, but the touch did not begin there.
            s.tap(at + glm::vec2(100.0f, 0.0f));
            eng::input::touchMove(0, at);
            s.h.frame();
        } else {
            s.tap(at);
        }
        EXPECT_EQ(!p->isAngel, c.kills) << c.distance << (c.moving ? " moving" : "");
        // The finger is lifted and a frame is run so that the next case can press finger 0 afresh.
        eng::input::touchUp(0, at);
        s.h.frame();
    }
}

TEST(ZMDeadPlayer, AKnockedDownAngelLosesItsWingsAndFallsOutOfItsRange) {
    Sky s;
    ZMDeadPlayer* p = s.take();
    // The lower limit is brought close so that the fall crosses it within the few seconds played
    // below.
    p->SetKillRange(-3.0f, 100.0f);
    s.h.frame();
    p->Kill();
    EXPECT_FALSE(p->isAngel);
    EXPECT_FALSE(p->angel->gameObject().activeSelf());
    EXPECT_FALSE(p->nameLabel->gameObject().activeSelf());
    eng::Rigidbody* body = p->GetComponent<eng::Rigidbody>();
    // The body is added by the knock-down, so physics moves the player only once it is no longer
    // an angel.
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(s.h.logged("OmniEmitter[FeatherExplosionEffect] cannot be found"));
    s.h.seconds(0.2f);
    EXPECT_GT(body->velocity().z, 3.0f) << "knocked away";
    s.h.seconds(3.0f);
    EXPECT_FALSE(p->gameObject().activeSelf()) << "back in its pool below its range";
}

TEST(ZMDeadPlayer, WhilePausedItNeitherRisesNorHearsTapsButIsStillRemovedOutOfRange) {
    Sky s;
    ZMDeadPlayer* p = s.take();
    s.h.frame();
    BRVTime::IsPaused = true;
    // The height is read after pausing, so any rise from here on would break the exact comparison.
    const float y = p->transform().position().y;
    s.h.seconds(0.5f);
    EXPECT_FLOAT_EQ(p->transform().position().y, y);
    s.tap(s.screenOf(*p));
    EXPECT_TRUE(p->isAngel);
    // The lower limit is moved above the player. The range check keeps running during a pause, so
    // one frame is enough to remove it.
    p->SetKillRange(y + 1.0f, 100.0f);
    s.h.frame();
    EXPECT_FALSE(p->gameObject().activeSelf());
    // The pause flag is static and would carry over into later tests.
    BRVTime::IsPaused = false;
}

TEST(ZMDeadPlayer, WithoutACameraTapsAreIgnored) {
    Sky s;
    ZMDeadPlayer* p = s.take();
    p->flySpeed = 0.0f;
    s.h.frame();
    const glm::vec2 at = s.screenOf(*p);
    p->SetCamera(nullptr);
    // The tap lands exactly on the player, where it would knock it down if there were a camera to
    // measure the distance with.
    s.tap(at);
    EXPECT_TRUE(p->isAngel);
}

TEST(ZMDeadPlayer, TakenAgainFromItsPoolItFliesAsAnAngelWithoutItsLastFall) {
    Sky s;
    ZMDeadPlayer* p = s.take();
    // The knock-down changes all that is checked below: the flag, both child objects and the added
    // body. A reused player must have each of them undone.
    p->Kill();
    s.h.frame();
    TemplatePool<>::Destroy(&p->gameObject());
    s.h.frame();
    ASSERT_FALSE(p->gameObject().activeSelf());
    // The oldest idle copy first: take until this one comes back.
    ZMDeadPlayer* again = nullptr;
    // The pool hands out the copy that has been idle longest, and another one has been waiting
    // since the start, so this player is not the first to come back.
    for (int i = 0; i < 3 && again != p; ++i)
        again = s.take();
    ASSERT_EQ(again, p);
    EXPECT_TRUE(p->isAngel);
    EXPECT_TRUE(p->angel->gameObject().activeSelf());
    EXPECT_TRUE(p->nameLabel->gameObject().activeSelf());
    EXPECT_EQ(p->GetComponent<eng::Rigidbody>(), nullptr);
}
