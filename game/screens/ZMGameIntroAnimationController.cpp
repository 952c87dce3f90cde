/*
 * Steps the intro's shape through the four colours as the animation fires its events.
 * SetStartShapeType fixes the base colour, each bounce shows that base plus a running counter, and
 * the completion event reports the end and removes the object. The animation reaches these methods
 * by name through the message table. The start type has to come before the first bounce, because
 * every bounce counts from it.
 */
#include "game/screens/ZMGameIntroAnimationController.hpp"

#include "eng/app.hpp"
#include "eng/log.hpp"
#include "eng/scene.hpp"
#include "game/core/QXGameManager.hpp"
#include "game/core/ZMMatchType.hpp"

namespace {
// The colour types in their order (Yellow 0 .. Blue 3).
QXMatchType colourOf(int i) { return static_cast<QXMatchType>(((i % 4) + 4) % 4); }
} // namespace

void ZMGameIntroAnimationController::SetStartShapeType(QXMatchType type) {
    startShapeType = type;
    if (ZMShapeController* c = shapeController.get())
        c->SetShape(type);
    else
        eng::log::warning("ZMGameIntroAnimationController: no shape controller is set");
    if (eng::GameObject* p = introPlatform.get())
        p->transform().localRotation =
            eng::eulerToQuat(glm::vec3(0.0f, static_cast<float>(type) * 90.0f, 0.0f));
}

void ZMGameIntroAnimationController::OnShapeBounce() {
    // From Yellow (0) the counter runs 1, 2, 3, 6, 7, which colourOf wraps to the colours 1, 2, 3,
    // 2, 3.
    bounceCounter = bounceCounter == 3 ? 6 : bounceCounter + 1;
    const QXMatchType next = colourOf(static_cast<int>(startShapeType) + bounceCounter);
    if (ZMShapeController* c = shapeController.get())
        c->SetShape(next);
    else
        eng::log::warning("ZMGameIntroAnimationController: no shape controller is set");
}

void ZMGameIntroAnimationController::OnAnimationComplete() {
    eng::log::info("GameIntroAnimationComplete - TriggerOnIntroFinished");
    // Raised before the object is destroyed, so listeners still find the intro in place.
    QXGameManager::TriggerOnIntroFinished();
    const eng::Scene* open = eng::scene::active();
    if (eng::app::isDevelopment() && open && open->name == "GameIntro") return;
    eng::Destroy(&gameObject());
}

const eng::MessageTable& ZMGameIntroAnimationController::messageTable() const {
    static const eng::MessageTable table(
        eng::Behaviour::messageTable(),
        {
            {"OnShapeBounce", &ZMGameIntroAnimationController::OnShapeBounce},
            {"OnAnimationComplete", &ZMGameIntroAnimationController::OnAnimationComplete},
            {"SetStartShapeType", &ZMGameIntroAnimationController::SetStartShapeType},
        });
    return table;
}
