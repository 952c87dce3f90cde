/*
 * Turns a mouse press into a world point through the main camera and hands it to the grid for
 * logging.
 */
#include "diagnostics/TriGridTester.hpp"

#include "eng/input.hpp"
#include "eng/log.hpp"
#include "eng/render.hpp"
#include "render/TriGridSpriteRenderer.hpp"

void TriGridTester::Update() {
    if (!eng::input::getMouseButtonDown(0)) return;
    // Looked up at the first press and kept; while none is found, each press looks again.
    if (!_renderer) _renderer = eng::Ref<TriGridSpriteRenderer>(GetComponent<TriGridSpriteRenderer>());
    TriGridSpriteRenderer* grid = _renderer.get();
    eng::render::Camera* cam = eng::render::Camera::main();
    if (!grid || !cam) {
        eng::log::warning("TriGridTester - needs a TriGridSpriteRenderer and a main camera on " +
                          gameObject().name);
        return;
    }
    const glm::vec2 mouse = eng::input::mousePosition();
    grid->LogDataAtPosition(cam->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f}));
}
