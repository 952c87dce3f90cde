// The game manager's hand-over from the tutorial to scored play.
#include "eng/log.hpp"
#include "framework/ui/BRVUI.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMTutorial.hpp"
#include "game/core/ZMTutorialHud.hpp"
#include "game/core/ZMTutorialManager.hpp"
#include "game/core/ZMTutorialScreen.hpp"

namespace {
// The heads-up display screen, when it is loaded.
BRVScreen* headsUpDisplay() { return BRVUI::GetScreenImplementing<IZMTutorialHud>(); }
} // namespace

// Shows platform and ball, clears what the tutorial left in the score and the perfect chain, and
// moves on to scored play. With cancelPlatformMomentum set, the spin is stopped and the platform
// lined up with the ball as well.
void QXGameManager::EndTutorial(bool cancelPlatformMomentum) {
    QXGameManager* m = Current();
    if (!m) {
        eng::log::error("Cannot end tutorial - no gamemanager instance found");
        return;
    }
    QXPlatform* p = m->platform.get();
    QXBounceShape* b = m->ball.get();
    if (p) {
        p->SetVisible(true);
        if (cancelPlatformMomentum) p->ResetMomentum();
    }
    if (b) {
        b->SetVisible(true);
        b->DisableGodMode();
    }
    m->perfectChainCount = 0;
    m->UpdateScoreLabel(true, 0);
    m->DisableGodMode();
    if (b) b->DisableGodMode();
    // Lines the platform up at once, with offset 0: for a Blue shape whose piece has index 3 the
    // angle is (0 + 3) * 90 = 270. The momentum was reset above, so no leftover spin carries it
    // on.
    if (cancelPlatformMomentum && p && b) {
        if (QXShape* s = b->CurrentShape()) p->SetActivePlatform(s->type, 0);
    }
    // Raised before gameState changes, so a listener that runs during the raise still reads the
    // earlier state.
    OnTutorialComplete.raise();
    m->gameState = ZMGameState::Game;
    BRVScreen* hud = headsUpDisplay();
    // The hand-over is complete by now; without the display only the showing of the score is
    // skipped.
    if (!hud) return;
    ZMTutorialScreen* tutorialScreen = BRVUI::GetScreen<ZMTutorialScreen>();
    // While the tutorial screen is still up, the score display waits for it.
    if (tutorialScreen && tutorialScreen->IsVisible()) {
        eng::log::info("Tutorial screen visible, showing score ui with a delay");
        hud->Show(1.0f, true, true);
    } else {
        eng::log::info("Tutorial screen not visible, showing score ui now");
        hud->Show(true);
    }
}

// A shorter way into play than EndTutorial: it leaves the score and the perfect chain alone and
// does not turn a piece to the front.
void QXGameManager::TriggerBallLoaderComplete() {
    QXGameManager* m = Current();
    if (!m) return;
    if (QXPlatform* p = m->platform.get()) p->ResetMomentum();
    if (QXBounceShape* b = m->ball.get()) {
        b->SetVisible(true);
        b->UpdateShape();
    }
    OnTutorialComplete.raise();
    m->gameState = ZMGameState::Game;
    if (BRVScreen* hud = headsUpDisplay()) hud->Show(true);
}

void QXGameManager::OnTiltCoinFormationSpawned() {
    if (ZMTutorial::Message_TiltToCollect()) ZMTutorialManager::TriggerTiltToCollect();
}
