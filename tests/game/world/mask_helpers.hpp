// The mask templates and a template manager for the mask tests: the carrier, four designs (each with
// two realtime eyes and its renderers), the revive effect, the revive-complete burst and the explosion.
#pragma once

#include "eng/particles.hpp"
#include "eng/resources.hpp"
#include "framework/TemplateManager.hpp"
#include "game/world/ZMMask.hpp"
#include "game/world/ZMMaskEyeEffect.hpp"
#include "game/world/ZMMaskRespawnEffect.hpp"
#include "game/world/ZMMovingCollectable.hpp"
#include "render/ParticleRealtimeAnimator.hpp"
#include "render/RendererSet.hpp"

namespace masktest {

// Both playOnAwake flags are cleared while the object is inactive, so activating it starts neither
// the system nor its animator. The system loops, so once played it runs until stopped. The
// animator is returned, since that is what the effects refer to; the particle system sits on the
// same object.
inline ParticleRealtimeAnimator* realtimeParticles(eng::Transform* parent, const char* name) {
    auto* go = eng::GameObject::Create(name, parent);
    go->SetActive(false);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = true;
    auto* a = go->AddComponent<ParticleRealtimeAnimator>();
    a->playOnAwake = false;
    go->SetActive(true);
    return a;
}

// Beam and glow are separate children, so each can be played and stopped without the other.
inline ZMMaskEyeEffect* eye(eng::Transform* parent, const char* name) {
    auto* go = eng::GameObject::Create(name, parent);
    auto* e = go->AddComponent<ZMMaskEyeEffect>();
    e->eyeBeamParticleSystem =
        eng::Ref<ParticleRealtimeAnimator>(realtimeParticles(&go->transform(), "Beam"));
    e->eyeGlowParticleSystem =
        eng::Ref<ParticleRealtimeAnimator>(realtimeParticles(&go->transform(), "Glow"));
    return e;
}

// Registers factories only; no mask object exists until a template is instantiated, and each
// instantiation builds a new one under the given parent. The names must match those set in
// makeTemplateManager letter for letter.
inline void registerMaskTemplates() {
    for (int i = 1; i <= 4; ++i)
        eng::resources::registerTemplate("Masks/Mask" + std::to_string(i), [i](eng::Transform* parent) {
            // i is captured by value because the factory runs after the loop has ended; a
            // reference would dangle.
            auto* go = eng::GameObject::Create("Mask" + std::to_string(i), parent);
            // Kept inactive until the renderer set and both eyes are assigned, so the mask never
            // goes live with missing parts.
            go->SetActive(false);
            auto* m = go->AddComponent<ZMMask>();
            auto* look = eng::GameObject::Create("Look", &go->transform());
            look->AddComponent<eng::render::MeshFilter>()->setSharedMesh(eng::render::makeQuadMesh());
            auto* r = look->AddComponent<eng::render::MeshRenderer>();
            auto* set = go->AddComponent<RendererSet>();
            // The renderer is on the child, so it is listed in the set by hand.
            set->renderers.emplace_back(r);
            m->rendererSet = eng::Ref<RendererSet>(set);
            m->eyeLeft = eng::Ref<ZMMaskEyeEffect>(eye(&go->transform(), "EyeL"));
            m->eyeRight = eng::Ref<ZMMaskEyeEffect>(eye(&go->transform(), "EyeR"));
            go->SetActive(true);
            return go;
        });
    eng::resources::registerTemplate("Masks/Carrier", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Carrier", parent);
        go->SetActive(false);
        auto* c = go->AddComponent<ZMMovingCollectable>();
        c->maskParent =
            eng::Ref<eng::Transform>(&eng::GameObject::Create("MaskParent", &go->transform())->transform());
        c->maskTemplates = {"1", "2", "3", "4"};
        // The corners of a rectangle, x from -3 to 3 and y from 2 to 8. The offscreen position at
        // y = 30 lies well above all of them, so a test can tell a parked carrier from a moving
        // one.
        c->moveLocations = {{-3.0f, 2.0f}, {3.0f, 2.0f}, {-3.0f, 8.0f}, {3.0f, 8.0f}};
        c->offscreenPosition = {0.0f, 30.0f};
        go->SetActive(true);
        return go;
    });
    eng::resources::registerTemplate("Masks/Respawn", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Respawn", parent);
        go->SetActive(false);
        auto* e = go->AddComponent<ZMMaskRespawnEffect>();
        // One animator in the list is enough to see whether the effect plays its particles.
        e->particleSystems.emplace_back(realtimeParticles(&go->transform(), "Sparks"));
        go->SetActive(true);
        return go;
    });
    eng::resources::registerTemplate("Masks/RespawnComplete", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("RespawnComplete", parent);
        go->AddComponent<eng::ParticleSystem>()->playOnAwake = false;
        return go;
    });
    eng::resources::registerTemplate("Masks/Explode", [](eng::Transform* parent) {
        auto* go = eng::GameObject::Create("Explode", parent);
        // The explosion uses the eye effect's type with beam and glow left unset, so code that
        // drives it meets empty references.
        go->AddComponent<ZMMaskEyeEffect>();
        return go;
    });
}

// Registers the templates first, so every name set below already has a factory when the manager is
// activated. The manager stays inactive until all eight names are set.
inline TemplateManager* makeTemplateManager() {
    registerMaskTemplates();
    auto* go = eng::GameObject::Create("Templates");
    go->SetActive(false);
    auto* tm = go->AddComponent<TemplateManager>();
    tm->mask = "Masks/Carrier";
    tm->Mask1 = "Masks/Mask1";
    tm->Mask2 = "Masks/Mask2";
    tm->Mask3 = "Masks/Mask3";
    tm->Mask4 = "Masks/Mask4";
    tm->maskRespawnEffect = "Masks/Respawn";
    tm->maskRespawnCompleteEffect = "Masks/RespawnComplete";
    tm->maskExplodeEffect = "Masks/Explode";
    go->SetActive(true);
    return tm;
}

} // namespace masktest
