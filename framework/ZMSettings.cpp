/*
 * Gives typed access to fixed keys in BRVBasicData, each with its own default; no value is cached
 * here. The setters save after each write, and Reset goes through them, so it has the same side
 * effects as setting each value by hand.
 */
#include "framework/ZMSettings.hpp"

#include "framework/Analytics/Manager.hpp"
#include "framework/BRVBasicData.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"

namespace {
void storeBool(const std::string& key, bool value) {
    BRVBasicData::SetBool(key, value);
    BRVBasicData::Save();
}
} // namespace

bool ZMSettings::SoundEffects() { return BRVBasicData::GetBool(ZUMI::Setting::SoundEffects, true); }
void ZMSettings::SoundEffects(bool value) { storeBool(ZUMI::Setting::SoundEffects, value); }

bool ZMSettings::BackgroundMusic() { return BRVBasicData::GetBool(ZUMI::Setting::BackgroundMusic, true); }
void ZMSettings::BackgroundMusic(bool value) {
    // Must run before the store: afterwards old and new would be equal and no event would be
    // logged. An unchanged value is still stored.
    if (BackgroundMusic() != value) {
        BRV::Analytics::Event e("MusicToggle", std::nullopt, 1);
        e.AddSegmentationDataInline({"screen", ZMStats::MusicToggleScreen, "enabled", value});
        BRV::Analytics::Manager::LogEvent(e);
    }
    storeBool(ZUMI::Setting::BackgroundMusic, value);
}

bool ZMSettings::FirstPlay() { return BRVBasicData::GetBool(ZUMI::Setting::FirstPlay, true); }
void ZMSettings::FirstPlay(bool value) { storeBool(ZUMI::Setting::FirstPlay, value); }

bool ZMSettings::GameCenter() { return true; }
void ZMSettings::GameCenter(bool value) { storeBool(ZUMI::Setting::GameCenter, value); }

// Shares its key with ZMStats::HighScore outside turbo mode, so both see one number.
int ZMSettings::HighScore() { return BRVBasicData::GetInt(ZUMI::Stat::HighScore, 0); }
void ZMSettings::HighScore(int value) {
    BRVBasicData::SetInt(ZUMI::Stat::HighScore, value);
    BRVBasicData::Save();
}

bool ZMSettings::ConnectedWithFacebookForFreeLife() {
    return BRVBasicData::GetBool(ZUMI::Setting::ConnectedWithFacebookForFreeLife, false);
}
void ZMSettings::ConnectedWithFacebookForFreeLife(bool value) {
    storeBool(ZUMI::Setting::ConnectedWithFacebookForFreeLife, value);
}

// Music that was off logs "MusicToggle" here too. The turbo score and the other stored flags are
// left alone.
void ZMSettings::Reset() {
    BackgroundMusic(true);
    SoundEffects(true);
    FirstPlay(true);
    HighScore(0);
}

const eng::MessageTable& ZMSettings::messageTable() const {
    // Built once, on the first call, from the base class's table plus this entry.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"Instance_Reset", &ZMSettings::Instance_Reset},
                                         });
    return table;
}
