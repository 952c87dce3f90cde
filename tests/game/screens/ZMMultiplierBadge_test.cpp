// The multiplier badge's flip: a rise bursts its particles once, as the eased progress passes 0.8; a fall
// turns the other way without particles; in turbo mode the label shows the doubled multiplier.
#include <gtest/gtest.h>

#include "eng/particles.hpp"
#include "framework/ZMTurboManager.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/screens/ZMMultiplierBadge.hpp"
#include "support/harness.hpp"

namespace {
struct Badge {
    ZMMultiplierBadge* badge = nullptr;
    eng::ui::Text* label = nullptr;
    eng::ParticleSystem* particles = nullptr;
};

Badge makeBadge() {
    Badge b;
    auto* c = eng::GameObject::Create("Canvas");
    eng::ui::RectTransform::of(*c);
    c->AddComponent<eng::ui::Canvas>();
    auto* go = eng::GameObject::Create("badge", &c->transform());
    go->AddComponent<eng::ui::Image>();
    auto* labelGo = eng::GameObject::Create("label", &go->transform());
    b.label = labelGo->AddComponent<eng::ui::Text>();
    b.particles = eng::GameObject::Create("burst", &go->transform())->AddComponent<eng::ParticleSystem>();
    // Stopped before the badge is added, so that a later isPlaying means the badge started them.
    b.particles->Stop();
    b.badge = go->AddComponent<ZMMultiplierBadge>();
    b.badge->label = eng::Ref<eng::ui::Text>(b.label);
    b.badge->particleEffect = eng::Ref<eng::ParticleSystem>(b.particles);
    return b;
}

// Runs a whole flip to the multiplier of `perfects`; how many times the particles started.
int flipTo(testing_support::Harness& h, Badge& b, int perfects) {
    // The event carries no value, so the count has to be set before the raise for the badge to
    // find the new multiplier.
    QXGameManager::PerfectBounceCount = perfects;
    QXGameManager::OnMultiplierChange.raise();
    int bursts = 0;
    // The 45 frames have to outlast a whole flip. Stopping the particles as soon as they are seen
    // makes each start count once; left running, a single burst would be counted on every frame it
    // plays.
    for (int i = 0; i < 45; ++i) {
        h.frame();
        if (b.particles->isPlaying()) {
            ++bursts;
            b.particles->Stop();
        }
    }
    return bursts;
}
} // namespace

TEST(ZMMultiplierBadge, ARiseBurstsOnceAndAFallTurnsTheOtherWayWithout) {
    testing_support::Harness h;
    Badge b = makeBadge();
    // Perfect counts of 0, 1 and 2 give multipliers of 1, 2 and 4, so the first two flips are
    // rises and the return to 0 is a fall.
    EXPECT_EQ(flipTo(h, b, 1), 1); // 1 -> 2
    EXPECT_FALSE(b.badge->mirrorRotation);
    EXPECT_EQ(b.label->text, "2");
    EXPECT_EQ(flipTo(h, b, 2), 1); // 2 -> 4
    EXPECT_EQ(b.label->text, "4");
    QXGameManager::PerfectBounceCount = 0; // 4 -> 1
    QXGameManager::OnMultiplierChange.raise();
    // Only five frames, so that the angle is read during the flip, when its sign shows the
    // direction. The loop below adds 40 more, which makes the same 45 that flipTo runs.
    h.frames(5);
    EXPECT_TRUE(b.badge->mirrorRotation);
    EXPECT_LT(b.badge->yRotation, 0.0f) << "a fall turns the other way";
    int bursts = 0;
    for (int i = 0; i < 40; ++i) {
        h.frame();
        bursts += b.particles->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(bursts, 0);
    EXPECT_EQ(b.label->text, "1");
}

TEST(ZMMultiplierBadge, InTurboModeItReadsTheDoubledMultiplier) {
    testing_support::Harness h;
    Badge b = makeBadge();
    // Turbo is switched on after the badge was built, so it takes the quit event to refresh the
    // label: the base multiplier 1 doubled reads 2. One perfect bounce then gives 2, shown as 4.
    ZMTurboManager::TurboMode = true;
    QXGameManager::OnPreGameQuit.raise();
    EXPECT_EQ(b.label->text, "2");
    flipTo(h, b, 1);
    EXPECT_EQ(b.label->text, "4");
}
