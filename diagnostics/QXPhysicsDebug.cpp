/*
 * Switches off only the renderers, once at start; objects tagged later stay visible.
 */
#include "diagnostics/QXPhysicsDebug.hpp"

#include "eng/render.hpp"

void QXPhysicsDebug::Start() {
    if (showColliders) return;
    for (eng::GameObject* go : eng::FindGameObjectsWithTag("Physics"))
        if (auto* r = go->GetComponent<eng::render::Renderer>()) r->setEnabled(false);
}
