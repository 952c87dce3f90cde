/*
 * Stores a touch sample and derives screen-relative and world coordinates from it. Every Set ends
 * in the two-argument form, which drops the cached world position; code that writes position
 * directly leaves that cache as it was.
 */
#include "game/core/ZMInputPoint.hpp"

#include <fmt/format.h>

#include "eng/render.hpp"
#include "eng/time.hpp"

void ZMInputPoint::Set(glm::vec2 p) { Set(p, eng::time::realtimeSinceStartup()); }

void ZMInputPoint::Set(glm::vec2 p, float t) {
    position = p;
    time = t;
    worldPosition.reset();
}

// Pixel 270 on a 1080-pixel-wide screen gives 0.25; a width of zero gives 0 instead of a division
// by zero.
float ZMInputPoint::ViewportX() const {
    const int w = eng::input::screenWidth();
    return w > 0 ? position.x / static_cast<float>(w) : 0.0f;
}

glm::vec3 ZMInputPoint::WorldPosition() {
    // The first result, including the zero used without a camera, is kept until the next Set, even
    // if the camera moves.
    if (!worldPosition) {
        eng::render::Camera* cam = eng::render::Camera::main();
        worldPosition = cam ? cam->ScreenToWorldPoint({position.x, position.y, 10.0f}) : glm::vec3(0.0f);
    }
    return *worldPosition;
}

std::string ZMInputPoint::ToString() const {
    return fmt::format("[ZMInputPoint: Position=({:.1f}, {:.1f}), Time={}]", position.x, position.y, time);
}
