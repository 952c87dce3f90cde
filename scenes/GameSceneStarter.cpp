/*
 * Listens for game state changes and, on each change to Game, links ball and platform and puts
 * both into their starting condition. The subscription taken in Awake is its only state and is
 * dropped in OnDestroy.
 */
#include "scenes/GameSceneStarter.hpp"

#include "eng/random.hpp"
#include "framework/ZMGameStateManager.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameCamera.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXPlatform.hpp"
#include "game/core/QXShadowProjector.hpp"
#include "game/core/QXShape.hpp"
#include "game/core/ZMBounceShapeInputController.hpp"

void GameSceneStarter::Awake() {
    eng::Ref<GameSceneStarter> self(this);
    // The callback holds a checked Ref instead of a bare this, so a starter that is gone is
    // skipped.
    stateListener_ = eng::subscribe(ZMGameStateManager::OnGameStateChange, [self](ZMGameState state) {
        if (GameSceneStarter* s = self.get(); s && state == ZMGameState::Game) s->StartPlay();
    });
}

void GameSceneStarter::OnDestroy() { stateListener_ = {}; }

void GameSceneStarter::StartPlay() {
    QXPlatform* p = platform.get();
    QXBounceShape* b = ball.get();
    if (!p || !b) return;
    b->SetPlatform(p);
    p->SetBounceShape(b);
    b->UpdateShape(static_cast<QXMatchType>(eng::random::range(0, 4)));
    // Read after UpdateShape, so the start type, shadow and platform all follow the same pick;
    // Yellow serves when there is no current shape.
    QXShape* first = b->CurrentShape();
    const QXMatchType startType = first ? first->type : QXMatchType::Yellow;
    if (auto* m = QXGameManager::Instance()) m->startType = startType;
    if (QXShadowProjector* sp = b->shadowProjector.get()) sp->SetShape(first);
    p->SetActivePlatform(startType, 2);
    p->ResetPlatformPerfect();
    p->LowerPlatformPieces(1.0f);
    p->SetVisible(true);
    b->Reset();
    if (ZMBounceShapeInputController* c = b->inputController()) c->Enable();
    b->SetVisible(true);
    b->DisableGodMode();
    QXGameCamera::ZoomCam(0.0f);
}
