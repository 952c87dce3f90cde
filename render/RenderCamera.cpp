/*
 * Takes one picture with the object's camera and puts it on another renderer's material. Start
 * arms the capture, and the first OnPostRender with a live target carries it out through Capture,
 * which renders the camera once more into a temporary target and reads the pixels back.
 */
#include "render/RenderCamera.hpp"

#include "eng/log.hpp"

namespace render = eng::render;

void RenderCamera::Start() { awaitingRender = renderTarget.get() != nullptr; }

render::Camera* RenderCamera::camera() {
    if (!camera_) camera_ = GetComponent<render::Camera>();
    return camera_;
}

void RenderCamera::OnPostRender(render::Camera&) {
    if (capturing_ || !awaitingRender) return;
    render::Renderer* target = renderTarget.get();
    // Leaves the capture pending, unlike the missing render texture below, which logs once and
    // gives up.
    if (!target) return;
    if (!renderTexture) {
        eng::log::error("RenderCamera on '" + gameObject().name +
                        "' has no render texture to size its capture");
        awaitingRender = false;
        return;
    }
    auto picture =
        Capture(static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height()));
    if (picture) {
        if (auto m = target->material()) m->SetTexture(textureName, picture);
    }
    // Cleared even when Capture returned nothing, so a failure is not retried every frame.
    awaitingRender = false;
}

std::shared_ptr<render::Texture> RenderCamera::Capture(float width, float height) {
    render::Camera* cam = camera();
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    if (!cam || w < 1 || h < 1) {
        eng::log::error("RenderCamera on '" + gameObject().name + "' cannot capture " + std::to_string(w) +
                        " x " + std::to_string(h) + (cam ? "" : " without a camera"));
        return nullptr;
    }
    // Set around the extra render because awaitingRender is still true at this point, and a nested
    // OnPostRender would capture again.
    capturing_ = true;
    // The target's size sets the camera's aspect to width / height.
    auto target = std::make_shared<render::RenderTexture>(w, h, 24);
    target->name = gameObject().name + "Capture";
    cam->targetTexture = target;
    cam->Render();
    // Our textures are RGBA: the picture is written opaque from (0, 0), without mipmaps.
    auto picture = std::make_shared<render::Texture>(w, h, eng::Color32{0, 0, 0, 255});
    picture->name = gameObject().name + "Picture";
    render::readPixels(target.get(), render::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                       *picture, 0, 0);
    // Detached only after the pixels are read, and before the reset, so the camera is not left
    // drawing into the temporary target.
    cam->targetTexture = nullptr;
    target.reset(); // destroyed at once
    capturing_ = false;
    return picture;
}
