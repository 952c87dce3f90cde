/*
 * Start widens the mesh's bounds, then starts a routine that waits for the end of the frame and
 * destroys the object.
 */
#include "render/DestroyOnRender.hpp"

#include "eng/routine.hpp"

namespace {

eng::Routine destroyAfterFrame(eng::GameObject* go) {
    co_await eng::endOfFrame();
    eng::Destroy(go);
}

} // namespace

void DestroyOnRender::Start() {
    if (eng::render::MeshFilter* f = meshFilter.get())
        if (auto mesh = f->sharedMesh()) {
            eng::render::Bounds b;
            b.center = glm::vec3(0.0f);
            b.extents = glm::vec3(5000.0f); // a 10000 box on every axis
            // The bounds go onto the shared mesh, so its other users get them too.
            mesh->setBounds(b);
        }
    eng::startRoutine(*this, destroyAfterFrame(&gameObject()), "DestroyOnRender");
}
