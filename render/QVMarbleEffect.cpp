/*
 * Advances a clock and writes it to the material each frame; without a renderer the clock runs on
 * and nothing is written.
 */
#include "render/QVMarbleEffect.hpp"

#include "eng/log.hpp"
#include "eng/time.hpp"

void QVMarbleEffect::Start() {
    t = 0.0f;
    if (auto* r = GetComponent<eng::render::Renderer>())
        material = r->material();
    else
        eng::log::warning("QVMarbleEffect - no renderer on " + gameObject().name);
    meshFilter = GetComponent<eng::render::MeshFilter>();
    if (meshFilter) mesh = meshFilter->sharedMesh();
}

void QVMarbleEffect::Update() {
    // With speed 2 in fast mode, a frame of 0.02 seconds adds 0.2.
    t += eng::time::deltaTime() * speed * (fastMode ? 5.0f : 1.0f);
    if (material) material->SetFloat("_TimeValue", t);
}
