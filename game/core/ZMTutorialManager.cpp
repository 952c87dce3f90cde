#include "game/core/ZMTutorialManager.hpp"

#include "eng/core.hpp"
#include "eng/log.hpp"

namespace {
bool& warnedOnce() {
    static bool w = false;
    return w;
}
// The frame of the last search that found no manager.
std::int64_t& missedFrame() {
    static std::int64_t f = -1;
    return f;
}
} // namespace

void ZMTutorialManager::ResetStatics() {
    OnTutorialScreenVisiblityChanged.clear();
    fireballTutorialComplete = isTutorialComplete = _disableFireballSpawning = _ForceFireballSpawn = false;
    warnedOnce() = false;
    missedFrame() = -1;
}

ZMTutorialManager* ZMTutorialManager::Silent() {
    if (auto* m = instance.get()) return m;
    // A scene without a manager is not searched again until one may have appeared.
    auto* m = GetInstance();
    if (m) instance = eng::Ref<ZMTutorialManager>(m);
    return m;
}

ZMTutorialManager* ZMTutorialManager::Warned() {
    ZMTutorialManager* m = Silent();
    if (!m && !warnedOnce()) {
        warnedOnce() = true;
        eng::log::warning("An instance of ZMTutorialManager is needed in the scene, but there is none.");
    }
    return m;
}

ZMTutorialStage ZMTutorialManager::TutorialStage() {
    auto* m = Warned();
    return m ? m->tutorialStage : ZMTutorialStage::Invalid;
}
bool ZMTutorialManager::IsFullTutorial() {
    auto* m = Warned();
    return m && m->fullTutorial;
}
bool ZMTutorialManager::IsTutorialRunning() {
    auto* m = Warned();
    return m && m->tutorialRunning;
}

void ZMTutorialManager::TriggerOnTutorialScreenVisiblityChanged(bool isVisible) {
    if (!OnTutorialScreenVisiblityChanged.empty()) OnTutorialScreenVisiblityChanged.raise(isVisible);
}

void ZMTutorialManager::StartTutorial(float delay) {
    if (auto* m = Warned()) m->HandleStartTutorial(delay);
}
void ZMTutorialManager::Setup(bool skipToShapeMatch) {
    if (auto* m = Warned()) m->HandleSetup(skipToShapeMatch);
}
void ZMTutorialManager::Reset() {
    if (auto* m = Warned()) m->HandleReset();
}
void ZMTutorialManager::SkipTutorial() {
    if (auto* m = Warned()) m->HandleSkipTutorial();
}
void ZMTutorialManager::LogTutorialData() {
    if (auto* m = Warned()) m->HandleLogTutorialData();
}
void ZMTutorialManager::TriggerTiltToCollect() {
    if (auto* m = Warned()) m->HandleTiltToCollect();
}
void ZMTutorialManager::OnGameQuit() {
    if (auto* m = Silent()) m->HandleGameQuit();
}
void ZMTutorialManager::OnPlatformInputUp() {
    if (auto* m = Silent()) m->HandlePlatformInputUp();
}
void ZMTutorialManager::OnPlatformSpinStart() {
    if (auto* m = Silent()) m->HandlePlatformSpinStart();
}
void ZMTutorialManager::TriggerOnFireballSpawned() {
    if (auto* m = Silent()) m->HandleFireballSpawned();
}
void ZMTutorialManager::FireballHitFallenPlatform() {
    if (auto* m = Silent()) m->HandleFireballHitFallenPlatform();
}
void ZMTutorialManager::DisplayFireballAvoid() {
    if (auto* m = Silent()) m->HandleDisplayFireballAvoid();
}
