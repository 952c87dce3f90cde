// The tap detector: a press that did not move is a tap however long it was held; a moved one is not.
#include <gtest/gtest.h>

#include <vector>

#include "eng/input.hpp"
#include "framework/BRVTapControl.hpp"
#include "support/harness.hpp"

namespace {
// Stands in for the receiver of taps: it keeps a copy of whatever is delivered, so a test can
// check both the number of deliveries and their contents.
struct Recorder : eng::Behaviour, IBRVTapControllable {
    std::vector<BRVTapData> taps;
    void OnTap(BRVTapData d) override { taps.push_back(d); }
};

struct Rig {
    testing_support::Harness h;
    Recorder* rec = nullptr;
    BRVTapControl* tap = nullptr;
    // The object stays inactive until its components are attached, so the control wakes with the
    // receiver already beside it. Without a receiver, rec stays null and must not be read.
    explicit Rig(bool withReceiver = true) {
        auto* go = eng::GameObject::Create("Tap");
        go->SetActive(false);
        if (withReceiver) rec = go->AddComponent<Recorder>();
        tap = go->AddComponent<BRVTapControl>();
        go->SetActive(true);
        h.frame();
    }
};
const glm::vec2 kAt{300.0f, 600.0f};
} // namespace

TEST(BRVTapControl, AStillFingerIsATapHoweverLongItWasHeld) {
    Rig rig;
    EXPECT_TRUE(rig.h.logged("BRVTapControl receiver: Tap"));
    eng::input::touchDown(0, kAt);
    rig.h.seconds(10.0f);
    eng::input::touchUp(0, kAt);
    rig.h.frames(2);
    ASSERT_EQ(rig.rec->taps.size(), 1u);
    EXPECT_TRUE(rig.rec->taps[0].couldBeTap);
    EXPECT_EQ(rig.rec->taps[0].startPosition, kAt);
    EXPECT_EQ(rig.rec->taps[0].tapCount, 0);
}

TEST(BRVTapControl, AMovedPressIsNoTap) {
    struct Case {
        bool mouse;
        glm::vec2 by;
        size_t taps;
    };
    // One unit of mouse travel is already enough to lose the tap; the touch case moves by 30.
    const Case cases[] = {{true, {0.0f, 0.0f}, 1}, {true, {1.0f, 0.0f}, 0}, {false, {0.0f, 30.0f}, 0}};
    for (const Case& c : cases) {
        Rig rig;
        if (c.mouse) {
            eng::input::mouseMove(kAt);
            eng::input::mouseButton(0, true);
            rig.h.frames(3);
            // The pointer leaves for three frames and is back at kAt before the release. Start and
            // end are therefore equal, and a detector that compared just those two would wrongly
            // report a tap.
            eng::input::mouseMove(kAt + c.by);
            rig.h.frames(3);
            eng::input::mouseMove(kAt);
            eng::input::mouseButton(0, false);
        } else {
            eng::input::touchDown(0, kAt);
            rig.h.frame();
            eng::input::touchMove(0, kAt + c.by);
            rig.h.frame();
            eng::input::touchUp(0, kAt);
        }
        rig.h.frames(2);
        EXPECT_EQ(rig.rec->taps.size(), c.taps) << (c.mouse ? "mouse " : "touch ") << c.by.x << "," << c.by.y;
    }
}

TEST(BRVTapControl, WithoutAReceiverATapGoesNowhere) {
    Rig rig(false);
    EXPECT_TRUE(rig.h.logged("BRVTapControl receiver: None"));
    eng::input::touchDown(0, kAt);
    rig.h.frame();
    eng::input::touchUp(0, kAt);
    rig.h.frames(2);
    // Having nobody to notify must not stop the tracking, so touchData is still filled in.
    EXPECT_TRUE(rig.tap->touchData.couldBeTap) << "the press was still followed";
    EXPECT_EQ(rig.tap->touchData.currentPosition, kAt);
}
