/*
 * Lets the game turn the platform by itself and later hands it back to the player. Enable switches
 * the wheel input off, and from then on each shape-change event leads to one turn. A touch in
 * Update calls Disable, which stops the turns at once but only sets a flag; the following shape
 * change restores the input. So the platform stays without player input between the touch and that
 * change.
 */
#include "game/core/ZMAutoPlay.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "game/core/PlatformWheelMomentum.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"

void ZMAutoPlay::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, static_cast<bool>(ball), "ZMAutoPlay::ball");
}

// ----- life ------------------------------------------------------------------------------------------

// The subscription stays while the component is off: a pending hand-back still needs the next change.
void ZMAutoPlay::Awake() {
    eng::Ref<ZMAutoPlay> self(this);
    shapeChanged_ = eng::subscribe(QXGameManager::OnShapeChanged, [self] {
        if (auto* a = self.get()) a->HandleOnShapeChanged();
    });
}

void ZMAutoPlay::OnDestroy() { shapeChanged_ = {}; }

void ZMAutoPlay::Update() {
    // The override also blocks the touch check, so touches cannot end the automatic play while it
    // is on.
    if (QXGameManager::IsAutoPlayOverride()) return;
    if (eng::input::touchCount() > 0 || eng::input::getMouseButton(0)) Disable();
}

// ----- references ------------------------------------------------------------------------------------

QXPlatform* ZMAutoPlay::Platform() {
    if (!platform_) platform_ = eng::Ref<QXPlatform>(GetComponent<QXPlatform>());
    return platform_.get();
}

PlatformWheelMomentum* ZMAutoPlay::PlatformController() {
    QXPlatform* p = Platform();
    return p ? p->platformWheelMomentum() : nullptr;
}

void ZMAutoPlay::SetTutorialResponder(IZMTutorialResponder* responder) {
    auto* component = dynamic_cast<eng::Component*>(responder);
    if (responder && !component)
        eng::log::error("ZMAutoPlay.SetTutorialResponder - the responder is not a component; none is kept");
    // The responder is held as a component reference because eng::Ref tracks engine objects, not
    // the bare interface; TutorialResponder casts it back. Null clears it without an error.
    tutorialResponder_ = eng::Ref<eng::Component>(component);
}

IZMTutorialResponder* ZMAutoPlay::TutorialResponder() const {
    return dynamic_cast<IZMTutorialResponder*>(tutorialResponder_.get());
}

// ----- switching -------------------------------------------------------------------------------------

void ZMAutoPlay::Enable() {
    setEnabled(true);
    if (PlatformWheelMomentum* input = PlatformController()) input->setEnabled(false);
}

void ZMAutoPlay::Disable() {
    disableOnNextBounce = true;
    // The responder is told only on the switch from on to off, so this test must come before
    // setEnabled(false). A further call while off just sets the flag again.
    if (enabled())
        if (IZMTutorialResponder* r = TutorialResponder()) r->OnTutorialLockedIn();
    setEnabled(false);
}

void ZMAutoPlay::CompleteTutorial(float delay) {
    eng::startRoutine(*this, CompleteTutorialRoutine(delay), "CompleteTutorial");
}

eng::Routine ZMAutoPlay::CompleteTutorialRoutine(float delay) {
    co_await eng::seconds(delay);
    // The responder is looked up after the wait, so the one set at that moment gets the call, not
    // the one set when the delay began.
    if (IZMTutorialResponder* r = TutorialResponder()) r->OnTutorialComplete();
    setEnabled(false);
}

// ----- moves -----------------------------------------------------------------------------------------

void ZMAutoPlay::HandleOnShapeChanged() {
    QXPlatform* platform = Platform();
    // Tested before enabled(), because Disable has already turned the component off by the time
    // the hand-back is due. The return keeps this change from also starting a turn.
    if (disableOnNextBounce) {
        if (platform) platform->OnRotationAnimationCancel();
        if (PlatformWheelMomentum* input = PlatformController()) input->setEnabled(true);
        if (IZMTutorialResponder* r = TutorialResponder()) r->OnTutorialComplete();
        setEnabled(false);
        disableOnNextBounce = false;
        return;
    }
    if (!enabled()) return;
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    if (!platform || !shape) {
        eng::log::error("ZMAutoPlay.HandleOnShapeChanged - no platform or no ball shape; no move made");
        return;
    }
    platform->RotatePieceToFront(shape->type);
    // Told after the turn has been requested, so that RotationDirection is read for this move and
    // not for the one before.
    if (IZMTutorialResponder* r = TutorialResponder())
        r->OnPlatformAutoPlayRotate(platform->RotationDirection());
}
