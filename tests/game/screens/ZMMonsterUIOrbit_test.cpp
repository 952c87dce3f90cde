// The creature's layer swap: in front ("MonsterUI") and behind ("Monster"), called by its orbit's
// animation events; the layer ids looked up once; unnamed layers leave the creature where it is.
#include <gtest/gtest.h>

#include "eng/animation.hpp"
#include "game/screens/ZMMonsterUIOrbit.hpp"
#include "support/harness.hpp"

namespace {
// The harness is a member, so it exists before the constructor body creates any object. The two
// raw pointers own nothing.
struct Orbit {
    testing_support::Harness h;
    ZMMonsterUIOrbit* orbit = nullptr;
    eng::GameObject* monster = nullptr;
    Orbit() {
        auto* go = eng::GameObject::Create("Orbit");
        monster = eng::GameObject::Create("Monster", &go->transform());
        orbit = go->AddComponent<ZMMonsterUIOrbit>();
        orbit->monsterObject = monster->ref();
    }
};
} // namespace

TEST(ZMMonsterUIOrbit, SwapsBetweenTheFrontAndTheBackLayer) {
    Orbit o;
    eng::setLayerName(11, "MonsterUI");
    eng::setLayerName(10, "Monster");
    o.orbit->SwapToFront();
    EXPECT_EQ(o.monster->layer, 11);
    o.orbit->SwapToBack();
    EXPECT_EQ(o.monster->layer, 10);
    // The ids are kept for every instance once looked up.
    eng::setLayerName(12, "MonsterUI");
    // Layer 12 has just been given the name too, yet the swap still sets 11, because the lookup is
    // not repeated until ResetStatics.
    o.orbit->SwapToFront();
    EXPECT_EQ(o.monster->layer, 11);
    // After the reset the id must match a new lookup. The expected value is asked of the engine
    // instead of being written as a number, so the test does not depend on how it treats a name
    // given to both 11 and 12.
    ZMMonsterUIOrbit::ResetStatics();
    EXPECT_EQ(ZMMonsterUIOrbit::FrontLayer(), eng::layerFromName("MonsterUI"));
}

TEST(ZMMonsterUIOrbit, TheOrbitsAnimationEventsCallTheSwaps) {
    Orbit o;
    eng::setLayerName(11, "MonsterUI");
    eng::setLayerName(10, "Monster");
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "Orbit";
    clip->wrapMode = eng::WrapMode::Loop;
    // One turn takes 2 s, so the events at 0.5 s and 1.5 s fall at 90 and 270 degrees.
    clip->SetCurve("", "localEulerAngles.y", eng::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 360.0f));
    clip->AddEvent({0.5f, "SwapToFront", {}});
    clip->AddEvent({1.5f, "SwapToBack", {}});
    eng::AnimatorState state;
    state.name = "Orbit";
    state.clip = clip;
    eng::AnimatorLayer layer;
    layer.states = {state};
    auto c = std::make_shared<eng::AnimatorController>();
    c->layers.push_back(layer);
    o.orbit->gameObject().AddComponent<eng::Animator>()->setController(c);
    // The checks fall at running times of 0.4, 0.7, 1.7 and 2.7 s: before the first event, after
    // the front swap at 0.5, after the back swap at 1.5, and after the front swap of the second
    // loop at 2.5.
    o.h.seconds(0.4f);
    EXPECT_EQ(o.monster->layer, 0);
    o.h.seconds(0.3f);
    EXPECT_EQ(o.monster->layer, 11);
    o.h.seconds(1.0f);
    EXPECT_EQ(o.monster->layer, 10);
    o.h.seconds(1.0f); // the next turn
    EXPECT_EQ(o.monster->layer, 11);
}

// No layer is named in this test, so the lookup finds nothing. The creature starts on 3, not 0, so
// that a fall back to the default layer would show. Ids kept from an earlier test must be gone by
// now, or the swap would set one of them.
TEST(ZMMonsterUIOrbit, WithoutTheNamedLayersTheCreatureKeepsItsLayer) {
    Orbit o;
    o.monster->layer = 3;
    o.orbit->SwapToFront();
    EXPECT_EQ(o.monster->layer, 3);
    EXPECT_TRUE(o.h.logged("ZMMonsterUIOrbit: the layers"));
}
