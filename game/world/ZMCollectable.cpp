/*
 * Guards the pick-up cycle of a collectable with spent_: the first Collect or Remove sets it, runs
 * its hooks and tells the responder, and later calls return until OnSpawn clears it.
 * OnTriggerEnter2D chooses between the two by looking at the ball's current shape.
 */
#include "game/world/ZMCollectable.hpp"

#include "eng/resources.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/QXShape.hpp"

ZMCollectable::ZMCollectable() : collectableId(collectableCounter++) {}

int ZMCollectable::CompareTo(const ZMCollectable* other) const {
    if (!other || other->isDestroying()) return 1;
    if (collectableId < other->collectableId) return -1;
    return collectableId > other->collectableId ? 1 : 0;
}

void ZMCollectable::OnCollectComplete() { eng::Destroy(&gameObject()); }

void ZMCollectable::CreateOnCollectEffect() {
    if (onCollectEffect.empty()) return;
    eng::resources::instantiate(onCollectEffect, transform().position(), glm::quat(1, 0, 0, 0));
}

void ZMCollectable::SetResponder(ICollectResponder* r) {
    responder = r;
    auto* c = dynamic_cast<eng::Component*>(r);
    responderOwner = eng::Ref<eng::Component>(c);
    hasResponderOwner_ = c != nullptr;
}

ICollectResponder* ZMCollectable::LiveResponder() const {
    if (!responder) return nullptr;
    // hasResponderOwner_ tells a component that has been destroyed from a responder that never was
    // a component and so cannot be watched.
    if (hasResponderOwner_ && !responderOwner) return nullptr;
    return responder;
}

void ZMCollectable::Collect() {
    if (spent_) return;
    // Set before the hooks, so a hook or responder that calls Collect or Remove again changes
    // nothing.
    spent_ = true;
    OnCollect();
    if (ICollectResponder* r = LiveResponder()) r->OnCollected(this);
    OnCollectComplete();
}

void ZMCollectable::Remove(bool removeEffect) {
    if (spent_) return;
    spent_ = true;
    OnRemove();
    if (ICollectResponder* r = LiveResponder()) r->OnRemoved(this, removeEffect);
    OnRemoveComplete();
}

bool ZMCollectable::BallIsFireball() {
    if (!QXGameManager::Exists()) return false;
    QXBounceShape* ball = QXGameManager::Ball();
    QXShape* shape = ball ? ball->CurrentShape() : nullptr;
    return shape && shape->IsFireball();
}

void ZMCollectable::OnTriggerEnter2D(eng::Collider2D& other) {
    (void)other;
    if (spent_) return;
    if (BallIsFireball()) {
        // The spent_ test above protects OnBurn, which Remove would not; passing false keeps the
        // responder from treating the burn as an expiry.
        OnBurn();
        Remove(false);
        return;
    }
    Collect();
}

bool ZMCollectable::OnSpawn() {
    spent_ = false;
    return false;
}

const eng::MessageTable& ZMCollectable::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnSpawn", &ZMCollectable::OnSpawn},
                                         });
    return table;
}
