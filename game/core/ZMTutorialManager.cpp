// The tutorial manager's statics, life, subscriptions and run control.
#include "game/core/ZMTutorialManager.hpp"

#include <sstream>

#include "eng/core.hpp"
#include "eng/log.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialScreen.hpp"

namespace {
// Gives the rest of the game static access to one tutorial manager and runs its life cycle. Static
// calls resolve the manager through Silent or Warned and forward to a Do method on the instance,
// so a scene without one gets a default answer or no action. Awake turns the game manager's events
// into handler calls, and OnDestroy undoes that along with the timers. A full start marks the run,
// resets the per-game state and then sets up the stages; delayed work goes through a coroutine
// started on the manager.
bool& warnedOnce() {
    static bool w = false;
    return w;
}
const char* boolText(bool b) { return b ? "True" : "False"; }
} // namespace

void ZMTutorialManager::ResetStatics() {
    OnTutorialScreenVisiblityChanged.clear();
    // With fireballTutorialComplete false, SuppressCoinSpawning answers true again, so coins are
    // held back from here on.
    fireballTutorialComplete = isTutorialComplete = _disableFireballSpawning = _ForceFireballSpawn = false;
    highlightEffect.reset();
    _tutorialScreen.reset();
    // These two repeat the initialisers in the class and must be changed together with them, or a
    // reset would leave different speeds from a fresh start.
    platformMinimumSpinSpeed = 2000.0f;
    platformSpinUpSpeed = 350.0f;
    warnedOnce() = false;
}

// The cached instance is tried first; a manager found by GetInstance is stored, so later calls
// skip the search. A failed search stores nothing and is repeated on the next call.
ZMTutorialManager* ZMTutorialManager::Silent() {
    if (auto* m = instance.get()) return m;
    auto* m = GetInstance();
    if (m) instance = eng::Ref<ZMTutorialManager>(m);
    return m;
}

// The flag behind the warning is shared by all callers, so queries made every frame log one line
// rather than a stream, until ResetStatics clears it.
ZMTutorialManager* ZMTutorialManager::Warned() {
    ZMTutorialManager* m = Silent();
    if (!m && !warnedOnce()) {
        warnedOnce() = true;
        eng::log::warning("An instance of ZMTutorialManager is needed in the scene, but there is none.");
    }
    return m;
}

// ----- life ------------------------------------------------------------------------------------------

void ZMTutorialManager::Awake() {
    // The handlers hold this reference instead of a raw this and check it on each event, so an
    // event that arrives after the manager is gone does nothing.
    eng::Ref<ZMTutorialManager> self(this);
    subscriptions_.push_back(eng::subscribe(QXGameManager::OnShapeBounced, [self] {
        if (auto* m = self.get()) m->HandleOnShapeBounced();
    }));
    subscriptions_.push_back(eng::subscribe(QXGameManager::OnShapeBounceMissed, [self] {
        if (auto* m = self.get()) m->HandleOnShapeBounceMissed();
    }));
    subscriptions_.push_back(eng::subscribe(QXGameManager::OnShapeChanged, [self] {
        if (auto* m = self.get()) m->HandleOnShapeChanged();
    }));
    subscriptions_.push_back(
        eng::subscribe(QXGameManager::OnPlatformPieceChanged, [self](QXPlatformPiece* p) {
            if (auto* m = self.get()) m->HandleOnPlatformPieceChanged(p);
        }));
    subscriptions_.push_back(eng::subscribe(QXGameManager::OnPlatformSpinStop, [self] {
        if (auto* m = self.get()) m->HandleOnPlatformSpinStop();
    }));
}

void ZMTutorialManager::OnDestroy() {
    subscriptions_.clear();
    pieceLostSubscription_.reset();
    // The timers are shared pointers that may outlive this object, so they are stopped explicitly
    // rather than just released.
    if (platformFauxDegradeTimer) platformFauxDegradeTimer->Invalidate();
    if (platformSpinUpTimer_) platformSpinUpTimer_->Invalidate();
    // Guarded so that destroying a manager other than the registered one leaves the registration
    // intact.
    if (instance.get() == this) Forget();
}

// ----- queries ---------------------------------------------------------------------------------------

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

ZMTutorialScreen* ZMTutorialManager::tutorialScreen() {
    if (!_tutorialScreen) _tutorialScreen = eng::Ref<ZMTutorialScreen>(BRVUI::GetScreen<ZMTutorialScreen>());
    return _tutorialScreen.get();
}
void ZMTutorialManager::tutorialScreen(ZMTutorialScreen* screen) {
    _tutorialScreen = eng::Ref<ZMTutorialScreen>(screen);
}
// The result points into the screen object, so it is valid only as long as that screen; callers
// here fetch it afresh instead of keeping it.
ZMTutorialUI* ZMTutorialManager::tutorialUI() {
    ZMTutorialScreen* s = tutorialScreen();
    return s ? &s->tutorialUI : nullptr;
}

// ----- run control -----------------------------------------------------------------------------------

void ZMTutorialManager::StartTutorial(float delay) {
    auto* m = Warned();
    if (!m) return;
    if (delay <= 0.0f) {
        m->DoStartTutorial();
        return;
    }
    eng::Ref<ZMTutorialManager> self(m);
    m->After(delay, [self] {
        if (auto* t = self.get()) t->DoStartTutorial();
    });
}
void ZMTutorialManager::Setup(bool skipToShapeMatch) {
    if (auto* m = Warned()) m->DoSetup(skipToShapeMatch);
}
void ZMTutorialManager::Reset() {
    if (auto* m = Warned()) m->DoReset();
}
void ZMTutorialManager::SkipTutorial() {
    if (auto* m = Warned()) m->DoSkipTutorial();
}
void ZMTutorialManager::LogTutorialData() {
    if (auto* m = Warned()) eng::log::info(m->TutorialData());
}
void ZMTutorialManager::OnGameQuit() {
    // Uses the silent lookup, so quitting a scene that has no tutorial does not log the
    // missing-instance warning.
    if (auto* m = Silent()) m->DoGameQuit();
}

void ZMTutorialManager::DoStartTutorial() {
    // DoReset leaves this flag alone, so it survives into DoSetup. The reset has to come first:
    // run afterwards, it would hide labels and zero counts belonging to the new run.
    fullTutorial = true;
    DoReset();
    DoSetup(false);
}

void ZMTutorialManager::DoReset() {
    isTutorialComplete = false;
    fireballTutorialComplete = false;
    _disableFireballSpawning = _ForceFireballSpawn = false;
    // Only forgets the highlight; it does not hide it or return it to its pool.
    highlightEffect.reset();
    correctMatchCount = 0;
    if (QXPlatform* p = platform.get()) {
        if (PlatformWheelMomentum* spin = p->platformWheelMomentum()) {
            // Decay is switched back on before the momentum is cleared, so the wheel starts the
            // next run in its ordinary state.
            spin->DegradeSpinPowerOverTime = true;
            spin->ResetMomentum();
        }
    }
    if (ZMTutorialUI* ui = tutorialUI()) ui->HideAllLabels(false);
}

std::string ZMTutorialManager::TutorialData() const {
    std::ostringstream o;
    // Both stages are printed as their enum numbers, so FireAvoid appears as 3.
    o << "ZMTutorialManager\n"
      << "TutorialStage = " << static_cast<int>(tutorialStage) << "\n"
      << "IsFullTutorial = " << boolText(fullTutorial) << "\n"
      << "IsTutorialRunning = " << boolText(tutorialRunning) << "\n"
      << "IsTutorialComplete = " << boolText(isTutorialComplete) << "\n"
      << "SuppressCoinSpawning = " << boolText(SuppressCoinSpawning()) << "\n"
      << "DisableFireballSpawning = " << boolText(_disableFireballSpawning) << "\n"
      << "ForceFireballSpawn = " << boolText(_ForceFireballSpawn) << "\n"
      << "correctMatchCount = " << correctMatchCount << "\n"
      << "correctMatchRequiredCount = " << correctMatchRequiredCount << "\n"
      << "correctMatchNonTutorialRequiredCount = " << correctMatchNonTutorialRequiredCount << "\n"
      << "platformStage = " << static_cast<int>(platformStage) << "\n"
      << "triggerMatchComplete = " << boolText(triggerMatchComplete) << "\n"
      << "matchBounceCompleteHasFired = " << boolText(matchBounceCompleteHasFired) << "\n"
      << "fireballMessageCountRemaining = " << fireballMessageCountRemaining << "\n"
      << "fireballMessageCountMax = " << fireballMessageCountMax << "\n"
      << "fireballMessageDisplayed = " << boolText(fireballMessageDisplayed);
    return o.str();
}

// ----- delays ----------------------------------------------------------------------------------------

void ZMTutorialManager::After(float delay, Callback action) {
    eng::startRoutine(*this, DelayThen(delay, std::move(action)));
}

// Both parameters are taken by value so that they live in the coroutine's frame; references could
// dangle once After has returned and the wait is still running.
eng::Routine ZMTutorialManager::DelayThen(float delay, Callback action) {
    co_await eng::seconds(delay);
    // Calling an empty std::function throws, so an empty action just ends the routine.
    if (action) action();
}
