/*
 * Throws out a ring of triangles and destroys itself once duration seconds have passed. Start
 * makes the pieces as children, a tween grows each one, and Update slides their anchor points
 * until the time is up.
 */
#include "render/QVShapeExplosionEffect.hpp"

#include <cmath>

#include "eng/random.hpp"
#include "eng/time.hpp"
#include "eng/tween.hpp"
#include "render/BRVShapeTriangle.hpp"

void QVShapeExplosionEffect::Start() {
    transform().setRotation(eng::eulerToQuat({90.0f, 0.0f, 0.0f}));
    for (int i = 0; i < triangleCount; ++i)
        AddPiece(i);
}

void QVShapeExplosionEffect::AddPiece(int i) {
    // With 12 triangles the pieces stand 30 degrees apart, each off by up to 5.
    const float a = (360.0f / static_cast<float>(triangleCount)) * static_cast<float>(i) +
                    eng::random::range(-5.0f, 5.0f);
    const float g = eng::random::range(-0.05f, 0.05f);
    const float k = eng::random::range(-0.05f, 0.05f);
    BRVShapeTriangle* piece = BRVShapeTriangle::Create({0.5f, 0.0f});
    if (!piece) return; // Create has logged why
    if (shapeMaterial)
        if (auto* r = piece->GetComponent<eng::render::MeshRenderer>()) r->setSharedMaterial(shapeMaterial);
    const float rad = glm::radians(a);
    eng::Transform& t = piece->transform();
    t.setPosition(transform().position() + glm::vec3(std::cos(rad), 0.0f, std::sin(rad)));
    t.setEulerAngles({90.0f, 0.0f, a - 90.0f});
    t.localScale = {0.3f + g, 0.5f + k, 1.0f};
    // Parented only after it is placed in world space, and with that placement kept, so the
    // parent's own 90 degree turn does not tilt the piece again.
    t.SetParent(&transform(), true);
    eng::tween::TweenDef def;
    def.time = 0.3f;
    def.ease = eng::tween::easeFromName("easeOutCubic");
    // The target reuses g and k, so a piece that starts wide ends wide: with g at 0.05 the width
    // grows from 0.35 to 0.9.
    eng::tween::scaleTo(piece->gameObject(), {0.8f + 2.0f * g, 1.2f + 2.0f * k, t.localScale.z}, def);
    triangles.emplace_back(piece);
}

void QVShapeExplosionEffect::Update() {
    timer += eng::time::deltaTime();
    if (timer < duration) {
        // The second anchor coordinate runs from 0 towards -1, reaching -0.5 at half of duration.
        for (auto& p : triangles)
            if (BRVShapeTriangle* piece = p.get()) piece->SetAnchorPoint({0.5f, -timer / duration});
        return;
    }
    eng::Destroy(&gameObject());
}
