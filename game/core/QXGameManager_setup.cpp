// The game manager's life and wiring, the start of a game from the menu and its intro, the coin-rush
// hand-off and the return from the moon scene.
#include <fmt/format.h>

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/random.hpp"
#include "eng/time.hpp"
#include "framework/Analytics/GameSession.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "framework/ZMSettings.hpp"
#include "framework/ZMSoundManager.hpp"
#include "framework/ZMStats.hpp"
#include "framework/ZUMI.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/IGameHeadsUpDisplay.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXGameManagerWorld.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXScoreManager.hpp"
#include "game/core/QXScreensByName.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMCoinRushTrigger.hpp"
#include "game/core/ZMGameStats.hpp"
#include "game/core/ZMMaskManagerHub.hpp"
#include "game/core/ZMMovingCollectableHub.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialManager.hpp"

// ----- life ---------------------------------------------------------------------------------------

void QXGameManager::Awake() {
    // The first manager to wake becomes the shared instance. A later one leaves it in place but
    // still makes its own subscriptions below.
    if (!instance) instance = eng::Ref<QXGameManager>(this);
    // The handlers capture a Ref instead of the bare pointer and resolve it at each event, so an
    // event that finds no manager behind the Ref is dropped.
    eng::Ref<QXGameManager> self(this);
    subscriptions_.push_back(eng::subscribe(BRVGameEventManager::GameStart, [self] {
        if (auto* m = self.get()) m->HandleGameStart();
    }));
    SubscribeEndAndPause(); // Over, Paused, Unpaused, Restart and the pause, restart and quit buttons
    subscriptions_.push_back(eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState s) {
        if (auto* m = self.get()) m->HandleGameStateChange(s);
    }));
    SubscribeBackground();
}

// The ball reports its landings to the manager from the first frame on, also before a game starts.
void QXGameManager::Start() {
    QXBounceShape* b = ball.get();
    QXPlatform* p = platform.get();
    if (b) {
        if (p) b->SetPlatform(p);
        b->SetEventResponder(this);
    }
    if (p && b) p->SetBounceShape(b);
}

// The intro platform and the moon transition are held as plain components and cast to their
// interface at the point of use. A component of the wrong class therefore behaves there like an
// empty slot, which is why the interface is checked here and not just the reference.
void QXGameManager::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, bool(platform), "QXGameManager::platform");
    Require(out, bool(ball), "QXGameManager::ball");
    RequireInterface<IIntroSpinPlatform>(out, introSpinPlatform.get(), "QXGameManager::introSpinPlatform",
                                         "IIntroSpinPlatform");
    RequireInterface<IMoonGameTransition>(out, moonToGameTransitionManager.get(),
                                          "QXGameManager::moonToGameTransitionManager",
                                          "IMoonGameTransition");
    RequireInterface<IMovingTargetMask>(out, movingTargetMask.get(), "QXGameManager::movingTargetMask",
                                        "IMovingTargetMask");
}

// Clears the shared instance only when it is this manager, so destroying a second manager does not
// take the first one away from the static accessors.
void QXGameManager::OnDestroy() {
    subscriptions_.clear();
    UnsubscribeEndAndPause();
    introListener_.reset();
    coinRushListener_.reset();
    if (instance.get() == this) instance.reset();
}

// ----- the start of a game ------------------------------------------------------------------------

void QXGameManager::HandleGameStateChange(ZMGameState newState) {
    // Only the change into Game matters, and the state before it decides: from the menu a new game
    // starts, from the reached moon the running game goes on with its score and stats. Any other
    // previous state does nothing here.
    if (newState != ZMGameState::Game) return;
    const ZMGameState previous = ZMGameStateManager::PreviousGameState();
    if (previous == ZMGameState::Menu)
        TriggerGameStart();
    else if (previous == ZMGameState::MoonReached)
        RushToGame();
}

// Builds the new score manager and stats and links ball and platform before the start is
// announced, so whatever handles the start already finds the new game's objects.
void QXGameManager::TriggerGameStart() {
    ZMMovingCollectableHub::ResetMask();
    scoreManager = std::make_shared<QXScoreManager>(this);
    gameStats = std::make_shared<ZMGameStats>();
    QXBounceShape* b = ball.get();
    QXPlatform* p = platform.get();
    if (b) {
        b->SetPlatform(p);
        b->SetEventResponder(this);
    }
    if (p) p->SetBounceShape(b);
    // The tag alone is not enough: a tagged object without an ILightningBolt is passed over. The
    // bolt is cast across to eng::Component because that is the type the list's Ref holds.
    for (eng::GameObject* go : eng::FindGameObjectsWithTag("Lightning"))
        if (auto* bolt = go->GetComponent<ILightningBolt>())
            lightningBolts.push_back(eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(bolt)));
    BRVGameEventManager::TriggerGameStart();
    UpdateScoreLabel(false);
}

// The order of the steps matters. SetupGame picks the start type that TriggerIntroPlatform reads
// for its angle, and the new session replaces the old one only at the end.
void QXGameManager::HandleGameStart() {
    // A default that stands until something names the real cause of the session's end.
    ZMStats::SessionEndAction = ZUMI::Analytics::DeathByUnknown;
    DisableGodMode();
    ZMTutorial::Message_TiltToCollect(false);
    movingTargetSummonCount = 0;
    ZMMaskManagerHub::OnResetEvent.raise();
    if (QXBounceShape* b = ball.get()) b->SetVisible(false);
    // gameSession still refers to the previous game's session here, if there was one, so that is
    // the session this unpauses.
    UnpauseWithoutSound();
    SetupGame();
    wasFirstPlay = false;
    firstGameSession = ZMSettings::FirstPlay();
    QXGameCamera::ZoomCam(0.0f);
    ZMTutorialManager::Reset();
    TriggerIntroPlatform();
    gameSession = BRV::Analytics::GameSession::Create();
    gameSession->Start(ZMStats::SessionStartAction);
}

// Sets the time scale to 1 whatever it was before, so a slowed or stopped clock does not carry
// over into the new game.
void QXGameManager::UnpauseWithoutSound() {
    eng::time::setTimeScale(1.0f);
    paused = false;
    if (gameSession) gameSession->Unpause();
}

// Resets the counters, gives the ball a random shape and turns the platform so that the matching
// piece starts opposite the front.
void QXGameManager::SetupGame() {
    perfectChainCount = 0;
    RestartedFromEndScreen = false;
    UpdateScoreLabel(true, 0);
    QXBounceShape* b = ball.get();
    QXPlatform* p = platform.get();
    // By now the chain count and the score label are already reset, but startType keeps its
    // previous value.
    if (!b || !p) {
        eng::log::error("QXGameManager.SetupGame needs its ball and its platform");
        return;
    }
    // The upper bound is excluded, so this draws 0 to 3, Yellow to Blue, and not Fire (4).
    b->UpdateShape(static_cast<QXMatchType>(eng::random::range(0, 4)));
    b->SetVisible(false);
    // The start type is read back from the shape the ball really took, not from the number drawn.
    // Without a current shape the previous start type stays.
    QXShape* first = b->CurrentShape();
    if (first) startType = first->type;
    if (QXShadowProjector* sp = b->shadowProjector.get()) sp->SetShape(first);
    // A snap still pending from the last game would turn the new start away.
    if (auto* spin = p->GetComponent<PlatformWheelMomentum>()) spin->shouldSnapToAngle = false;
    // Offset 2 is half a turn. For a Red start whose piece has index 1 the angle is (2 + 1) * 90 =
    // 270, which puts piece 3 at the front and the red one opposite.
    p->SetActivePlatform(startType, 2);
    p->ResetPlatformPerfect();
}

// Hides the real ball and platform and lets the intro platform play in their place;
// HandleIntroFinished picks up from there.
void QXGameManager::TriggerIntroPlatform() {
    auto* intro = dynamic_cast<IIntroSpinPlatform*>(introSpinPlatform.get());
    // Uses the same half turn as SetupGame: Red (1) gives 1 * 90 + 180 = 270 degrees, the
    // platform's own angle when the red piece has index 1. The two then line up when the real
    // platform appears.
    if (introSpinPlatform)
        introSpinPlatform->transform().setLocalEulerAngles(
            {0.0f, static_cast<float>(static_cast<int>(startType)) * 90.0f + 180.0f, 0.0f});
    eng::Ref<QXGameManager> self(this);
    // Subscribed before the animation starts, because without an intro platform the finish is
    // triggered further down in this same call and would otherwise find no listener.
    introListener_ = eng::subscribe(OnIntroFinished, [self] {
        if (auto* m = self.get()) m->HandleIntroFinished();
    });
    ZMSoundManager::Play(ZMSoundEvent::Platform_Enter);
    if (QXBounceShape* b = ball.get()) {
        if (IBounceShapeControl* c = b->Controller()) c->Disable();
        b->SetVisible(false, false);
        b->transform().localPosition.y = -20.0f;
    }
    if (QXPlatform* p = platform.get()) p->SetVisible(false);
    // The cast gives null both for an empty reference and for a component that lacks the
    // interface, so either case takes the fallback.
    if (intro) {
        intro->RunAnimation();
    } else {
        // Without the intro platform the game goes on as if its animation had ended.
        eng::log::warning("QXGameManager - no intro platform in the scene; the intro ends at once");
        TriggerOnIntroFinished();
    }
}

void QXGameManager::HandleIntroFinished() {
    // The listener serves one intro only. Dropping it first keeps a second finish event from
    // running these steps again in the same game.
    introListener_.reset();
    if (QXPlatform* p = platform.get()) {
        p->LowerPlatformPieces(1.0f);
        p->SetVisible(true);
    }
    // Set again so that the ball starts from the same height even if something moved it during the
    // intro.
    if (QXBounceShape* b = ball.get()) b->transform().localPosition.y = -20.0f;
    if (ZMTutorial::Enabled())
        ZMTutorialManager::StartTutorial(1.0f);
    else
        ZMTutorialManager::Setup(false);
}

// ----- the coin rush and the moon -----------------------------------------------------------------

void QXGameManager::HandleCoinRushShapeChanged() {
    // A coin rush does not begin while the ball is a fireball. In that case the listener stays and
    // the next shape change tries again; a missing ball or shape does not hold the rush back.
    QXBounceShape* b = ball.get();
    const QXShape* shape = b ? b->CurrentShape() : nullptr;
    if (shape && shape->IsFireball()) return;
    // The listener and the flag are cleared before the trigger, so a shape change during the
    // transition cannot start a second rush.
    coinRushListener_.reset();
    coinRushEventActive = false;
    TriggerCoinRush();
}

void QXGameManager::TriggerCoinRush() {
    QXGameManager* m = Current();
    if (!m) return;
    // The transition is looked up on first use and kept. When none is found the reference stays
    // empty and the next call searches again.
    if (!m->_coinRushTransitionManager)
        if (auto* t = m->GetComponent<ICoinRushTransition>())
            m->_coinRushTransitionManager = eng::Ref<eng::Component>(dynamic_cast<eng::Component*>(t));
    auto* transition = dynamic_cast<ICoinRushTransition*>(m->_coinRushTransitionManager.get());
    if (!transition) {
        eng::log::error("QXGameManager.TriggerCoinRush - no coin-rush transition on the game manager");
        return;
    }
    QXBounceShape* b = m->ball.get();
    // Without a ball the transition still runs and receives a null shape.
    transition->TriggerTransitionToCoinRush(b ? b->CurrentShape() : nullptr);
}

// Resumes the game after the moon: platform and screens come back and the rush's coins are added
// to the score at once, while spin input and the ball wait for the transition to finish.
void QXGameManager::RushToGame() {
    if (gameStats) ++gameStats->Rushes;
    QXPlatform* p = platform.get();
    QXBounceShape* b = ball.get();
    if (p) {
        p->gameObject().SetActive(true);
        // The fixed duration of 0 bypasses the 0.3 to 1 s rule, so the matching piece does not
        // take a visible turn to reach the front.
        if (const QXShape* s = b ? b->CurrentShape() : nullptr) p->RotatePieceToFront(s->type, 0.0f);
    }
    if (BRVScreen* ui = BRVUI::GetScreenImplementing<IGameHeadsUpDisplay>()) ui->Show(true);
    if (BRVScreen* overlay = screens_by_name::Loaded("ZMGameUIOverlayScreen"))
        overlay->SetVisible(true, true);
    AddScore(ZMCoinRushTrigger::RushCoinsCollected, true);
    UpdateScoreLabel(false);
    auto* moon = dynamic_cast<IMoonGameTransition*>(moonToGameTransitionManager.get());
    eng::Ref<QXGameManager> self(this);
    // Handed to the transition, which may call it much later, so it holds a Ref and does nothing
    // when the manager can no longer be found.
    auto done = [self] {
        QXGameManager* m = self.get();
        if (!m) return;
        if (QXPlatform* pl = m->platform.get()) pl->inputDisabled = false;
        if (QXBounceShape* bl = m->ball.get()) bl->gameObject().SetActive(true);
    };
    if (moon) {
        moon->TriggerTransition(done);
    } else {
        // Calling the callback directly gives back the input and the ball, which would otherwise
        // stay off for the rest of the game.
        eng::log::error("QXGameManager.RushToGame - no moon-to-game transition; the game goes on at once");
        done();
    }
}

// ----- touches and triggers -----------------------------------------------------------------------

bool QXGameManager::DidTouchDown() const {
    // True only in the frame in which the first touch begins. The count is tested first so that
    // touch 0 is not asked for when there is none.
    return eng::input::touchCount() > 0 && eng::input::getTouch(0).phase == eng::input::TouchPhase::Began;
}

void QXGameManager::OnTriggerCollision(eng::Collider& collider) {
    // Colliders without a QXShape on their own object are ignored.
    if (QXShape* s = collider.gameObject().GetComponent<QXShape>()) s->ResetToDeathPosition();
}
