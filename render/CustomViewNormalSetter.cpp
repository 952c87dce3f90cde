/*
 * Computes a unit direction, caches it and writes it into the renderer's material, skipping
 * properties the material lacks. With `update` off, a cached normal makes further updates return
 * at once.
 */
#include "render/CustomViewNormalSetter.hpp"

#include "eng/log.hpp"

namespace render = eng::render;

render::Renderer* CustomViewNormalSetter::renderer() {
    if (!renderer_) renderer_ = GetComponent<render::Renderer>();
    return renderer_;
}

glm::vec3 CustomViewNormalSetter::GetCustomViewNormal() const {
    const eng::Transform* view = customViewTransform.get();
    if (!view) return glm::vec3(0.0f);
    const glm::vec3 from = reverse ? transform().position() : view->position();
    const glm::vec3 to = reverse ? view->position() : transform().position();
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    // Coinciding positions give the zero vector instead of a division by zero. A view at the
    // origin and an object at (0, 0, 4) give (0, 0, 1), or (0, 0, -1) when reversed.
    return len > 0.0f ? d / len : glm::vec3(0.0f);
}

glm::vec3 CustomViewNormalSetter::CustomViewNormal() {
    if (ShouldUpdateNormal()) _cachedViewNormal = GetCustomViewNormal();
    return *_cachedViewNormal;
}

void CustomViewNormalSetter::Update() {
    if (!ShouldUpdateNormal()) return;
    // Checked before the normal is asked for, so no zero vector is cached and the setter keeps
    // trying until a view is assigned.
    if (!customViewTransform.get()) {
        if (!warned_)
            eng::log::error("CustomViewNormalSetter on '" + gameObject().name + "' has no view transform");
        warned_ = true;
        return;
    }
    const glm::vec3 n = CustomViewNormal();
    render::Renderer* r = renderer();
    auto m = r ? r->material() : nullptr;
    if (!m) return;
    if (m->HasProperty("_CustomViewNormal")) m->SetVector("_CustomViewNormal", glm::vec4(n, 0.0f));
    if (!adjustShader) return;
    if (m->HasProperty("_RimPower")) m->SetFloat("_RimPower", power);
    if (m->HasProperty("_RimColor")) m->SetColor("_RimColor", color);
}
