/*
 * Plays sound events through the static functions of ZMSoundManager on a null audio device and
 * reads the outcome from the trace: "voice" lines tell which clip started, "sound" lines which
 * event was played. The fixture gives the manager a small hand-made list, while the separate tests
 * at the end cover the manager's absence, the built-in bank, ZMSound and the QVSoundTrack timer.
 */
#include "framework/ZMSoundManager.hpp"

#include <gtest/gtest.h>

#include "eng/audio.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/GameSoundBank.hpp"
#include "framework/ZMSettings.hpp"
#include "support/harness.hpp"

namespace {

std::shared_ptr<eng::AudioClip> clip(const std::string& name) {
    eng::synth::ToneDef d;
    d.seconds = 0.05f;
    return eng::synth::tone(name, d, 8000);
}

// The first word after the category of each trace line of that category since the last clear.
std::vector<std::string> traced(const std::string& category) {
    std::vector<std::string> out;
    const std::string tag = " " + category + " ";
    for (const std::string& l : eng::trace::lines()) {
        const auto at = l.find(tag);
        if (at == std::string::npos) continue;
        const std::string rest = l.substr(at + tag.size());
        // Cuts at the next space: " voice coin Other" gives "coin". Without a further space find
        // returns npos and substr takes the whole rest. Clip names must therefore hold no spaces.
        out.push_back(rest.substr(0, rest.find(' ')));
    }
    return out;
}
// Clip names the device started since the last clear, in order.
std::vector<std::string> played() { return traced("voice"); }

// The text of the "sound" lines since the last clear.
std::vector<std::string> soundLines() {
    std::vector<std::string> out;
    for (const std::string& l : eng::trace::lines())
        if (const auto at = l.find(" sound "); at != std::string::npos) out.push_back(l.substr(at + 7));
    return out;
}

class ZMSoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::audio::init(eng::audio::DeviceKind::Null);
        eng::trace::keepInMemory(true);
        auto* go = eng::GameObject::Create("Sound");
        // The list has to be filled before the manager wakes up, since a manager that starts with
        // an empty list takes the sounds of GameSoundBank.
        go->SetActive(false);
        manager = go->AddComponent<ZMSoundManager>();
        ZMSound seq;
        seq.name = ZMSoundEvent::Bounce_Perfect;
        seq.sounds = {clip("p1"), clip("p2"), clip("p3")};
        ZMSound both;
        both.name = ZMSoundEvent::Coin;
        both.sound = clip("coin");
        both.sounds = {clip("c1"), clip("c2")};
        ZMSound first;
        first.name = ZMSoundEvent::Bounce;
        first.sound = clip("bounceA");
        ZMSound second;
        second.name = ZMSoundEvent::Bounce;
        second.sound = clip("bounceB");
        // Covers three shapes: a sequence without a single clip, an entry with both, and two
        // entries for one event.
        manager->sounds = {seq, both, first, second};
        go->SetActive(true);
        eng::trace::clear();
    }
    void TearDown() override { eng::audio::shutdown(); }
    testing_support::Harness h;
    ZMSoundManager* manager = nullptr;
};

TEST_F(ZMSoundManagerTest, SequenceWalksItsClipsAndWrapsAndResets) {
    // Four plays over three clips wrap to p1 and leave p2 as the next one, so the p1 after the
    // reset shows that the index went back.
    for (int i = 0; i < 4; ++i)
        ZMSoundManager::Play(ZMSoundEvent::Bounce_Perfect);
    EXPECT_EQ(played(), (std::vector<std::string>{"p1", "p2", "p3", "p1"}));
    ZMSoundManager::ResetSoundIndex(ZMSoundEvent::Bounce_Perfect);
    eng::trace::clear();
    ZMSoundManager::Play(ZMSoundEvent::Bounce_Perfect);
    EXPECT_EQ(played(), (std::vector<std::string>{"p1"}));
}

TEST_F(ZMSoundManagerTest, SingleClipWinsAndNeverAdvances) {
    ZMSoundManager::Play(ZMSoundEvent::Coin);
    ZMSoundManager::Play(ZMSoundEvent::Coin);
    EXPECT_EQ(played(), (std::vector<std::string>{"coin", "coin"}));
    EXPECT_EQ(manager->GetSoundWithEvent(ZMSoundEvent::Coin)->currentSoundIndex, 0);
}

TEST_F(ZMSoundManagerTest, OnlyTheFirstEntryOfAnEventIsUsed) {
    ZMSoundManager::Play(ZMSoundEvent::Bounce);
    EXPECT_EQ(played(), (std::vector<std::string>{"bounceA"}));
}

TEST_F(ZMSoundManagerTest, SoundSettingOffPlaysNothingAndKeepsIndexes) {
    ZMSettings::SoundEffects(false);
    // A muted play must return before the index moves, or the sequence would skip a clip once
    // sound is on again.
    ZMSoundManager::Play(ZMSoundEvent::Bounce_Perfect);
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(manager->GetSoundWithEvent(ZMSoundEvent::Bounce_Perfect)->currentSoundIndex, 0);
    ZMSettings::SoundEffects(true);
    ZMSoundManager::Play(ZMSoundEvent::Bounce_Perfect);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(ZMSoundManagerTest, OneShotDuringPausePlaysAndRestoresTimeScale) {
    // Time scale 0 stands for the pause. The play must leave it at 0, and previousTimeScale holds
    // the value to go back to.
    eng::time::setTimeScale(0.0f);
    ZMSoundManager::Play(ZMSoundEvent::Coin);
    EXPECT_EQ(played().size(), 1u);
    EXPECT_FLOAT_EQ(eng::time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(ZMSound::previousTimeScale, 0.0f);
}

TEST_F(ZMSoundManagerTest, UnknownEventAndCustomSource) {
    ZMSoundManager::Play(ZMSoundEvent::Fireball);
    EXPECT_TRUE(played().empty());
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::AudioSource>();
    other->playOnAwake = false;
    // The last word of the voice line is the object that owns the source, which shows that the
    // given source was used and not the manager's own.
    ZMSoundManager::Play(ZMSoundEvent::Coin, other);
    EXPECT_EQ(soundLines(), (std::vector<std::string>{"Coin 10"}));
    ASSERT_EQ(played().size(), 1u);
    EXPECT_NE(eng::trace::lines().back().find("voice coin Other"), std::string::npos);
}

TEST_F(ZMSoundManagerTest, EachPlayIsTracedByItsEventsNameAndNumber) {
    ZMSoundManager::Play(ZMSoundEvent::Bounce);
    ZMSoundManager::Play(ZMSoundEvent::Bounce_Perfect);
    ZMSoundManager::Play(ZMSoundEvent::Coin);
    EXPECT_EQ(soundLines(), (std::vector<std::string>{"Bounce 7", "Bounce_Perfect 8", "Coin 10"}));
    EXPECT_EQ(played(), (std::vector<std::string>{"bounceA", "p1", "coin"}));
}

TEST_F(ZMSoundManagerTest, NothingPlayedNothingTraced) {
    ZMSettings::SoundEffects(false);
    ZMSoundManager::Play(ZMSoundEvent::Bounce);
    ZMSettings::SoundEffects(true);
    ZMSoundManager::Play(ZMSoundEvent::Fireball); // no entry
    // GetSoundWithEvent gives access to the manager's own entry, so emptying it affects the next
    // Play. It is the first Bounce entry; the second one with bounceB must not step in for it.
    manager->GetSoundWithEvent(ZMSoundEvent::Bounce)->sound.reset();
    manager->GetSoundWithEvent(ZMSoundEvent::Bounce)->sounds.clear();
    ZMSoundManager::Play(ZMSoundEvent::Bounce); // an entry without clips
    EXPECT_TRUE(soundLines().empty());
    EXPECT_TRUE(played().empty());
}

TEST_F(ZMSoundManagerTest, NotOneShotRestartsTheSource) {
    // Without oneShot the clip is put on the manager's source and played there, so it can be read
    // back from the source.
    manager->GetSoundWithEvent(ZMSoundEvent::Coin)->oneShot = false;
    ZMSoundManager::Play(ZMSoundEvent::Coin);
    EXPECT_EQ(manager->audioSource()->clip->name, "coin");
    EXPECT_TRUE(manager->audioSource()->isPlaying());
}

TEST_F(ZMSoundManagerTest, FadeToZeroTakesElevenQuarterSteps) {
    eng::audio::setListenerVolume(1.0f);
    ZMSoundManager::FadeAudio(0.0f);
    // The first step runs inside FadeAudio, before a frame has passed: a quarter of the way from 1
    // to 0 gives 0.75. Eleven such steps on the remaining distance leave 0.75^11, about 0.042, so
    // reaching exactly 0 takes a final jump to the target. The checks at 1.05 s and 1.20 s bracket
    // that moment.
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.75f);
    h.seconds(1.05f);
    EXPECT_GT(eng::audio::listenerVolume(), 0.0f);
    h.seconds(0.15f);
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.0f);
}

TEST_F(ZMSoundManagerTest, FadeWithinReachSetsTheTargetAtOnce) {
    eng::audio::setListenerVolume(0.97f);
    // Just 0.03 is left, so the target is set directly; a quarter step would have given 0.9775.
    ZMSoundManager::FadeAudio(1.0f);
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 1.0f);
}

TEST_F(ZMSoundManagerTest, FadeStandsStillAtTimeScaleZero) {
    eng::audio::setListenerVolume(1.0f);
    ZMSoundManager::FadeAudio(0.0f);
    // Set after the first step, which explains 0.75. Two seconds would be ample for the whole
    // fade, but its waits follow scaled time.
    eng::time::setTimeScale(0.0f);
    h.seconds(2.0f);
    EXPECT_FLOAT_EQ(eng::audio::listenerVolume(), 0.75f);
}

TEST(ZMSoundManagerMissing, EverythingIsSkippedWithoutAManager) {
    testing_support::Harness h;
    // No object carries a manager here; the static calls must log the message and return.
    ZMSoundManager::Play(ZMSoundEvent::Bounce);
    ZMSoundManager::ResetSoundIndex(ZMSoundEvent::Bounce);
    ZMSoundManager::FadeAudio(0.0f);
    ZMSoundManager::Reset();
    EXPECT_TRUE(h.logged("An instance of ZMSoundManager is needed in the scene, but there is none."));
}

TEST(GameSoundBank, OneSynthesizedSoundPerEventAndSequencesForPerfectAndGod) {
    testing_support::Harness h;
    eng::audio::init(eng::audio::DeviceKind::Null);
    const auto& bank = GameSoundBank::Sounds();
    ASSERT_EQ(static_cast<int>(bank.size()), kSoundEventCount);
    for (int i = 0; i < kSoundEventCount; ++i) {
        // The position in the bank equals the event's number, which is what lets the checks below
        // index it by 7, 8 and 9.
        EXPECT_EQ(static_cast<int>(bank[i].name), i);
        EXPECT_TRUE(bank[i].HasSound()) << i;
    }
    EXPECT_EQ(static_cast<int>(bank[8].sounds.size()), GameSoundBank::kSequenceLength);
    EXPECT_EQ(static_cast<int>(bank[9].sounds.size()), GameSoundBank::kSequenceLength);
    EXPECT_GT(bank[7].sound->length(), 0.05f);
    EXPECT_EQ(&GameSoundBank::Sounds(), &bank); // made once
    auto* go = eng::GameObject::Create("Sound");
    auto* m = go->AddComponent<ZMSoundManager>();
    EXPECT_EQ(static_cast<int>(m->sounds.size()), kSoundEventCount); // an empty list takes the bank
    eng::audio::shutdown();
}

TEST(ZMSound, FormattedNameReplacesUnderscores) {
    ZMSound s;
    s.name = ZMSoundEvent::Platform_LightUp_Blue;
    EXPECT_EQ(s.FormattedName(), "Platform LightUp Blue");
    EXPECT_TRUE(s.IsEvent(ZMSoundEvent::Platform_LightUp_Blue));
}

TEST(QVSoundTrack, SlotsFallDueOnTheLoop) {
    testing_support::Harness h;
    eng::audio::init(eng::audio::DeviceKind::Null);
    auto* go = eng::GameObject::Create("Drums");
    go->AddComponent<eng::AudioSource>()->playOnAwake = false;
    auto* t = go->AddComponent<QVSoundTrack>();
    h.frame();
    ASSERT_EQ(t->audioClips.size(), 16u);
    EXPECT_TRUE(t->audioClips[5]);
    EXPECT_TRUE(t->audioClips[15]);
    EXPECT_FALSE(t->audioClips[0]);
    // Slots lie 0.0625 s apart. Slot 0 falls due and counts as played although it holds no clip,
    // and the next one is due at 0.0625.
    t->SetTimer(0.01f);
    EXPECT_EQ(t->lastPlayedSlot, 0);
    EXPECT_FLOAT_EQ(t->nextSoundTime, 0.0625f);
    t->currentSoundId = 5;
    t->nextSoundTime = 0.3125f;
    // Slot 5 is due at 5 * 0.0625 = 0.3125, between these two times. The next due time is 6 *
    // 0.0625 = 0.375, so the two calls together have advanced by a single slot.
    t->SetTimer(0.30f);
    t->SetTimer(0.32f);
    EXPECT_EQ(t->lastPlayedSlot, 5);
    EXPECT_FLOAT_EQ(t->nextSoundTime, 0.375f);
    eng::audio::shutdown();
}

} // namespace
