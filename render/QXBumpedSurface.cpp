/*
 * Computes the offset afresh from the game clock each frame instead of adding to it, and gives
 * both textures the same value.
 */
#include "render/QXBumpedSurface.hpp"

#include "eng/time.hpp"

void QXBumpedSurface::Start() {
    renderer = GetComponent<eng::render::Renderer>();
    material = renderer ? renderer->material() : nullptr;
}

void QXBumpedSurface::Update() {
    textureOffset = offsetPerSecond * eng::time::time() * speed;
    if (!material) return;
    material->SetTextureOffset("_MainTex", textureOffset);
    material->SetTextureOffset("_BumpMap", textureOffset);
}
