/*
 * Throws a shape by making it a child of the launch animator's object, so it moves with the
 * animation played there. That parenthood is also the only record of what was launched:
 * ClearLaunched destroys the animator's children, and the GameRestart listener held from Awake to
 * OnDestroy calls it. The camera shake is separate, reached by name through the message table.
 */
#include "game/world/ZMEruption.hpp"

#include <glm/glm.hpp>

#include "eng/log.hpp"
#include "framework/BRVGameEventManager.hpp"
#include "game/core/QXGameCamera.hpp"

void ZMEruption::Awake() {
    eng::Ref<ZMEruption> self(this);
    restartListener_ = eng::subscribe(BRVGameEventManager::GameRestart, [self] {
        if (ZMEruption* e = self.get()) e->ClearLaunched();
    });
}

void ZMEruption::OnDestroy() { restartListener_.reset(); }

void ZMEruption::AddTransformToDeadShapeLaunch(eng::Transform& child) {
    eng::Animator* animator = launchAnimator.get();
    if (!animator) {
        // Nothing would carry it off or clear it at the restart.
        eng::log::warning("ZMEruption: no launch animation; the dead shape is not launched");
        eng::Destroy(&child.gameObject());
        return;
    }
    // The shape's position must be read here, before the re-parenting and zeroing below replace
    // it.
    if (eng::Transform* wrapper = animationWrapper.get()) wrapper->setPosition(child.position());
    child.SetParent(&animator->transform(), false);
    child.localPosition = glm::vec3(0.0f);
    child.setLocalEulerAngles({0.0f, 45.0f, 0.0f});
    // Shapes launched earlier stay under the animator until a restart, so they move with the new
    // launch too.
    animator->Play("ShapeLaunch", -1, 0.0f);
}

void ZMEruption::ClearLaunched() {
    eng::Animator* animator = launchAnimator.get();
    if (!animator) return;
    for (eng::Transform* child : animator->transform().children())
        if (child) eng::Destroy(&child->gameObject());
}

void ZMEruption::SetVisible(bool visible) { gameObject().SetActive(visible); }

void ZMEruption::UnsetReferences(std::vector<std::string>& out) const {
    Require(out, animationWrapper.get(), "ZMEruption::animationWrapper");
    Require(out, launchAnimator.get(), "ZMEruption::launchAnimator");
}

void ZMEruptionShapeLaunchAnimation::HitScreen() {
    QXGameCamera::ShakeCamera(glm::vec3(2.0f, 0.0f, 2.0f), 0.5f);
}

const eng::MessageTable& ZMEruptionShapeLaunchAnimation::messageTable() const {
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"HitScreen", &ZMEruptionShapeLaunchAnimation::HitScreen}});
    return table;
}
