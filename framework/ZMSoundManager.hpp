// Sound effects: each ZMSoundEvent plays one clip, or a list of clips in turn, through the persistent
// sound manager while the stored sound-effects setting is on; and the listener-volume fade for modal
// dialogs. Depends on: PersistentInstance, ZMSettings, eng audio.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "eng/audio.hpp"
#include "eng/routine.hpp"
#include "framework/PersistentInstance.hpp"
#include "framework/ZMSoundEvent.hpp"

// One entry of the manager's list.
class ZMSound {
  public:
    // Puts the class's statics back to their start state (tests, between runs).
    static void ResetStatics() { previousTimeScale = 1.0f; }

    ZMSoundEvent name = ZMSoundEvent::Monster_Jump_Near_Miss;
    std::shared_ptr<eng::AudioClip> sound;               // when set, always the one played
    bool oneShot = true;                                 // false: the source's clip, restarted
    std::vector<std::shared_ptr<eng::AudioClip>> sounds; // played in turn when `sound` is not set
    int currentSoundIndex = 0;
    static inline float previousTimeScale = 1.0f;

    bool HasSound() const { return sound || !sounds.empty(); }
    // `sound`, else the next clip of the list (advancing, wrapping round).
    std::shared_ptr<eng::AudioClip> CurrentSound();
    // The event's name with "_" as " " (cached).
    const std::string& FormattedName();
    // Plays the current clip on the source; a one-shot plays at time scale 1 within the call.
    void Play(eng::AudioSource* source);
    void ResetSoundIndex() { currentSoundIndex = 0; }
    void Reset() { currentSoundIndex = 0; }
    bool IsEvent(ZMSoundEvent e) const { return name == e; }

  private:
    std::optional<std::string> formattedName;
};

class ZMSoundManager : public PersistentInstance<ZMSoundManager> {
  public:
    // Set on the scene component; when left empty, the game's synthesized sounds are used.
    std::vector<ZMSound> sounds;

    // Plays the event's effect on customSource, else on the manager's own source, and traces it as
    // "sound <event> <number>" ("sound Bounce 7").
    static void Play(ZMSoundEvent soundEvent, eng::AudioSource* customSource = nullptr);
    // The event's clip list starts again at its first clip.
    static void ResetSoundIndex(ZMSoundEvent soundEvent);
    // Every clip list starts again.
    static void Reset();
    // Fades the listener volume towards the target, a quarter of the way every 0.1 s of game time.
    static void FadeAudio(float targetVolume);

    // The first entry of that event, or nullptr.
    ZMSound* GetSoundWithEvent(ZMSoundEvent soundEvent);
    eng::AudioSource* audioSource();

  protected:
    void Setup() override;

  private:
    eng::Routine FadeRoutine(float targetVolume);
    eng::Ref<eng::AudioSource> _audioSource;
};

// A sixteen-slot drum loop driven through SetTimer.
class QVSoundTrack : public eng::Behaviour {
  public:
    int soundsPerLoop = 16;
    float duration = 1.0f;
    std::vector<std::shared_ptr<eng::AudioClip>> audioClips;
    float timer = 0.0f, oldTimer = 0.0f, nextSoundTime = 0.0f;
    int currentSoundId = 0;

    // Makes the slots and loads the kick and snare clips into slots 5, 10 and 15.
    void Start() override;
    void SetDuration(float newDuration) { duration = newDuration; }
    // Plays the slot that falls due between the previous and the new loop position (one at most).
    void SetTimer(float newTimer);
    int lastPlayedSlot = -1; // the slot the last due step reached (tests)
};

// Starts the audio source on its object when the scene starts (not in the development environment
// while `enabled` is set).
class PlaySoundIfNotEditor : public eng::Behaviour {
  public:
    bool enabled_ = true;
    void Start() override;
};
