/*
 * Drives two layered tracks from game events: Setup subscribes, the handlers end in Play, Pause or
 * Stop, and OnDestroy drops the subscriptions. Play needs both soundCanPlay and AudioActive, so
 * handlers may call it without checking first; OnGodModeEnabled starts its own track with a fade.
 * Play, Pause and Stop read what is sounding before they act, so that a trace line appears only
 * when something changes. A track that is not set is passed over.
 */
#include "framework/ZMGameMusic.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/trace.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/QXGameManagerHub.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZUMI.hpp"

namespace {
void traceMusic(const std::string& text) { eng::trace::record("music", text); }
} // namespace

// Starts no music itself; the first Play comes from a later event or data change.
void ZMGameMusic::Setup() {
    eng::log::info("Game Music Setup");
    stateListener_ =
        eng::subscribe(ZMGameStateManager::OnGameStateChange, [this](ZMGameState) { OnGameStateChange(); });
    pausedListener_ = eng::subscribe(BRVGameEventManager::GamePaused, [this] { Pause(); });
    countdownListener_ = eng::subscribe(BRVGameEventManager::GameUnpauseCountdownComplete, [this] {
        if (AudioActive()) Play();
    });
    // A restart ends a pause as the countdown's end does, so music paused then comes back.
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [this] {
        if (AudioActive()) Play();
    });
    godOnListener_ = eng::subscribe(QXGameManagerHub::OnGodModeEnabled, [this] { OnGodModeEnabled(); });
    godOffListener_ = eng::subscribe(QXGameManagerHub::OnGodModeDisabled, [this] { OnGodModeDisabled(); });
    maskCollectListener_ = eng::subscribe(QXGameManagerHub::OnMaskCollect, [this] { OnMaskCollect(); });
    maskCompleteListener_ = eng::subscribe(QXGameManagerHub::OnMaskComplete, [this] { OnMaskComplete(); });
    BRVBasicData::RegisterDataResponder(this);
    registered_ = true;
}

void ZMGameMusic::OnDestroy() {
    stateListener_.reset();
    pausedListener_.reset();
    countdownListener_.reset();
    restartListener_.reset();
    godOnListener_.reset();
    godOffListener_.reset();
    maskCollectListener_.reset();
    maskCompleteListener_.reset();
    // registered_ limits this to an object whose Setup ran, and to one call.
    if (registered_) BRVBasicData::UnregisterDataResponder(this);
    registered_ = false;
}

bool ZMGameMusic::AudioActive() const {
    return ZMGameStateManager::GameState() == activeState && ZMSettings::BackgroundMusic();
}

std::string ZMGameMusic::DataKey() const { return ZUMI::Setting::BackgroundMusic; }

void ZMGameMusic::OnDataChanged() { OnGameStateChange(); }

void ZMGameMusic::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(mainBackgroundMusic), "ZMGameMusic::mainBackgroundMusic");
    Require(out, static_cast<bool>(godModeMusic), "ZMGameMusic::godModeMusic");
}

void ZMGameMusic::OnGameStateChange() {
    if (AudioActive())
        Play();
    else
        Stop();
}

void ZMGameMusic::Play() {
    if (!soundCanPlay || !AudioActive()) return;
    BRVAudioSource* main = mainBackgroundMusic.get();
    // Read before Play, since afterwards a track that was already sounding could not be told from
    // one that has just started.
    const bool mainWasPlaying = main && main->IsPlaying();
    if (main) main->Play();
    bool god = false;
    // Asked anew on each Play, so a god mode that ended during a pause does not bring its track
    // back.
    if (QXGameManagerHub::IsGodModeEnabled()) {
        eng::log::info("Play God Music");
        if (BRVAudioSource* g = godModeMusic.get()) {
            god = !g->IsPlaying();
            g->Play();
        }
    }
    // With main already sounding at 12.5 s and the god track starting, the line is "play god at
    // 12.500"; when neither starts there is no line.
    const bool mainStarted = main && !mainWasPlaying;
    if (mainStarted || god)
        traceMusic(fmt::format("play {} at {:.3f}", god ? (mainStarted ? "main+god" : "god") : "main",
                               main ? main->Time() : 0.0f));
}

void ZMGameMusic::Pause() {
    BRVAudioSource* main = mainBackgroundMusic.get();
    BRVAudioSource* god = godModeMusic.get();
    const bool mainPlaying = main && main->IsPlaying();
    if (main) main->Pause();
    const bool godPlaying = god && god->IsPlaying();
    if (godPlaying) {
        eng::log::info("Pause God Music");
        god->Pause();
    }
    if (mainPlaying || godPlaying)
        traceMusic(
            fmt::format("pause {} at {:.3f}", godPlaying ? "main+god" : "main", main ? main->Time() : 0.0f));
}

void ZMGameMusic::Stop() {
    BRVAudioSource* main = mainBackgroundMusic.get();
    BRVAudioSource* god = godModeMusic.get();
    // A paused track counts too, so leaving the active state from a pause still traces "stop",
    // while stopping silent tracks traces nothing.
    auto sounding = [](BRVAudioSource* s) {
        if (!s) return false;
        const auto* src = s->GetComponent<eng::AudioSource>();
        return src && (src->isPlaying() || src->isPaused());
    };
    const bool any = sounding(main) || sounding(god);
    if (main) main->Stop();
    if (god) god->Stop();
    if (any) traceMusic("stop");
}

void ZMGameMusic::OnGodModeEnabled() {
    if (!ZMSettings::BackgroundMusic()) return;
    BRVAudioSource* god = godModeMusic.get();
    if (!god) return;
    BRVAudioSource* main = mainBackgroundMusic.get();
    const float at = main ? main->Time() : 0.0f;
    // The position is set before the fade begins: with main at 8.25 s the god track enters at
    // 8.25, and without a main track at 0.
    god->Time(at);
    god->FadeIn(godModeMusicFadeDuration);
    traceMusic(fmt::format("god fade in over {:.2f} s at {:.3f}", godModeMusicFadeDuration, at));
}

void ZMGameMusic::OnGodModeDisabled() {
    BRVAudioSource* god = godModeMusic.get();
    if (!god) return;
    const bool playing = god->IsPlaying();
    god->Stop();
    if (playing) traceMusic("god stop");
}

// Pauses rather than stops, so the tracks can go on afterwards. While soundCanPlay is false, a
// countdown's end or a restart starts nothing.
void ZMGameMusic::OnMaskCollect() {
    Pause();
    soundCanPlay = false;
}

void ZMGameMusic::OnMaskComplete() {
    // Must come before Play, which returns at once while the flag is false.
    soundCanPlay = true;
    Play();
}
