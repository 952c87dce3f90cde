/*
 * Hides the target shape while a looping set of forms plays, then swaps the shape back in at the
 * right moment. SetShapeRenderer stores the target and its type and starts the animation at that
 * type's offset; the animation calls the OnMorphed methods by name, and the one matching startType
 * leads to Complete. That removes this object and hands over to the real shape, while the change
 * effect is detached to finish by itself.
 */
#include "game/core/ZMShapeMorphController.hpp"

#include "eng/log.hpp"
#include "eng/tween.hpp"

void ZMShapeMorphController::SetShapeRenderer(eng::render::Renderer* shapeRenderer, QXMatchType shapeType) {
    deathRendererEnabled = eng::Ref<eng::render::Renderer>(shapeRenderer);
    if (shapeRenderer) shapeRenderer->setEnabled(false);
    eng::log::info("wqdwgfw");
    startType = shapeType;
    if (eng::Animator* a = animator.get())
        a->Play("ShapeMorphAnimation", -1, GetStartTimeWithType(shapeType));
    if (eng::ParticleSystem* fx = lightExplosionEmitter.get()) fx->Play();
}

// Normalized start points a quarter of the animation apart: Red 0, Green 0.25, Yellow 0.5, Blue
// 0.75. Other types start at 0, as Red does.
float ZMShapeMorphController::GetStartTimeWithType(QXMatchType type) {
    switch (type) {
    case QXMatchType::Yellow:
        return 0.5f;
    case QXMatchType::Red:
        return 0.0f;
    case QXMatchType::Green:
        return 0.25f;
    case QXMatchType::Blue:
        return 0.75f;
    default:
        return 0.0f;
    }
}

// The turn the revealed shape starts from, before it rotates back. Types outside the four get no
// turn.
glm::quat ZMShapeMorphController::GetRotationWithType(QXMatchType type) {
    switch (type) {
    case QXMatchType::Yellow:
        return eng::eulerToQuat({0.0f, 135.0f, 0.0f});
    case QXMatchType::Red:
        return eng::eulerToQuat({0.0f, -90.0f, 0.0f});
    case QXMatchType::Green:
    case QXMatchType::Blue:
        return eng::eulerToQuat({0.0f, -90.0f, 90.0f});
    default:
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

void ZMShapeMorphController::OnMorphStart() {
    if (eng::ParticleSystem* fx = changeEffectEmitter.get()) {
        fx->Stop();
        // Rewinds the effect to its beginning, so each morph plays it in full even if the last run
        // had not ended.
        fx->Simulate(0.0f, true, true);
        fx->Play();
    }
}

const eng::MessageTable& ZMShapeMorphController::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {
                                             {"OnMorphStart", &ZMShapeMorphController::OnMorphStart},
                                             {"OnMorphedYellow", &ZMShapeMorphController::OnMorphedYellow},
                                             {"OnMorphedRed", &ZMShapeMorphController::OnMorphedRed},
                                             {"OnMorphedGreen", &ZMShapeMorphController::OnMorphedGreen},
                                             {"OnMorphedBlue", &ZMShapeMorphController::OnMorphedBlue},
                                         });
    return table;
}

// The animation may pass the events of other colours; only that of the stored type ends the morph.
void ZMShapeMorphController::CompleteIf(QXMatchType t) {
    if (startType == t) Complete();
}

void ZMShapeMorphController::Complete() {
    eng::render::Renderer* r = deathRendererEnabled.get();
    // Without a target nothing is revealed and this object is not destroyed.
    if (!r) return;
    eng::Destroy(&gameObject());
    r->setEnabled(true);
    eng::Transform& t = r->transform();
    // Read before the turn below, as it is the tween's goal: a yellow shape facing 0 degrees is
    // set to 135 about y and rotates back to 0 in 1 s.
    const glm::vec3 before = t.eulerAngles();
    t.setRotation(GetRotationWithType(startType));
    eng::tween::TweenDef def;
    def.time = 1.0f;
    eng::tween::rotateTo(r->gameObject(), before, def);
}

void ZMShapeMorphController::OnDestroy() {
    eng::ParticleSystem* fx = changeEffectEmitter.get();
    if (!fx) return;
    // Detached so that it does not go with this object; it then has 2 s to fade before it is
    // destroyed too.
    fx->transform().SetParent(nullptr, true);
    eng::Destroy(&fx->gameObject(), 2.0f);
}
