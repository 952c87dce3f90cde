/*
 * Lets the camera draw one frame per arming: Enable turns it on and sets active, and the next
 * OnPostRender clears active and turns it off again.
 */
#include "render/RenderOnceCamera.hpp"

#include "eng/log.hpp"

namespace render = eng::render;

render::Camera* RenderOnceCamera::camera() {
    if (!camera_) camera_ = GetComponent<render::Camera>();
    return camera_;
}

void RenderOnceCamera::OnPostRender(render::Camera& cam) {
    if (!active) return;
    active = false;
    cam.setEnabled(false);
}

void RenderOnceCamera::Enable() {
    render::Camera* cam = camera();
    if (!cam) {
        eng::log::error("RenderOnceCamera on '" + gameObject().name + "' has no camera to enable");
        return;
    }
    cam->setEnabled(true);
    active = true;
}

const eng::MessageTable& RenderOnceCamera::messageTable() const {
    // Built once on top of the base table, so inherited messages stay reachable beside Enable.
    static const eng::MessageTable table(eng::Behaviour::messageTable(),
                                         {{"Enable", &RenderOnceCamera::Enable}});
    return table;
}
