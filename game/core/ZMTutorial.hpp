// The stored tutorial flags and checkpoints; every setter writes and saves at once.
// `ZMTutorial::Enabled()` reads, `ZMTutorial::Enabled(false)` writes. Depends on: BRVBasicData.
#pragma once

#include <string>

class ZMTutorial {
  public:
    static inline const std::string kEnabled = "__zumi_tutorial_enabled";
    static inline const std::string kMessage_AvoidFireball = "__zumi_tutorial_avoidFireball";
    static inline const std::string kMessage_TiltToCollect = "__zumi_tutorial_tiltToCollect";
    static inline const std::string kCheckpoint_FireAvoid = "__zumi_tutorial_checkpoint_fireavoid";
    static inline const std::string kCheckpoint_CoinCollect = "__zumi_tutorial_checkpoint_coincollect";

    // The full tutorial is played at the next game from the menu. Setting true resets the messaging.
    static bool Enabled();
    static void Enabled(bool value);
    // Logs "Message_AvoidFireball = True/False" before storing.
    static bool Message_AvoidFireball();
    static void Message_AvoidFireball(bool value);
    static bool Message_TiltToCollect();
    static void Message_TiltToCollect(bool value);
    static bool Checkpoint_FireAvoid();
    static void Checkpoint_FireAvoid(bool value);
    static bool Checkpoint_CoinCollect();
    static void Checkpoint_CoinCollect(bool value);
    // Either checkpoint; setting writes the coin-collect one, then the fire-avoid one.
    static bool HasCheckpoint();
    static void HasCheckpoint(bool value);
    // Neither message is pending.
    static bool IsComplete();

    // Both messages pending, no checkpoint; logs "Reset Tutorial Messaging. Avoid:{0}  Tilt:{1}".
    static void ResetMessaging();
    // The first-run state.
    static void Reset();
};
