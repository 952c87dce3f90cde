// The ball's colour shapes.
#include "game/core/QXShape.hpp"

#include "eng/log.hpp"
#include "game/core/QXBounceShape.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/WornVisual.hpp"
#include "game/core/ZMShapeEyes.hpp"

void QXShape::Setup() {
    if (ZMShapeEyes* eyes = shapeEyes.get()) eyes->SetEyeState(ZMShapeEyeState::Default);
    if (eng::GameObject* go = shapeObject.get()) {
        renderer = eng::Ref<eng::render::Renderer>(go->GetComponent<eng::render::Renderer>());
        if (auto* r = renderer.get()) material = r->material();
    }
    // Forced, because the emotion already starts as Default and an unforced call would return
    // without touching the eyes.
    SetEmotion(QXMonsterEmotion::Default, true);
}

void QXShape::SetPieceIndex(int index) {
    pieceIndex = index;
    // Each index gets its own corner, below the origin: 0 is (2.5, -2.5) in x and z, 1 is (2.5,
    // 2.5), 2 is (-2.5, 2.5) and 3 is (-2.5, -2.5).
    deathSpawnPositon = {index < 2 ? 2.5f : -2.5f, -3.5f, (index == 1 || index == 2) ? 2.5f : -2.5f};
}

void QXShape::SetRenderersEnabled(bool on) {
    for (const auto& r : shapeRenderers)
        if (eng::render::Renderer* rr = r.get()) rr->setEnabled(on);
}

void QXShape::UnsetReferences(std::vector<std::string>& out) const {
    // No hat is made for the fireball: every hat belongs to a colour.
    if (!IsFireball()) RequireInterface<WornVisual>(out, hatObject.get(), "QXShape::hatObject", "WornVisual");
}

void QXShape::SetVisible(bool visible) {
    SetRenderersEnabled(visible);
    if (auto* hat = dynamic_cast<WornVisual*>(hatObject.get())) hat->SetVisible(visible);
    // Showing the shape picks the eyes from god mode alone, not from the stored emotion, so dead
    // eyes have to be set after this call.
    if (ZMShapeEyes* eyes = shapeEyes.get()) {
        if (!visible)
            eyes->SetEyeState(ZMShapeEyeState::None);
        else
            eyes->SetEyeState(QXGameManager::GodModeEnabled() ? ZMShapeEyeState::God
                                                              : ZMShapeEyeState::Default);
    }
}

void QXShape::SetAlive(bool isAlive) {
    if (alive == isAlive) return;
    // Stored before the ball is told, so IsAlive() already reads false inside OnShapeKilled.
    // Coming back to life is not reported.
    alive = isAlive;
    if (!alive)
        if (QXBounceShape* ball = bounceShape.get()) ball->OnShapeKilled(this);
}

void QXShape::SetEmotion(QXMonsterEmotion e, bool forceUpdate) {
    // SetZombie changes the stored emotion without the eyes, so an unforced call with the same
    // mood afterwards stops here and leaves the eyes as they are.
    if (e == emotion && !forceUpdate) return;
    emotion = e;
    if (ZMShapeEyes* eyes = shapeEyes.get())
        eyes->SetEyeState(e == QXMonsterEmotion::Dead ? ZMShapeEyeState::Dead : ZMShapeEyeState::Default,
                          forceUpdate);
}

void QXShape::SetGodMode(bool isGodModeEnabled) {
    if (ZMShapeEyes* eyes = shapeEyes.get())
        eyes->SetEyeState(isGodModeEnabled ? ZMShapeEyeState::God : ZMShapeEyeState::Default);
}

void QXShape::ResetToDeathPosition() {
    transform().setPosition(deathSpawnPositon);
    SetVisible(true);
}

eng::GameObject* QXShape::CreateFacade() {
    QXShape* ignored = nullptr;
    return CreateFacade(ignored);
}

eng::GameObject* QXShape::CreateFacade(QXShape*& shapeComponent) {
    // Cleared first, so the early returns leave no stale shape with the caller. A copy without a
    // QXShape in it is still returned, with the shape left null.
    shapeComponent = nullptr;
    if (IsFireball()) {
        eng::log::error("Fireball cannot create facade!");
        return nullptr;
    }
    eng::GameObject* copy = QXPiece::CreateFacade();
    if (!copy) return nullptr;
    QXShape* clone = copy->GetComponentInChildren<QXShape>(true);
    if (clone) {
        // Setup fills the clone's own material, so it has to run before the texture offset is
        // copied below.
        clone->Setup();
        if (auto* hat = dynamic_cast<WornVisual*>(clone->hatObject.get())) hat->StopListening();
        if (material && clone->material) clone->material->setMainTextureOffset(material->mainTextureOffset());
    }
    shapeComponent = clone;
    return copy;
}

void QXShape::AttachMask(eng::Component* mask) {
    if (!mask) return;
    eng::Transform& t = mask->transform();
    // Parented before the local values are set, since those are relative to the shape.
    t.SetParent(&transform(), false);
    t.localPosition = maskAnchorPosition;
    // The product applies from right to left: a half turn about y, then the anchor's rotation,
    // then 315 degrees about y.
    t.localRotation = eng::eulerToQuat({0.0f, 315.0f, 0.0f}) * eng::eulerToQuat(maskAnchorRotation) *
                      eng::eulerToQuat({0.0f, 180.0f, 0.0f});
}

void QXShape::UpdateTextureCoordinates(QXMonsterEmotion e) { UpdateTextureCoordinates(static_cast<int>(e)); }

void QXShape::UpdateTextureCoordinates(int index) {
    (void)index;
    if (!IsFireball()) eng::log::warning("Emotions no longer supported");
}

ZMSoundEvent QXShape::GetSound_Jump(ZMPlatformJump accuracy) {
    // The near-miss sound is fixed here, while the other two go through virtual methods that a
    // subclass can replace.
    if (accuracy == ZMPlatformJump::NearMiss) return ZMSoundEvent::Monster_Jump_Near_Miss;
    if (accuracy == ZMPlatformJump::Perfect) return GetSound_JumpPerfect();
    return GetSound_Jump();
}
