/*
 * Works out the scroll from the time since Start instead of adding to it each frame, so its speed
 * does not follow the frame rate.
 */
#include "render/TextureOffset.hpp"

#include <algorithm>

#include "eng/time.hpp"

float TextureOffset::AnimationTime() const { return std::max(0.0f, eng::time::time() - startTime); }

void TextureOffset::Start() {
    auto* r = GetComponent<eng::render::Renderer>();
    material = r ? r->material() : nullptr;
    startTime = eng::time::time();
}

void TextureOffset::Update() {
    if (material) material->setMainTextureOffset(offset * AnimationTime() * speed);
}
