/*
 * Awake takes the mesh once, so a mesh given to the filter later is not picked up here.
 */
#include "render/MeshController.hpp"

#include "eng/log.hpp"

void MeshController::Awake() {
    eng::render::MeshFilter* mf = GetComponent<eng::render::MeshFilter>();
    meshFilter = eng::Ref<eng::render::MeshFilter>(mf);
    if (!mf) {
        eng::log::warning("MeshController - no mesh filter on " + gameObject().name);
        return;
    }
    mesh = mf->mesh();
}
