/*
 * Turns the projector's height above its start, as a 0..1 share of heightOffset, into the disc's
 * scale, from smallest up to 1.
 */
#include "scenes/ShadowDisc.hpp"

#include <algorithm>

#include "game/core/QXShadowProjector.hpp"

void ShadowDisc::LateUpdate() {
    auto* projector = GetComponent<QXShadowProjector>();
    // Also keeps the division below from a zero heightOffset.
    if (!projector || projector->heightOffset <= 0.0f) return;
    const float k = std::clamp(
        (projector->currentPosition.y - projector->startPosition.y) / projector->heightOffset, 0.0f, 1.0f);
    const glm::vec3 p = transform().position();
    transform().setPosition({p.x, surfaceHeight, p.z});
    transform().localScale = glm::vec3(smallest + (1.0f - smallest) * k);
}
