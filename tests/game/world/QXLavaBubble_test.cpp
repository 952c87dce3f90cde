/*
 * Follows a lava bubble through its life: it grows for two seconds, pops with a short swell,
 * leaves a fireball and is destroyed. Time is advanced by counting frames, so each check falls in
 * a known phase. The fireball comes from a template registered by name during set-up, and the
 * tests find it by a marker component.
 */
#include "game/world/QXLavaBubble.hpp"

#include <gtest/gtest.h>

#include "eng/resources.hpp"
#include "support/harness.hpp"

namespace {

// Has no behaviour of its own; it lets a test find the fireball by type.
struct FireMark : eng::Behaviour {};

class QXLavaBubbleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::resources::registerTemplate("Test/BubbleFire", [](eng::Transform* parent) {
            auto* go = eng::GameObject::Create("BubbleFire", parent);
            // A turn other than zero, so the test can tell whether the spawned fireball keeps the
            // template's rotation.
            go->transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
            go->AddComponent<FireMark>();
            return go;
        });
        auto* parent = eng::GameObject::Create("Pool");
        // The parent's offset makes the bubble's world position (3, -1, 3) differ from its local
        // (1, 0, 0), so a fireball placed by local coordinates would be caught.
        parent->transform().localPosition = {2.0f, -1.0f, 3.0f};
        auto* go = eng::GameObject::Create("Bubble", &parent->transform());
        go->transform().localPosition = {1.0f, 0.0f, 0.0f};
        go->SetActive(false);
        bubble = go->AddComponent<QXLavaBubble>();
        bubble->fireBallTemplate = "Test/BubbleFire";
        go->SetActive(true);
    }
    float scale() const { return bubble->transform().localScale.x; }
    testing_support::Harness h; // 60 frames a second
    QXLavaBubble* bubble = nullptr;
};

TEST_F(QXLavaBubbleTest, GrowsLinearlyToTwiceItsSizeOverTwoSeconds) {
    EXPECT_FLOAT_EQ(scale(), 0.0f) << "a bubble starts from nothing";
    // One second, half of the growth: scale 1 of 2 and a progress of 0.5.
    h.frames(60);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(bubble->BurstProgress(), 0.5f, 1e-4f);
    EXPECT_EQ(bubble->transform().localScale, glm::vec3(scale()));
    // Frame 119 of 120, the last that is surely before the pop, with a scale of about 1.983.
    h.frames(59);
    EXPECT_TRUE(bubble->growing);
    EXPECT_NEAR(scale(), 2.0f * 119.0f / 120.0f, 1e-3f);
}

TEST_F(QXLavaBubbleTest, PopsOnTheFirstFramePastTwoSecondsIntoAFireballAndGoes) {
    h.frames(121); // float sums of 1/60 reach 2 s on frame 120 or 121
    ASSERT_FALSE(bubble->growing) << "the bubble pops";
    EXPECT_EQ(eng::FindObjectOfType<FireMark>(), nullptr) << "no fireball before the pop's swell ends";
    // Taken while the bubble still exists. After its destruction the raw pointer must not be used,
    // whereas this reference reads as empty.
    eng::ObjectRef bubbleObject = bubble->gameObject().ref();
    h.frames(6); // 0.1 s into the 0.2 s swell
    EXPECT_GT(bubble->transform().localScale.x, 2.0f) << "the pop swells towards three times";
    // Frame 135, about 2.25 s in, which is past the end of the swell at about 2.2 s.
    h.frames(8);
    FireMark* fire = eng::FindObjectOfType<FireMark>();
    ASSERT_NE(fire, nullptr) << "the pop leaves a fireball";
    EXPECT_TRUE(h.logged("Pop!"));
    EXPECT_TRUE(h.logged("Fireball"));
    const glm::vec3 at = fire->transform().position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.y, -1.0f, 1e-4f);
    EXPECT_NEAR(at.z, 3.0f, 1e-4f);
    EXPECT_NEAR(fire->transform().eulerAngles().y, 30.0f, 1e-3f) << "the template's own rotation";
    h.frame();
    EXPECT_FALSE(bubbleObject.get()) << "the bubble is gone";
}

TEST_F(QXLavaBubbleTest, AMissingFireballTemplateLogsAndTheBubbleStillGoes) {
    bubble->fireBallTemplate = "Test/NoSuchFire";
    eng::ObjectRef bubbleObject = bubble->gameObject().ref();
    // Covers the 2 s of growth and the 0.2 s swell with time to spare, so the bubble's removal
    // does not depend on a fireball being made.
    h.seconds(2.5f);
    EXPECT_FALSE(bubbleObject.get());
    EXPECT_TRUE(h.logged("QXLavaBubble - no fireball template"));
    EXPECT_EQ(eng::FindObjectOfType<FireMark>(), nullptr);
}

} // namespace
