// The turbo image sequence plays on turbo's activation, stops on its deactivation, and a trigger restarts
// it from its first frame with turbo on or stops it with turbo off.
#include <gtest/gtest.h>

#include "eng/ui.hpp"
#include "framework/ZMTurboManager.hpp"
#include "framework/ui/ImageSequence.hpp"
#include "game/world/ZMTurboImageSequenceTrigger.hpp"
#include "support/harness.hpp"

namespace {

struct Sequence {
    ImageSequence* images = nullptr;
    ZMTurboImageSequenceTrigger* trigger = nullptr;
};

Sequence makeSequence() {
    Sequence s;
    auto* go = eng::GameObject::Create("TurboSequence");
    go->AddComponent<eng::ui::Image>();
    s.images = go->AddComponent<ImageSequence>();
    auto tex = std::make_shared<eng::render::Texture>(2, 2);
    for (int i = 0; i < 3; ++i)
        s.images->sprites.push_back(eng::render::Sprite::Create(tex));
    s.images->interval = 0.1f;
    s.images->hideWhenInactive = true;
    s.trigger = go->AddComponent<ZMTurboImageSequenceTrigger>();
    return s;
}

TEST(ZMTurboImageSequenceTrigger, PlaysWithTurboAndStopsWithout) {
    testing_support::Harness h;
    Sequence s = makeSequence();
    ZMTurboManager::TriggerTurboModeActivated();
    EXPECT_TRUE(s.images->isPlaying);
    ZMTurboManager::TriggerTurboModeDeactivated();
    EXPECT_FALSE(s.images->isPlaying);
    EXPECT_FALSE(s.images->gameObject().GetComponent<eng::ui::Image>()->enabled());
}

TEST(ZMTurboImageSequenceTrigger, ARestartStepsOneFrameAtATime) {
    testing_support::Harness h;
    Sequence s = makeSequence();
    ZMTurboManager::TurboMode = true;
    s.trigger->Trigger();
    h.seconds(0.25f);
    s.trigger->Trigger(); // reset, then play: one loop, not two
    const int at = s.images->currentFrameIndex;
    h.seconds(0.1f + 1.0f / 120.0f);
    EXPECT_EQ(s.images->currentFrameIndex, (at + 1) % 3);
    ZMTurboManager::TurboMode = false;
    s.trigger->Trigger();
    EXPECT_FALSE(s.images->isPlaying);
}

} // namespace
