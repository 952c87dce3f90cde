/*
 * Gives the shadow renderer the material that fits the shape's type, and switches it on or off;
 * without a renderer both do nothing.
 */
#include "game/core/ZMShapeShadowProjector.hpp"

// The lookup is repeated until it finds a renderer, which is then kept.
eng::render::Renderer* ZMShapeShadowProjector::projector() {
    if (!_projector) _projector = eng::Ref<eng::render::Renderer>(GetComponent<eng::render::Renderer>());
    return _projector.get();
}

std::shared_ptr<eng::render::Material> ZMShapeShadowProjector::GetMaterialWithType(QXMatchType type) const {
    switch (type) {
    case QXMatchType::Triangle:
        return triangleMaterial;
    case QXMatchType::Square:
        return squareMaterial;
    case QXMatchType::Circle:
        return circleMaterial;
    case QXMatchType::Hexagon:
        return hexagonMaterial;
    // Null tells SetupWithType to keep the present material.
    default:
        return nullptr;
    }
}

void ZMShapeShadowProjector::SetupWithType(QXMatchType type) {
    auto m = GetMaterialWithType(type);
    if (m && projector()) projector()->setSharedMaterial(m);
}

void ZMShapeShadowProjector::SetProjectorEnabled(bool on) {
    if (auto* p = projector()) p->setEnabled(on);
}
