/*
 * Offsets a mesh's normals at random when it starts, so the shading turns uneven while the
 * vertices stay in place.
 */
#include "render/QVLowPoly.hpp"

#include "eng/log.hpp"
#include "eng/random.hpp"

void QVLowPoly::Start() {
    meshFilter = GetComponent<eng::render::MeshFilter>();
    if (!meshFilter || !meshFilter->sharedMesh()) {
        eng::log::warning("QVLowPoly - no mesh on " + gameObject().name);
        return;
    }
    mesh = meshFilter->mesh(); // the object's own copy: a shared mesh stays smooth for its other users
    originalNormals = mesh->normals();
    newNormals = originalNormals;
    UpdateNormals();
}

void QVLowPoly::UpdateNormals() {
    if (!mesh) return;
    // The offsets build on newNormals, so repeated calls add up: with a range of 0.025, two calls
    // can move a component by up to 0.05.
    for (glm::vec3& n : newNormals)
        n += glm::vec3(eng::random::range(-range, range), eng::random::range(-range, range),
                       eng::random::range(-range, range));
    mesh->setNormals(newNormals);
}
