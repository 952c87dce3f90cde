/*
 * Sets up two kinds of music object from one source helper: a root whose two child tracks are
 * handed to ZMGameMusic, and a separate lava ambience with its own source. The root is switched on
 * only after both references are filled.
 */
#include "scenes/GameMusicSetup.hpp"

#include "eng/audio.hpp"
#include "eng/core.hpp"
#include "framework/BRVAudioSource.hpp"
#include "framework/GameMusicTracks.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/ZMBackgroundMusic.hpp"
#include "framework/ZMGameMusic.hpp"
#include "game/core/QXGameManager.hpp"

namespace game_music {
namespace {

using Track = GameMusicTracks::Track;

// Sources loop in the Music group and do not start by themselves, so something else has to play
// them.
eng::AudioSource* musicSource(eng::GameObject* go, Track track, float volume) {
    auto* a = go->AddComponent<eng::AudioSource>();
    a->playOnAwake = false;
    a->loop = true;
    a->group = eng::AudioGroup::Music;
    a->volume = volume;
    a->clip = GameMusicTracks::Clip(track);
    return a;
}

BRVAudioSource* track(const char* name, eng::Transform* parent, Track t, float volume) {
    auto* go = eng::GameObject::Create(name, parent);
    musicSource(go, t, volume);
    // Comes after the AudioSource, which is then already on the object with its clip and volume.
    return go->AddComponent<BRVAudioSource>();
}

} // namespace

void AddGameMusic(eng::Scene& scene) {
    (void)scene;
    QXGameManagerHub::GodModeEnabledQuery = &QXGameManager::GodModeEnabled;
    // Built inactive so that the tracks are set before the music's set-up runs. The god-mode track
    // starts silent: its first fade-in brings it up from 0.
    auto* root = eng::GameObject::Create("GameMusic");
    root->SetActive(false);
    BRVAudioSource* main = track("MainMusic", &root->transform(), Track::Main, 1.0f);
    BRVAudioSource* god = track("GodModeMusic", &root->transform(), Track::God, 0.0f);
    auto* music = root->AddComponent<ZMGameMusic>();
    music->mainBackgroundMusic = eng::Ref<BRVAudioSource>(main);
    music->godModeMusic = eng::Ref<BRVAudioSource>(god);
    root->SetActive(true);

    auto* ambience = eng::GameObject::Create("LavaAmbience");
    // Unlike the root, this object is active from creation, so the source is complete before
    // ZMBackgroundMusic is added.
    musicSource(ambience, Track::LavaAmbience, 0.6f);
    ambience->AddComponent<ZMBackgroundMusic>();
}

} // namespace game_music
