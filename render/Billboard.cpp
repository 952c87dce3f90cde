/*
 * Aims afresh at the main camera on each call, then zeroes the local X angle and adds the half
 * turn last.
 */
#include "render/Billboard.hpp"

void Billboard::Face() {
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return;
    eng::Transform& t = transform();
    t.LookAt(cam->transform().position(), up);
    if (lockAxisX) {
        currentRotation = t.localEulerAngles();
        t.setLocalEulerAngles({0.0f, currentRotation.y, currentRotation.z});
    }
    if (mirror) t.Rotate({0.0f, 180.0f, 0.0f});
}
