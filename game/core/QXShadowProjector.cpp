/*
 * Places the shadow relative to the height it had when first used, and passes material and on/off
 * changes to the renderer on the same object, doing nothing when there is none.
 */
#include "game/core/QXShadowProjector.hpp"

#include "game/core/QXShape.hpp"

void QXShadowProjector::Start() { EnsureStarted(); }

void QXShadowProjector::EnsureStarted() {
    // SetHeight may run before Start. The flag keeps the start position from being read again
    // after the shadow has moved, which would add the offsets up.
    if (started_) return;
    started_ = true;
    startPosition = currentPosition = transform().localPosition;
}

eng::render::Renderer* QXShadowProjector::projector() {
    // Looked up on first use and again for as long as none is found.
    if (!_projector) _projector = eng::Ref<eng::render::Renderer>(GetComponent<eng::render::Renderer>());
    return _projector.get();
}

void QXShadowProjector::SetShape(QXShape* shape) {
    if (shape) SetMaterial(shape->shadowMaterial);
}

void QXShadowProjector::SetMaterial(const std::shared_ptr<eng::render::Material>& m) {
    if (auto* p = projector()) p->setSharedMaterial(m);
}

void QXShadowProjector::SetHeight(float progress01) {
    EnsureStarted();
    // With a start height of 1 and an offset of 5, progress 0.5 gives 3.5.
    currentPosition.y = startPosition.y + heightOffset * progress01;
    transform().localPosition = {transform().localPosition.x, currentPosition.y, transform().localPosition.z};
}

void QXShadowProjector::SetProjectEnabled(bool on) {
    if (auto* p = projector()) p->setEnabled(on);
}
