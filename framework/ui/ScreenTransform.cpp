/*
 * Turns viewport points into world points through the main camera and writes the result to the
 * object's position or scale. Start runs the virtual OnScreenUpdate, so a later change of the view
 * has no effect until that is called again. The camera is looked up on each use and not kept, so a
 * replaced camera is picked up by the next call.
 */
#include "framework/ui/ScreenTransform.hpp"

#include <cmath>

#include "eng/log.hpp"

eng::render::Camera* ScreenTransform::mainCamera() {
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) eng::log::error(typeName() + ": there is no main camera to place " + gameObject().name + " by");
    return cam;
}

glm::vec3 ScreenAnchor::WorldSpace() {
    eng::render::Camera* cam = mainCamera();
    return cam ? cam->ViewportToWorldPoint(glm::vec3(screenSpace, 0.0f)) : transform().position();
}

// The camera is tested first so that the object stays where it is when there is none; the other
// branch calls mainCamera only for its error line.
void ScreenAnchor::OnScreenUpdate() {
    if (eng::render::Camera::main())
        transform().setPosition(WorldSpace());
    else
        mainCamera();
}

glm::vec3 ScreenSizer::WorldSpaceLeftBottom() {
    eng::render::Camera* cam = mainCamera();
    return cam ? cam->ViewportToWorldPoint(glm::vec3(0.0f)) : glm::vec3(0.0f);
}

glm::vec3 ScreenSizer::WorldSpaceRightTop() {
    eng::render::Camera* cam = mainCamera();
    return cam ? cam->ViewportToWorldPoint(glm::vec3(1.0f, 1.0f, 0.0f)) : glm::vec3(0.0f);
}

// The distance between the two corners along x: from -3 to 3 gives 6. The absolute value keeps the
// scale from turning negative when the view runs the other way.
float ScreenSizer::ScreenWidthInWorldSpace() {
    return std::abs(WorldSpaceRightTop().x - WorldSpaceLeftBottom().x);
}
float ScreenSizer::ScreenHeightInWorldSpace() {
    return std::abs(WorldSpaceRightTop().y - WorldSpaceLeftBottom().y);
}

void ScreenSizer::OnScreenUpdate() {
    scale.x = stretchHorizontal ? ScreenWidthInWorldSpace() : 1.0f;
    scale.y = stretchVertical ? ScreenHeightInWorldSpace() : 1.0f;
    transform().localScale = scale;
}
