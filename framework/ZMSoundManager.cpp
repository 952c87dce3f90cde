/*
 * Plays sound effects by event, fades the listener volume and steps a drum loop.
 * ZMSoundManager::Play checks the instance and the setting, picks an entry and a source, and hands
 * over to ZMSound::Play, which takes the clip. Each entry keeps its place in its clip list between
 * calls, so repeated events step through it until a reset. QVSoundTrack needs Start before
 * SetTimer, since Start makes the slots that SetTimer plays from.
 */
#include "framework/ZMSoundManager.hpp"

#include <cmath>

#include "eng/app.hpp"
#include "eng/resources.hpp"
#include "eng/time.hpp"
#include "eng/trace.hpp"
#include "framework/GameSoundBank.hpp"
#include "framework/ZMSettings.hpp"

const char* toString(ZMSoundEvent e) {
    // Indexed by the enumerator's value, so the order must follow ZMSoundEvent: entry 7 is
    // "Bounce". A missing name would leave a null pointer, from which ZMSoundManager::Play would
    // build a std::string.
    static const char* names[kSoundEventCount] = {"Monster_Jump_Near_Miss",
                                                  "Platform_Lose_Piece",
                                                  "Platform_Enter",
                                                  "Game_Paused",
                                                  "Game_Unpaused",
                                                  "Death",
                                                  "HeartGem",
                                                  "Bounce",
                                                  "Bounce_Perfect",
                                                  "Bounce_God",
                                                  "Coin",
                                                  "Coin_Burn",
                                                  "Lose_GodMode",
                                                  "Lose_Platform",
                                                  "Platform_Turn",
                                                  "Platform_LightUp_Blue",
                                                  "Platform_LightUp_Green",
                                                  "Platform_LightUp_Yellow",
                                                  "Platform_LightUp_Red",
                                                  "Platform_LockInCentre",
                                                  "Platform_Stop",
                                                  "MaskCollect",
                                                  "Fireball",
                                                  "Menu_Button",
                                                  "Menu_Eruption",
                                                  "CoinRushAndMoon",
                                                  "CoinRushCollect"};
    const int i = static_cast<int>(e);
    return i >= 0 && i < kSoundEventCount ? names[i] : "";
}

// ----- ZMSound ---------------------------------------------------------------------------------

std::shared_ptr<eng::AudioClip> ZMSound::CurrentSound() {
    if (sound) return sound;
    if (sounds.empty()) return nullptr;
    const int count = static_cast<int>(sounds.size());
    // The index and the list are both public, so an index that no longer fits starts again at 0.
    if (currentSoundIndex < 0 || currentSoundIndex >= count) currentSoundIndex = 0;
    auto clip = sounds[static_cast<std::size_t>(currentSoundIndex)];
    // With three clips the index goes 0, 1, 2 and then (2 + 3 + 1) % 3 = 0.
    currentSoundIndex = (currentSoundIndex + count + 1) % count;
    return clip;
}

const std::string& ZMSound::FormattedName() {
    // Built on the first call only, so a later change of name does not alter the text.
    if (!formattedName) {
        std::string s = toString(name);
        for (char& c : s)
            if (c == '_') c = ' ';
        formattedName = s;
    }
    return *formattedName;
}

void ZMSound::Play(eng::AudioSource* source) {
    // Checked before CurrentSound, so that a call without a source does not use up a clip.
    if (!HasSound() || !source) return;
    if (oneShot) {
        // The game may be running slowed; scale 1 holds just for the PlayOneShot call, and the old
        // value is put back at once.
        previousTimeScale = eng::time::timeScale();
        eng::time::setTimeScale(1.0f);
        source->PlayOneShot(CurrentSound());
        eng::time::setTimeScale(previousTimeScale);
    } else {
        source->clip = CurrentSound();
        source->Play();
    }
}

// ----- ZMSoundManager --------------------------------------------------------------------------

void ZMSoundManager::Setup() {
    // A list set in the scene takes precedence over the bank.
    if (sounds.empty()) sounds = GameSoundBank::Sounds();
    if (!GetComponent<eng::AudioSource>()) {
        auto* s = gameObject().AddComponent<eng::AudioSource>();
        s->playOnAwake = false;
    }
}

eng::AudioSource* ZMSoundManager::audioSource() {
    if (!_audioSource) _audioSource = eng::Ref<eng::AudioSource>(GetComponent<eng::AudioSource>());
    return _audioSource.get();
}

// Returns a pointer into the list, so the advance of the clip index is kept. Growing or replacing
// the list makes the pointer invalid.
ZMSound* ZMSoundManager::GetSoundWithEvent(ZMSoundEvent soundEvent) {
    for (ZMSound& s : sounds)
        if (s.name == soundEvent) return &s;
    return nullptr;
}

void ZMSoundManager::Play(ZMSoundEvent soundEvent, eng::AudioSource* customSource) {
    ZMSoundManager* m = Instance();
    if (!m) return;
    if (!ZMSettings::SoundEffects()) return;
    ZMSound* entry = m->GetSoundWithEvent(soundEvent);
    if (!entry || !entry->HasSound()) return;
    eng::AudioSource* source = customSource ? customSource : m->audioSource();
    if (!source) return;
    // One line per effect played, by its event: "sound Bounce 7".
    eng::trace::record("sound", std::string(toString(soundEvent)) + " " +
                                    std::to_string(static_cast<int>(soundEvent)));
    entry->Play(source);
}

void ZMSoundManager::ResetSoundIndex(ZMSoundEvent soundEvent) {
    if (!Exists()) return;
    if (ZMSound* entry = Instance()->GetSoundWithEvent(soundEvent)) entry->ResetSoundIndex();
}

void ZMSoundManager::Reset() {
    if (!Exists()) return;
    for (ZMSound& s : Instance()->sounds)
        s.Reset();
}

void ZMSoundManager::FadeAudio(float targetVolume) {
    if (!Exists()) return;
    ZMSoundManager* m = Instance();
    eng::startRoutine(*m, m->FadeRoutine(targetVolume), "FadeAudio");
}

eng::Routine ZMSoundManager::FadeRoutine(float targetVolume) {
    float distance = std::fabs(targetVolume - eng::audio::listenerVolume());
    // From 1 to 0 the volume goes 0.75, 0.5625 and so on; after eleven steps the distance is about
    // 0.042 and the loop ends. Quarter steps alone would not arrive, so the exact target is set at
    // the end.
    while (distance > 0.05f) {
        const float v = eng::audio::listenerVolume();
        const float next = v + (targetVolume - v) * 0.25f;
        eng::audio::setListenerVolume(next);
        distance = std::fabs(targetVolume - next);
        co_await eng::seconds(0.1f);
    }
    eng::audio::setListenerVolume(targetVolume);
}

// ----- QVSoundTrack ----------------------------------------------------------------------------

void QVSoundTrack::Start() {
    // A negative count would turn into a huge size_t, so it is raised to 0. With few slots, load
    // skips the clips that do not fit.
    audioClips.assign(static_cast<std::size_t>(std::max(soundsPerLoop, 0)), nullptr);
    auto load = [this](int slot, const char* path) {
        if (slot < static_cast<int>(audioClips.size()))
            audioClips[static_cast<std::size_t>(slot)] = eng::resources::load<eng::AudioClip>(path);
    };
    GameSoundBank::RegisterDrumClips();
    load(5, "Sounds/KickDrum0009");
    load(10, "Sounds/KickDrum0018");
    load(15, "Sounds/SnareDrum0006");
}

void QVSoundTrack::SetTimer(float newTimer) {
    oldTimer = timer;
    timer = newTimer;
    // nextSoundTime is when currentSoundId falls due: with 16 slots and duration 1, slot 5 is due
    // at 0.3125, so a timer going from 0.30 to 0.32 plays it.
    const bool reached = oldTimer <= nextSoundTime && timer >= nextSoundTime;
    // Slot 0 is due at 0, which the timer passes by jumping back, say from 0.98 to 0.02; the test
    // above fails there because 0.98 is past 0.
    const bool wrapped = timer <= oldTimer && nextSoundTime == 0.0f;
    if (!reached && !wrapped) return;
    // Keeps zero out of the modulo and the division below.
    if (soundsPerLoop <= 0) return;
    lastPlayedSlot = currentSoundId;
    if (currentSoundId < soundsPerLoop && currentSoundId < static_cast<int>(audioClips.size())) {
        auto clip = audioClips[static_cast<std::size_t>(currentSoundId)];
        // An empty slot is silent, but the loop still moves on to the next one.
        if (clip)
            if (auto* src = GetComponent<eng::AudioSource>()) src->PlayOneShot(clip);
    }
    currentSoundId = (currentSoundId + 1) % soundsPerLoop;
    nextSoundTime = static_cast<float>(currentSoundId) * duration / static_cast<float>(soundsPerLoop);
}

// ----- PlaySoundIfNotEditor --------------------------------------------------------------------

void PlaySoundIfNotEditor::Start() {
    if (eng::app::isDevelopment() && enabled_) return;
    if (auto* src = GetComponent<eng::AudioSource>()) src->Play();
}
