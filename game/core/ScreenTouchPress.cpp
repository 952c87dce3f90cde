/*
 * Turns a screen point into the first world object under it by a ray from the main camera, and
 * writes the log line for the start of a press.
 */
#include "game/core/ScreenTouchPress.hpp"

#include <fmt/format.h>

#include "eng/log.hpp"
#include "eng/physics.hpp"
#include "eng/render.hpp"
#include "framework/ui/BRVModal.hpp"
#include "game/core/QXScreensByName.hpp"

namespace screen_touch {

eng::GameObject* ObjectAt(glm::vec2 screenPosition, int layerMask) {
    const eng::render::Camera* cam = eng::render::Camera::main();
    if (!cam) return nullptr;
    eng::RaycastHit hit;
    if (!eng::physics::Raycast(cam->ScreenPointToRay(glm::vec3(screenPosition, 0.0f)), hit, eng::kInfinity,
                               layerMask))
        return nullptr;
    return hit.gameObject();
}

void LogTouchDown() {
    // Both states are only logged; neither of them stops the press.
    eng::log::info(fmt::format("Send touch down to turbo switch - ModalDisplayed? {0} -- OOL visible? {1}",
                               BRVModal::ModalDisplayed(), screens_by_name::IsVisible("ZMOutOfLivesModal")));
}

} // namespace screen_touch
