/*
 * Keeps the tutorial's progress as separate stored booleans, with no copy in memory: getters read
 * the store and setters go through one helper that writes and saves. Message flags mean "still to
 * be shown" and default to true, checkpoints default to false, so an empty store reads as a
 * tutorial not yet begun.
 */
#include "game/core/ZMTutorial.hpp"

#include "eng/log.hpp"
#include "framework/BRVBasicData.hpp"

namespace {
void store(const std::string& key, bool value) {
    BRVBasicData::SetBool(key, value);
    BRVBasicData::Save();
}
const char* boolText(bool b) { return b ? "True" : "False"; }
} // namespace

bool ZMTutorial::Enabled() { return BRVBasicData::GetBool(kEnabled, true); }
// Switching off leaves the messages and checkpoints as they are.
void ZMTutorial::Enabled(bool value) {
    store(kEnabled, value);
    if (value) ResetMessaging();
}

bool ZMTutorial::Message_AvoidFireball() { return BRVBasicData::GetBool(kMessage_AvoidFireball, true); }
void ZMTutorial::Message_AvoidFireball(bool value) {
    eng::log::info(std::string("Message_AvoidFireball = ") + boolText(value));
    store(kMessage_AvoidFireball, value);
}

bool ZMTutorial::Message_TiltToCollect() { return BRVBasicData::GetBool(kMessage_TiltToCollect, true); }
void ZMTutorial::Message_TiltToCollect(bool value) { store(kMessage_TiltToCollect, value); }

bool ZMTutorial::Checkpoint_FireAvoid() { return BRVBasicData::GetBool(kCheckpoint_FireAvoid, false); }
void ZMTutorial::Checkpoint_FireAvoid(bool value) { store(kCheckpoint_FireAvoid, value); }

bool ZMTutorial::Checkpoint_CoinCollect() { return BRVBasicData::GetBool(kCheckpoint_CoinCollect, false); }
void ZMTutorial::Checkpoint_CoinCollect(bool value) { store(kCheckpoint_CoinCollect, value); }

bool ZMTutorial::HasCheckpoint() { return Checkpoint_FireAvoid() || Checkpoint_CoinCollect(); }
// Writes both flags, each with its own save, so true marks both as reached although the getter
// needs only one.
void ZMTutorial::HasCheckpoint(bool value) {
    Checkpoint_CoinCollect(value);
    Checkpoint_FireAvoid(value);
}

// A message flag turns false once it is no longer pending, so with nothing stored this is false.
// Neither Enabled nor the checkpoints are consulted.
bool ZMTutorial::IsComplete() { return !Message_AvoidFireball() && !Message_TiltToCollect(); }

void ZMTutorial::ResetMessaging() {
    Message_AvoidFireball(true);
    Message_TiltToCollect(true);
    Checkpoint_FireAvoid(false);
    Checkpoint_CoinCollect(false);
    // The values are read back from the store, so the line shows what was kept.
    eng::log::info(std::string("Reset Tutorial Messaging. Avoid:") + boolText(Message_AvoidFireball()) +
                   "  Tilt:" + boolText(Message_TiltToCollect()));
}

void ZMTutorial::Reset() {
    Enabled(true);
    ResetMessaging();
}
