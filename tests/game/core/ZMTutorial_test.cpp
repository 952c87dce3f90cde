/*
 * Checks the stored tutorial flags: whether the tutorial is enabled, which messages are still to
 * be shown and which checkpoints were reached. Calling an accessor without an argument reads its
 * flag, and with one stores it in the preferences. The flags are linked, since enabling the
 * tutorial brings the messages back and clears the checkpoints, while disabling it leaves both
 * alone.
 */
#include "game/core/ZMTutorial.hpp"

#include <gtest/gtest.h>

#include "eng/prefs.hpp"
#include "support/harness.hpp"

namespace {

class ZMTutorialTest : public ::testing::Test {
  protected:
    // A new fixture, and with it a new harness, is made for each test; the tests count on starting
    // from default flags.
    testing_support::Harness h;
};

TEST_F(ZMTutorialTest, FreshStoreReadsAndStoresDefaults) {
    EXPECT_FALSE(ZMTutorial::Checkpoint_FireAvoid());
    // The fallback of -1 tells a stored 0 from a missing key, so this shows that the read before
    // it also wrote the default.
    EXPECT_EQ(eng::prefs::getInt("__zumi_tutorial_checkpoint_fireavoid", -1), 0);
    EXPECT_TRUE(ZMTutorial::Enabled());
    EXPECT_EQ(eng::prefs::getInt("__zumi_tutorial_enabled", -1), 1);
    EXPECT_TRUE(ZMTutorial::Message_AvoidFireball());
    EXPECT_EQ(eng::prefs::getInt("__zumi_tutorial_avoidFireball", -1), 1);
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect());
    EXPECT_EQ(eng::prefs::getInt("__zumi_tutorial_tiltToCollect", -1), 1);
    EXPECT_FALSE(ZMTutorial::Checkpoint_CoinCollect());
    EXPECT_EQ(eng::prefs::getInt("__zumi_tutorial_checkpoint_coincollect", -1), 0);
}

TEST_F(ZMTutorialTest, EnabledFalseKeepsMessagingTrueResetsIt) {
    ZMTutorial::Message_AvoidFireball(false);
    ZMTutorial::Checkpoint_CoinCollect(true);
    ZMTutorial::Enabled(false);
    EXPECT_FALSE(ZMTutorial::Message_AvoidFireball());
    EXPECT_TRUE(ZMTutorial::Checkpoint_CoinCollect());
    ZMTutorial::Enabled(true);
    EXPECT_TRUE(ZMTutorial::Message_AvoidFireball());
    EXPECT_TRUE(ZMTutorial::Message_TiltToCollect());
    EXPECT_FALSE(ZMTutorial::Checkpoint_CoinCollect());
    EXPECT_FALSE(ZMTutorial::Checkpoint_FireAvoid());
}

TEST_F(ZMTutorialTest, ResetLogsBothLinesTwice) {
    ZMTutorial::Reset();
    EXPECT_EQ(testing_support::countLogged("Message_AvoidFireball = True"), 2);
    EXPECT_EQ(testing_support::countLogged("Reset Tutorial Messaging. Avoid:True  Tilt:True"), 2);
    EXPECT_TRUE(ZMTutorial::Enabled());
}

TEST_F(ZMTutorialTest, HasCheckpointEitherAndSetClearsBoth) {
    EXPECT_FALSE(ZMTutorial::HasCheckpoint());
    ZMTutorial::Checkpoint_FireAvoid(true);
    EXPECT_TRUE(ZMTutorial::HasCheckpoint());
    // Cleared first so that the next check rests on the coin checkpoint alone.
    ZMTutorial::Checkpoint_FireAvoid(false);
    ZMTutorial::Checkpoint_CoinCollect(true);
    EXPECT_TRUE(ZMTutorial::HasCheckpoint());
    ZMTutorial::HasCheckpoint(false);
    EXPECT_FALSE(ZMTutorial::Checkpoint_CoinCollect());
    EXPECT_FALSE(ZMTutorial::Checkpoint_FireAvoid());
}

TEST_F(ZMTutorialTest, IsCompleteOnlyWhenNoMessagePending) {
    EXPECT_FALSE(ZMTutorial::IsComplete());
    ZMTutorial::Message_AvoidFireball(false);
    EXPECT_FALSE(ZMTutorial::IsComplete());
    ZMTutorial::Message_TiltToCollect(false);
    // Both messages must be off; the check after the first one shows that one is not enough.
    EXPECT_TRUE(ZMTutorial::IsComplete());
    EXPECT_TRUE(h.logged("Message_AvoidFireball = False"));
}

} // namespace
