/*
 * Connects the settings asset to the engine's audio parameters. RegisterGameSettings has to run
 * before Get can find the asset; the mixer object holds no state and passes each call to the
 * engine.
 */
#include "services/publisher/FernhubSettings.hpp"

#include "eng/audio.hpp"
#include "eng/resources.hpp"

bool FernhubMixer::SetFloat(std::string_view name, float decibels) const {
    return eng::audio::setParameter(name, decibels);
}

bool FernhubMixer::GetFloat(std::string_view name, float& decibels) const {
    return eng::audio::getParameter(name, decibels);
}

std::shared_ptr<FernhubSettings> FernhubSettings::Get() {
    return eng::resources::load<FernhubSettings>("FernhubSettings");
}

void FernhubSettings::RegisterGameSettings() {
    auto s = std::make_shared<FernhubSettings>();
    s->mixer = std::make_shared<FernhubMixer>();
    // The names come from the settings object itself, so code that reads them from the asset
    // reaches the same parameters.
    eng::audio::exposeParameter(s->mixerMusicAttn, eng::AudioGroup::Music);
    eng::audio::exposeParameter(s->mixerSoundFxAttn, eng::AudioGroup::Effects);
    eng::resources::registerAsset<FernhubSettings>("FernhubSettings", s);
}
